/*
 * Sends the older arena's requests, takes their replies into arena_data and answers the rule
 * questions of its screens. A request function notes in arena_data what the reply will not tell,
 * such as the kind of exchange, and the reply's handler reads it back. Replies arrive in two ways:
 * through the handlers that initOldArena registers, or through a continuation passed with the
 * request. In both, the data is stored before the screen functions redraw from it. The record in
 * arena_data.info may be absent, so it is tested before use.
 */
#include "arena/old_arena.h"
#include "arena/arena.h"
#include "arena/old_arena_screen.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/log.h"
#include "battle/battle.h"
#include "core/login_state.h"
#include "core/player.h"
#include "data/errcode.h"
#include "data/tables/duel.h"
#include "host/bridge/boxes.h"
#include "host/bridge/clock.h"
#include "host/bridge/types.h"
#include "ui/errors.h"
#include "ui/message_boxes.h"
#include "ui/requests.h"
#include "ui/reward_boxes.h"
#include "ui/shared_pictures.h"

GameState<OldArenaData> arena_data;

namespace {

// Both periods are in seconds; the first is the 10 minutes that the waiting message names.
constexpr int64_t honourPeriod = 600;
constexpr int64_t coldPeriod = 300;
/// The levels from which each column of the titles applies.
constexpr std::array stageLevels = {1, 50, 60};

// Success is read from the total, not from a result code. With 200 held, a reply of 260 is stored
// and announced as a gain, while a reply of 200 brings the request to wait.
void get_honour_sc(const LadderHonourReply& reply) {
    OldArenaData& data = *arena_data;
    const int held = data.info ? data.info->honour : 0;
    if (reply.honour > held) {
        if (data.info)
            data.info->honour = reply.honour;
        QZMsgBoxCreateWithString(LocalText{"成功领取荣誉", "对决"});
    } else {
        QZMsgBoxCreateWithString(LocalText{"请等待10分钟再领取", "对决"});
    }
}

void buy_pk_times_sc(const LadderBuyChallengesReply& reply) {
    // The count is stored before the head bar is refreshed, so that the bar can show the new
    // number.
    if (arena_data->info)
        arena_data->info->times = reply.left_times;
    arena_func::refresh_list_headbar();
    arena_func::close_msgbox();
    QZMsgBoxCreateWithString(LocalText{"购买成功", "对决"});
}

void exchange_sc(const LadderExchangeReply& reply) {
    OldArenaData& data = *arena_data;
    QZAddExchangeCount(reply.id);
    // The reply does not say which shop it belongs to, so the kind noted by exchange_cs decides.
    // An exchange of the soul shop is handed on and leaves the arena's balances and button alone.
    if (data.lastExchangeKind == 2) {
        arenaSlots->soulShopExchanged(ExchangeReply{.result = reply.result, .count = reply.count, .id = reply.id});
        return;
    }
    // The reply's count is the new balance, not the amount spent, and the open view tells which
    // currency it belongs to.
    if (data.info && data.scene_type == OldArenaView::magatama) {
        data.info->magatama = reply.count;
        arena_func::reset_magatama_num();
    } else if (data.info && data.scene_type == OldArenaView::honour) {
        data.info->honour = reply.count;
        arena_func::reset_honour_num();
    }
    QZSetExchangeButtonState(data.exchange_button, reply.id);
    QZCreateGetItemMsgBox(data.exchange_dropid);
    data.exchange_dropid = 0;
}

void compare_team_sc(const LadderCompareReply& reply) {
    arena_data->enemy_team_list = reply.challenge_list;
    arena_func::QZArenaCompareTeam();
}

/// A missing offer stands as none, for nothing.
void get_buy_times_sc(const LadderPricesReply& reply) {
    std::vector<ProtChallengeOffer> offers = reply.canBuy_list;
    // The list is filled up to two offers and never cut: one offer gains a second of 0 times at
    // price 0, and three stay three.
    offers.resize(std::max<size_t>(offers.size(), 2), ProtChallengeOffer{.times = 0, .price = 0});
    arena_data->buy_info = offers;
    arena_data->max_can_buy_times = reply.maxCanBuy;
    arena_func::show_buy_times_box();
}

/// The title is the player's whether or not the arena's record and screen exist.
void upgrade_title_sc(const LadderTitleReply& reply) {
    QZSetGlobalCharTitle(reply.title);
    if (arena_data->info)
        arena_data->info->honour = reply.honour;
    QZMsgBoxCreateWithString(LocalText{"升级成功", "对决"});
    arena_func::create_arena_title_ui();
}

/// The challenge replies that tell of an opponent gone or moved: the list is to be asked for again.
constexpr std::array movedOpponent = {errcode::Arena_QueryPlayerNotExist, errcode::Arena_QueryArenaNotExist,
                                      errcode::Arena_QueryDataNotExist,   errcode::Arena_QueryRankNotExist,
                                      errcode::Arena_SrcPlayerNotExist,   errcode::Arena_DestPlayerNotExist,
                                      errcode::Arena_DuelListNotExist,    errcode::Arena_DuelListIsCharged};

} // namespace

