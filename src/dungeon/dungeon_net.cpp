/*
 * Sends the dungeon's requests and applies the server's replies and pushes to the shared records.
 * A reply first reaches the handler registered in loadDungeonMessages, which updates the records,
 * and then the continuation passed with the request, which draws from them. Changes without a
 * continuation reach the open floor through dungeonSignals. Several handlers finish the cell in
 * selectGaid and not one named by the reply, so it must still be the cell of the request when the
 * reply comes. Two flags, isPushSoul and isPushBuff, hold back redraws between a request and its
 * effect on screen.
 */
#include <algorithm>
#include <utility>

#include "core/network.h"
#include "core/scenes.h"
#include "data/conf_getters.h"
#include "data/errcode.h"
#include "dungeon/battle_result.h"
#include "dungeon/dungeon_data.h"
#include "dungeon/dungeon_model.h"
#include "dungeon/dungeon_screens.h"
#include "dungeon/grid_rules.h"
#include "equipment/equipment.h"
#include "host/bridge/boxes.h"
#include "ui/message_boxes.h"
#include "ui/requests.h"

GameState<BeastEntryData> BeastEntryNO;
GameState<BeastAreaData> BeastAreaNO;
GameState<UnlockNotice> beastUnlockNotice;
GameState<BeastPushes> beastPushes;
GameState<DungeonSignals> dungeonSignals;

// The pointer leads into mapData and is dead once initData clears the map, so it must not be kept
// across an enter reply.
CellRecord* BeastAreaData::cell(int index) {
    const auto found = mapData.find(index);
    return found == mapData.end() ? nullptr : &found->second;
}

