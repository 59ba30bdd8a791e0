/*
 * Builds the older arena's scene with its tabs, draws the challenge list and the box for buying
 * attempts, and leads from a tapped row to the formation screen. init_list_data turns a reply into
 * arena_data->info; enter then creates the frame, and the list is drawn into its box from that
 * record. arena_id holds the nodes of the open screen and arena_data->scene_type the view shown,
 * and later clicks and refreshes decide by both. The scene's destructor resets the two together,
 * so they are valid only between enter and exit_scene.
 */
#include "arena/old_arena_screen.h"

#include "arena/old_arena.h"
#include "arena/old_arena_parts.h"
#include "base/format.h"
#include "campaign/campaign.h"
#include "cards/cards.h"
#include "core/features.h"
#include "core/localisation.h"
#include "core/player.h"
#include "core/scenes.h"
#include "data/text_styles.h"
#include "host/bridge/boxes.h"
#include "host/bridge/clock.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/tutorial/guide.h"
#include "model/tutorial/guide_targets.h"
#include "ui/buttons.h"
#include "ui/frame.h"
#include "ui/goods_icons.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/lists.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/plates.h"
#include "ui/popups.h"
#include "ui/requests.h"
#include "ui/shared_pictures.h"

// An id kept here can outlive its node, which is why is_open and reset_timer ask whether the
// sprite exists instead of trusting a set id.
GameState<OldArenaIds> arena_id;