namespace arena_pro {

void pk_sc(const LadderChallengeReply& reply) {
    if (reply.result == 0) {
        // The opponent's id is taken and -1 left in its place, so one challenge's id can't be used
        // for a second battle.
        QZBatEnter(BattleModule::arena, std::exchange(arena_data->pkid, -1));
        return;
    }
    if (std::ranges::find(movedOpponent, reply.result) != movedOpponent.end())
        arena_func::create_repk_box();
    else
        showErrorText(reply.result);
}

// The replies of the query, the log and the cooldown reset are the ladder's: these requests bring the older arena's
// part as their continuations.
void query_info_cs(Callback callback) {
    // The list data is rebuilt before the callback runs, so the callback may draw from it. An
    // empty callback is allowed and only refreshes the data.
    request<LadderStateReply>(LadderStateRequest{}, [callback = std::move(callback)](const LadderStateReply& reply) {
        arena_func::init_list_data(reply);
        if (callback)
            callback();
    });
}

void pk_cs() {
    if (!arena_data->enemy_info)
        return;
    const ProtLadderOpponent& enemy = arena_data->enemy_info->entry;
    // Noted for pk_sc, which takes the opponent of the battle from here.
    arena_data->pkid = enemy.charId;
    request(LadderChallengeRequest{.challenge_role_id = enemy.charId, .challengeRank = enemy.rank});
}

void get_honour_cs() {
    request(LadderHonourRequest{});
}

// The type is kept as well as sent, so that it can still be read once the request has gone.
void buy_pk_times_cs(int type) {
    arena_data->buy_type = type;
    request(LadderBuyChallengesRequest{.buyType = type});
}

// Sets the item and the kind only. The button and the drop that exchange_sc uses for an arena
// exchange must be put into arena_data by the caller.
void exchange_cs(int itemId, int exchangeKind) {
    arena_data->exchange_id = itemId;
    arena_data->lastExchangeKind = exchangeKind;
    request(LadderExchangeRequest{.id = itemId});
}

void compare_team_cs(int charId) {
    request(LadderCompareRequest{.challenge_role_id = charId});
}

void get_buy_times_cs() {
    request(LadderPricesRequest{});
}

void upgrade_title_cs() {
    request(LadderTitleRequest{});
}

void get_record_list_cs() {
    request<LadderLogReply>(LadderLogRequest{}, [](const LadderLogReply& reply) {
        // The log is turned into lines of text first, because the record view is drawn from
        // record_list.
        arena_data->record_list = arena_func::init_record_data(reply.duelLog);
        arena_func::create_arena_record_ui();
    });
}

void reset_cold_time_cs() {
    request<LadderClearCooldownReply>(LadderClearCooldownRequest{}, [](const LadderClearCooldownReply& reply) {
        // A refusal ends here, so the timer is reset only after the server has accepted.
        if (reply.result != 0)
            return showRefusal(reply.result, Refusal::box);
        QZMsgBoxCreateWithString(LocalText{"清除冷却时间成功", "对决"});
        arena_func::reset_timer();
    });
}

} // namespace arena_pro

