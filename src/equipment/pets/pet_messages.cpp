#include "equipment/pets/pet_messages.h"

#include "base/numbers.h"
#include "base/text.h"
#include "core/network.h"
#include "core/popup_queue.h"
#include "core/scenes.h"
#include "data/pet_grid.h"
#include "data/tables/activity.h"
#include "equipment/pets/battle_intro.h"
#include "equipment/pets/chest_effect.h"
#include "equipment/pets/meetings.h"
#include "equipment/pets/new_pet_effect.h"
#include "equipment/pets/pet_state.h"
#include "equipment/pets/region_screen.h"
#include "host/bridge/layers.h"

namespace {

GameState<bool> clearsLayersOnEntry;

int currentRegion() {
    return PetPublicNO->regionId.value_or(-1);
}

std::map<int, int> parseCounts(std::string_view text) {
    std::map<int, int> counts;
    for (const std::vector<int>& record : splitIntRecords(text, 2))
        counts[record[0]] = record[1];
    return counts;
}

void addTo(int& count, int change) {
    count = clampToInt(int64_t{count} + change);
}

void rGetData(const PetCountsReply& reply) {
    unlockTouch();
    PetPublicNO->traceList = parseCounts(reply.traceList);
    PetPublicNO->soulList = parseCounts(reply.soulList);
}

void rEnter(const PetEnterReply& reply) {
    unlockTouch();
    if (*clearsLayersOnEntry) {
        for (const Layer layer : {Layer::Scene, Layer::Effect, Layer::Menu})
            CQZResetLayer(layer);
        // The menu bars come back only with a new root, so that must not be refused.
        QZGameSetNowSceneType();
    }
    PetSceneLogicFunc::init(reply);
    PetSceneFunc::enter();
}

void rMove(const PetMoveReply& reply) {
    unlockTouch();
    if (!PetGrid::isCell(reply.charPlace))
        return;
    PetExploration& state = *PetPublicNO;
    state.rolePos = reply.charPlace;
    state.newMeetFlag = reply.isMeeted;
    state.visiblePos[state.rolePos] = PetItemType{reply.meetType};
    state.meetData = reply;
    PetSceneLogicFunc::moveSucc();
}

void rTransfer(const PetPortalReply& reply) {
    unlockTouch();
    if (!PetGrid::isCell(reply.charPlace))
        return;
    PetExploration& state = *PetPublicNO;
    state.regionId = reply.regionId;
    state.rolePos = reply.charPlace;
    state.visiblePos = {{state.rolePos, PetItemType::none}};
    if (const ActivityDungeonRow* region = meskar_activity.activityinstance.find(reply.regionId))
        QZPetDataSetRegionName(region->name);
    PetSceneFunc::drawRegion();
}

void rHidePlayer(const PetHidePlayerReply&) {
    unlockTouch();
    PetExploration& state = *PetPublicNO;
    state.meetData.meetType = static_cast<int>(PetItemType::none);
    state.visiblePos[state.rolePos] = PetItemType::none;
    PetSceneFunc::drawMeetItem();
}

void rLeave(const PetLeaveReply&) {
    unlockTouch();
    PetSceneFunc::returnToActivities();
}

void rBattleResult(const PetBattlePush& push) {
    PetPublicNO->battleData = push;
}

void rChangeSoul(const PetSoulChangePush& push) {
    addTo(PetPublicNO->traceList[push.regionId], push.changeTrace);
    addTo(PetPublicNO->soulList[push.regionId], push.changeSoul);
}

void rGetPet(const PetObtainedPush& push) {
    openYouLayerForDeque(UIdequetypeTable::lotteryPush,
                         [petId = push.cardId](PopupKey key) { QZPetEffectComposeCreate(key, petId); });
}

} // namespace

void initPetExploration() {
    QZProtRegHandler(rGetData);
    QZProtRegHandler(rEnter);
    QZProtRegHandler(rMove);
    QZProtRegHandler(rTransfer);
    QZProtRegHandler(rHidePlayer);
    QZProtRegHandler(rLeave);
    QZProtRegHandler(rBattleResult);
    QZProtRegHandler(rChangeSoul);
    QZProtRegHandler(rGetPet);
    bindBattleIntroCallbacks();
    bindChestCallbacks();
}

void PetNetFunc::sGetData() {
    lockTouchAndSend(PetCountsRequest{});
}

void PetNetFunc::sEnter(int regionId, bool flag) {
    PetPublicNO->regionId = regionId;
    *clearsLayersOnEntry = flag;
    lockTouchAndSend(PetEnterRequest{.regionId = regionId});
}

void PetNetFunc::sLeave() {
    lockTouchAndSend(PetLeaveRequest{.regionId = currentRegion()});
}

void PetNetFunc::sMove(int pos) {
    lockTouchAndSend(PetMoveRequest{.regionId = currentRegion(), .placeId = pos});
}

void PetNetFunc::sTransfer() {
    lockTouchAndSend(PetPortalRequest{.regionId = currentRegion(), .placeId = PetPublicNO->rolePos});
}

void PetNetFunc::sHidePlayer() {
    lockTouchAndSend(PetHidePlayerRequest{.regionId = currentRegion(), .placeId = PetPublicNO->rolePos});
}
