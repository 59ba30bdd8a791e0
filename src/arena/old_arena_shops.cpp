/*
 * Draws the magatama and honour shop tabs and sends out their exchanges. Each tab clears the
 * screen, sets the tab and view, builds its header, stores the sorted rows in `arena_data` and
 * only then makes the list, whose cells read those rows by index. A tap passes through `exchange`,
 * which runs the client's checks before the request leaves. Header nodes and count labels are kept
 * in `arena_id`, so the counts can be rewritten without a redraw.
 */
#include <utility>

#include "arena/arena.h"
#include "arena/old_arena.h"
#include "arena/old_arena_parts.h"
#include "arena/old_arena_screen.h"
#include "base/format.h"
#include "core/localisation.h"
#include "core/player.h"
#include "data/conf_getters.h"
#include "data/goods.h"
#include "host/bridge/buttons.h"
#include "host/bridge/clock.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/tutorial/guide.h"
#include "model/tutorial/guide_targets.h"
#include "ui/buttons.h"
#include "ui/goods_icons.h"
#include "ui/hooks.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/lists.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/plates.h"
#include "ui/shared_pictures.h"

// The older arena's two exchange shops: magatama and honour, each row a drop for a price, some of them once only.

namespace {

constexpr std::string_view context = "对决";

constexpr double magatamaHeader = 88;
constexpr double honourHeader = 60;
constexpr Point magatamaAt{40, 44};
constexpr Size countBox{155, 28};
constexpr Point countAt{65, 44};
constexpr Point rulesAt{260, 44};
constexpr Size rulesBox{300, 0};
constexpr int rulesStyle = 1;
constexpr int countStyle = 12;

constexpr Point honourHeaderTop{public_size::box.width / 2, public_size::box.height - public_size::box.top};
constexpr double honourLineY = 30;
constexpr double honourLeft = 14;
/// The honour count's box takes the rest of the strip, as far in from its right edge as the line starts from its left.
constexpr double honourBoxHeight = 28;
constexpr int honourStyle = 2;

constexpr Point headAt{62, 57};
constexpr Point nameAt{120, 86};
// Heights grow upwards, so a lower line is a subtraction: name at 86, second line at 56, third at
// 26.
constexpr double lineDrop = 30;
constexpr Point tagAt{62, 22};
constexpr Point exchangeAt{445, 57};
constexpr int nameStyle = 38;
constexpr int priceStyle = 33;
constexpr int shortStyle = 48;

// The lookup takes the raw pattern, so figures and names are filled in after it, by `formatText`.
std::string text(std::string_view pattern) {
    return NSLocalizedString(pattern, context);
}

/// The goods' head, which shows their detail, or the icon of a currency; nothing for a missing drop.
void drawGoods(NodeId cell, const OldArenaShopRow& row) {
    // Only the picture and the name are left out; `drawRow` still adds the price and the button.
    if (!row.item)
        return;
    // A drop with an id is a piece of goods; one without is told apart by its type alone. The tap
    // handler holds its own copy of the id, as it outlives `row`.
    if (const std::optional<int> id = row.item->id)
        QZCreateCardHead(cell, *id, {.at = headAt, .onTap = [id = *id] { toolkitHooks->showGoodsDetail(id, -1); }});
    else
        QZCreateDropTypeIcon(cell, row.item->type, {.at = headAt});
    _uiCreateQZLabelTTF(cell, row.item_name, nameStyle, {.at = nameAt, .anchor = Anchor::left});
}

/// The button, or the level at which the row opens. Returns the button.
NodeId drawExchange(NodeId cell, const OldArenaShopRow& row, NodeHandler onExchange) {
    // With a limit of 30, level 29 sees the label and level 30 the button. The empty id returned
    // here is what callers test before they use the button.
    if (QZGetGlobalCharLv() < row.lvLimit) {
        _uiCreateQZLabelTTF(cell, formatText(text("%d级开放"), row.lvLimit), shortStyle, {.at = exchangeAt});
        return {};
    }
    const NodeId button =
        _creatUi_Button(cell, button_pic::middle_bg, button_pic::exchange, std::move(onExchange), {.at = exchangeAt});
    QZSetExchangeButtonState(button, row.id);
    return button;
}

// The cell is the return value, so the button comes back through `button`; it is written on every
// call and is empty while the level is too low.
NodeId drawRow(const OldArenaShopRow& row, double priceY, NodeHandler onExchange, NodeId* button) {
    const NodeId cell = _uiCreateRow();
    drawGoods(cell, row);
    // The price stands directly before the translated text: 50 of a currency X reads "50X可兑换".
    _uiCreateQZLabelTTF(cell, std::to_string(row.pay_value) + formatText(text("%s可兑换"), row.pay_name), priceStyle,
                        {.at = {nameAt.x, priceY}, .anchor = Anchor::left});
    if (row.buyTime > 0)
        _uiCreatePicture(cell, "newRes/tips/xiangouyici.png", {.at = tagAt, .z = 1});
    // Grey only once the row is used up: a tap tells what else is missing.
    *button = drawExchange(cell, row, std::move(onExchange));
    return cell;
}

/// The client's own refusals, in the order that they are asked; true when the exchange may go out.
bool mayExchange(const OldArenaShopRow& row, bool honour) {
    // This refusal shows no message from here, unlike the two below.
    if (!QZGetGoodExchangeLimit(row.id))
        return false;
    // Only the honour shop asks for a title, and holding exactly the row's title is enough.
    if (honour && arena_func::get_current_title() < row.title) {
        QZMsgBoxCreateWithString(text("兑换失败，未达到该称号"));
        return false;
    }
    const OldArenaInfo& info = *arena_data->info;
    // A balance equal to the price passes: 100 buys a row at 100, 99 does not.
    if ((honour ? info.honour : info.magatama) < row.pay_value) {
        QZMsgBoxCreateWithString(honour
                                     ? text("兑换失败，荣誉不足")
                                     : formatText(text("兑换失败，%s不足"), QZGetDropGoodsName(rewardsType::magatama)));
        return false;
    }
    return true;
}

// The record is tested first because `mayExchange` reads it without a test of its own.
void exchange(const OldArenaShopRow& row, NodeId button, bool honour) {
    if (!arena_data->info || !mayExchange(row, honour))
        return;
    // Both are set before the request goes out. There is room for one drop and one button, so a
    // further exchange overwrites them.
    arena_data->exchange_dropid = row.dropId;
    arena_data->exchange_button = button;
    arena_pro::exchange_cs(row.id, 1);
}

NodeId draw_arena_magatama_cell(size_t index) {
    // The row is copied, and the tap handler copies it again: the handler then does not depend on
    // `magatama_items`, which is replaced when the tab is rebuilt.
    const OldArenaShopRow row = arena_data->magatama_items[index];
    NodeId button;
    const NodeId cell = drawRow(
        row, nameAt.y - lineDrop, [row](NodeId tapped) { exchange(row, tapped, false); }, &button);
    // The guide points at the first row after sorting, and only if that row has a button and not
    // the level label.
    if (index == 0 && button)
        QZGuideRegTargetWithObjId(button, GuideTargetId::firstMagatamaExchange);
    return cell;
}

NodeId draw_arena_honour_cell(size_t index) {
    const OldArenaShopRow row = arena_data->honour_items[index];
    NodeId button;
    // The price goes to the third line, 86 - 60 = 26, and leaves 56 free for the title that the
    // row asks for.
    const NodeId cell = drawRow(
        row, nameAt.y - 2 * lineDrop, [row](NodeId tapped) { exchange(row, tapped, true); }, &button);
    if (row.title > 0) {
        // The same comparison as in `mayExchange`, so the colour agrees with what a tap will
        // answer.
        const bool held = arena_func::get_current_title() >= row.title;
        QZDrawLabelColors(
            cell,
            {{text("限定称号："), priceStyle}, {arena_func::get_title_name(row.title), held ? nameStyle : shortStyle}},
            {.at = {nameAt.x, nameAt.y - lineDrop}, .anchor = Anchor::left});
    }
    return cell;
}

void create_magatama_headbar() {
    const NodeId bar = QZCreateHeaderBox(arena_id->box, magatamaHeader);
    arena_id->headbar = bar;
    _uiCreatePicture(bar, "newRes/np/bingfu.png", {.at = magatamaAt});
    const NodeId box = QZCreateNumBox(bar, countBox, {.at = countAt, .anchor = Anchor::left});
    // Created empty and filled by `reset_magatama_num`, which needs the label's id in `arena_id`
    // first.
    arena_id->magatama_num = _uiCreateQZLabelTTF(box, "", countStyle, {.at = centreOf(box)});
    arena_func::reset_magatama_num();
    const std::string magatama = QZGetDropGoodsName(rewardsType::magatama);
    // The 30 and 15 are part of the sentence itself; only the currency's name is filled in, twice.
    _uiCreateQZLabelTTFWithRect(bar,
                                formatText(text("比武胜利奖励30%s，失败奖励15%s，祝将军长胜哦～"), magatama, magatama),
                                rulesStyle, rulesBox, {.at = rulesAt, .anchor = Anchor::left});
}

/// The ten minutes of honour count down only while they run, so that a period that the server still tells as over
/// cannot reload the tab again and again.
void create_honour_headbar() {
    const NodeId bar =
        _uiCreateScale9SpriteP(arena_id->box, "newRes/np/mask.png", {public_size::header.width, honourHeader},
                               {.at = honourHeaderTop, .anchor = Anchor::top});
    arena_id->headbar = bar;
    const OldArenaInfo& info = *arena_data->info;
    // Without a rank the strip stays bare. `headbar` is already set by then, since `headerHeight`
    // reads it for the list.
    if (info.rank < 0)
        return;
    const int64_t left = arena_func::get_honour_time(CQZUtilGetServerTime());
    const NodeId line = _uiCreateNode(bar, {.at = {honourLeft, honourLineY}});
    double x = 0;
    // Sets nodes side by side on the line: after one 100 wide at 0, the next starts at 104.
    const auto place = [&](NodeId node) {
        CQZSetSpriteAnchorPoint(node, Anchor::left);
        CQZSetSpritePosition(node, {x, 0});
        x += CQZSpriteWidth(node) + 4;
    };
    // One sentence in three labels, because the middle part is a running timer.
    place(_uiCreateQZLabelTTF(line, formatText(text("当前排名：%d【"), info.rank), honourStyle));
    place(_uiCreateTimerLabelTTF(line, left, honourStyle,
                                 {.format = TimerFormat::Short,
                                  .onTime = left > 0 ? NodeHandler(arena_func::reload_honour_ui) : NodeHandler{}}));
    place(_uiCreateQZLabelTTF(line, formatText(text("后可获得%d荣誉】"), arena_func::get_honour_by_rank(info.rank)),
                              honourStyle));
    place(_uiCreatePicture(line, "newRes/uiWord/zhanli1.png"));
    // Must be worked out before the box is placed, as `place` moves `x`. With a bar of 600 and `x`
    // at 400 the box is 172 wide and runs from 414 to 586, 14 short of the edge.
    const double rest = CQZSpriteWidth(bar) - 2 * honourLeft - x;
    const NodeId box = QZCreateNumBox(line, {rest, honourBoxHeight});
    place(box);
    arena_id->honour_num = _uiCreateQZLabelTTF(box, "", countStyle, {.at = centreOf(box)});
    arena_func::reset_honour_num();
}

// Valid only once the tab's header has been built.
double headerHeight() {
    return CQZSpriteHeight(arena_id->headbar);
}

} // namespace

