/*
 * Keeps the invasion's client state and handles its messages. A send function notes in pending
 * what should follow, then sends its request; the matching receive function stores the reply in
 * the shared logic objects, takes that note and opens a screen or emits a signal. Server pushes
 * take the same path without a note. The bosses in noticeBossList decide the red dot, which lists,
 * found or shared bosses and kills all update. loadInvasionMessages must run before any request is
 * sent, and QZMeksarBossInit resets the state outside battle.
 */
#include "invasion/invasion_model.h"

#include <algorithm>
#include <utility>

#include "arena/arena.h"
#include "base/numbers.h"
#include "battle/battle.h"
#include "core/features.h"
#include "core/login_state.h"
#include "core/scenes.h"
#include "core/unlock_gate.h"
#include "data/conf_getters.h"
#include "data/errcode.h"
#include "invasion/invasion_data.h"
#include "model/menu/red_dots.h"
#include "ui/common_popups.h"
#include "ui/errors.h"
#include "ui/message_boxes.h"
#include "ui/requests.h"

GameState<BossLogic> boss_logic;
GameState<BossReadyLogic> boss_ready_logic;
GameState<BossListLogic> boss_list_logic;
GameState<BossRankLogic> boss_rank_logic;
GameState<InvasionSignals> invasionSignals;
GameState<InvasionScreens> invasionScreens;