namespace {

/// The latest enter request, until its reply: how the floor is entered, and what a refusal's OK does.
struct PendingEnter {
    EnterType type = EnterType::plain;
    Callback onStranded;
};

// There is one slot for this, so a newer enter request replaces what an earlier one left.
GameState<PendingEnter> pendingEnter;

/// What the OK of a refused overview does, for the latest request of it.
GameState<Callback> overviewStranded;

int area() {
    return BeastEntryNO->selectArea;
}

/// Sets a cell's result and redraws it with its neighbours; a cell without a record is skipped.
void finishCell(int index, int result) {
    CellRecord* cell = BeastAreaNO->cell(index);
    if (!cell)
        return;
    // The result is written before the signal, so whoever redraws the cells on it reads the new
    // record.
    cell->result = result;
    dungeonSignals->cellsChanged.emit(cellAndAround(index));
}

AreaRecord fromOverview(int state, int floor, int count, int buyCount, int maxFloor, int result) {
    return {
        .state = state, .floor = floor, .count = count, .buyCount = buyCount, .maxFloor = maxFloor, .result = result};
}

void onEnter(const AreaEnterReply& reply) {
    BeastAreaFunc::initData(reply, pendingEnter->type);
}

/// A refused floor shows its code's box, whose OK does what the request asked for.
void onEnterRefused(const AreaEnterReply& reply) {
    // The box gets its own copy, since a later enter request overwrites pendingEnter while the box
    // may still be open.
    const Callback onStranded = pendingEnter->onStranded;
    QZMsgBoxCreateWithStringExtra(QZGetErrstr(reply.result), {.handler = onStranded ? onOk(onStranded) : BoxHandler()});
}

// Success drops the stranded action, which is meant for a refusal alone, and then refills both
// records.
void onOverview(const AreaStateReply& reply) {
    *overviewStranded = {};
    BeastEntryFunc::InitData(reply);
}

/// A refused overview shows its code's box; asked for from outside the dungeon, its OK leads on from there.
void onOverviewRefused(const AreaStateReply& reply) {
    // The exchange empties the slot as it reads it, so the action serves one refusal at most.
    const Callback onStranded = std::exchange(*overviewStranded, {});
    QZMsgBoxCreateWithStringExtra(QZGetErrstr(reply.result), {.handler = onStranded ? onOk(onStranded) : BoxHandler()});
}

/// The dungeon's own refusals are the code's text with an OK alone: a shortage of diamonds offers no recharge here.
template <class Reply>
ReplyRules<Reply> okBoxOnRefusal() {
    // The silent rule leaves the box from onRefused as the only message about the refusal.
    return {.refusal = Refusal::silent,
            .onRefused = [](const Reply& reply) { QZMsgBoxCreateWithStringExtra(QZGetErrstr(reply.result)); }};
}

/// The chest's reward box closed on souls that rose: the floor plays their effect.
void QZBeastNetFuncrOpenBoxSoulReset() {
    dungeonSignals->soulsRose.emit();
}

void showChestReward(const AreaChestReply& reply, bool soulChanged) {
    std::vector<Goods> goods;
    // A count of 0 means that the chest held no goods, and the list stays empty.
    if (reply.thingsCnt > 0)
        goods.push_back(QZBeastGoods(reply.thingsType, reply.thingsId, reply.thingsCnt));
    // An empty chest shows its message and calls nothing back, so the counters are redrawn now.
    if (goods.empty() && soulChanged)
        dungeonSignals->countersChanged.emit();
    const NodeId box = QZPetEffectBoxCreate(
        goods, {.callBack = soulChanged ? Callback(QZBeastNetFuncrOpenBoxSoulReset) : Callback(), .isShowBox = false});
    CQZCreateSceneMask(box);
}

void onChestOpened(const AreaChestReply& reply) {
    BeastAreaData& floor = *BeastAreaNO;
    // Closes the chest's pop-up first, before the reward box is created at the end.
    dungeonSignals->chestOpened.emit();
    // Stored ahead of every redraw of the counters below, so they show the new key count.
    floor.boxKeyCount = reply.boxKeyCnt;
    // The comparison is with oldsoulCount, which sOpenBox froze, because a soul push may have come
    // before this reply. With 100 souls before and 130 after, the push has already set soulCount
    // to 130, while oldsoulCount still holds 100 and reveals the rise.
    const bool soulChanged = reply.soul != floor.oldsoulCount;
    if (soulChanged) {
        // isPushSoul stays false in this branch, so a soul push that comes while the reward is
        // shown does not redraw the counter.
        floor.soulCount = reply.soul;
        floor.oldsoulCount = reply.soul;
    } else {
        // Without a change of souls there is no effect to wait for, so pushes may redraw the
        // counter at once.
        floor.isPushSoul = true;
        dungeonSignals->countersChanged.emit();
    }
    finishCell(floor.selectGaid, reply.eventRes);
    showChestReward(reply, soulChanged);
}

void offerChestKey() {
    const std::string text =
        QZBeastText(22, std::to_string(QZGetBeastBoxKeyPrice()), QZGetDropGoodsName(DungeonGoods::diamonds));
    // OK starts a chain: sBuyBoxKey, then onKeyBought, which asks for the same chest again.
    QZMsgBoxCreateWithStringExtra(text, {.kind = BoxKind::OkCancel, .handler = onOk(QZBeastNetFunc::sBuyBoxKey)});
}

/// The chest's reply decides how the soul counter follows pushes again.
void onChest(const AreaChestReply& reply) {
    if (reply.result == 0)
        return onChestOpened(reply);
    // Every result other than 0 ends the hold that sOpenBox set, as no soul effect follows. Result
    // 1 goes on to the offer of a key.
    BeastAreaNO->isPushSoul = true;
    if (reply.result == 1)
        offerChestKey();
}

void onKeyBought(const AreaBuyKeyReply& reply) {
    BeastAreaNO->boxKeyCount = reply.boxKeyCnt;
    dungeonSignals->countersChanged.emit();
    // The purchase came from trying to open a chest, so that chest is tried again with the new
    // key. selectGaid must not have moved to another cell in the meantime.
    QZBeastNetFunc::sOpenBox(BeastAreaNO->selectGaid);
}

void onTrap(const AreaTrapReply& reply) {
    finishCell(BeastAreaNO->selectGaid, reply.eventRes);
}

void onStatueTraded(const AreaStatueTradeReply& reply) {
    // The cell is marked and redrawn before the message box is put up.
    finishCell(BeastAreaNO->selectGaid, reply.eventRes);
    QZMsgBoxCreateWithStringExtra(QZBeastString(24));
}

void onFriendBuffTaken(const AreaPlayerBuffReply& reply) {
    finishCell(BeastAreaNO->selectGaid, reply.eventRes);
    // Both counts are set, so the counter is right whether it shows the current souls or the ones
    // held for an effect.
    BeastAreaNO->soulCount = reply.soul;
    BeastAreaNO->oldsoulCount = reply.soul;
    dungeonSignals->countersChanged.emit();
}

void onDoor(const AreaDoorReply& reply) {
    *beastUnlockNotice = {.BeastGetPetData = reply.strPetTMId, .BeastGetPetsecretAreaType = reply.secretAreaType};
}

void onBossChestTaken(const AreaBossChestTakeReply& reply) {
    // The keys are stored before the signal, which makes the counters read them.
    BeastAreaNO->boxKeyCount = reply.boxKeyCnt;
    dungeonSignals->countersChanged.emit();
    finishCell(BeastAreaNO->selectGaid, reply.eventRes);
}

void onTeamPush(const AreaTeamPush& push) {
    if (push.result != 0)
        return;
    // The push carries the whole team, which replaces the old one and is not merged into it.
    BeastAreaNO->team = push.tbCardTeam;
    dungeonSignals->teamChanged.emit();
}

void onBuffPush(const AreaBuffsPush& push) {
    if (push.result != 0)
        return;
    // The slots are stored even while redraws are held; only the signal is withheld, so whoever
    // draws the bar later finds the newest buffs.
    BeastAreaFunc::initBuff(push.tbId);
    if (BeastAreaNO->isPushBuff)
        dungeonSignals->buffsChanged.emit();
}

void onSoulPush(const BeastSoulsPush& push) {
    // soulCount follows each accepted push, but oldsoulCount stands still while isPushSoul is
    // false. onChestOpened relies on that difference to see that souls rose.
    BeastAreaNO->soulCount = push.soulCnt;
    if (!BeastAreaNO->isPushSoul)
        return;
    BeastAreaNO->oldsoulCount = push.soulCnt;
    dungeonSignals->countersChanged.emit();
}

void onFinishedPush(const AreaFinishedPush& push) {
    if (push.result == 0)
        BeastOverFunc::saveProt(push);
}

void onExtraRewardPush(const AreaExtraRewardPush& push) {
    if (push.result == 0)
        BeastRewardFunc::saveProt(push);
}

// Returns a reference into beastPushes, so that callers can fill or reset the slot itself. A kind
// other than clearKind means pass, and an area other than the daily one means deep.
std::optional<AreaExtraRewardPush>& storedPush(int kind, int area) {
    BeastPushes& pushes = *beastPushes;
    if (kind == BeastRewardFunc::clearKind)
        return area == DungeonArea::daily ? pushes.saveProtClear1 : pushes.saveProtClear2;
    return area == DungeonArea::daily ? pushes.saveProtPass1 : pushes.saveProtPass2;
}

/// A request's continuation that runs `then`, when given, once the reply has applied.
template <class Reply>
std::function<void(const Reply&)> after(const Callback& then) {
    // The callback is captured by value, because the reply comes long after the caller's reference
    // may have ended.
    return [then](const Reply&) {
        if (then)
            then();
    };
}

/// The same for a continuation that reads the reply.
template <class Reply>
std::function<void(const Reply&)> after(std::function<void(const Reply&)> then) {
    // Calling an empty std::function throws, so the test lets a caller pass no continuation.
    return [then = std::move(then)](const Reply& reply) {
        if (then)
            then(reply);
    };
}

/// A reply whose refusal shows nothing: the player may simply tap again.
template <class Reply, class Handler>
void onQuietReply(Handler handler) {
    // Reply is named by the caller, since a handler such as [] {} has no parameter from which to
    // deduce it.
    onReply<Reply>(std::move(handler), {.refusal = Refusal::silent});
}

} // namespace

