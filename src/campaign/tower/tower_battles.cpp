#include "campaign/tower/tower_battles.h"

#include <algorithm>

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
#include "ui/errors.h"
#include "ui/message_boxes.h"

namespace {

void openFormation(TowerBattle battle, FormationKind::Id kind) {
    towerData->pveBatType = battle;
    QZgameOpenOneFunction(QZgameFunctionType::openFormation, {.SetType = kind});
}

void enterBattle(BattleModule module, int target) {
    towerData->pveOldData = snapshotPlayer();
    QZBatEnter(module, target);
}

void QZResponseEnterPve(const TowerStartReply& reply) {
    if (acceptReply(reply.result))
        enterBattle(BattleModule::towerFloor, QZGetNextFloor());
}

void tellAndRefresh(std::string_view text) {
    QZMsgBoxCreateWithString(pveText(text));
    QZRequestPveC2S();
}

void QZResponeOccupy(const OccupyStartReply& reply) {
    unlockTouch();
    switch (reply.result) {
    case OccupyStartReply::fight:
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
        showErrorText(reply.result);
        break;
    }
}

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

void QZGetPveRewards(const TowerResultReply& reply) {
    unlockTouch();
    towerData->pveCurrentFloor = reply.currentFloor;
    towerData->pveMaxFloor = std::max(towerData->pveMaxFloor, reply.currentFloor);
    showResult(reply.result, reply.rewardList);
}

void QZGetOccupyRewards(const OccupyResultReply& reply) {
    unlockTouch();
    ProtFloorOccupant& holder = towerData->pvePlayerInfo;
    if (reply.result == PveResult::won)
        holder = {
            .charId = loginGlobals->globalCharId, .charName = QZGetCharName(), .battleEff = QZGetGlobalCharPower()};
    holder.floor = reply.currentFloor;
    showResult(reply.result, reply.rewardList);
}

void QZQuitPveC2S() {
    lockTouchAndSend(TowerQuitRequest{.floorId = QZGetCurrentFloor()});
}

void QZQuitPveOccupyC2S() {
    lockTouchAndSend(OccupyQuitRequest{.floorId = QZGetNextFloor()});
}

void QZResponeQuitPveS2C(const TowerQuitReply& reply) {
    acceptReply(reply.result);
}

void QZResponeQuitPveOccupyS2C(const OccupyQuitReply& reply) {
    acceptReply(reply.result);
}

} // namespace

void initTowerBattles() {
    QZProtRegHandler(QZResponseEnterPve);
    QZProtRegHandler(QZResponeOccupy);
    QZProtRegHandler(QZGetPveRewards);
    QZProtRegHandler(QZGetOccupyRewards);
    QZProtRegHandler(QZResponeQuitPveS2C);
    QZProtRegHandler(QZResponeQuitPveOccupyS2C);
}

void QZEnterPve() {
    openFormation(TowerBattle::climb, FormationKind::towerClimb);
}

void QZEnterOccupy() {
    openFormation(TowerBattle::occupy, FormationKind::towerOccupy);
}

void QZEnterOccupyNoAnyone() {
    lockTouchAndSend(OccupyStartRequest{.targetCharId = noHolder, .floorId = QZGetNextFloor()});
}

void QZStartEnterPve() {
    lockTouchAndSend(TowerStartRequest{.floorId = QZGetNextFloor()});
}

void QZStartOccupy() {
    lockTouchAndSend(OccupyStartRequest{.targetCharId = QZGetOccupyPlayerInfo().charId, .floorId = QZGetNextFloor()});
}

void QZStartChallengeTower() {
    if (QZGetBatType() == TowerBattle::climb)
        QZStartEnterPve();
    else
        QZStartOccupy();
}

void QZShowPveRewards() {
    if (QZGetBatType() == TowerBattle::climb)
        lockTouchAndSend(TowerResultRequest{.floorId = QZGetNextFloor()});
    else
        lockTouchAndSend(OccupyResultRequest{.floorId = QZGetNextFloor()});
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
    QZRequestPveC2S();
}