namespace {

using namespace QZgameFunctionType;

// These modes travel as plain ints, and invasion_feature.cpp passes some of them as bare numbers,
// so changing a value here means changing those calls too.
enum ListMode : int { reopenReady = 1, badgeOnly = 2 };
enum InfoMode : int { silentInfo = 1 };
enum RankShow : int { openScreen = 1, meritAround = 2, damageAround = 3 };
enum TopShow : int { meritTop = 1, damageTop = 2, loginPopup = 3 };
constexpr int noDot = RedDot::none;
constexpr int bossToSee = RedDot::isNew;
constexpr int rewardToClaim = RedDot::reward;
enum BossStatus : int { alive = 0, killed = 1 };
// The one refusal of a vigor purchase that leads to the recharge offer instead of an error text.
constexpr int diamondsShort = 5;

// The part of a boss that the red dot needs. value is the boss's reward_rank when the entry comes
// from a list, and 0 when it comes from addBoss.
struct NoticeEntry {
    int id = 0;
    int value = 0;
    bool isme = false;
    int boss_status = alive;
};

/// What the replies continue, one of each kind, and the bosses behind the red dot. A reconnect keeps them.
struct Continuations {
    // Each mode is written just before its request goes out and taken with std::exchange when the
    // reply lands, so it serves one reply. A second send of the same kind replaces a mode that is
    // still waiting.
    std::optional<int> listMode;
    std::optional<int> infoMode;
    std::optional<int> rankShow;
    std::optional<int> topShow;
    std::vector<NoticeEntry> noticeBossList;
};

GameState<Continuations> pending;

// The server's rank may be negative; it is kept as 0, so -1 becomes 0 and 12 stays 12.
int atLeastZero(int rank) {
    return std::max(0, rank);
}

void writeFlag(int flag) {
    QZResetNoticeState(openBoss, flag);
}

void meetBoss(const BossFoundPush& push) {
    BossLogic& logic = *boss_logic;
    logic.meetBossFlag = true;
    logic.vigor = push.jingli;
    logic.recoverTime = push.jingli_updatetime;
    logic.isinvited = 0;
    // The push names no finder, because the finder is this player. Filling in the player's own id
    // makes isOwnBoss true for the boss.
    boss_ready_logic->boss = ProtBoss{.charid = loginGlobals->globalCharId,
                                      .charname = loginGlobals->globalCharName,
                                      .boss_groupid = push.boss_groupid,
                                      .boss_grouptemplateid = push.boss_grouptemplateid,
                                      .boss_quality = push.boss_quality,
                                      .boss_level = push.boss_level,
                                      .boss_hp = push.boss_hp,
                                      .boss_endtime = push.boss_endtime,
                                      .boss_status = push.boss_status,
                                      .reward_killer_name = "",
                                      .reward_rank = 0};
    meskar_boss_logic_func::addBoss(push.boss_groupid, true);
    // The pop-up is queued and may show later, so the boss and vigor are stored before this call
    // for it to read.
    openYouLayerForDeque(UIdequetypeTable::meetBoss, [](PopupKey key) { invasionScreens->showFoundBoss(key); });
}

/// Killed bosses that somebody else found and the player never hit are not the player's business; a boss of a row or
/// quality that the tables do not know cannot be drawn.
bool isKept(const ProtBoss& boss) {
    if (boss_data_func::bossName(boss.boss_grouptemplateid, boss.boss_quality).empty())
        return false;
    // A killed boss of another player with reward_rank 0 is dropped; the same boss still alive, or
    // with reward_rank 3, stays.
    return !(boss.boss_status == killed && boss.reward_rank == 0 && !isOwnBoss(boss));
}

void receiveGetBossList(const BossListReply& reply) {
    std::vector<ProtBoss> list;
    std::ranges::copy_if(reply.rand_boss_list, std::back_inserter(list), isKept);
    // Killed bosses come first, then the later end time. An alive boss ending at 300, a killed one
    // at 100 and an alive one at 500 end up as killed 100, alive 500, alive 300.
    std::ranges::stable_sort(list, [](const ProtBoss& a, const ProtBoss& b) {
        if ((a.boss_status == killed) != (b.boss_status == killed))
            return a.boss_status == killed;
        return a.boss_endtime > b.boss_endtime;
    });
    boss_list_logic->list = list;
    // The ready screen keeps its own copy of the boss, so it is refreshed here by group id. If the
    // new list lacks that boss, the old copy stays.
    if (auto& current = boss_ready_logic->boss) {
        const auto same = std::ranges::find(list, current->boss_groupid, &ProtBoss::boss_groupid);
        if (same != list.end())
            current = *same;
    }
    // Taking the mode also empties it; otherwise a later reply would repeat this one's follow-up.
    const std::optional<int> mode = std::exchange(pending->listMode, std::nullopt);
    if (mode == reopenReady && boss_ready_logic->boss) {
        meskar_boss_logic_func::bossListNotice(list, true);
        invasionScreens->openReady();
    } else if (mode == badgeOnly) {
        // False, because the player has not seen the list: living bosses keep the dot lit.
        meskar_boss_logic_func::bossListNotice(list, false);
    } else {
        // Also when a reconnect in mid-battle has taken the fought boss away: there is no ready screen to go back to.
        invasionScreens->openList();
    }
}

void receiveBuyVp(const BuyVigorReply& reply) {
    // The value is stored before the signal goes out, so that a listener reading boss_logic finds
    // the new vigor.
    boss_logic->vigor = reply.jingli;
    invasionSignals->vigorBought.emit();
    HeroMainFunc::drawCount(reply.jingli);
    QZMsgBoxCreateWithString(bossString(44));
}

void refusedBuyVp(const BuyVigorReply& reply) {
    if (reply.result == diamondsShort)
        showRechargeOffer();
    else
        showErrorText(reply.result);
}

void receiveGetInfo(const InvasionStateReply& reply) {
    BossLogic& logic = *boss_logic;
    logic.vigor = reply.jingli;
    logic.myRank = atLeastZero(reply.rank_zhanji);
    logic.score = reply.zhanji;
    logic.soul = reply.renhun;
    logic.myHurtRank = atLeastZero(reply.rank_hurt);
    logic.recoverTime = reply.jingli_updatetime;
    logic.isinvited = reply.isinvited;
    // The reply carries the full set of claimed rows, so the old ids go first. getResultRewadList
    // leaves out whatever stands here.
    logic.exzhanjilist.clear();
    for (const ProtId& row : reply.exzhanjilist)
        logic.exzhanjilist.push_back(row.id);
    const std::optional<int> mode = std::exchange(pending->infoMode, std::nullopt);
    // An absent mode also opens the main screen, which then receives none; only silentInfo
    // suppresses it.
    if (mode != silentInfo)
        invasionScreens->openMain(mode);
}

void receiveInvite() {
    QZMsgBoxCreateWithString(bossString(43));
}

/// The open login pop-up, or else the open rank screen, asks for the merit top list again.
void boss_message_func_referRank() {
    invasionSignals->praiseRefused.emit();
}

void receivePraise(const InvasionPraiseReply& reply) {
    invasionSignals->praised.emit(reply.praise_rank);
}

void refusedPraise(const InvasionPraiseReply& reply) {
    QZMsgBoxCreateWithString(QZGetErrstr(reply.result), BoxKind::Ok,
                             [](NodeId, BoxResult) { boss_message_func_referRank(); });
}

void receiveGetRank(const InvasionRankingReply& reply) {
    BossRankLogic& ranks = *boss_rank_logic;
    // Without a waiting mode the value is 0, which matches no case, and the reply is ignored.
    // openScreen leaves ShowType as it was, while the other two set it before the signal so that
    // listeners know which list to draw.
    switch (std::exchange(pending->rankShow, std::nullopt).value_or(0)) {
    case openScreen:
        ranks.resultRankList = reply.rank_list;
        invasionScreens->openRank();
        break;
    case meritAround:
        ranks.resultRankList = reply.rank_list;
        ranks.ShowType = 1;
        invasionSignals->ranksChanged.emit();
        break;
    case damageAround:
        ranks.hurtRankList = reply.rank_list;
        ranks.ShowType = 2;
        invasionSignals->ranksChanged.emit();
        break;
    default:
        break;
    }
}

void receiveGetRankFirst(const InvasionTopReply& reply) {
    // The player's own ranks are updated whatever the mode, even when the list itself is not used.
    boss_logic->myHurtRank = atLeastZero(reply.rank_hurt);
    boss_logic->myRank = atLeastZero(reply.rank_zhanji);
    BossRankLogic& ranks = *boss_rank_logic;
    switch (std::exchange(pending->topShow, std::nullopt).value_or(0)) {
    case meritTop:
        ranks.topResultRankList = reply.rank_list;
        ranks.ShowType = 3;
        invasionSignals->ranksChanged.emit();
        break;
    case damageTop:
        ranks.topHurtRankList = reply.rank_list;
        ranks.ShowType = 4;
        invasionSignals->ranksChanged.emit();
        break;
    case loginPopup:
        // An empty top list has nothing to praise: no pop-up. The stand-in sends one on every login of a day but the
        // first, so that the pop-up comes once a day and not over every screen that a login leads to.
        if (QZGetFunctionOpenState(openBoss) && !reply.rank_list.empty()) {
            ranks.topResultRankList = reply.rank_list;
            openYouLayerForDeque(UIdequetypeTable::bossRankLogin,
                                 [](PopupKey key) { invasionScreens->showLoginTop(key); });
        }
        break;
    default:
        break;
    }
}

void receiveATK() {
    BossReadyLogic& ready = *boss_ready_logic;
    // The boss may have been cleared by a reset while the reply was under way, and without one
    // there is no battle to enter.
    if (!ready.boss)
        return;
    // Keeps the rank from before the fight, since receiveBattleResult replaces the boss and its
    // reward_rank with it.
    ready.bossHurtBegin = ready.boss->reward_rank;
    QZBatEnter(BattleModule::invasion, ready.boss->boss_groupid);
}

void receiveBattleResult(const BossResultReply& push) {
    BossLogic& logic = *boss_logic;
    logic.myRank = push.rank_zhanji;
    logic.battleScore = push.zhanji;
    // push.zhanji is this battle's gain and is added to the total. The sum is made in 64 bits
    // because 2147483000 + 1000 already exceeds the int limit of 2147483647; clampToInt then
    // brings it back into range.
    logic.score = clampToInt(int64_t{logic.score} + push.zhanji);
    logic.battleHurt = push.hurt;
    // An empty list leaves no current boss. After that sendATK sends nothing, and a reopenReady
    // reply opens the list instead of the ready screen.
    boss_ready_logic->boss = push.rand_boss_list.empty() ? std::nullopt : std::optional(push.rand_boss_list.front());
}

void bossBeKilled(const BossKilledPush& push) {
    meskar_boss_logic_func::beKilled(push.bossid, push.hurt_value);
}

void pushInvute(const BossSharedPush& push) {
    // A shared boss counts as somebody else's, so if it dies without a hit from the player,
    // beKilled removes it.
    meskar_boss_logic_func::addBoss(push.bossid, false);
}

void receiveExchange() {
    invasionSignals->meritExchanged.emit();
}

void receiveGetHurtRankBattle(const BossDamageRankingReply& reply) {
    boss_logic->myBattleAllHurt = reply.hurt;
    boss_logic->battleRank = reply.rank_list;
}

} // namespace

