#pragma once

#include <optional>
#include <vector>

#include "model/cards/card_store.h"
#include "model/equipment/equip_records.h"

// Changes to the cached equipment, which keep each card's worn list in step, and what screens ask of it. Lists are
// copies, in the order of their dynamic ids.

/// How many unworn pieces the bag holds. Pets take no room.
inline constexpr int equipVar_bagMaxNum = 30;

/// Stores a record in place of the one with its id, and notes it on its wearer.
void QZEquipCacheAddEquip(const ProtEquip& record);

/// Forgets a piece, on its wearer too.
void QZEquipCacheDeleteEquipOnId(int dynamicId);

/// Forgets the cached piece with this record's id, on its wearer too.
void QZEquipCacheDeleteEquip(const ProtEquip& record);

/// Gives a cached piece another template, on its wearer too.
void QZSetEquipDataTMId(int dynamicId, int TMId);

/// Puts a cached piece on a card, in place of what the card wears there.
void putEquipOn(const ProtWearChange& change);

/// Takes a cached piece off its wearer.
void takeEquipOff(int dynamicId);

/// Whether the piece names a wearer, in the card store or not: a card that has gone keeps its pieces until the
/// server sends them again.
bool QZEquipIsWear(const ProtEquip& record);

/// The card of the card store that wears the piece, or null.
const RoleCard* wearerOf(const ProtEquip& record);

/// Every piece and pet, worn or not.
std::vector<ProtEquip> QZGetEquipDataTable();

/// The unworn pieces.
std::vector<ProtEquip> QZEquipCacheQueryUnWear(bool containPet = false);

/// Whether nothing that may drop equipment should be started.
bool QZEquipCacheBagBeFull();

/// The pieces of an EquipPart that are unworn or worn by that card; with `bDressed`, whoever wears them.
std::vector<ProtEquip> QZEquipCacheQueryByType(int part, bool bDressed, int cardDynamicId = 0);

/// The unworn pieces of an EquipPart for which the card has stars enough.
std::vector<ProtEquip> QZEquipCacheGetUsefulEquips(int part, int cardDynamicId);

/// The first of the pieces with the highest potential.
std::optional<ProtEquip> QZEquipCacheGetMaxPotEquipInList(const std::vector<ProtEquip>& list);

// Each order tells whether `a` goes before `b`. The dynamic id breaks ties, so that pages never overlap.

/// The overview: worn first, then by potential, part and level.
bool QZEquipCacheBagEquipSort(const ProtEquip& a, const ProtEquip& b);

/// One position's candidates: by wearer, the higher id first (so the card's own before the unworn), then by potential
/// and level.
bool QZEquipCacheSelectEquipSort(const ProtEquip& a, const ProtEquip& b);

/// What to strengthen or rank up: worn first, then by quality, potential, level and part.
bool QZEquipRiseSort(const ProtEquip& a, const ProtEquip& b);

/// Whom to equip: team members first, then by star, star limit and level.
bool QZEquipCacheCharSort(const RoleCard& a, const RoleCard& b);

/// Sorts cards by QZEquipCacheCharSort, looking each card's key up once.
void QZEquipCacheSortChars(std::vector<RoleCard>& cards);
