#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/game_state.h"

struct ItemStack {
    int id = 0; ///< item template id
    int count = 0;

    bool operator==(const ItemStack&) const = default;
};

/// Keeps a wild count from the server from exhausting memory; no honest bag comes near it.
inline constexpr int mostEntriesOfOneItem = 100'000;

/// The owned items, in the order in which they arrived.
extern GameState<std::vector<ItemStack>> data_item_card;

/// Forgets all items.
void clearItemCardData();
/// Appends the stacks of a text "id_count|...".
void getItemCard(std::string_view text);
/// Applies the changes of a text "id_change|...".
void modifyItemCard(std::string_view text);
/// Changes the count of an item; a stack that runs out goes.
void modifyItemCardData(int id, int delta);

/// A copy of all stacks.
std::vector<ItemStack> QZGetItemCardDataTable();
/// How many of an item the player has.
int QZGetItemCardCount(int id);
/// The stack of an item, if the player has any.
std::optional<ItemStack> QZGetItemCardInfo(int id);

/// The places taken in the card bag: one per card, and one per started stack of the items that are kept there.
int QZGetCardBagCardsCount();