bool isOwnBoss(const ProtBoss& boss) {
    return boss.charid == loginGlobals->globalCharId;
}

namespace boss_message_func {

void sendGetBossList(std::optional<int> listMode) {
    // The mode must be in place before the request goes out, because the reply handler takes it
    // from there.
    pending->listMode = listMode;
    request(BossListRequest{});
}

void sendBuyVp(int points) {
    request(BuyVigorRequest{.type = points});
}

void sendGetInfo(std::optional<int> infoMode) {
    pending->infoMode = infoMode;
    // Each keeps its place among the replies, so that the reply of a locking request unlocks touch.
    const auto nothingMore = [](const InvasionStateReply&) {};
    // A silent refresh runs in the background and so does not lock touch; any other mode is a
    // player waiting for a screen.
    if (infoMode == silentInfo)
        requestWithoutLock<InvasionStateReply>(InvasionStateRequest{}, nothingMore);
    else
        request<InvasionStateReply>(InvasionStateRequest{}, nothingMore);
}

void sendInvite() {
    request(BossShareRequest{});
}

void sendPraise(int charId) {
    request(InvasionPraiseRequest{.charid = charId});
}

void sendGetRank(int type, int showMode) {
    pending->rankShow = showMode;
    request(InvasionRankingRequest{.type = type});
}

void sendGetRankFirst(int type, int showMode) {
    pending->topShow = showMode;
    request(InvasionTopRequest{.type = type});
}

void sendATK(int attackType) {
    BossReadyLogic& ready = *boss_ready_logic;
    // With no current boss nothing is sent, and the caller is not told.
    if (!ready.boss)
        return;
    ready.ATKType = attackType;
    request(BossAttackRequest{.bossid = ready.boss->boss_groupid, .type = attackType});
}

void sendGetKillReward(int bossId, std::function<void(const BossRewardReply&)> then) {
    request<BossRewardReply>(BossRewardRequest{.bossid = bossId}, std::move(then));
}

void sendExchange(int rowId) {
    request(MeritExchangeRequest{.id = rowId});
}

// The callback gets no data: receiveGetHurtRankBattle puts the reply's damage and ranking into
// boss_logic, and callers read them there. An empty callback is allowed.
void getHurtRankBattle(int bossId, Callback then) {
    request<BossDamageRankingReply>(BossDamageRankingRequest{.bossid = bossId},
                                    [then = std::move(then)](const BossDamageRankingReply&) {
                                        if (then)
                                            then();
                                    });
}

} // namespace boss_message_func

