#include "core/feature.h"
#include "core/not_built_yet.h"
#include "ui/animation.h"
#include "ui/sequences/table.h"

namespace {

/// The callbacks of the sequences whose features the game does not have yet, by their feature. A feature that is
/// built binds its own, and any that it misses is reported at start-up.
struct StandIns {
    std::string_view feature;
    std::initializer_list<std::string_view> names;
};

const StandIns standIns[] = {
    {"activities",
     {"QZBankGrowCallBack", "QZBankGrowCallBack2", "QZBankGrowCallBack3", "QZBankDropIngot1", "QZBankDropIngot2",
      "QZBankDropIngot3", "QZBankDropIngot4", "QZBankDropIngot5", "QZBankIngotDisp", "QZBankDelIngot",
      "QZBankStarCall"}},
    {"dungeon",
     {"LRTBeastDialFuncRollStop",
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
      "LRTBeastDialUIFuncRollCall4"}},
    {"invasion", {"LQZBossAppearStart", "LQZBossAppearEnd"}},
};

} // namespace

void bindNotBuiltCallbacks() {
    for (const auto& [feature, names] : standIns) {
        if (isFeatureBuilt(feature))
            continue;
        for (const std::string_view name : names)
            bindAnimationCallback(name, [feature] { notBuiltYet(feature, Announce::never); });
    }
}
