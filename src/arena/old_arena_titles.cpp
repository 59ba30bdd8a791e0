/*
 * Draws the title tab and the reward tab of the older arena. The title tab stacks two boxes from
 * `create_title_box`, the title held above the next one, and its upgrade button checks rank and
 * honour on the client before it sends the request. The reward tab stores the bands of the current
 * stage in `title_list` and lets a slider draw them by index. The title tab needs an arena record
 * for the honour, while the reward tab needs only the open screen.
 */
#include <algorithm>

#include "arena/old_arena.h"
#include "arena/old_arena_parts.h"
#include "arena/old_arena_screen.h"
#include "base/format.h"
#include "core/localisation.h"
#include "core/player.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/buttons.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/lists.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/plates.h"
#include "ui/shared_pictures.h"

// The older arena's titles: the one held and the next, raised with honour, and the list of what each rank band holds
// at the player's level.

namespace {

constexpr std::string_view context = "对决";

constexpr double boxWidth = 540;
// `create_title_box` tells the two kinds of box apart by height, with the border at 250, so this
// one must stay above it and `nextHeight` must not.
constexpr double currentHeight = 300;
constexpr double nextHeight = 228;
constexpr double boxesTop = public_size::box.height - 68;
constexpr double arrowHeight = 36;
constexpr double boxesX = public_size::box.width / 2;
// Measured from the box's top left corner; a negative y goes down.
constexpr Point badgeAt{20, -20};
constexpr double badgeSize = 100;
// This gap and the next are measured from the badge's top right corner. In the box 300 high the
// badge starts at (20, 280), which puts the name at (136, 258).
constexpr Point nameGap{16, -22};
constexpr Point needGap{16, -64};
constexpr Size attrPanel{506, 84};
constexpr double attrTopGap = 12;
constexpr double attrColumns[] = {30, 270};
constexpr Point honourAt{-150, -40};
constexpr double upgradeY = 44;
constexpr int nameStyle = 9;
constexpr int attrStyle = 12;
constexpr int figureStyle = 13;
constexpr int shortStyle = 28;
constexpr int wordStyle = 2;

constexpr double rewardHeaderHigh = 120;
constexpr double rewardHeaderLow = 100;
constexpr Size stageBox{290, 30};
constexpr double stageGap = 20;
constexpr Size rewardPanel{540, 120};
constexpr Size rewardRow{555, 120};
// 15 + 540 = 555: the panel ends exactly at the right edge of `rewardRow`.
constexpr double rewardPanelX = 15;
constexpr Point rewardBadgeAt{60, 60};
constexpr double rewardTextX = 118;
// Heights above the panel's bottom edge, the top line first.
constexpr double rewardLines[] = {92, 58, 26};
constexpr int rewardStyle = 2;
constexpr int rewardYellow = 7;
constexpr int rewardGreen = 12;

std::string text(std::string_view pattern) {
    return NSLocalizedString(pattern, context);
}

// Each test relies on those before it: title 3 is white, 4 green, 12 purple, 13 and 14 orange, and
// 15 upwards red.
std::string_view qualityFrame(int title) {
    if (title <= 3)
        return "newRes/np/qualityBox_white.png";
    if (title <= 6)
        return "newRes/np/qualityBox_green.png";
    if (title <= 9)
        return "newRes/np/qualityBox_blue.png";
    if (title <= 12)
        return "newRes/np/qualityBox_purple.png";
    if (title <= 14)
        return "newRes/np/qualityBox_orange.png";
    return "newRes/np/qualityBox_red.png";
}

/// The badge on its ground, in the frame of the title's rank.
NodeId create_title_icon(int title, NodeId parent, Point at) {
    // Anchored at its top left, so `at` is a corner and not the centre, which the callers' offsets
    // count on.
    const NodeId ground =
        _uiCreatePicture(parent, "newRes/np/boxBg_existEle.png", {.at = at, .anchor = Anchor::topLeft});
    const std::string badge = arena_func::get_title_icon_path(title);
    // A button that does nothing: the handler that the title tab gives it is none.
    if (!badge.empty())
        _creatUi_Button(ground, badge, [] {}, {.at = centreOf(ground)});
    // Added after the badge, so that the frame lies over it. A title without a badge picture still
    // gets its ground and frame.
    _uiCreatePicture(ground, qualityFrame(title), {.at = centreOf(ground)});
    return ground;
}

void drawAttributes(NodeId box, int title, double top) {
    // `top` is the panel's upper edge, not its middle.
    const NodeId panel = _uiCreateScale9SpriteP(box, "newRes/np/trans_0.png", attrPanel,
                                                {.at = {CQZSpriteWidth(box) / 2, top}, .anchor = Anchor::top});
    const std::vector<std::string> lines = arena_func::get_title_attr(title);
    for (size_t i = 0; i < std::min<size_t>(lines.size(), 4); ++i) {
        const double y = i < 2 ? attrPanel.height * 3 / 4 : attrPanel.height / 4;
        _uiCreateQZLabelTTF(panel, lines[i], attrStyle, {.at = {attrColumns[i % 2], y}, .anchor = Anchor::left});
    }
}

void click_upgrade_title() {
    const int title = arena_func::get_current_title();
    // Asked before the honour, so that the highest title gets its own message and not one about a
    // price.
    if (title >= arena_func::get_max_title()) {
        QZMsgBoxCreateWithString(text("您的称号已经达到最高等级"));
        return;
    }
    // The price is looked up under the title held, not the one aimed at. A title without a price
    // counts as 0, and honour equal to the price is enough.
    if (arena_data->info->honour < arena_func::get_title_honour(title).value_or(0)) {
        QZMsgBoxCreateWithString(text("荣誉不足"));
        return;
    }
    arena_pro::upgrade_title_cs();
}

/// The box of the title held (the taller one, with the honour and the upgrade) or of the next.
void create_title_box(NodeId parent, Point at, double height, int title) {
    const NodeId box =
        _uiCreateScale9SpriteP(parent, "newRes/np/trans_1.png", {boxWidth, height}, {.at = at, .anchor = Anchor::top});
    // A negative title means that there is none above the one held; the box then carries just the
    // message.
    if (title < 0) {
        _uiCreateQZLabelTTF(box, text("您的称号已经达到最高等级"), shortStyle, {.at = centreOf(box)});
        return;
    }
    const bool current = height > 250;
    const Point badge = Point{0, height} + badgeAt;
    create_title_icon(title, box, badge);
    const Point name = badge + Point{badgeSize, 0} + nameGap;
    _uiCreateQZLabelTTF(box, arena_func::get_title_name(title), nameStyle, {.at = name, .anchor = Anchor::left});
    // Leaves 12 below the badge. In the box 300 high the panel runs from 168 down to 84, which
    // keeps it clear of the upgrade button at 44; in the lower box it runs from 96 to 12.
    drawAttributes(box, title, badge.y - badgeSize - attrTopGap);
    const int honour = arena_data->info->honour;
    if (current) {
        // The picture ends at x 390 and the figure starts at 398, so a longer number grows to the
        // right, away from the picture.
        const Point honourPlace = Point{boxWidth, height} + honourAt;
        _uiCreatePicture(box, "newRes/uiWord/zhanli1.png", {.at = honourPlace, .anchor = Anchor::right});
        _uiCreateQZLabelTTF(box, std::to_string(honour), figureStyle,
                            {.at = honourPlace + Point{8, 0}, .anchor = Anchor::left});
        // At the highest title too: a tap there says so.
        _creatUi_Button(box, button_pic::bg, button_pic::title_lvup, click_upgrade_title,
                        {.at = {boxWidth / 2, upgradeY}});
        return;
    }
    // The price of reaching a title is kept under the one below it: for title 5 it is read from
    // title 4. This matches the lookup in `click_upgrade_title`.
    const int needed = arena_func::get_title_honour(title - 1).value_or(0);
    QZDrawLabelColors(
        box, {{std::to_string(needed), honour < needed ? shortStyle : figureStyle}, {text("荣誉可升级"), wordStyle}},
        {.at = badge + Point{badgeSize, 0} + needGap, .anchor = Anchor::left});
}

void create_title_headerbar() {
    const NodeId bar = _uiCreateNode(arena_id->box);
    arena_id->headbar = bar;
    create_title_box(bar, {boxesX, boxesTop}, currentHeight, arena_func::get_current_title());
    // The middle of the gap between the boxes: the upper box ends 300 below `boxesTop`, the arrow
    // sits at 318 and the lower box starts at 336.
    const double arrowY = boxesTop - currentHeight - arrowHeight / 2;
    _uiCreatePicture(bar, "newRes/ui/jiantou.png", {.at = {boxesX, arrowY}});
    create_title_box(bar, {boxesX, boxesTop - currentHeight - arrowHeight}, nextHeight, arena_func::get_next_title());
}

void create_reward_headerbar() {
    // Empty when no further stage is to come; the header is then lower and its one sentence moves
    // to the middle.
    const std::optional<int> nextStage = arena_func::get_next_stage_lv(QZGetGlobalCharLv());
    const NodeId bar = QZCreateHeaderBox(arena_id->box, nextStage ? rewardHeaderHigh : rewardHeaderLow);
    arena_id->headbar = bar;
    const Point middle = centreOf(bar);
    if (nextStage) {
        const NodeId box = QZCreateNumBox(bar, stageBox, {.at = middle - Point{0, stageGap}});
        _uiCreateQZLabelTTF(box, formatText(text("下个等级竞技场%d级开启"), *nextStage), rewardStyle,
                            {.at = centreOf(box)});
    }
    _uiCreateQZLabelTTF(bar, text("每天0点更新官职，并由信件发放俸禄"), rewardYellow,
                        {.at = nextStage ? middle + Point{0, stageGap} : middle});
}

NodeId draw_arena_reward_cell(size_t index) {
    const OldArenaRewardRow band = arena_data->title_list[index];
    const NodeId row = _uiCreateNode({});
    // A bare node has no picture to take a size from, so the row's size is set by hand.
    CQZSpriteSetContentSize(row, rewardRow);
    const NodeId panel = _uiCreateScale9SpriteP(row, "newRes/np/trans_16.png", rewardPanel,
                                                {.at = {rewardPanelX, 0}, .anchor = Anchor::bottomLeft});
    const std::string badge = arena_func::get_title_icon_path(band.id);
    if (!badge.empty()) {
        _uiCreatePicture(panel, badge, {.at = rewardBadgeAt});
    }
    // Moves only the top line. With a word picture 80 wide the rank text starts at 118 + 80 + 10 =
    // 208, without one at 118; the two lines below stay at 118.
    double x = rewardTextX;
    const std::string word = arena_func::get_title_text_path(band.id);
    if (!word.empty()) {
        const NodeId picture = _uiCreatePicture(panel, word, {.at = {x, rewardLines[0]}, .anchor = Anchor::left});
        x += CQZSpriteWidth(picture) + 10;
    }
    _uiCreateQZLabelTTF(panel, arena_func::get_reward_title_name(band.min_rank, band.max_rank), rewardYellow,
                        {.at = {x, rewardLines[0]}, .anchor = Anchor::left});
    QZDrawLabelColors(
        panel, {{text("上阵武将附加属性："), rewardStyle}, {arena_func::get_reward_title_attr(band.id), rewardGreen}},
        {.at = {rewardTextX, rewardLines[1]}, .anchor = Anchor::left});
    QZDrawLabelColors(panel,
                      {{text("每日俸禄："), rewardStyle}, {arena_func::get_reward_title_salary(band.id), rewardGreen}},
                      {.at = {rewardTextX, rewardLines[2]}, .anchor = Anchor::left});
    return row;
}

} // namespace

namespace arena_func {

void create_arena_title_ui() {
    // The record is needed because both boxes read the honour from it.
    if (!is_open() || !arena_data->info)
        return;
    reset_ui();
    set_active_tab(4);
    arena_data->scene_type = OldArenaView::title;
    create_title_headerbar();
}

void create_arena_reward_ui() {
    if (!is_open())
        return;
    // No `set_active_tab` follows here, unlike in the title tab.
    reset_ui();
    arena_data->scene_type = OldArenaView::reward;
    create_reward_headerbar();
    // Filled before the slider, which takes its count from the list and whose cells read it by
    // index.
    arena_data->title_list = get_arena_stage_titles();
    arena_id->slider = QZCreateMeskarTurnSlider(arena_id->box, arena_data->title_list.size(), draw_arena_reward_cell,
                                                {.header = CQZSpriteHeight(arena_id->headbar), .wideRows = true});
}

} // namespace arena_func