namespace QZBeastNetFunc {

void sEntryData(const Callback& then, const Callback& onStranded) {
    *overviewStranded = onStranded;
    // The stranded action is stored before sending, so the refusal handler finds the one that
    // belongs to this request.
    request<AreaStateReply>(AreaStateRequest{}, after<AreaStateReply>(then));
}

void sReset(int resetWay, const Callback& then) {
    request<AreaResetReply>(AreaResetRequest{.secretAreaType = area(), .resetWay = resetWay},
                            after<AreaResetReply>(then));
}

void sSetTeam(std::vector<ProtAreaChoice> cards, const Callback& then) {
    request<AreaChooseTeamReply>(AreaChooseTeamRequest{.secretAreaType = area(), .tbCardDyncId = std::move(cards)},
                                 after<AreaChooseTeamReply>(then));
}

void sEnterArea(EnterType type, const Callback& then, const Callback& onStranded) {
    *pendingEnter = {.type = type, .onStranded = onStranded};
    // The entry type has to be in pendingEnter by now: onEnter hands it to initData together with
    // the reply.
    request<AreaEnterReply>(AreaEnterRequest{.secretAreaType = area()}, after<AreaEnterReply>(then));
}

void sExplore(int index, std::function<void(const AreaExploreReply&)> then) {
    request<AreaExploreReply>(AreaExploreRequest{.secretAreaType = area(), .index = index},
                              after<AreaExploreReply>(std::move(then)));
}

void sMonster(int index, const Callback& then) {
    request<AreaMonsterReply>(AreaMonsterRequest{.secretAreaType = area(), .index = index},
                              after<AreaMonsterReply>(then));
}

void sMonsterBoss(int index, const Callback& then) {
    request<AreaBossReply>(AreaBossRequest{.secretAreaType = area(), .index = index}, after<AreaBossReply>(then));
}

void sSetFormation(std::vector<ProtAreaChoice> cards, const Callback& then) {
    request<AreaFormationReply>(AreaFormationRequest{.secretAreaType = area(), .tbCardTeam = std::move(cards)},
                                after<AreaFormationReply>(then));
}

void sJumpBat(const Callback& then) {
    // Takes no index: the fight to skip is the one at the cell last acted on.
    request<AreaSkipBattleReply>(AreaSkipBattleRequest{.secretAreaType = area(), .index = BeastAreaNO->selectGaid},
                                 after<AreaSkipBattleReply>(then));
}

void sOpenBox(int index) {
    // Freezes the souls shown at the present count and stops pushes from moving them. The push
    // with the new souls can then arrive before the chest's reply without spoiling the effect or
    // the comparison in onChestOpened.
    BeastAreaNO->oldsoulCount = BeastAreaNO->soulCount;
    BeastAreaNO->isPushSoul = false;
    // A request that was not sent gets no reply to lift the hold, so it is lifted here.
    if (!request(AreaChestRequest{.secretAreaType = area(), .index = index}))
        BeastAreaNO->isPushSoul = true;
}

void sBuyBoxKey() {
    // Has no continuation, because onKeyBought itself carries on with opening the chest.
    request(AreaBuyKeyRequest{});
}

void sTrap(int index, std::function<void(const AreaTrapReply&)> then) {
    request<AreaTrapReply>(AreaTrapRequest{.secretAreaType = area(), .index = index},
                           after<AreaTrapReply>(std::move(then)));
}

void sWine(int index, std::function<void(const AreaWineReply&)> then) {
    // Holds back the redraw of the buff bar until the drink's result has been shown. A request
    // that was not sent lifts the hold below, a refused one in the rule registered for
    // AreaWineReply.
    BeastAreaNO->isPushBuff = false;
    if (!request<AreaWineReply>(AreaWineRequest{.secretAreaType = area(), .index = index},
                                after<AreaWineReply>(std::move(then))))
        BeastAreaNO->isPushBuff = true;
}

void sStatue(int index, std::function<void(const AreaStatueReply&)> then) {
    request<AreaStatueReply>(AreaStatueRequest{.secretAreaType = area(), .index = index},
                             after<AreaStatueReply>(std::move(then)));
}

void sDealStatue(const Callback& then) {
    // Trades at the cell last acted on, the same one that onStatueTraded then finishes.
    request<AreaStatueTradeReply>(AreaStatueTradeRequest{.secretAreaType = area(), .index = BeastAreaNO->selectGaid},
                                  after<AreaStatueTradeReply>(then));
}

void sRole(int index, std::function<void(const AreaPlayerReply&)> then) {
    request<AreaPlayerReply>(AreaPlayerRequest{.secretAreaType = area(), .index = index},
                             after<AreaPlayerReply>(std::move(then)));
}

void sGetRole(int index, const Callback& then) {
    request<AreaPlayerBuffReply>(AreaPlayerBuffRequest{.secretAreaType = area(), .index = index},
                                 after<AreaPlayerBuffReply>(then));
}

void sOpenDoor(int index, std::function<void(const AreaDoorKeyReply&)> then) {
    request<AreaDoorKeyReply>(AreaDoorKeyRequest{.secretAreaType = area(), .index = index},
                              after<AreaDoorKeyReply>(std::move(then)));
}

void sDoor(int index, const Callback& then) {
    // Cleared before sending, so that a refused door does not leave the beasts of an earlier one
    // waiting to be shown. A successful reply fills the whole notice anew in onDoor.
    beastUnlockNotice->BeastGetPetData.reset();
    request<AreaDoorReply>(AreaDoorRequest{.secretAreaType = area(), .index = index}, after<AreaDoorReply>(then));
}

void sClickBossBox(int index, const Callback& then) {
    request<AreaBossChestReply>(AreaBossChestRequest{.secretAreaType = area(), .index = index},
                                after<AreaBossChestReply>(then));
}

void sOpenBossBox(int index, std::function<void(const AreaBossChestTakeReply&)> then) {
    request<AreaBossChestTakeReply>(AreaBossChestTakeRequest{.secretAreaType = area(), .index = index},
                                    after<AreaBossChestTakeReply>(std::move(then)));
}

void sChooseReward(std::string dropId, std::string buffId, const Callback& then) {
    request<AreaChooseRewardReply>(
        AreaChooseRewardRequest{.secretAreaType = area(), .dropId = std::move(dropId), .buffId = std::move(buffId)},
        after<AreaChooseRewardReply>(then));
}

void sGetRank(std::function<void(const AreaRankingReply&)> then) {
    request<AreaRankingReply>(AreaRankingRequest{}, after<AreaRankingReply>(std::move(then)));
}

} // namespace QZBeastNetFunc

