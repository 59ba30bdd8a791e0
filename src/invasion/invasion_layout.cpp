#include "invasion/invasion_layout.h"

#include <map>

#include "host/bridge/nodes.h"
#include "ui/labels.h"
#include "ui/layout_table.h"
#include "ui/pictures.h"

namespace {

// Pictures 5-9: the main screen's first page (8 and 9 are the words on its exchange buttons); 13: a word on one of
// the rank screen's two buttons, which names the word it shows. Texts 5-7: the main screen's reward pages (the screen
// moves each line to its place on the page); 12-14: a row of the rank screen; 25-29 and 45: the ready screen.
// A word on a button stands at the button's centre (the buttons are 144 x 60).
const std::map<int, BossImageRow> imageRows{
    {5, {.name = "我的排名", .image = "newRes/ui/boss/wodepaiming.png", .anchor = Anchor::left, .at = {50, 560}}},
    {6, {.name = "我的功勋", .image = "newRes/ui/boss/wodegongxun.png", .anchor = Anchor::left, .at = {50, 480}}},
    {7,
     {.name = "功勋排名(下箭头)",
      .image = "newRes/ui/boss/cap_gongxunpaiming.png",
      .anchor = Anchor::centre,
      .at = {312, 76}}},
    {8,
     {.name = "武魂兑换(按钮字)",
      .image = "newRes/nb/word/wuhunduihuan.png",
      .anchor = Anchor::centre,
      .at = {72, 30}}},
    {9,
     {.name = "功勋奖励(按钮字)",
      .image = "newRes/nb/word/gongxunjiangli.png",
      .anchor = Anchor::centre,
      .at = {72, 30}}},
    {13,
     {.name = "排行按钮字", .image = "newRes/nb/word/shanghaipaiming.png", .anchor = Anchor::centre, .at = {72, 30}}},
};

const std::map<int, BossTtfRow> textRows{
    {5, {.desc = "奖励名次", .colorId = {8}, .at = {170, 520}, .anchor = Anchor::centre}},
    {6, {.desc = "奖励物品", .colorId = {3}, .at = {380, 520}, .anchor = Anchor::left}},
    {7, {.desc = "邮件发放", .colorId = {4}, .at = {312, 124}, .anchor = Anchor::centre}},
    {12, {.desc = "功勋或伤害", .colorId = {38}, .at = {126, 32}, .anchor = Anchor::left}},
    {13, {.desc = "排名", .colorId = {38}, .at = {340, 82}, .anchor = Anchor::left}},
    {14, {.desc = "被赞", .colorId = {38}, .at = {340, 32}, .anchor = Anchor::left}},
    {25, {.desc = "当前精力", .colorId = {3}, .at = {455, 370}, .anchor = Anchor::centre}},
    {26, {.desc = "普通攻击消耗", .colorId = {3}, .at = {170, 64}, .anchor = Anchor::centre}},
    {27, {.desc = "强力攻击消耗", .colorId = {3}, .at = {454, 64}, .anchor = Anchor::centre}},
    {28, {.desc = "星级提示", .colorId = {4}, .at = {312, 165}, .anchor = Anchor::centre}},
    {29, {.desc = "乱党等级名字", .colorId = {13}, .at = {165, 215}, .anchor = Anchor::centre}},
    {45, {.desc = "生命值", .colorId = {2}, .at = {455, 530}, .anchor = Anchor::centre}},
};

} // namespace

const BossImageRow* bossImageConf(int row) {
    return layoutRow(imageRows, row);
}

const BossTtfRow* bossTtfConf(int row) {
    return layoutRow(textRows, row);
}

namespace meskar_boss_public {

NodeId createSprite(int row, NodeId parent, int z, std::string_view picture) {
    const BossImageRow* conf = bossImageConf(row);
    if (!conf)
        return {};
    return _uiCreatePicture(parent, picture.empty() ? conf->image : picture,
                            {.at = conf->at, .anchor = conf->anchor, .z = z});
}

NodeId createTTF(int row, std::string_view text, NodeId parent, int colourIndex) {
    const BossTtfRow* conf = bossTtfConf(row);
    if (!parent || !conf || conf->colorId.empty())
        return {};
    return _uiCreateQZLabelTTF(parent, text, layoutStyle(conf->colorId, colourIndex),
                               {.at = conf->at, .anchor = conf->anchor});
}

} // namespace meskar_boss_public
