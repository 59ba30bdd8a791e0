/*
 * Carries a tower battle from the formation screen, through the server's answer, to the result
 * screen. The kind of battle is stored in the tower data when the formation opens, and the later
 * start, result and exit requests branch on it. An accepted start keeps a snapshot of the player
 * and enters the battle. A result reply first updates the floors or the holder and then shows the
 * rewards. While a result is awaited a flag stands, by which a refused result is told from other
 * refusals.
 */
#include "campaign/tower/tower_battles.h"

#include <algorithm>
#include <utility>

#include "battle/battle.h"
#include "campaign/tower/tower_floors.h"
#include "campaign/tower/tower_messages.h"
#include "campaign/tower/tower_model.h"
#include "cards/cards.h"
#include "core/login_state.h"
#include "core/network.h"
#include "core/player.h"
#include "core/scenes.h"
#include "data/goods.h"
#include "ui/hooks.h"
#include "ui/message_boxes.h"
#include "ui/requests.h"

namespace {

// The kind is written before the screen opens, because QZStartChallengeTower, QZShowPveRewards and
// QZExitPve read it later to pick their request.
void openFormation(TowerBattle battle, FormationKind::Id kind) {
    towerData->pveBatType = battle;
    QZgameOpenOneFunction(QZgameFunctionType::openFormation, {.SetType = kind});
}

void enterBattle(BattleModule module, int target) {
    // Must be taken before the battle changes the player: showResult hands this earlier state to
    // the result screen.
    towerData->pveOldData = snapshotPlayer();
    QZBatEnter(module, target);
}

void QZResponseEnterPve() {
    enterBattle(BattleModule::towerFloor, QZGetNextFloor());
}

// Serves the outcomes that leave the stored holder out of date, so the tower is loaded again
// behind the message.
void tellAndRefresh(std::string_view text) {
    QZMsgBoxCreateWithString(pveText(text));
    QZRequestPveC2S();
}

// Its result is the outcome of the attempt, and only a value beyond those is a refusal.
void QZResponeOccupy(const OccupyStartReply& reply) {
    switch (reply.result) {
    case OccupyStartReply::fight:
        // The target is a character here, whereas the climb passes a floor; the module tells the
        // two apart.
        enterBattle(BattleModule::towerOccupation, QZGetOccupyPlayerInfo().charId);
        break;
    case OccupyStartReply::contested:
        QZMsgBoxCreateWithString(pveText("有其他玩家正在抢夺中"));
        break;
    case OccupyStartReply::holderChanged:
        tellAndRefresh("挑战目标发生变化");
        break;
    case OccupyStartReply::claimed:
        tellAndRefresh("占领成功");
        break;
    default:
        showRefusal(reply.result, Refusal::box);
        break;
    }
}

// Money from all floors is added into one sum, while goods stay separate entries: floors paying
// 300 and 500 silver and one item each give 800 silver and two entries, even if the item is the
// same.
void showResult(int outcome, const std::vector<ProtFloorRewards>& rewardList) {
    int64_t silver = 0;
    std::vector<RewardEntry> goods;
    for (const ProtFloorRewards& floor : rewardList) {
        for (const ProtTowerReward& reward : floor.reward) {
            if (reward.rewardType == rewardsType::money)
                silver += reward.rewardCount;
            else if (reward.rewardType == RewardEntry::goods)
                goods.push_back({.id = reward.rewardId, .count = reward.rewardCount});
            else
                goods.push_back({.rewardType = reward.rewardType, .count = reward.rewardCount});
        }
    }
    QZCreateInstanceRewardsPublic(towerData->pveOldData, silver, 0, std::move(goods), outcome, ResultScene::pve);
}

// The results of the two battles are their outcomes, not refusals.
void QZGetPveRewards(const TowerResultReply& reply) {
    towerData->awaitsResult = false;
    towerData->pveCurrentFloor = reply.currentFloor;
    // After a reset the climb runs below the record: with a record of 40, winning floor 12 leaves
    // 40, and winning floor 41 raises it to 41.
    towerData->pveMaxFloor = std::max(towerData->pveMaxFloor, reply.currentFloor);
    showResult(reply.result, reply.rewardList);
}

void QZGetOccupyRewards(const OccupyResultReply& reply) {
    towerData->awaitsResult = false;
    ProtFloorOccupant& holder = towerData->pvePlayerInfo;
    // The whole entry is replaced, so fields not named here, such as captureTime, fall back to
    // their defaults until the next occupant reply.
    if (reply.result == PveResult::won)
        holder = {
            .charId = loginGlobals->globalCharId, .charName = QZGetCharName(), .battleEff = QZGetGlobalCharPower()};
    // Set after the assignment above, which would wipe it, and on a loss as well.
    holder.floor = reply.currentFloor;
    showResult(reply.result, reply.rewardList);
}

/// A result refused in the general error message leaves the battle with nothing more to show, and the battlefield has
/// no way out of its own: the tower is asked for afresh, and the wait is spent in the city.
void leaveRefusedResult() {
    // Reads and clears the flag in one step, so a refusal that comes while no result is awaited
    // changes nothing.
    if (!std::exchange(towerData->awaitsResult, false))
        return;
    QZCreateSceneNodeWithType(QZSceneType::pvePass);
    QZRequestPveC2S();
}

void QZQuitPveC2S() {
    request(TowerQuitRequest{.floorId = QZGetCurrentFloor()});
}

void QZQuitPveOccupyC2S() {
    request(OccupyQuitRequest{.floorId = QZGetNextFloor()});
}

} // namespace

