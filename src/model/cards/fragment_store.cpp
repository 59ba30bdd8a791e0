/*
 * Keeps the player's fragment stacks and the count of universal chips, and answers from the
 * compose table what fragments turn into. A full list and later changes arrive through two message
 * handlers, which update the shared store and sort it again. The lists for display are built as
 * copies, so changing them leaves the store alone. The table getters work from a fragment or, the
 * other way round, from the thing it makes.
 */
#include "model/cards/fragment_store.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"
#include "core/network.h"
#include "core/player.h"
#include "data/card_formulas.h"
#include "data/row_search.h"
#include "data/tables/cardlv.h"
#include "model/cards/card_sort.h"
#include "protocol/messages/chip.h"

GameState<FragmentStore> fragmentStore;

namespace {

/// The stored stack with both ids, or the end.
std::vector<FragmentStack>::iterator findStack(int itemId, int id) {
    // Both ids have to match, so one template can lie in several stacks under different item ids.
    return std::ranges::find_if(fragmentStore->fragment_data,
                                [&](const FragmentStack& each) { return each.itemId == itemId && each.id == id; });
}

FragmentStack newStack(int itemId, int id, int count) {
    // The type is read from the compose table once and then stays with the stack.
    return {.itemId = itemId, .id = id, .count = count, .type = QZGetFragType(id)};
}

CardSortKey sortKey(const FragmentStack& stack) {
    // QZCardSort reads card entries, so a bare one with the stack's template id lends the stack
    // its place in that order.
    CardEntry entry;
    entry.id = stack.id;
    return QZCardSort.keyFor(entry);
}

void sortStore() {
    std::ranges::stable_sort(fragmentStore->fragment_data, {}, sortKey);
}

/// Takes a text "stackId_templateId_count|...", adding each record to its stack.
void QZRecevieFragMsg(const ChipsReply& reply) {
    for (const std::vector<int>& record : splitIntRecords(reply.itemList, 3))
        QZPushFrag(record[0], record[1], record[2]);
    sortStore();
    // Replaced, whereas the stacks above are added to.
    fragmentStore->fragment_anychip_count = reply.anyChips;
}

/// Takes a text "stackId_templateId_change|...". A stack comes with its first fragments, after all the records, and
/// goes with its last.
void QZMsgFragData(const ChipChangePush& push) {
    std::vector<FragmentStack>& stacks = fragmentStore->fragment_data;
    std::vector<FragmentStack> arrived;
    for (const std::vector<int>& record : splitIntRecords(push.ChipList, 3)) {
        const auto stack = findStack(record[0], record[1]);
        if (stack == stacks.end()) {
            // A loss from a stack that is not stored is ignored, as is a change of 0.
            if (record[2] > 0)
                arrived.push_back(newStack(record[0], record[1], record[2]));
            continue;
        }
        // Added in 64 bits, so that the sum cannot overflow before it is clamped. A stack of 3
        // with a change of -3 comes to 0 and is erased below.
        stack->count = clampToInt(int64_t{stack->count} + record[2]);
        if (stack->count <= 0)
            stacks.erase(stack);
    }
    stacks.insert(stacks.end(), arrived.begin(), arrived.end());
    sortStore();
    int& universal = fragmentStore->fragment_anychip_count;
    universal = clampToInt(int64_t{universal} + push.anyChip);
}

bool isListed(const ComposeRow& row, int type) {
    // A row with showlevel 20 is hidden at player level 19 and listed from 20 on.
    return row.type == type && row.showlevel <= QZGetGlobalCharLv();
}

std::vector<FragmentStack> ownedCardFragments() {
    std::vector<FragmentStack> stacks = fragmentStore->fragment_data;
    std::erase_if(stacks, [](const FragmentStack& stack) {
        return !isListed(QZGetComposeDBMeterial(stack.id), ComposeType::card);
    });
    return stacks;
}

// Starts from the table and not from the store, so fragments that the player has none of are
// listed too, in the table's order.
std::vector<FragmentStack> allEquipFragments() {
    std::vector<FragmentStack> entries;
    for (const ComposeRow& row : meskar_compose.compose) {
        if (isListed(row, ComposeType::equip))
            entries.push_back({.id = row.material.id, .type = row.type});
    }
    for (const FragmentStack& stack : fragmentStore->fragment_data) {
        // Stacks of one fragment add up in a single entry: 4 and 6 show as 10, under the item id
        // of the later stack. Stacks without a listed row are left out.
        if (const auto entry = std::ranges::find(entries, stack.id, &FragmentStack::id); entry != entries.end()) {
            entry->itemId = stack.itemId;
            entry->count = clampToInt(int64_t{entry->count} + stack.count);
        }
    }
    return entries;
}

} // namespace

