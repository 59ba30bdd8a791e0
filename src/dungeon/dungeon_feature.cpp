#include "core/feature.h"
#include "core/features.h"
#include "core/not_built_yet.h"
#include "dungeon/beast_model.h"
#include "dungeon/dungeon.h"
#include "ui/animation.h"

namespace {

using namespace QZgameFunctionType;
using Args = const FeatureArgs&;

// The secret area's floors stand in here until their screens are built: their callbacks, their tab, and what a
// reconnect forgets of them.
constexpr std::string_view floorCallbacks[] = {
    "LRTBeastDialFuncRollStop",
    "LRTBeastDoorKeyEffectOver",
    "LRTBeastBeastWineMoveOver",
    "LRTBossEffectBuffEffectOverCall",
    "LRTBeastAreaBuffEffectSet",
    "LRTBeastAreaBuffEffectFormation",
    "LRTBossEffectOver",
    "LRTBeastDoorEffectBaoShan1",
    "LRTBeastNextFloorOver",
    "LRTWineEffectOverBack",
    "LRTWineQipaoShowEff",
    "LRTBossEffectSoulZoom",
    "LRTBossEffectSoulReset",
    "LRTBossEffectSoulOver",
    "LRTBossEffectChangeOp",
    "LRTBossEffectTombstone",
    "LRTBeastBossBoxFuncBoxEffOver",
    "QZBeastRollMachine_start_run",
    "LRTBeastDialUIFuncRollCall1",
    "LRTBeastDialUIFuncRollCall2",
    "LRTBeastDialUIFuncRollCall3",
    "LRTBeastDialUIFuncRollCall4",
};

void floorsNotBuiltYet() {
    notBuiltYet("dungeon", Announce::never);
}

void load() {
    loadBeasts();
    for (const std::string_view name : floorCallbacks)
        bindAnimationCallback(name, floorsNotBuiltYet);
}

constexpr FeatureEntry entries[] = {
    {openBeast, [](Args) { QZRequestNewPetInfo(); }},
};

constexpr ForgetRow cacheClearing[] = {
    {Forget::dungeonRewards, floorsNotBuiltYet},
};

} // namespace

void openDungeonEntry() {
    notBuiltYet("dungeon");
}

extern const Feature dungeonFeature{
    .name = "dungeon",
    .load = load,
    .entries = entries,
    .cacheClearing = cacheClearing,
};
