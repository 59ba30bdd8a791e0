#pragma once

#include "growth/level_up_materials.h"
#include "ui/picker.h"

// The two lists of the level-up tab. Each replaces the upgrade scene and opens it again.

/// Opens the list from which the main card is chosen.
void QZCreateSelectMainHeroUI();

namespace meskar_card_upgradeFunc {

/// Opens the list on which the materials for a card are ticked, starting from `selectTab`.
void enter(int tagetId, const MaterialList& selectTab);

} // namespace meskar_card_upgradeFunc

namespace meskar_card_upgrade_logicFunc {

/// What the material list is editing.
struct MaterialPicker {
    std::vector<CardEntry> bag; ///< The rows, ordered once when the list opens.
    Selection select{materialSlotCount};
    /// The list that the picker was opened with.
    MaterialList save;
    /// Whether any row has been touched.
    bool dealState = false;
};

/// Builds the state for a card's materials from `selectTab`: the free cards and every unit of a pill, ordered with the
/// chosen ones first, and those ticked. It is kept after the list has gone, until it opens again.
const MaterialPicker& init(int tagetId, const MaterialList& selectTab);
/// Ticks a row's material at the end of the choice; false while six are ticked.
bool addSelect(size_t row);
/// Unticks a row. The choice loses its first entry of that material, so that of two units of a pill ticked apart, the
/// later keeps its place.
void delSelect(size_t row);
/// The ticked materials, in the order of the choice.
MaterialList chosenMaterials();
/// Their experience, which is also their price in silver.
int64_t getExp();
/// Whether confirming asks first: once a row has been touched, when a ticked material has three stars or more.
bool Affirm();
/// Forgets the rows and the choice, as a reconnect does; a list still open then draws no row.
void clear();

} // namespace meskar_card_upgrade_logicFunc
