/*
 * Records which features the server has opened and which building openings have been shown, and
 * answers screens from that. Login replies and pushes fill the state, and a building with an
 * animated opening also puts an effect into the pop-up queue. When its turn comes, the city is
 * asked to play it and later calls `QZBuildingEffectShowOver`, which reports the opening and
 * closes the queue entry with the key kept here.
 */
#include "core/unlock_gate.h"

#include <map>
#include <set>
#include <utility>

#include "base/format.h"
#include "base/game_state.h"
#include "base/log.h"
#include "core/hooks.h"
#include "core/network.h"
#include "core/popup_queue.h"
#include "core/util.h"
#include "data/tables/functionopen.h"
#include "data/tables/house.h"
#include "data/tables/resconf/campaign.h"
#include "data/tables/vip.h"
#include "protocol/messages/function_open.h"

namespace {

constexpr int openingNotShown = 0;
constexpr int openingShown = 1;

struct UnlockGate {
    std::set<int> open;
    std::map<int, int> buildingState;
    // Not cleared with the open features, so registrations outlast a reconnect.
    std::map<int, std::vector<void (*)(int)>> openingCallbacks;
    PopupKey closeKey;
    bool effectPending = false;
};

GameState<UnlockGate> gate;

bool hasAnimatedOpening(int id) {
    const BuildingRow* building = buildingOfFeature(id);
    return building && building->play == 1;
}

void QZShowBuildingOpenEffect(PopupKey key, int id) {
    gate->closeKey = key;
    gate->effectPending = false;
    coreHooks->QZOpenHouseHandle(id);
}

void queueBuildingEffect(int id) {
    if (!hasAnimatedOpening(id))
        return;
    // Set before queueing: if the queue called back at once, setting it afterwards would undo the
    // callback's reset.
    gate->effectPending = true;
    openYouLayerForDeque(UIdequetypeTable::buildingEff, [id](PopupKey key) { QZShowBuildingOpenEffect(key, id); });
}

void QZGetLoginOpenFunctionId(const OpenFeaturesReply& reply) {
    for (const ProtFeatureState& feature : reply.openList) {
        gate->open.insert(feature.id);
        gate->buildingState[feature.id] = feature.state;
        if (feature.state == openingNotShown)
            queueBuildingEffect(feature.id);
    }
}

// Writes no building state, so a newly opened building with an animation stays closed in the city
// until its effect is over.
void QZGetOpenFunctionPush(const FeatureOpenedPush& push) {
    const int id = push.id;
    // Comes before the callbacks, so that one asking `QZGetFunctionOpenState` for this id gets
    // true.
    gate->open.insert(id);
    // A copy, since a callback may register another.
    for (const auto callback : std::vector(gate->openingCallbacks[id]))
        callback(id);
    queueBuildingEffect(id);
    coreHooks->QZGuideSetStatusWithOpenId(id);
}

void QZGetLoginOpenFunctionState(const MenuSwitchesReply& reply) {
    for (const ProtFeatureState& menuSwitch : reply.openList)
        coreHooks->QZMenuSysOpenState(menuSwitch.id, menuSwitch.state);
}

void QZFunctionOpenSystemSetPush(const MenuSwitchPush& push) {
    coreHooks->QZResetMenuScene(push.id, push.state);
}

void QZSendSetOpenfunctionState(int id) {
    // Recorded without waiting for the reply, whose handler only logs.
    gate->buildingState[id] = openingShown;
    QZNetSendProt(FeatureShownRequest{.id = id});
}

void forgetOpenFeatures() {
    gate->open.clear();
    gate->buildingState.clear();
}

} // namespace

void initUnlockGate() {
    QZProtRegHandler(QZGetLoginOpenFunctionId);
    QZProtRegHandler(QZGetOpenFunctionPush);
    QZProtRegHandler(
        [](const FeatureShownReply& reply) { logDebug("the opening of feature {} is recorded", reply.id); });
    QZProtRegHandler(QZGetLoginOpenFunctionState);
    QZProtRegHandler(QZFunctionOpenSystemSetPush);
}

bool QZGetFunctionOpenState(int id) {
    // Only ids with a row in the sheet wait for the server; an id it lacks counts as open.
    return gate->open.contains(id) || !meskar_functionopen.func.contains(id);
}

int QZGetFunctionOpenLevel(int id) {
    const auto* row = meskar_functionopen.func.find(id);
    return row ? row->Lv : 0;
}

std::string QZGetFunctionOpenTips(int id) {
    if (const auto* row = meskar_functionopen.func.find(id)) {
        const StageLook* stage = meskar_resconf::instance.find(row->fbId);
        return formatText(row->Tooltip, row->Lv, stage ? stage->name : "");
    }
    // Reached only by ids that the feature sheet lacks, so a feature's own tip wins over a VIP tip
    // with the same id.
    const auto* ability = meskar_vip.open.find(id);
    return ability ? ability->promptTip : "";
}

std::string QZGetFunctionOpenVipName(int id) {
    const auto* ability = meskar_vip.open.find(id);
    return ability ? ability->cashLimit : "";
}

void QZRegHandlerOpenFunction(int id, void (*cfun)(int)) {
    auto& callbacks = gate->openingCallbacks[id];
    // Comparing the function pointers lets a screen register each time it opens and still be
    // called once.
    if (cfun && !QZIsInElement(callbacks, cfun))
        callbacks.push_back(cfun);
}

bool QZGetFunctionBuildingState(int id) {
    if (!QZGetFunctionOpenState(id))
        return false;
    const auto state = gate->buildingState.find(id);
    // Without an animation, being unlocked is enough. With one, the recorded state must be 1, and
    // a missing record counts as not shown.
    return !hasAnimatedOpening(id) || (state != gate->buildingState.end() && state->second == openingShown);
}

bool QZGetBuildingDequeState() {
    return gate->effectPending;
}

void QZBuildingEffectShowOver(int id) {
    // The report is skipped for an id that is unlisted or locked, but the queue entry is closed
    // either way.
    if (meskar_functionopen.func.contains(id) && QZGetFunctionOpenState(id))
        QZSendSetOpenfunctionState(id);
    // The stored key is emptied before the queue is told, so if closing starts the next effect at
    // once, the key it stores is not wiped.
    closeYouLayerForDeque(std::exchange(gate->closeKey, {}));
    gate->effectPending = false;
}

bool QZIsBreakBattleResiltScene() {
    return coreHooks->QZBattleIsMeetBoss() || coreHooks->QZGetLotteryState() || gate->effectPending;
}

void QZGetLoginOpenfunction() {
    QZNetSendProt(OpenFeaturesRequest{});
    // From here on, a feature in the sheet counts as locked until the reply or a push adds it.
    forgetOpenFeatures();
    QZNetSendProt(MenuSwitchesRequest{});
}

// Unlike the login request, this also drops the queue key and the pending flag.
void QZFunctionOpenInit() {
    forgetOpenFeatures();
    gate->closeKey = {};
    gate->effectPending = false;
}

void QZAdjustPostionScene(NodeId) {}
