/*
 * Connects the dungeon to the rest of the game through one Feature record. wire() fills the slots
 * through which the campaign and the battle call in, and load() registers message handlers,
 * callbacks and the battle mode.
 */
#include "battle/battle.h"
#include "campaign/campaign.h"
#include "core/feature.h"
#include "core/features.h"
#include "dungeon/beast_model.h"
#include "dungeon/beast_screens.h"
#include "dungeon/dungeon.h"
#include "dungeon/dungeon_model.h"
#include "dungeon/dungeon_screens.h"
#include "dungeon/floor_screen.h"

namespace {

using namespace QZgameFunctionType;

void wire() {
    campaignSlots->QZBeastBatResultTouchButton = QZBeastBatResultTouchButton;
    // The slot passes only beast, parent and point, so the anchor and the effects are fixed here.
    battleSlots->QZDrawPetEffect = [](int beastId, NodeId parent, Point at) {
        return QZDrawPetEffect(beastId, parent, {.at = at, .anchor = {0.5, 0.4}, .withEffects = true});
    };
}

void load() {
    loadDungeonMessages();
    loadBeasts();
    BeastAreaFunc::bindFloorCallbacks();
    BeastBossBoxFunc::bindCallbacks();
    BeastDialFunc::bindCallbacks();
    // The result's flag is ignored: a won and a lost fight open the same scene.
    addBattleMode({.module = BattleModule::secretArea, .result = [](bool) { QZBeastBattleResultScene(); }});
}

constexpr FeatureEntry entries[] = {
    {openBeast, [](const FeatureArgs&) { QZRequestNewPetInfo(); }},
};

constexpr ForgetRow cacheClearing[] = {{Forget::dungeonRewards, QZBeastInItData}};

} // namespace

void openDungeonEntry() {
    BeastEntryFunc::open();
}

extern const Feature dungeonFeature{
    .name = "dungeon",
    .wire = wire,
    .load = load,
    .entries = entries,
    .cacheClearing = cacheClearing,
};
