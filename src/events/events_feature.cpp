/*
 * Ties the gifts and seasonal events into the program through one Feature record. Its wire step
 * fills the activity hub's slots, its load step runs the events' own load functions, and its two
 * tables let the dispatcher and the side doors open screens without going through the hub.
 */
#include "core/feature.h"
#include "events/mid_autumn.h"
#include "events/mid_autumn_screen.h"
#include "events/mooncake.h"
#include "events/mooncake_screen.h"
#include "events/present.h"
#include "events/present_screen.h"
#include "events/treasure_box.h"
#include "events/treasure_box_screen.h"
#include "events/world_cup.h"
#include "events/world_cup_screens.h"
#include "shop/shop.h"

namespace {

void wire() {
    activityHubSlots->QZTreasureCreateUI = [] { QZTreasureCreateUI(QZTreasureCreateScene); };
    activityHubSlots->QZMDayMainUICreate = QZMDayMainUICreate;
    activityHubSlots->enterWorldCup = [] { CupNetFunc::enterScene(); };
}

void load() {
    loadTreasureBox();
    bindTreasureBoxCallbacks();
    loadMidAutumn();
    loadMidAutumnScreens();
    loadMooncakes();
    loadPresents();
    loadWorldCup();
}

constexpr FeatureEntry entries[] = {
    {QZgameFunctionType::openPresent, [](const FeatureArgs&) { QZPresentCreateUI(QZPresentOpenScreen); }},
};

/// Feature 7 has no button of its own on the hub, and the three activities stand deep in the hub's list.
constexpr SideDoor sideDoors[] = {
    {"QZPresentCreateUI", [](int) { QZPresentCreateUI(QZPresentOpenScreen); }},
    {"QZTreasureCreateUI", [](int) { QZTreasureCreateUI(QZTreasureCreateScene); }},
    {"QZMDayMainUICreate", [](int) { QZMDayMainUICreate(); }},
    {"CupNetFunc::enterScene", [](int) { CupNetFunc::enterScene(); }},
};

} // namespace

// A const at namespace scope is private to its own source by default; extern gives this one the
// linkage that lets other sources name it.
extern const Feature eventsFeature{
    .name = "events",
    .wire = wire,
    .load = load,
    .entries = entries,
    .sideDoors = sideDoors,
};
