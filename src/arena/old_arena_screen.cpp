#include "arena/old_arena_screen.h"

#include "arena/old_arena.h"
#include "base/format.h"
#include "core/features.h"
#include "core/player.h"
#include "core/scenes.h"
#include "host/bridge/clock.h"
#include "ui/frame.h"
#include "ui/requests.h"
#include "ui/toolkit.h"

namespace {

constexpr Point headAt{62, 60};
const NamePlateOptions namePlate{.at = {120, 80}, .width = 160, .style = 4};
constexpr Point levelAt{290, 80};
constexpr Point rankAt{400, 95};
constexpr Point powerWordAt{120, 30};
constexpr Point powerAt{190, 30};
constexpr Point powerIconAt{432, 40};
constexpr Size numberBox{105, 28};

struct ArenaIds {
    NodeId scene;
    NodeId box;
    NodeId headbar;
    NodeId slider;
    NodeId timer;
};

GameState<ArenaIds> arena_id;

void click_tab_return() {
    QZRenderDeleteSpriteOnId(arena_id->scene);
    arena_id.clear();
    arena_data->scene_type = OldArenaView::none;
    QZgameOpenOneFunction(QZgameFunctionType::openMenu);
}

/// Builds the main screen; nothing when it is current already.
void enter() {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::arena);
    if (!root)
        return;
    arena_id.clear();
    arena_id->scene = root;
    arena_id->box = QZGuildPublicFunc::drawBox(root, {.tabs = {"newRes/nb/label/biwu.png"},
                                                      .current = 1,
                                                      .onTab = [](int) { arena_func::create_arena_list_ui(); },
                                                      .onBack = click_tab_return})
                        .box;
}

NodeId numberIn(NodeId parent, Point at, const std::string& text) {
    const NodeId box =
        _uiCreateScale9SpriteP(parent, public_pic::trans_box1, numberBox, {.at = at, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(box, text, 12, {.at = centreOf(box)});
    return box;
}

void create_list_headbar(const OldArenaInfo& info) {
    const NodeId bar = QZDrawScorllTopBar(arena_id->box, 2);
    arena_id->headbar = bar;
    const double height = CQZGetSpriteConSize(bar).height;
    const double top = height - 40;
    const double bottom = height - 95;
    _uiCreatePicture(bar, "newRes/uiWord/wodepaiming.png", {.at = {20, top}, .anchor = Anchor::left});
    numberIn(bar, {165, top}, info.rank > 0 ? std::to_string(info.rank) : "");
    _uiCreatePicture(bar, "newRes/uiWord/leijichongzhi.png", {.at = {290, top}, .anchor = Anchor::left});
    numberIn(bar, {445, top}, std::to_string(info.times));
    _uiCreatePicture(bar, "newRes/uiWord/zhanli1.png", {.at = {20, bottom}, .anchor = Anchor::left});
    numberIn(bar, {165, bottom}, std::to_string(info.power));
    _uiCreatePicture(bar, "newRes/uiWord/leijichongzhi.png", {.at = {290, bottom}, .anchor = Anchor::left});
    const NodeId clock = numberIn(bar, {445, bottom}, "");
    arena_id->timer =
        _uiCreateTimerLabelTTF(clock, arena_func::get_cold_time(CQZUtilGetServerTime()), 12, {.at = centreOf(clock)});
}

NodeId draw_arena_list_cell(size_t index) {
    const ProtLadderOpponent entry = arena_data->info->list[index];
    const bool own = arena_func::is_me(entry.charId);
    const NodeId cell =
        _uiCreateRow([entry] { arena_func::click_pk(entry); }, own ? "newRes/np/cell_4.png" : "newRes/np/cell_0.png");
    QZCreateCardHead(cell, entry.cardStaticId, {.at = headAt});
    QZDrawScollCellName(cell, entry.name, namePlate);
    if (!own)
        _uiCreateQZLabelTTF(cell, formatText("%d级", entry.level), 3,
                            {.at = levelAt, .anchor = Anchor::left, .outlined = true});
    _uiCreatePicture(cell, "newRes/uiWord/zhanli.png", {.at = powerWordAt, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(cell, std::to_string(entry.fighting), 3, {.at = powerAt, .anchor = Anchor::left});
    if (!own)
        _uiCreatePicture(cell, "newRes/np/powerIcon.png", {.at = powerIconAt});
    _uiCreateQZLabelTTF(cell, formatText("排名 : %d", entry.rank), QZGetGreenFont(2),
                        {.at = rankAt, .anchor = Anchor::left});
    return cell;
}

void query_info_callback() {
    enter();
    arena_func::create_arena_list_ui();
}

} // namespace

namespace arena_func {

void QZEnterArena() {
    if (arena_data->scene_type != OldArenaView::none && CQZSpriteExists(arena_id->scene))
        return create_arena_list_ui();
    request<LadderStateReply>(LadderStateRequest{}, [](const LadderStateReply& reply) {
        init_list_data(reply);
        query_info_callback();
    });
}

void init_list_data(const LadderStateReply& reply) {
    OldArenaInfo info{.rank = reply.rank,
                      .times = reply.challenge_times,
                      .magatama = reply.magatama,
                      .honour = reply.honour,
                      .honour_time = reply.prerankDate,
                      .cold_time = std::max(reply.clearTime, 0),
                      .power = reply.fighting,
                      .title_id = get_arena_title_id(reply.rank, QZGetGlobalCharLv())};
    for (const ProtLadderOpponent& entry : reply.challenge_list) {
        if (entry.charId > 0)
            info.list.push_back(entry);
    }
    arena_data->info = std::move(info);
}

void create_arena_list_ui() {
    if (!CQZSpriteExists(arena_id->box) || !arena_data->info)
        return;
    QZRenderDeleteSpriteOnId(arena_id->headbar);
    QZRenderDeleteSpriteOnId(arena_id->slider);
    arena_data->scene_type = OldArenaView::list;
    create_list_headbar(*arena_data->info);
    const double header = CQZGetSpriteConSize(arena_id->headbar).height;
    arena_id->slider = QZCreateMeskarTurnSlider(arena_id->box, arena_data->info->list.size(), draw_arena_list_cell,
                                                {.header = header});
}

void click_pk(const ProtLadderOpponent& entry) {
    if (!arena_data->info || arena_data->info->times <= 0) {
        QZMsgBoxCreateWithString("今日的挑战次数已达到上限");
        return;
    }
    arena_data->enemy_info.reset();
    if (is_me(entry.charId))
        return;
    if (get_cold_time(CQZUtilGetServerTime()) > 0) {
        QZMsgBoxCreateWithStringExtra("比武正在冷却中，花费20元宝强制发起挑战吗？",
                                      {.kind = BoxKind::OkCancel,
                                       .handler = onOk(arena_pro::reset_cold_time_cs),
                                       .okPicture = "newRes/nb/word/queren.png",
                                       .cancelPicture = "newRes/nb/word/guanbi.png"});
        return;
    }
    arena_data->enemy_info = entry;
    QZgameOpenOneFunction(QZgameFunctionType::openFormation, {.SetType = 4});
}

} // namespace arena_func
