/*
 * Sends the requests of the pet exploration and writes the replies and pushes into PetPublicNO,
 * the state that the pet screens read. Handlers store first and emit a signal afterwards, so
 * listeners find the new state. initPetExploration registers the handlers and has to run before
 * the first request.
 */
#include "equipment/pets/pet_messages.h"

#include "base/numbers.h"
#include "base/text.h"
#include "core/popup_queue.h"
#include "data/tables/activity.h"
#include "equipment/pets/pet_state.h"
#include "host/bridge/layers.h"
#include "ui/requests.h"

// announceNewPet has to be set before a queued announcement opens, as the pop-up made in rGetPet
// calls it.
GameState<PetSlots> petSlots;

namespace {

/// What the latest enter request asked of its reply; the last request wins.
struct EnterRequested {
    // Set when the region is entered from a battle, whose layers are then cleared before the
    // region is drawn.
    bool flag = false;
    Callback onArrived;
};

GameState<EnterRequested> enterRequested;

// The region sent with requests; -1 when none has been entered.
int currentRegion() {
    return PetPublicNO->regionId.value_or(-1);
}

// Reads pairs of region and count. If a region occurs twice, its last count stands.
std::map<int, int> parseCounts(std::string_view text) {
    std::map<int, int> counts;
    for (const std::vector<int>& record : splitIntRecords(text, 2))
        counts[record[0]] = record[1];
    return counts;
}

void addTo(int& count, int change) {
    // Adds in 64 bits and then clamps, so that a count of 2147483647 plus 1 stays where it is
    // instead of overflowing.
    count = clampToInt(int64_t{count} + change);
}

void rGetData(const PetCountsReply& reply) {
    // Both maps are replaced as a whole: a region that the reply leaves out loses its entry.
    PetPublicNO->traceList = parseCounts(reply.traceList);
    PetPublicNO->soulList = parseCounts(reply.soulList);
}

/// Clears away what a battle has left, for the region screen that comes next.
void clearBattleLayers() {
    for (const Layer layer : {Layer::Scene, Layer::Effect, Layer::Menu})
        CQZResetLayer(layer);
}

void rEnter(const PetEnterReply& reply) {
    // A copy, because onArrived may send another enter request, which overwrites the stored one
    // while this is still in use.
    const EnterRequested requested = *enterRequested;
    if (requested.flag)
        clearBattleLayers();
    // Comes after the clearing, which would otherwise wipe what the region screen has drawn on
    // those layers.
    PetSceneLogicFunc::init(reply);
    if (requested.onArrived)
        requested.onArrived();
}

void rMove(const PetMoveReply& reply) {
    PetExploration& state = *PetPublicNO;
    state.rolePos = reply.charPlace;
    state.newMeetFlag = reply.isMeeted;
    // The place just reached is marked with what was met there, and the places found earlier keep
    // their marks.
    state.visiblePos[state.rolePos] = PetItemType{reply.meetType};
    state.meetData = reply;
    petSignals->moved.emit();
}

void rTransfer(const PetPortalReply& reply) {
    PetExploration& state = *PetPublicNO;
    state.regionId = reply.regionId;
    state.rolePos = reply.charPlace;
    // The portal leads to a new map, so all earlier marks are dropped and the place of arrival is
    // the one known.
    state.visiblePos = {{state.rolePos, PetItemType::none}};
    if (const ActivityDungeonRow* region = meskar_activity.activityinstance.find(reply.regionId))
        QZPetDataSetRegionName(region->name);
    petSignals->transferred.emit();
}

void rHidePlayer(const PetHidePlayerReply&) {
    PetExploration& state = *PetPublicNO;
    // Both the last meeting and the mark on the map are cleared. The rest of meetData, such as the
    // name, stays.
    state.meetData.meetType = static_cast<int>(PetItemType::none);
    state.visiblePos[state.rolePos] = PetItemType::none;
    petSignals->metItemChanged.emit();
}

void rBattleResult(const PetBattlePush& push) {
    PetPublicNO->battleData = push;
}

void rChangeSoul(const PetSoulChangePush& push) {
    // The changes are added to the counts held. A region without an entry starts from 0.
    addTo(PetPublicNO->traceList[push.regionId], push.changeTrace);
    addTo(PetPublicNO->soulList[push.regionId], push.changeSoul);
}

void rGetPet(const PetObtainedPush& push) {
    // The announcement waits in the pop-up queue, so the slot is looked up when its turn comes and
    // not when the push arrives.
    openYouLayerForDeque(UIdequetypeTable::lotteryPush,
                         [petId = push.cardId](PopupKey key) { petSlots->announceNewPet(key, petId); });
}

} // namespace

void initPetExploration() {
    // These replies report no result: a refusal comes as the general error.
    onReply(rGetData);
    onReply(rEnter);
    onReply(rMove);
    onReply(rTransfer);
    onReply(rHidePlayer);
    // Has no handler of its own, as sLeave passes one with its request.
    onReply<PetLeaveReply>();
    QZProtRegHandler(rBattleResult);
    QZProtRegHandler(rChangeSoul);
    QZProtRegHandler(rGetPet);
}

void PetNetFunc::sGetData() {
    request(PetCountsRequest{});
}

void PetNetFunc::sEnter(int regionId, bool flag, const Callback& onArrived) {
    // The region changes at once, before the reply, so requests sent in the meantime already name
    // the new one.
    PetPublicNO->regionId = regionId;
    *enterRequested = {.flag = flag, .onArrived = onArrived};
    request(PetEnterRequest{.regionId = regionId});
}

void PetNetFunc::sLeave(const Callback& onLeft) {
    request<PetLeaveReply>(PetLeaveRequest{.regionId = currentRegion()}, [onLeft](const PetLeaveReply&) {
        if (onLeft)
            onLeft();
    });
}

void PetNetFunc::sMove(int pos) {
    request(PetMoveRequest{.regionId = currentRegion(), .placeId = pos});
}

void PetNetFunc::sTransfer() {
    // The portal is named by the place where the role stands, so the move onto it must have been
    // answered first.
    request(PetPortalRequest{.regionId = currentRegion(), .placeId = PetPublicNO->rolePos});
}

void PetNetFunc::sHidePlayer() {
    request(PetHidePlayerRequest{.regionId = currentRegion(), .placeId = PetPublicNO->rolePos});
}