namespace BeastAreaFunc {

void initBuff(const std::vector<ProtAreaBuff>& entries) {
    // The entries are the full set, so a slot that they do not name must end up empty and not keep
    // its old buff.
    BeastAreaNO->buff = {};
    // Slots count from 1 and the array from 0, so id 1 goes to element 0 and id 4 to element 3.
    // Other ids are skipped: 0 would become a huge index after the cast, and 5 would lie past the
    // end. When an id is repeated, the last entry stays.
    for (const ProtAreaBuff& entry : entries)
        if (entry.id >= 1 && entry.id <= buffSlots)
            BeastAreaNO->buff[static_cast<size_t>(entry.id - 1)] = entry.effect;
}

void initData(const AreaEnterReply& reply, EnterType type) {
    BeastAreaData& floor = *BeastAreaNO;
    floor.nowFloor = reply.floor;
    floor.boxKeyCount = reply.boxKey;
    floor.soulCount = reply.soul;
    // Entering a floor ends a hold on the buff bar that a drink may have left.
    floor.isPushBuff = true;
    const bool afterWin = type == EnterType::afterWin;
    std::optional<CellRecord> fought;
    if (afterWin) {
        // Copies the fought cell's old record before mapData is cleared, since the pointer does
        // not outlive the clear.
        if (const CellRecord* cell = floor.cell(floor.selectGaid))
            fought = *cell;
        // Emptied first, so that a reply without the fought cell does not leave the record of an
        // earlier fight.
        floor.selectGaidData.reset();
    }
    floor.mapData.clear();
    for (const ProtAreaCell& entry : reply.tbMap) {
        const CellRecord record{
            .state = entry.status, .id = entry.eventId, .cardTMId = entry.cardTMId, .result = entry.result};
        // After a won fight at cell 7, the reply's entry for 7 waits in selectGaidData while the
        // other entries go into the map.
        if (afterWin && entry.index == floor.selectGaid)
            floor.selectGaidData = record;
        else
            floor.mapData[entry.index] = record;
    }
    // Puts the old record back, so the monster is still on the map when its kill effect plays.
    // Without an old record the cell stays out of the map, and its new one is found only in
    // selectGaidData.
    if (fought)
        floor.mapData[floor.selectGaid] = *fought;
    // Team and buffs are set without a signal, because the request's continuation takes over from
    // the finished record.
    floor.team = reply.tbCardTeam;
    initBuff(reply.tbId);
}

} // namespace BeastAreaFunc

