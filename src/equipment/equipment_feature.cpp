/*
 * Joins the equipment, furnace and pet screens to the rest of the program through a single Feature
 * record. `wire` fills the slots through which other code opens these screens, and `load`
 * registers reply handlers, callbacks and the pet battle mode. The tables list the entries, first
 * queries, frame steps and named side doors; they hold functions and call nothing themselves.
 */
#include "battle/battle.h"
#include "cards/cards.h"
#include "core/feature.h"
#include "equipment/equip_detail.h"
#include "equipment/equip_entry.h"
#include "equipment/equip_lists.h"
#include "equipment/equip_messages.h"
#include "equipment/furnace/furnace_messages.h"
#include "equipment/furnace/mystery_shop.h"
#include "equipment/furnace/rebirth_screens.h"
#include "equipment/furnace/refine_screen.h"
#include "equipment/pets/battle_intro.h"
#include "equipment/pets/battle_result.h"
#include "equipment/pets/chest_effect.h"
#include "equipment/pets/new_pet_effect.h"
#include "equipment/pets/pet_messages.h"
#include "equipment/pets/region_screen.h"

namespace {

using namespace QZgameFunctionType;
using Args = const FeatureArgs&;

void wire() {
    petSlots->announceNewPet = QZPetEffectComposeCreate;
    CardSlots& slots = *cardSlots;
    slots.openEquipmentOfCard = [](int cardDynamicId) { QZEquipInterfaceCreate(cardDynamicId); };
    // The second argument is fixed to false here; a caller through this slot chooses only the
    // piece and `isShowAllButton`.
    slots.showEquipment = [](int dynamicId, bool isShowAllButton) {
        QZEuqipMoreInfoCreate(dynamicId, false, isShowAllButton);
    };
    slots.previewEquipment = [](int templateId, int level, const std::vector<int>& mask) {
        QZEquipMoreInfoPreviewCreate(templateId, level, mask);
    };
}

void load() {
    initEquipment();
    initFurnace();
    initPetExploration();
    bindBattleIntroCallbacks();
    bindChestCallbacks();
    // The result screen opens in the same way whatever the flag says.
    addBattleMode({.module = BattleModule::pet, .result = [](bool) { PetBattleResultFunc::enter(); }});
}

// Without a `selectType` the furnace opens with 0, which is FurnaceKind::none.
constexpr FeatureEntry entries[] = {
    // Wearing or selling
    {openEquip, [](Args args) { QZEquipEnter(args.ctype); }},
    {openFurnace,
     [](Args args) { FurnaceMainFunc::enter(FurnaceKind{args.selectType.value_or(0)}, args.selectIds, args.isMove); }},
};

constexpr FirstQueryRow firstQueries[] = {
    {FirstQuery::equipment, NSMsgEquipGetAllData},
    {FirstQuery::pets, PetNetFunc::sGetData},
    {FirstQuery::furnaceShop, FurnaceNetFunc::sRefreshCountShop},
    {FirstQuery::strengtheningStones, QZRequestStrongStone},
};

constexpr FrameStep frameSteps[] = {
    [](int64_t) { QZFurnaceShopRefreshTimeLoop(); },
};

// The doors are found by their text, so a key must stay as its callers spell it. Only the first
// uses its number, as the region.
constexpr SideDoor sideDoors[] = {
    {"PetNetFunc::sEnter", [](int region) { PetSceneFunc::enterRegion(region); }},
    {"FurnaceRebirthFunc::enter", [](int) { FurnaceRebirthFunc::enter(); }},
    {"QZEquipBagUICreate", [](int) { QZEquipBagUICreate(); }},
};

} // namespace

// A const object at namespace scope is private to its source file by default; `extern` lets other
// files link to it.
extern const Feature equipmentFeature{
    .name = "equipment",
    .wire = wire,
    .load = load,
    .entries = entries,
    .firstQueries = firstQueries,
    .frameSteps = frameSteps,
    .sideDoors = sideDoors,
};
