/*
 * Finds the skill books a player can feed to a card, adds up their experience and fills free slots
 * automatically. A choice is a flat list with one id per copy, so counting and summing simply walk
 * it.
 */
#include "growth/skill_books.h"

#include <algorithm>

#include "data/card_formulas.h"
#include "growth/level_up_materials.h"
#include "model/cards/card_lookups.h"

namespace {

/// The books that auto-select may take, lower stars first: every book held, whatever it gives.
std::vector<ItemStack> QZSelectJugeSwallowRoll() {
    std::vector<ItemStack> stacks = QZGetItemCardDataTable();
    std::erase_if(stacks, [](const ItemStack& stack) { return QZGetItemCardDB(stack.id).type != ItemType::skillBook; });
    // Stable, so books of equal stars keep the order of the item table.
    std::ranges::stable_sort(stacks, {}, [](const ItemStack& stack) { return QZGetCardDataStar(stack.id); });
    return stacks;
}

/// How many copies of a book the choice holds.
int64_t QZGetRollCount(const BookList& books, int id) {
    return std::ranges::count(books, id);
}

} // namespace

BookList QZGetCanSkillUp(const std::vector<ItemStack>& stacks) {
    BookList books;
    for (const ItemStack& stack : stacks) {
        const ItemRow& item = QZGetItemCardDB(stack.id);
        // A stack becomes that many entries, held between 0 and mostEntriesOfOneItem.
        if (item.type == ItemType::skillBook && !item.isJunkBook())
            books.insert(books.end(), std::clamp(stack.count, 0, mostEntriesOfOneItem), stack.id);
    }
    return books;
}

BookList QZGetRollInfo() {
    return QZGetCanSkillUp(*data_item_card);
}

int64_t QZGetRollExp(const BookList& books) {
    int64_t exp = 0;
    for (const int id : books)
        exp += QZGetItemCardDataEffect(id);
    return exp;
}

int64_t skillExpLacking(const RoleCard& card, int level) {
    // Experience already held counts: if the levels cost 300 and the card has 120, it lacks 180.
    return int64_t{QZGetCardSkillUpExpSrcLvToDesLv(card.skillLevel, level)} - card.skillExp;
}

void autoSelectBooks(const RoleCard& card, BookList& chosen) {
    const int64_t lacking = skillExpLacking(card, QZGetSkillLimit());
    for (const ItemStack& stack : QZSelectJugeSwallowRoll()) {
        // Copies chosen earlier count against the stack and the need. Lacking 250 with books of
        // 100, it stops after the third, at 300.
        while (chosen.size() < materialSlotCount && QZGetRollExp(chosen) < lacking &&
               QZGetRollCount(chosen, stack.id) < stack.count)
            chosen.push_back(stack.id);
    }
}