void initFragmentStore() {
    // The list is taken whatever its result says, so it is no refusal for the request contract.
    QZProtRegHandler(QZRecevieFragMsg);
    QZProtRegHandler(QZMsgFragData);
}

// Takes the count as it comes and does not sort; QZRecevieFragMsg sorts once after its last
// record.
void QZPushFrag(int itemId, int id, int count) {
    const auto stack = findStack(itemId, id);
    if (stack == fragmentStore->fragment_data.end())
        fragmentStore->fragment_data.push_back(newStack(itemId, id, count));
    else
        stack->count = clampToInt(int64_t{stack->count} + count);
}

void QZRequestFragInfo() {
    // The reply goes to QZRecevieFragMsg, which adds to the stacks already stored. Call
    // QZClearFragInfo first when asking again, or a stack of 5 would come to 10.
    QZNetSendProt(ChipsRequest{});
}

void QZClearFragInfo() {
    // The count of universal chips stays until the next full list replaces it.
    fragmentStore->fragment_data.clear();
}

std::vector<FragmentStack> QZGetFragInfo(int frag_type) {
    // Every type other than card gives the equipment list.
    return frag_type == ComposeType::card ? ownedCardFragments() : allEquipFragments();
}

const ComposeRow& QZGetComposeDBMeterial(int TMId) {
    return meskar_compose.byFragment(TMId);
}

std::optional<int> QZGetComposeIndexByMaterialId(int TMId) {
    const ComposeRow& row = QZGetComposeDBMeterial(TMId);
    // The lookup can give the row of another fragment, so the id is compared before the row's
    // index is trusted.
    return row.material.id == TMId ? std::optional(row.id) : std::nullopt;
}

const Sheet<ComposeRow>& QZGetComposeDB() {
    return meskar_compose.compose;
}

const ComposeRow& QZGetComposeDBTarget(int TMId) {
    return meskar_compose.byTarget(TMId);
}

int QZGetMaterialNum(int TMId) {
    return QZGetComposeDBMeterial(TMId).number;
}

int QZGetAnychipNum(int TMId) {
    return QZGetComposeDBMeterial(TMId).anychip;
}

int QZGetFragType(int TMId) {
    return QZGetComposeDBMeterial(TMId).type;
}

int QZGetFragShowlevel(int TMId) {
    return QZGetComposeDBMeterial(TMId).showlevel;
}

int QZGetTargetId(int TMId) {
    // From a fragment to what it makes; QZGetMaterialId goes the opposite way.
    return QZGetComposeDBMeterial(TMId).target.id;
}

int QZGetMaterialId(int TMId) {
    return QZGetComposeDBTarget(TMId).material.id;
}

int QZGetSeparateAnychipNum(int TMId) {
    // A star without a row yields 0, and QZSelectSeparate then drops the card.
    return columnOr(meskar_cardlv.cardstar.find(QZGetCardDataStar(TMId)), &CardStarRow::anychip, 0);
}

std::vector<RoleCard> QZSelectSeparate(std::vector<RoleCard> info) {
    std::erase_if(info, [](const RoleCard& card) { return QZGetSeparateAnychipNum(card.id) <= 0; });
    return info;
}

bool QZSeparateSort(const RoleCard& a, const RoleCard& b) {
    // Puts cards in a team last. Two cards with the same mark are equal, so only a stable sort
    // keeps their earlier order.
    return !a.isTeam && b.isTeam;
}