void initTowerBattles() {
    onReply<TowerStartReply>(QZResponseEnterPve);
    onReply(QZResponeOccupy);
    onReply(QZGetPveRewards);
    onReply(QZGetOccupyRewards);
    // The quit replies bring nothing to apply, but they are registered so that the touch locked by
    // their requests is freed.
    onReply<TowerQuitReply>();
    onReply<OccupyQuitReply>();
    toolkitHooks->refusalListeners.push_back(leaveRefusedResult);
}

void QZEnterPve() {
    openFormation(TowerBattle::climb, FormationKind::towerClimb);
}

void QZEnterOccupy() {
    openFormation(TowerBattle::occupy, FormationKind::towerOccupy);
}

// Uses the same request as a fight, with noHolder as the target, so the answer also arrives in
// QZResponeOccupy.
void QZEnterOccupyNoAnyone() {
    request(OccupyStartRequest{.targetCharId = noHolder, .floorId = QZGetNextFloor()});
}

void QZStartEnterPve() {
    request(TowerStartRequest{.floorId = QZGetNextFloor()});
}

// Names the holder as last received; the holderChanged outcome covers a floor that has changed
// hands since.
void QZStartOccupy() {
    request(OccupyStartRequest{.targetCharId = QZGetOccupyPlayerInfo().charId, .floorId = QZGetNextFloor()});
}

void QZStartChallengeTower() {
    if (QZGetBatType() == TowerBattle::climb)
        QZStartEnterPve();
    else
        QZStartOccupy();
}

void QZShowPveRewards() {
    // Set before the request goes out, so that a refusal finds it standing.
    towerData->awaitsResult = true;
    if (QZGetBatType() == TowerBattle::climb)
        request(TowerResultRequest{.floorId = QZGetNextFloor()});
    else
        request(OccupyResultRequest{.floorId = QZGetNextFloor()});
}

void QZExitPve() {
    if (QZGetBatType() == TowerBattle::climb)
        QZQuitPveC2S();
    else
        QZQuitPveOccupyC2S();
}

void QZExitPveDoThing() {
    QZExitPve();
    // The battlefield has no way out of its own, so the wait is spent in the city, in case no answer comes.
    QZCreateSceneNodeWithType(QZSceneType::pvePass);
    // Sent after the quit, so the server hears of the exit before it is asked for the tower's
    // state.
    QZRequestPveC2S();
}
