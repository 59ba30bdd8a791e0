#include "battle/battle.h"
#include "core/feature.h"
#include "core/features.h"
#include "dungeon/dungeon.h"
#include "dungeon/dungeon_model.h"
#include "dungeon/dungeon_screens.h"
#include "dungeon/floor_screen.h"
#include "ui/hooks.h"

namespace {

using namespace QZgameFunctionType;

void wire() {
    toolkitHooks->QZBeastBatResultTouchButton = QZBeastBatResultTouchButton;
}

void load() {
    loadDungeonMessages();
    BeastAreaFunc::bindFloorCallbacks();
    BeastBossBoxFunc::bindCallbacks();
    BeastDialFunc::bindCallbacks();
    addBattleMode({.module = BattleModule::secretArea, .result = [](bool) { QZBeastBattleResultScene(); }});
}

constexpr FeatureEntry entries[] = {
    // The holy beasts' list takes this entry once it is built; until then the beasts' frame opens on its dungeon tab.
    {openBeast, [](const FeatureArgs&) { openDungeonEntry(); }},
};

constexpr ForgetRow cacheClearing[] = {{Forget::dungeonRewards, QZBeastInItData}};

} // namespace

void openDungeonEntry() {
    QZBeastNetFunc::sEntryData();
}

extern const Feature dungeonFeature{
    .name = "dungeon",
    .wire = wire,
    .load = load,
    .entries = entries,
    .cacheClearing = cacheClearing,
};