namespace meskar_boss_logic_func {

void enterRank() {
    boss_message_func::sendGetRank(meritRank, openScreen);
}

bool isMeetBoss() {
    return boss_logic->meetBossFlag;
}

// Rebuilds the notices from scratch, so bosses missing from the list stop counting for the dot.
// listShown tells whether the player is about to see these bosses.
void bossListNotice(const std::vector<ProtBoss>& list, bool listShown) {
    auto& notices = pending->noticeBossList;
    notices.clear();
    for (const ProtBoss& boss : list)
        notices.push_back({.id = boss.boss_groupid,
                           .value = boss.reward_rank,
                           .isme = isOwnBoss(boss),
                           .boss_status = boss.boss_status});
    setFlag(listShown);
}

void setFlag(bool listShown) {
    const auto& notices = pending->noticeBossList;
    // A killed boss outranks the rest: one living boss gives bossToSee, or no dot once the list is
    // shown, but a killed one among them gives rewardToClaim even then.
    int flag = notices.empty() || listShown ? noDot : bossToSee;
    if (std::ranges::any_of(notices, [](const NoticeEntry& entry) { return entry.boss_status == killed; }))
        flag = rewardToClaim;
    writeFlag(flag);
}

void addBoss(int bossId, bool foundByMe) {
    pending->noticeBossList.push_back({.id = bossId, .value = 0, .isme = foundByMe, .boss_status = alive});
    // Only an unlit dot is raised, so a reward dot already showing is not replaced by the weaker
    // new-boss dot.
    if (QZGetNoticeFlag(openBoss) == noDot)
        writeFlag(bossToSee);
}

void beKilled(int bossId, int damage) {
    auto& notices = pending->noticeBossList;
    int flag = noDot;
    const auto entry = std::ranges::find(notices, bossId, &NoticeEntry::id);
    if (entry != notices.end()) {
        // The finder and anyone who did damage have a reward coming, so the entry stays, marked
        // killed. For anybody else the boss is simply gone.
        if (entry->isme || damage != 0) {
            entry->boss_status = killed;
            flag = rewardToClaim;
        } else {
            notices.erase(entry);
        }
    }
    // Say bosses 7 and 9 are noted and 9, found by a friend, dies with 0 damage: 9 is erased, 7
    // remains and the dot shows bossToSee. Had 9 been the only entry, the dot would go out.
    if (flag != rewardToClaim && !notices.empty())
        flag = bossToSee;
    writeFlag(flag);
}

// True means the error has been shown here. For any other code it returns false and shows nothing,
// leaving the message to the caller.
bool bossBeKilledError(int code) {
    if (code != errcode::randboss_dawninvade_escaped && code != errcode::randboss_dawninvade_killed)
        return false;
    // Its OK only closes it: the screen that asked stays.
    QZMsgBoxCreateWithStringExtra(QZGetErrstr(code));
    return true;
}

} // namespace meskar_boss_logic_func

