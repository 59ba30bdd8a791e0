#include "arena/arena_model.h"

#include <cstdint>

#include "arena/arena.h"
#include "arena/arena_rules.h"
#include "arena/arena_screens.h"
#include "arena/duel_result.h"
#include "base/numbers.h"
#include "battle/battle.h"
#include "core/features.h"
#include "core/localisation.h"
#include "data/tables/shop.h"
#include "host/bridge/buttons.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/requests.h"

GameState<DuelState> DuelPublicNO;
GameState<DuelSignals> duelSignals;

namespace {

/// Shop kinds of the exchange-count reply.
enum ShopKind { arenaShop = 1, soulShop = 3, soulShopRedraw = 4 };

struct DuelNet {
    /// What the latest state request asked to run once its reply is stored; none when it asked nothing.
    Callback sEnterCall;
    /// What the latest price request asked to run on its reply; the buy box when it asked nothing.
    std::function<void(const ArenaPricesReply&)> sGetBuyDuelCountCall;
    /// The result panel of a skipped battle, set by each skip and emptied before each played battle.
    std::function<void(int)> sGetBattleResultCall;
    int shopKind = arenaShop;
    /// Shop row id to exchanges made.
    std::map<int, int> exchangeCounts;
};

GameState<DuelNet> duelNet;

/// Stores the arena's state; the opponents' stars follow the power that comes with them.
void QZDuelSceneLogicFuncEnter(const ArenaStateReply& reply) {
    DuelState& state = *DuelPublicNO;
    state.jadeCount = reply.magatama;
    state.duelCount = reply.challenge_times;
    state.refreshTime = reply.refreshTime;
    state.power = reply.fighting;
    state.roleList = DuelDataGetRoleList(reply.challenge_list);
}

/// The state first, so that the continuation and the screen see it; the screen opens whoever asked.
void rEnter(const ArenaStateReply& reply) {
    QZDuelSceneLogicFuncEnter(reply);
    if (duelNet->sEnterCall)
        duelNet->sEnterCall();
    DuelSceneFunc::enter();
}

void rDuel(const ArenaChallengeReply&) {
    QZgameOpenOneFunction(QZgameFunctionType::openFormation, {.SetType = FormationKind::arena});
}

void rBuyDuelCount(const ArenaBuyChallengesReply& reply) {
    DuelPublicNO->duelCount = reply.left_times;
    duelSignals->countChanged.emit();
}

void rGetBuyDuelCount(const ArenaPricesReply& reply) {
    DuelPublicNO->buyInfo = reply;
    if (duelNet->sGetBuyDuelCountCall)
        duelNet->sGetBuyDuelCountCall(reply);
}

void rRefresh(const ArenaRefreshReply& reply) {
    DuelPublicNO->refreshTime = reply.refreshTime;
    DuelPublicNO->roleList = DuelDataGetRoleList(reply.challenge_list);
    duelSignals->cooldownChanged.emit();
    duelSignals->listChanged.emit();
}

void rDelRefreshTime(const ArenaClearCooldownReply&) {
    DuelPublicNO->refreshTime = 0;
    duelSignals->cooldownChanged.emit();
}

void rGetBattleResult(const ArenaSkipBattleReply& reply) {
    DuelPublicNO->battleReward = reply.reward;
    if (duelNet->sGetBattleResultCall)
        duelNet->sGetBattleResultCall(reply.result);
}

void rCom(const ArenaCompareReply& reply) {
    DuelFormationFunc::enter(reply);
}

void rEnterShop(const ExchangeCountsReply& reply) {
    auto& counts = duelNet->exchangeCounts;
    counts.clear();
    for (const ProtExchangeCount& entry : reply.exchangeInfo)
        counts[entry.exchangeId] = entry.times;
    if (duelNet->shopKind == arenaShop) {
        DuelPublicNO->shopList = DuelDataGetShopList(reply.exchangeInfo);
        DuelShopFunc::enter();
    } else if (duelNet->shopKind == soulShop || duelNet->shopKind == soulShopRedraw) {
        arenaSlots->soulShopCounts(duelNet->shopKind, reply.exchangeInfo);
    }
}

/// The arena shop takes the reply while it is open; the soul shop, last, takes every reply and weighs it itself.
void rShopExchange(const ExchangeReply& reply) {
    if (reply.result == 0) {
        QZAddExchangeCount(reply.id);
        DuelShopFunc::exchangeOver(reply);
    } else if (DuelShopFunc::isOpen()) {
        showRefusal(reply.result, Refusal::box);
    }
    arenaSlots->soulShopExchanged(reply);
}

} // namespace