namespace arena_func {

void create_arena_magatama_ui() {
    if (!is_open() || !arena_data->info)
        return;
    reset_ui();
    set_active_tab(2);
    arena_data->scene_type = OldArenaView::magatama;
    create_magatama_headbar();
    std::vector<OldArenaShopRow> rows = get_shop_items(ExchangeShop::Magatama);
    sort_items(rows);
    // Stored before the slider is made: its size is the row count, and the cell builder looks rows
    // up here.
    arena_data->magatama_items = std::move(rows);
    arena_id->slider = QZCreateMeskarTurnSlider(arena_id->box, arena_data->magatama_items.size(),
                                                draw_arena_magatama_cell, {.header = headerHeight()});
}

void click_tab_exc_honour() {
    // Only a negative time asks again. At exactly 0 the tab opens from the record held, and its
    // timer gets no handler.
    if (get_honour_time(CQZUtilGetServerTime()) < 0)
        return reload_honour_ui();
    create_arena_honour_ui();
}

/// The tab is rebuilt from the new record where it stands; a screen left meanwhile stays gone.
void reload_honour_ui() {
    // The drawing waits for the callback, because the honour, rank and time shown come from the
    // record that the reply renews.
    arena_pro::query_info_cs([] {
        reset_ui();
        create_arena_honour_ui();
    });
}

void create_arena_honour_ui() {
    if (!is_open() || !arena_data->info)
        return;
    reset_ui();
    set_active_tab(3);
    arena_data->scene_type = OldArenaView::honour;
    // Comes before the slider, which takes its top margin from this header's height.
    create_honour_headbar();
    std::vector<OldArenaShopRow> rows = get_shop_items(ExchangeShop::Honour);
    sort_items(rows);
    arena_data->honour_items = std::move(rows);
    arena_id->slider = QZCreateMeskarTurnSlider(arena_id->box, arena_data->honour_items.size(), draw_arena_honour_cell,
                                                {.header = headerHeight()});
}

// Without a record the label keeps its text.
void reset_magatama_num() {
    if (arena_data->info)
        _uiSetQZLabelTTFString(arena_id->magatama_num, std::to_string(arena_data->info->magatama));
}

void reset_honour_num() {
    if (arena_data->info)
        _uiSetQZLabelTTFString(arena_id->honour_num, std::to_string(arena_data->info->honour));
}

} // namespace arena_func
