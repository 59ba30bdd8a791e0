/*
 * Builds the pictures and labels of the team screens from two constant tables, so that a caller
 * names a row and a parent instead of coordinates. Each create function looks its row up, takes
 * the place from it and hands the rest to the UI helpers. The tables are numbered independently:
 * row 2 is a page number among the pictures and a health value among the texts. An unknown row
 * ends in an empty node, not in a failure.
 */
#include "model/cards/team_layout.h"

#include <map>

#include "ui/labels.h"
#include "ui/layout_table.h"
#include "ui/pictures.h"

namespace {

// Rows 11-15 do not exist; 17-23 serve screens of their own.
const std::map<int, TeamSpriteRow> spriteRows{
    {1, {.role = "背景框", .picture = "newRes/np/bg_4.png", .anchor = Anchor::bottom, .at = {320, 100}}},
    {2, {.role = "页码", .anchor = Anchor::bottomLeft, .at = {50, 10}}},
    {3, {.role = "勾选框", .picture = "newRes/np/trans_19.png", .anchor = Anchor::centre, .at = {465, 68}}},
    {4, {.role = "勾", .picture = "newRes/np/tick.png", .anchor = Anchor::centre, .at = {27, 29}}},
    {5, {.role = "锁", .picture = "newRes/np/lockIcon.png", .anchor = Anchor::centre, .at = {20, 20}}},
    {6, {.role = "血量图标", .picture = "newRes/np/heartIcon.png", .anchor = Anchor::bottomLeft, .at = {120, 15}}},
    {7, {.role = "战力图标", .picture = "newRes/np/powerIcon.png", .anchor = Anchor::left, .at = {250, 29}}},
    {8, {.role = "确认栏", .picture = "newRes/np/bottom_bar.png", .anchor = Anchor::bottomLeft, .at = {0, 0}}},
    {9, {.role = "统御力", .picture = "newRes/uiWord/tongyuli.png", .anchor = Anchor::left, .at = {380, 29}}},
    {10, {.role = "阵营", .anchor = Anchor::left, .at = {300, 80}}},
    {16, {.role = "出战中", .picture = "newRes/uiWord/chuzhanzhong.png", .anchor = Anchor::left, .at = {340, 80}}},
    {17, {.role = "阵容背景", .picture = "newRes/np/bg_4.png", .anchor = Anchor::bottom, .at = {320, 100}}},
    {18,
     {.role = "阵容页签", .picture = "res/button/formation_scene_label.png", .anchor = Anchor::centre, .at = {55, 24}}},
    {19,
     {.role = "升星页签", .picture = "res/button/btnlabel_upren_list.png", .anchor = Anchor::centre, .at = {55, 24}}},
    {20, {.role = "升级页签", .picture = "newRes/np/image_money_flag.png", .anchor = Anchor::centre, .at = {55, 24}}},
    {21, {.role = "升级银两", .picture = "newRes/np/image_money_flag.png", .anchor = Anchor::left, .at = {220, 29}}},
    {22, {.role = "升级战力", .picture = "newRes/np/powerIcon.png", .anchor = Anchor::bottomLeft, .at = {290, 15}}},
    {23, {.role = "升级确认", .anchor = Anchor::centre, .at = {320, 480}}},
};

// Rows 14 and 15 do not exist.
const std::map<int, TeamTextRow> textRows{
    {1, {.role = "卡牌名", .styles = {3}, .at = {100, 70}}},
    {2, {.role = "血量", .styles = {43, 43}, .at = {165, 29}}},
    {3, {.role = "战力", .styles = {43, 43}, .at = {288, 29}}},
    {4, {.role = "统御力", .styles = {43}, .at = {460, 29}}},
    {5, {.role = "已选数量", .styles = {3}, .at = {50, 29}}},
    {6, {.role = "当前统御力", .styles = {3}, .at = {270, 29}}},
    {7, {.role = "可否升星", .styles = {10, 22}, .at = {325, 70}}},
    {8, {.role = "升星等级", .styles = {2}, .at = {355, 29}}},
    {9, {.role = "升星等级", .styles = {1, 2}, .at = {325, 29}}},
    {10, {.role = "升级消耗", .styles = {3}, .at = {50, 29}}},
    {11, {.role = "可得经验", .styles = {3}, .at = {290, 29}}},
    {12, {.role = "卡牌经验", .styles = {11}, .at = {275, 70}}},
    {13, {.role = "升级战力", .styles = {3}, .at = {317, 29}}},
    {16, {.role = "血量二", .styles = {3, 10}, .at = {142, 29}}},
    {17, {.role = "战力二", .styles = {3, 10}, .at = {262, 29}}},
};

} // namespace

// The table is constant and lives as long as the program, so the caller may keep the pointer and
// must not free it.
const TeamSpriteRow* teamSpriteConf(int row) {
    return layoutRow(spriteRows, row);
}

const TeamTextRow* teamTextConf(int row) {
    return layoutRow(textRows, row);
}

namespace meskar_team_public {

// Rows 2, 10 and 23 name no picture of their own, so a call for one of them has to bring an
// `image`.
NodeId createSprite(int row, NodeId parent, int z, std::string_view image) {
    const TeamSpriteRow* conf = teamSpriteConf(row);
    if (!conf)
        return {};
    // Only the picture can be replaced; anchor and place still come from the row. Row 10 with an
    // image of the caller's thus stands with its left middle at (300, 80). The parent is passed on
    // unchecked, unlike in createSpriteTTF().
    return _uiCreatePicture(parent, image.empty() ? conf->picture : image,
                            {.at = conf->at, .anchor = conf->anchor, .z = z});
}

// The colour variant picks from the row's styles: row 7 holds {10, 22}, so `colorIndex` 1 gives
// style 10 and 2 gives style 22. A row with a single style has only variant 1.
NodeId createSpriteTTF(int row, std::string_view text, NodeId parent, std::optional<int> z, int colorIndex) {
    const TeamTextRow* conf = teamTextConf(row);
    // A row without styles would leave nothing to pick from. Each row in the table has at least
    // one, so this matters when rows are added.
    if (!parent || !conf || conf->styles.empty())
        return {};
    // The anchor is fixed because text rows carry none: a longer text grows to the right from its
    // place. An absent `z` is handed on as absent, whereas createSprite() passes 0 by default.
    return _uiCreateQZLabelTTF(parent, text, layoutStyle(conf->styles, colorIndex),
                               {.at = conf->at, .anchor = Anchor::left, .z = z});
}

} // namespace meskar_team_public