namespace BeastEntryFunc {

void InitData(const AreaStateReply& reply) {
    // The reply's result code doubles as the daily area's result, where 1 means that all its
    // floors have been passed. This is why 1 is registered as a success for this message.
    BeastEntryNO->dailyArea = fromOverview(reply.dailyState, reply.dailyFloor, reply.dailyCnt, reply.dailyBuyCnt,
                                           reply.dailyTotalFloor, reply.result);
    // The two zeros are the floor total and the result, which the deep area does not use.
    BeastEntryNO->deepArea = fromOverview(reply.deepState, reply.deepFloor, reply.deepCnt, reply.deepBuyCnt, 0, 0);
}

void resetData(const AreaResetReply& reply) {
    // The whole record is replaced, and result returns to 0 because the area starts afresh.
    // selectArea is read when the reply comes, so it must still name the area that was reset.
    BeastEntryNO->selected() = {.state = reply.state,
                                .floor = reply.floor,
                                .count = reply.count,
                                .buyCount = reply.buyCnt,
                                .maxFloor = BeastEntryNO->selectArea == DungeonArea::daily ? reply.dailyTopFloor : 0,
                                .result = 0};
}

} // namespace BeastEntryFunc

namespace BeastRewardFunc {

void saveProt(const AreaExtraRewardPush& push) {
    // Reward type 1 is for clearing and any other for passing. A second push of the same kind and
    // area replaces the one still waiting.
    storedPush(push.rewardType == 1 ? clearKind : passKind, push.secretAreaType == DungeonArea::daily ? 1 : 2) = push;
}

std::optional<AreaExtraRewardPush>& stored(int kind, int area) {
    return storedPush(kind, area);
}

void forget() {
    beastPushes->saveProtClear1.reset();
    beastPushes->saveProtClear2.reset();
    beastPushes->saveProtPass1.reset();
    beastPushes->saveProtPass2.reset();
}

} // namespace BeastRewardFunc