namespace {

constexpr Point headAt{62, 60};
constexpr Point nameAt{120, 80};
constexpr Point levelAt{290, 80};
// The title shares the level's place because a row draws one or the other, never both.
constexpr Point titleAt{290, 80};
constexpr Point rankAt{400, 95};
constexpr Point powerWordAt{120, 30};
constexpr Point powerAt{190, 30};
constexpr Point powerIconAt{432, 40};
constexpr Point recordAt{432, 42};
constexpr double headerHeight = 140;
/// The header's columns, left edges from the strip's: a word picture and a number box each, then the two buttons,
/// which end as far inside the strip's right edge as the first word stands inside its left.
constexpr double headerMargin = 15;
constexpr double firstFiguresX = 134;
constexpr double secondWordX = 226;
constexpr double secondFiguresX = 320;
constexpr Size numberBox{105, 28};
constexpr Size secondNumberBox{100, 28};
constexpr int figureStyle = 2;
/// The level and the power of a list cell, in the brown that reads on its parchment.
constexpr int cellFigureStyle = 33;

constexpr double tabPitch = 110;

constexpr double buyBoxHeight = 350;
constexpr Size offerSize{200, 190};
// The centres of the two offers, indexed like buy_info. At 200 wide they cover 25 to 225 and 245
// to 445, even about x 235, where the strip and the close button stand.
constexpr double offerXs[] = {125, 345};
constexpr double offerLineYs[] = {140, 96};
constexpr double offerButtonY = 36;
constexpr Point buysLeftAt{235, 119};
constexpr Size buysLeftStrip{420, 40};
constexpr Point closeAt{235, 42};
constexpr int wordStyle = 2;
constexpr int shortFigure = 2;
constexpr int plentyFigure = 2;

void click_tab_return() {
    const OldArenaView view = arena_data->scene_type;
    // The log and the rewards are opened from within the list, so back leads there first. From any
    // other view the scene is deleted, which runs exit_scene, and the menu opens.
    if (view == OldArenaView::record || view == OldArenaView::reward)
        return arena_func::create_arena_list_ui();
    QZRenderDeleteSpriteOnId(arena_id->scene);
    QZgameOpenOneFunction(QZgameFunctionType::openMenu);
}

void click_tab(int tab) {
    // Tabs count from 1 here, as in set_active_tab, while frame.tabs counts from 0.
    if (tab == 1)
        arena_func::click_tab_duel();
    else
        arena_func::click_tab_exc_magatama();
}

NodeId numberIn(NodeId parent, Point at, const std::string& text, Size size = numberBox) {
    const NodeId box = _uiCreateScale9SpriteP(parent, public_pic::trans_box1, size, {.at = at, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(box, text, 12, {.at = centreOf(box)});
    return box;
}

// Expects an open box and no header standing, since it overwrites the ids of the header and the
// timer without deleting the old nodes. Both callers remove the old header first.
void create_list_headbar(const OldArenaInfo& info) {
    const NodeId bar = QZCreateHeaderBox(arena_id->box, headerHeight);
    arena_id->headbar = bar;
    const Size size = CQZGetSpriteConSize(bar);
    // Both rows are measured down from the bar's upper edge: in a bar 140 high their middles lie
    // at 100 and 45.
    const double top = size.height - 40;
    const double bottom = size.height - 95;
    const double buttonsRight = size.width - headerMargin;
    _uiCreatePicture(bar, "newRes/uiWord/wodepaiming.png", {.at = {headerMargin, top}, .anchor = Anchor::left});
    // A rank of 0 or below leaves the number box empty instead of showing a figure.
    numberIn(bar, {firstFiguresX, top}, info.rank > 0 ? std::to_string(info.rank) : "");
    _uiCreatePicture(bar, "newRes/uiWord/leijichongzhi.png", {.at = {secondWordX, top}, .anchor = Anchor::left});
    numberIn(bar, {secondFiguresX, top}, std::to_string(info.times), secondNumberBox);
    _creatUi_Button(bar, "newRes/nb/button_pblue_0.png", "newRes/nb/word/goumai.png",
                    [] { arena_pro::get_buy_times_cs(); }, {.at = {buttonsRight, top}, .anchor = Anchor::right});
    _creatUi_Button(bar, "newRes/nb/button_pblue_0.png", "newRes/nb/word/lingqujiangli.png",
                    arena_func::create_arena_reward_ui, {.at = {buttonsRight, bottom}, .anchor = Anchor::right});
    // The bottom row's figures stand bare beside their words, the countdown from its left middle.
    _uiCreatePicture(bar, "newRes/uiWord/zhanli1.png", {.at = {headerMargin, bottom}, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(bar, std::to_string(info.power), figureStyle,
                        {.at = {firstFiguresX, bottom}, .anchor = Anchor::left});
    _uiCreatePicture(bar, "newRes/uiWord/leijichongzhi.png", {.at = {secondWordX, bottom}, .anchor = Anchor::left});
    // The label is a child of the bar and goes with it, so each redraw of the header starts a new
    // countdown from the time still left.
    arena_id->timer =
        _uiCreateTimerLabelTTF(bar, arena_func::get_cold_time(CQZUtilGetServerTime()), figureStyle,
                               {.at = {secondFiguresX, bottom}, .anchor = Anchor::left, .format = TimerFormat::Short});
}

/// The own entry shows its title, if it has one with a picture; the others their level.
void drawTitleOrLevel(NodeId cell, const ProtLadderOpponent& entry, bool own) {
    if (!own) {
        _uiCreateQZLabelTTF(cell, formatText(NSLocalizedString("%d级", "对决"), entry.level), cellFigureStyle,
                            {.at = levelAt, .anchor = Anchor::left});
        return;
    }
    // The title is worked out from the entry's own rank and level. Without a title, or without a
    // picture for it, the place stays empty; the level is not used instead.
    const int title = arena_func::get_arena_title_id(entry.rank, entry.level);
    const std::string path = title > 0 ? arena_func::get_title_text_path(title) : "";
    if (path.empty())
        return;
    _uiCreatePicture(cell, path, {.at = titleAt, .anchor = Anchor::left});
}

NodeId draw_arena_list_cell(size_t index) {
    // Taken by value and captured by value below, so a tap still has its opponent after
    // init_list_data has replaced the record. The index must be within the current list.
    const OldArenaOpponent opponent = arena_data->info->list[index];
    const ProtLadderOpponent& entry = opponent.entry;
    const bool own = arena_func::is_me(entry.charId);
    const NodeId cell = _uiCreateRow([opponent] { arena_func::click_pk(opponent); },
                                     own ? "newRes/np/cell_4.png" : "newRes/np/cell_0.png");
    // The tutorial points at the first row, so the target is registered again whenever that row is
    // drawn.
    if (index == 0)
        QZGuideRegTargetWithObjId(cell, GuideTargetId::arenaOpponentRow);
    QZCreateCardHead(cell, entry.cardStaticId, {.at = headAt});
    QZCreateBorderName(cell, entry.name, nameAt);
    drawTitleOrLevel(cell, entry, own);
    _uiCreatePicture(cell, instance_pic::power, {.at = powerWordAt, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(cell, std::to_string(entry.fighting), cellFigureStyle, {.at = powerAt, .anchor = Anchor::left});
    // The own row carries the button to the battle log in place of the power icon. A tap elsewhere
    // on it still reaches click_pk, which starts no challenge against oneself.
    if (own)
        _creatUi_Button(cell, "newRes/nb/button_pblue_3.png", "newRes/nb/word/zhanbao.png",
                        arena_func::click_tab_record, {.at = recordAt});
    else
        _uiCreatePicture(cell, "newRes/np/powerIcon.png", {.at = powerIconAt});
    _uiCreateQZLabelTTF(cell, formatText("排名 : %d", entry.rank), QZGetGreenFont(2),
                        {.at = rankAt, .anchor = Anchor::left});
    return cell;
}

// Opened on top of the buy box, which is left standing; OK runs rechage, and that closes it.
void create_recharge_box() {
    QZMsgBoxCreateWithStringExtra(LocalText{"元宝不足，是否需要充值", "对决"},
                                  {.kind = BoxKind::OkCancel,
                                   .handler = onOk(arena_func::rechage),
                                   .okPicture = "newRes/nb/word/queren.png",
                                   .cancelPicture = "newRes/nb/word/guanbi.png"});
}

/// Buys with option 1 (one purchase) or 2 (all), or offers a recharge when the diamonds fall short.
void buy(int type) {
    // The type counts from 1 and buy_info from 0, so type 2 reads entry 1. Both entries must be
    // filled before the box is shown.
    const ProtChallengeOffer& offer = arena_data->buy_info[type - 1];
    if (QZGetGlobalCharDiamond() < offer.price || offer.price <= 0)
        return create_recharge_box();
    arena_pro::buy_pk_times_cs(type);
}

/// A figure that falls short is red, one that suffices green.
LabelStyle figureLook(bool isShort) {
    return isShort ? LabelStyle(QZGetRedFont(shortFigure)) : LabelStyle(QZGetGreenFont(plentyFigure));
}

// Draws one offer: index 0 is the single purchase, index 1 the purchase of all. The colours and
// the button's state are fixed when the box is built, so changed figures show only once
// show_buy_times_box runs again.
void create_buy_tips_box(NodeId popup, size_t index) {
    const ProtChallengeOffer& offer = arena_data->buy_info[index];
    const int maxCanBuy = arena_data->max_can_buy_times;
    const NodeId panel =
        _uiCreateScale9SpriteP(popup, "newRes/np/trans_8.png", offerSize,
                               {.at = {offerXs[index], CQZSpriteHeight(popup) - 20}, .anchor = Anchor::top});
    const double middle = offerSize.width / 2;
    // An offer of 5 with 3 purchases left is short and turns red; with 5 or more left it is green.
    const bool timesShort = maxCanBuy < offer.times || offer.times <= 0;
    const bool priceShort = QZGetGlobalCharDiamond() < offer.price || offer.price <= 0;
    QZDrawLabelColors(panel,
                      {{NSLocalizedString("购买 ", "对决"), wordStyle},
                       {std::to_string(offer.times), figureLook(timesShort)},
                       {NSLocalizedString(" 次", "对决"), wordStyle}},
                      {.at = {middle, offerLineYs[0]}});
    QZDrawLabelColors(panel,
                      {{NSLocalizedString("需要 ", "对决"), wordStyle},
                       {std::to_string(offer.price), figureLook(priceShort)},
                       {NSLocalizedString(" 元宝", "对决"), wordStyle}},
                      {.at = {middle, offerLineYs[1]}});
    const bool first = index == 0;
    const NodeId button =
        _creatUi_Button(panel, "newRes/nb/button_pblue_0.png",
                        first ? "newRes/nb/word/goumaiyici.png" : "newRes/nb/word/quanbugoumai.png",
                        first ? arena_func::buy_one : arena_func::buy_all, {.at = {middle, offerButtonY}});
    // The single purchase goes gray when it exceeds what may still be bought, the other when its
    // price or count is not above 0. Too few diamonds alone grays neither, because the tap then
    // leads through buy to the recharge question.
    const bool gray = first ? maxCanBuy < offer.times : offer.price <= 0 || offer.times <= 0;
    if (gray)
        QZSetButtonGray(button, true);
}

} // namespace

namespace arena_func {

void enter() {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::arena);
    if (!root)
        return;
    // Ids from an earlier scene are dropped before new ones are stored. This includes result_ui,
    // so a result panel has to be deleted beforehand, as click_result_close does; afterwards its
    // id is lost.
    arena_id.clear();
    arena_id->scene = root;
    // Tied to the node, the cleanup runs whichever way the scene is removed, not just through the
    // back tab.
    CQZsetNodeDestructor(root, exit_scene);
    const Frame frame =
        QZGuildPublicFunc::drawBox(root, {.tabs = {"newRes/nb/label/biwu.png", "newRes/nb/label/bingfuduihuan.png"},
                                          .current = 1,
                                          .onTab = click_tab,
                                          .onBack = click_tab_return});
    // is_open tests this box, so from here on the tabs can be drawn.
    arena_id->box = frame.box;
    arena_id->tabs = frame.tabs;
    // The magatama tab stands 110 right of the list tab, closer than the shared frame's pitch.
    CQZSetSpritePosition(frame.tabs[1], {gconstWinTabLeftX + tabPitch, CQZGetSpritePosition(frame.tabs[1]).y});
    QZGuideRegTargetWithObjId(frame.tabs[1], GuideTargetId::magatamaTab);
}

// Runs as the scene's destructor. The message box must be closed before the ids are cleared, or
// its id would be gone while it still stood. arena_data->info is kept, but the view set to none
// makes the next QZEnterArena query again.
void exit_scene() {
    close_msgbox(); // the buy box stands on the pop-up layer, not on the scene
    arena_id.clear();
    arena_data->scene_type = OldArenaView::none;
}

// Redraws the list from the record already held; reload_list_ui is the way to fetch a new one.
void click_tab_duel() {
    create_arena_list_ui();
}

void click_tab_exc_magatama() {
    create_arena_magatama_ui();
}

void click_tab_record() {
    arena_pro::get_record_list_cs();
}

void reload_list_ui() {
    arena_pro::query_info_cs(query_info_callback);
}

void click_reset_cold_time() {
    arena_pro::reset_cold_time_cs();
}

// The buttons take a handler without arguments, so each purchase type has its own small function.
void buy_one() {
    buy(1);
}

void buy_all() {
    buy(2);
}

void rechage() {
    // The buy box stands on the pop-up layer, so it is closed before the recharge screen opens.
    close_msgbox();
    QZgameOpenOneFunction(QZgameFunctionType::openExcharge);
}

bool is_open() {
    // False before enter has run and again once the scene is gone, even if an id is still set.
    return CQZSpriteExists(arena_id->box);
}

// Clears only what a tab draws; the frame, the tabs and an open message box stay. The timer's id
// is not emptied although its label goes with the header, hence the test in reset_timer.
void reset_ui() {
    QZRenderDeleteSpriteOnId(arena_id->headbar);
    QZRenderDeleteSpriteOnId(arena_id->slider);
    arena_id->headbar = {};
    arena_id->slider = {};
}

void set_active_tab(int index) {
    QZSetActiveTab(arena_id->tabs, index);
}

void QZEnterArena() {
    // Both tests are needed: a view must be set and its box must still exist. Then the held record
    // is redrawn without a request; otherwise the scene waits for the query.
    if (arena_data->scene_type != OldArenaView::none && is_open())
        return create_arena_list_ui();
    arena_pro::query_info_cs(query_info_callback);
}

// Expects arena_data->info to be filled already. Without it the frame is built but the list stays
// undrawn.
void query_info_callback() {
    enter();
    create_arena_list_ui();
}

void init_list_data(const LadderStateReply& reply) {
    // Built as a fresh record, so nothing of the previous reply survives. The title is not part of
    // the reply's fields used here but derived from the rank and the player's level.
    OldArenaInfo info{.rank = reply.rank,
                      .times = reply.challenge_times,
                      .magatama = reply.magatama,
                      .honour = reply.honour,
                      .honour_time = reply.prerankDate,
                      .cold_time = reply.clearTime,
                      .power = reply.fighting,
                      .title_id = get_arena_title_id(reply.rank, QZGetGlobalCharLv())};
    for (size_t i = 0; i < reply.challenge_list.size(); ++i) {
        const ProtLadderOpponent& entry = reply.challenge_list[i];
        // The index is the place in the reply, counted from 1 before empty entries are dropped. If
        // the second of three has charId 0, the list keeps indexes 1 and 3, and the last opponent
        // still gets the magatama of place 3.
        const int index = static_cast<int>(i) + 1;
        if (entry.charId > 0)
            info.list.push_back({.entry = entry, .index = index, .magatama = get_magatama_by_index(index)});
    }
    // A list on screen keeps the row count it was built with, so it has to be drawn again after
    // this.
    arena_data->info = std::move(info);
}

void create_arena_list_ui() {
    // Returns silently when the scene was closed in the meantime or no reply has filled the record
    // yet.
    if (!is_open() || !arena_data->info)
        return;
    reset_ui();
    set_active_tab(1);
    arena_data->scene_type = OldArenaView::list;
    create_list_headbar(*arena_data->info);
    // The header must be drawn before the slider, which needs its height to leave room for it.
    const double header = CQZGetSpriteConSize(arena_id->headbar).height;
    arena_id->slider = QZCreateMeskarTurnSlider(arena_id->box, arena_data->info->list.size(), draw_arena_list_cell,
                                                {.header = header});
}

void show_buy_times_box() {
    // The box leaves the screen under it open: a second one takes the place of the first, whose close button could
    // no longer reach it.
    close_msgbox();
    const NodeId popup = QZCreatePopMsgbox(buyBoxHeight);
    arena_id->msgbox = popup;
    create_buy_tips_box(popup, 0);
    create_buy_tips_box(popup, 1);
    _uiCreateScale9SpriteP(popup, "newRes/np/trans_8.png", buysLeftStrip, {.at = buysLeftAt});
    QZDrawLabelColors(popup,
                      {{NSLocalizedString("今日剩余最大购买次数 : ", "对决"), wordStyle},
                       {std::to_string(arena_data->max_can_buy_times), QZGetGreenFont(plentyFigure)}},
                      {.at = buysLeftAt});
    _creatUi_Button(popup, "newRes/nb/button_pred_0.png", "newRes/nb/word/guanbi.png", arena_func::close_msgbox,
                    {.at = closeAt});
}

// Can be called with no box open: the emptied id makes a second call do nothing.
void close_msgbox() {
    if (arena_id->msgbox)
        QZRenderDeleteSpriteOnId(arena_id->msgbox);
    arena_id->msgbox = {};
}

void refresh_list_headbar() {
    // Other views may keep a header of their own in the same slot, so only the list's is replaced.
    // The slider is left alone, and with it the rows already drawn.
    if (!is_open() || !arena_data->info || arena_data->scene_type != OldArenaView::list)
        return;
    QZRenderDeleteSpriteOnId(arena_id->headbar);
    create_list_headbar(*arena_data->info);
}

void click_pk(const OldArenaOpponent& opponent) {
    const ProtLadderOpponent& entry = opponent.entry;
    // The attempts are tested before anything else, so with none left even a tap on the own row
    // shows this message.
    if (!arena_data->info || arena_data->info->times <= 0) {
        QZMsgBoxCreateWithString(LocalText{"今日的挑战次数已达到上限", "对决"});
        return;
    }
    // The last opponent is forgotten before the two returns below; enemy_info is set again only
    // when a challenge really goes on to the formation screen.
    arena_data->enemy_info.reset();
    if (is_me(entry.charId))
        return;
    if (get_cold_time(CQZUtilGetServerTime()) > 0) {
        QZMsgBoxCreateWithStringExtra(LocalText{"比武正在冷却中，花费20元宝强制发起挑战吗？", "对决"},
                                      {.kind = BoxKind::OkCancel,
                                       .handler = onOk(arena_func::click_reset_cold_time),
                                       .okPicture = "newRes/nb/word/queren.png",
                                       .cancelPicture = "newRes/nb/word/guanbi.png"});
        return;
    }
    // Must be set before leaving this screen: the result panel and the team comparison read the
    // opponent's name, head and magatama from here.
    arena_data->enemy_info = opponent;
    QZgameOpenOneFunction(QZgameFunctionType::openFormation, {.SetType = 4});
}

} // namespace arena_func

namespace arena_func {

// The stored time and the running label are separate, so each is set to 0 under its own test. The
// label exists only while the list's header stands.
void reset_timer() {
    if (arena_data->info)
        arena_data->info->cold_time = 0;
    if (CQZSpriteExists(arena_id->timer))
        CQZLabelTimerResetTime(arena_id->timer, 0, TimerFormat::Short);
}

// The card is another player's, so its level and skill level are handed over from the entry along
// with its ids.
void click_enemy_head(const ProtLadderOpponent& entry) {
    QZCreateAttrUI(entry.cardStaticId, entry.cardDynamicId, false,
                   FriendCardInfo{.id = entry.cardStaticId, .level = entry.level, .skillLevel = entry.skillLevel});
}

} // namespace arena_func
