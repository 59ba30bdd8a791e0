#include "core/feature.h"
#include "events/treasure_box.h"
#include "shop/shop.h"

namespace {

void wire() {
    activityHubSlots->QZTreasureCreateUI = QZTreasureCreateUI;
}

void load() {
    loadTreasureBox();
}

} // namespace

extern const Feature eventsFeature{
    .name = "events",
    .wire = wire,
    .load = load,
};