bool QZMeksarBossInit() {
    // A running battle still reads and writes this state, so nothing is cleared and the caller
    // learns of it through false.
    if (QZGameSceneIsBattle())
        return false;
    boss_logic.clear();
    boss_list_logic.clear();
    boss_rank_logic.clear();
    boss_data_func::forgetResultRewadList();
    meskar_boss_ready_logicInit();
    return true;
}

void meskar_boss_ready_logicInit() {
    // Clearing drops the vigor packs along with the boss, so they are read from the table again at
    // once.
    boss_ready_logic.clear();
    boss_ready_logic->vigorData = boss_data_func::buyVigorData();
}

void loadInvasionMessages() {
    // Fills the vigor packs at load, before any screen can ask for them.
    meskar_boss_ready_logicInit();
    QZProtRegHandler(meetBoss);
    onReply(receiveGetBossList);
    // The general error box is silenced because refusedBuyVp shows its own message; receivePraise
    // is registered this way for the same reason.
    onReply(receiveBuyVp, {.refusal = Refusal::silent, .onRefused = refusedBuyVp});
    // Silent queries take no touch lock, so this handler must not release one. sendGetInfo's own
    // callback accounts for the locking case.
    onReply(receiveGetInfo, {.unlocks = false});
    onReply<BossShareReply>(receiveInvite);
    onReply(receivePraise, {.refusal = Refusal::silent, .onRefused = refusedPraise});
    onReply(receiveGetRank);
    onReply(receiveGetRankFirst);
    // There is nothing to store for this reply; its data goes to the callback given to
    // sendGetKillReward.
    onReply<BossRewardReply>();
    onReply<BossAttackReply>(receiveATK);
    QZProtRegHandler(receiveBattleResult);
    QZProtRegHandler(bossBeKilled);
    QZProtRegHandler(pushInvute);
    onReply<MeritExchangeReply>(receiveExchange);
    onReply(receiveGetHurtRankBattle);
}
