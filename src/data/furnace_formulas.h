#pragma once

#include <cstdint>

// What the furnace pays and what its shop charges. The screens preview with these figures and the server rules with
// them. A missing row gives 0.

/// Drop types that the furnace pays.
namespace FurnaceCoin {
inline constexpr int jade = 13;
inline constexpr int stone = 14;
} // namespace FurnaceCoin

/// How many pieces one refine takes at most.
inline constexpr int furnaceSlots = 6;

/// Whether cards of a template have the kind and the stars to be refined.
bool isRefinableTemplate(int TMId);

/// The jade for a card of that star.
int QZPublicGetFurnaceCardDrop(int star);

/// The stones for a piece: those of its potential, and all that went into its levels.
int refinedEquipStones(int TMId, int lv, int exp);

/// The silver that went into a card's levels: as much as all the experience that it holds.
int levellingSilver(int TMId, int level, int exp);

/// The diamonds of a paid refresh, the most free refreshes that can be held, and the seconds between two.
int QZGetFurnaceShopRefreshPrice();
int QZGetFurnaceShopRefreshTimeLimit();
int64_t QZGetFurnaceShopRefreshTimeSpace();