namespace arena_func {

// Both ends of a band belong to it, and the first match wins. With bands 1 to 1 and 2 to 10, rank
// 10 gets the second band's honour, and rank 50 gets it too, as the last band. An empty table
// gives 0.
int get_honour_by_rank(int rank) {
    const auto& bands = meskar_duel.honour;
    const auto band = std::ranges::find_if(
        bands, [rank](const RankRewardRow& row) { return row.minrank <= rank && rank <= row.maxrank; });
    if (band != bands.end())
        return band->honourReward;
    return bands.empty() ? 0 : (bands.end() - 1)->honourReward;
}

int get_magatama_by_index(int index) {
    const MagatamaRow* row = meskar_duel.magatama.find(index);
    if (!row) {
        logWarning("配置表出错 {}", index);
        return 0;
    }
    return row->magaReward;
}

// The result is not limited: 240 seconds after the last claim it is 360, and after 700 seconds it
// is -100. Callers must expect negative values, which also come out when there is no record and
// the time counts from 0.
int64_t get_honour_time(int64_t now) {
    const int64_t honourTime = arena_data->info ? arena_data->info->honour_time : 0;
    const int64_t left = honourPeriod - (now - honourTime);
    if (left > honourPeriod || left < 0)
        logDebug("报告主人，发现剩余秒数有异常 : {}\n当前时间戳 : {}\n上次时间戳 : {}", left, now, honourTime);
    return left;
}

// After 100 seconds 200 are left, and after 400 the result is 0. A start 50 seconds ahead of now
// would give 350, more than the whole period, and is answered with 0, so the player is not kept
// waiting by it.
int64_t get_cold_time(int64_t now) {
    const int64_t coldTime = arena_data->info ? arena_data->info->cold_time : 0;
    const int64_t left = std::max<int64_t>(coldPeriod - (now - coldTime), 0);
    if (left > coldPeriod) {
        logDebug("冷却时间错误 {}", left);
        return 0;
    }
    return left;
}

// The last threshold reached decides, which relies on stageLevels being in rising order. Level 55
// passes 1 and 50 and gives 2; level 0 passes none and gives no stage.
std::optional<int> get_arena_stage(int level) {
    std::optional<int> stage;
    for (size_t i = 0; i < stageLevels.size(); ++i) {
        if (stageLevels[i] <= level)
            stage = static_cast<int>(i) + 1;
    }
    return stage;
}

// Returns the first threshold above the level, so the rising order matters here too: 55 gives 60,
// while 50 itself also gives 60.
std::optional<int> get_next_stage_lv(int level) {
    for (const int threshold : stageLevels) {
        if (threshold > level)
            return threshold;
    }
    return std::nullopt;
}

// The level picks the column and the rank picks the row. At level 55 the stage is 2, so the row
// whose band holds the rank gives its rankMid.
int get_arena_title_id(int rank, int level) {
    const std::optional<int> stage = get_arena_stage(level);
    if (!stage)
        return -1;
    for (const TitleBandRow& row : meskar_duel.rankcondition) {
        if (row.minrank <= rank && rank <= row.maxrank)
            return *stage == 1 ? row.rankLow : *stage == 2 ? row.rankMid : row.rankHigh;
    }
    return -1;
}

bool is_me(int charId) {
    return charId == loginGlobals->globalCharId;
}

void create_repk_box() {
    // OK asks for the list again, since a new challenge needs the opponents' current ranks.
    QZMsgBoxCreateWithStringExtra(LocalText{"该玩家排名已经发生变化，请重新挑战", "对决"},
                                  {.handler = onOk([] { arena_pro::query_info_cs(query_info_callback); }),
                                   .style = 2,
                                   .okPicture = button_pic::ok});
}

void get_honour() {
    arena_pro::get_honour_cs();
}

} // namespace arena_func

// Must run before the first of these requests is answered. The query, the log and the cooldown
// reset are not in this list because their requests carry their own continuations.
void initOldArena() {
    onReply(get_honour_sc);
    onReply(buy_pk_times_sc);
    onReply(exchange_sc);
    onReply(compare_team_sc);
    onReply(get_buy_times_sc);
    onReply(upgrade_title_sc);
}