namespace BeastOverFunc {

void saveProt(const AreaFinishedPush& push) {
    beastPushes->saveProt = push;
}

void forget() {
    beastPushes->saveProt.reset();
}

} // namespace BeastOverFunc

void loadDungeonMessages() {
    // For the overview, the enter and the door replies, code 1 counts as a success as well, so it
    // reaches the handler and not the refusal.
    onReply(onOverview, {.refusal = Refusal::silent, .oneIsSuccess = true, .onRefused = onOverviewRefused});
    onReply<AreaResetReply>(BeastEntryFunc::resetData, okBoxOnRefusal<AreaResetReply>());
    onReply<AreaChooseTeamReply>(okBoxOnRefusal<AreaChooseTeamReply>());
    onReply(onEnter, {.refusal = Refusal::silent, .oneIsSuccess = true, .onRefused = onEnterRefused});
    // An empty handler means that the reply changes no record; what it brings is left to the
    // request's continuation.
    onQuietReply<AreaExploreReply>([] {});
    // The group is stored before the continuation runs, so the code that arranges the fight can
    // read it from the floor's record.
    onQuietReply<AreaMonsterReply>(
        [](const AreaMonsterReply& reply) { BeastAreaNO->monsterGroupId = reply.monsterGroupId; });
    onQuietReply<AreaBossReply>([](const AreaBossReply& reply) { BeastAreaNO->monsterGroupId = reply.monsterGroupId; });
    onReply<AreaFormationReply>(okBoxOnRefusal<AreaFormationReply>());
    onQuietReply<AreaSkipBattleReply>([] {});
    onReply(onChest);
    onQuietReply<AreaBuyKeyReply>(onKeyBought);
    onQuietReply<AreaTrapReply>(onTrap);
    // Success leaves isPushBuff false, as the drink's effect is still to be shown. A refusal has
    // no effect to wait for and lets pushes redraw the bar again.
    onReply<AreaWineReply>(
        [] {}, {.refusal = Refusal::silent, .onRefused = [](const AreaWineReply&) { BeastAreaNO->isPushBuff = true; }});
    onQuietReply<AreaStatueReply>([] {});
    onQuietReply<AreaStatueTradeReply>(onStatueTraded);
    onQuietReply<AreaPlayerReply>([] {});
    onQuietReply<AreaPlayerBuffReply>(onFriendBuffTaken);
    onQuietReply<AreaDoorKeyReply>([] {});
    onReply(onDoor, {.refusal = Refusal::silent, .oneIsSuccess = true});
    onQuietReply<AreaBossChestReply>([] {});
    onQuietReply<AreaBossChestTakeReply>(onBossChestTaken);
    onQuietReply<AreaChooseRewardReply>([] {});
    onQuietReply<AreaRankingReply>([] {});
    // Pushes answer no request and so have no refusal rules; the handlers that need it test the
    // result code themselves.
    QZProtRegHandler(onTeamPush);
    QZProtRegHandler(onBuffPush);
    QZProtRegHandler(onSoulPush);
    QZProtRegHandler(QZBeastBatResultInit);
    QZProtRegHandler(onFinishedPush);
    QZProtRegHandler(onExtraRewardPush);
}

// Drops only what waits to be shown. The records of both areas and of the floor stay as they are
// until the next overview or enter reply.
void QZBeastInItData() {
    BeastOverFunc::forget();
    BeastRewardFunc::forget();
    BeastRewardFunc::forgetLists();
    beastUnlockNotice.clear();
}
