/*
 * Keeps the owned items as one flat list of ids and counts: texts of records append to it or
 * change it by signed amounts. Lookups search it from the front and stop at the first stack of an
 * id, so they would overlook a second stack with the same id. The bag count adds the places of
 * these stacks to the number of cards.
 */
#include "model/cards/item_store.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"
#include "model/cards/card_lookups.h"
#include "model/cards/card_store.h"

GameState<std::vector<ItemStack>> data_item_card;

namespace {

constexpr size_t itemTextFields = 2;

auto findStack(int id) {
    return std::ranges::find(*data_item_card, id, &ItemStack::id);
}

} // namespace

void clearItemCardData() {
    data_item_card.clear();
}

// Appends without merging, so reading a full list again needs clearItemCardData() first.
void getItemCard(std::string_view text) {
    for (const std::vector<int>& fields : splitIntRecords(text, itemTextFields))
        data_item_card->push_back({.id = fields[0], .count = fields[1]});
}

void modifyItemCard(std::string_view text) {
    for (const std::vector<int>& fields : splitIntRecords(text, itemTextFields))
        modifyItemCardData(fields[0], fields[1]);
}

void modifyItemCardData(int id, int delta) {
    const auto stack = findStack(id);
    if (stack == data_item_card->end()) {
        // A loss or a zero change for an unknown item leaves no stack behind.
        if (delta > 0)
            data_item_card->push_back({.id = id, .count = delta});
        return;
    }
    // Summed in 64 bits, so a large change cannot overflow before the clamp.
    stack->count = clampToInt(int64_t{stack->count} + delta);
    if (stack->count <= 0)
        data_item_card->erase(stack);
}

std::vector<ItemStack> QZGetItemCardDataTable() {
    return *data_item_card;
}

int QZGetItemCardCount(int id) {
    return QZGetItemCardInfo(id).value_or(ItemStack{}).count;
}

std::optional<ItemStack> QZGetItemCardInfo(int id) {
    const auto stack = findStack(id);
    return stack == data_item_card->end() ? std::nullopt : std::optional(*stack);
}

int QZGetCardBagCardsCount() {
    int64_t places = std::ssize(*data_role_card);
    // For example, 25 pieces at 10 to a place take ceil(2.5) = 3 places.
    for (const ItemStack& stack : *data_item_card) {
        if (QZGetItemIsBag(stack.id) && stack.count > 0) // an empty stack, as a full list may carry, takes no room
            places += ceilToInt(ratio(stack.count, QZGetItemSuperPosition(stack.id)));
    }
    return clampToInt(places);
}
