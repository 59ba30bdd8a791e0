/*
 * Builds the flat lists of cards and items that screens page through, and answers two questions
 * about raising a card. Each list is made by an EntryList: its constructor copies the wanted
 * cards, addItem then splits item stacks into entries, and take hands the result over. The entries
 * are copies, so they do not follow later changes in the stores.
 */
#include "model/cards/card_entries.h"

#include <algorithm>

#include "data/card_formulas.h"
#include "model/cards/card_lookups.h"
#include "model/cards/item_store.h"

namespace {

/// Collects the cards of a list, then its items, numbering these as it goes.
class EntryList {
public:
    template <class Condition>
    explicit EntryList(Condition isWanted) {
        entries_.reserve(data_role_card->size());
        for (const auto& [dynamicId, card] : *data_role_card) {
            if (isWanted(card))
                entries_.push_back(cardEntry(card));
        }
    }

    // Splits a stack into entries: 25 units at 10 an entry give 10, 10 and 5. An empty stack gives
    // none, and mostEntriesOfOneItem bounds a huge one. The units per entry must be at least 1, or
    // the rest would not shrink.
    void addItem(const ItemStack& stack, int unitsPerEntry) {
        int left = stack.count;
        for (int made = 0; left > 0 && made < mostEntriesOfOneItem; ++made, left -= unitsPerEntry) {
            CardEntry& entry = entries_.emplace_back();
            entry.id = stack.id;
            // Counts on across the items of the list, so no two item entries share an id, and
            // being negative it stands apart from a card's.
            entry.dID = --lastItemId_;
            entry.count = std::min(left, unitsPerEntry);
        }
    }

    // Moves the entries out, so it is called once, at the end.
    std::vector<CardEntry> take() { return std::move(entries_); }

private:
    std::vector<CardEntry> entries_;
    int lastItemId_ = 0;
};

bool anyCard(const RoleCard&) {
    return true;
}

} // namespace

CardType QZGetCardType(int TMId) {
    if (isRoleCardId(TMId))
        return CardType::role;
    return isItemId(TMId) ? CardType::item : CardType::other;
}

CardEntry cardEntry(const RoleCard& card) {
    return {card, card.dynamicId};
}

std::vector<CardEntry> QZInitCardDataEx() {
    EntryList list(anyCard);
    for (const ItemStack& stack : *data_item_card) {
        if (QZGetItemIsBag(stack.id))
            list.addItem(stack, QZGetItemSuperPosition(stack.id));
    }
    return list.take();
}

std::vector<CardEntry> QZInitCardData() {
    EntryList list(anyCard);
    for (const ItemStack& stack : *data_item_card)
        list.addItem(stack, 1);
    return list.take();
}

std::vector<CardEntry> QZSelectJugeSwallowCard() {
    EntryList list([](const RoleCard& card) { return QZGetCardDataStarLimit(card.id) <= commonCardStarLimit; });
    for (const ItemStack& stack : *data_item_card) {
        if (QZGetItemCardDataEffectType(stack.id) == ItemType::expPill)
            list.addItem(stack, 1);
    }
    return list.take();
}

bool QZIsReachLvLimit(const CardEntry& entry) {
    // Tests for equality, so a level above the cap would not count as reached.
    return QZGetRoleCardLevel(entry.dID) == QZGetCardDataLevelLimit(entry.id);
}

bool QZCardCanUpRen(int dynamicId) {
    const std::vector<GoodsPair> materials = QZGetCardPromoteMaterial(QZGetCardByDynamicId(dynamicId).id);
    if (materials.empty())
        return false;
    const int wanted = materials.front().id;
    // A unit in the item store is enough. Otherwise another owned copy must serve: not the card
    // itself, which is the one to be raised, nor one that stands in a team.
    return QZGetItemCardCount(wanted) > 0 || std::ranges::any_of(*data_role_card, [&](const auto& owned) {
               const RoleCard& card = owned.second;
               return card.id == wanted && card.dynamicId != dynamicId && !card.isTeam;
           });
}