namespace DuelNetFunc {

void sEnter(Callback call) {
    duelNet->sEnterCall = std::move(call);
    request(ArenaStateRequest{});
}

void sDuel(int charId) {
    request(ArenaChallengeRequest{.challenge_role_id = charId});
}

void sBuyDuelCount(int buyType) {
    request(ArenaBuyChallengesRequest{.buyType = buyType});
}

void sGetBuyDuelCount(std::function<void(const ArenaPricesReply&)> call) {
    duelNet->sGetBuyDuelCountCall = call ? std::move(call) : DuelSceneFunc::drawBuyBox;
    request(ArenaPricesRequest{});
}

void sRefresh() {
    request(ArenaRefreshRequest{});
}

void sDelRefreshTime() {
    request(ArenaClearCooldownRequest{});
}

void sCom(int charId) {
    request(ArenaCompareRequest{.challenge_role_id = charId});
}

void sGetBattleResult(int charId) {
    duelNet->sGetBattleResultCall = [](int result) { QZDrawBattleResultUI(result == 1, BattleModule::arena); };
    // Its reply also comes as a push after a played battle, which leaves touch as it is: this one unlocks it.
    request<ArenaSkipBattleReply>(ArenaSkipBattleRequest{.challenge_role_id = charId},
                                  [](const ArenaSkipBattleReply&) {});
}

void sEnterShop(int shopType) {
    duelNet->shopKind = shopType;
    request(ExchangeCountsRequest{});
}

void sShopExchange(int id) {
    request(ExchangeRequest{.id = id});
}

} // namespace DuelNetFunc

void initDuelNet() {
    onReply(rEnter);
    onReply(rDuel);
    onReply(rBuyDuelCount);
    onReply(rGetBuyDuelCount);
    onReply(rRefresh);
    onReply(rDelRefreshTime);
    onReply(rCom);
    // Its `result` is the battle's outcome. It also follows a played battle, as a push that opens nothing.
    onReply(rGetBattleResult, {.unlocks = false});
    onReply(rEnterShop);
    onReply(rShopExchange);
}

void DuelNetFunc::forgetSkippedBattle() {
    duelNet->sGetBattleResultCall = {};
}

void QZAddExchangeCount(int id) {
    auto& counts = duelNet->exchangeCounts;
    if (const auto found = counts.find(id); found != counts.end())
        found->second = clampToInt(int64_t{found->second} + 1);
    else if (meskar_shop.shop.find(id))
        counts[id] = 1;
}

int QZGetGoodsExchangeCount(int id) {
    const auto& counts = duelNet->exchangeCounts;
    const auto found = counts.find(id);
    return found == counts.end() ? 0 : found->second;
}

bool QZGetGoodExchangeLimit(int id) {
    const ExchangeGoodsRow* row = meskar_shop.shop.find(id);
    return row && row->canExchange(QZGetGoodsExchangeCount(id));
}

void QZSetExchangeButtonState(NodeId button, int id) {
    CQZButtonSetBYGPrompt(button, NSLocalizedString("你已超过可兑换次数，不可继续兑换", "兑换提示框"));
    CQZSetSpriteGray(button, !QZGetGoodExchangeLimit(id));
}
