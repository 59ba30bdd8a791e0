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

/// Changes the count of a stack, which comes with its first fragment and goes with its last.
void QZPushFrag(int itemId, int id, int change) {
    std::vector<FragmentStack>& stacks = fragmentStore->fragment_data;
    auto stack =
        std::ranges::find_if(stacks, [&](const FragmentStack& each) { return each.itemId == itemId && each.id == id; });
    if (stack == stacks.end())
        stack = stacks.insert(stack, {.itemId = itemId, .id = id, .type = QZGetComposeDBMeterial(id).type});
    stack->count = clampToInt(int64_t{stack->count} + change);
    if (stack->count <= 0)
        stacks.erase(stack);
}

CardSortKey sortKey(const FragmentStack& stack) {
    CardEntry entry;
    entry.id = stack.id;
    return QZCardSort.keyFor(entry);
}

/// Takes a text "stackId_templateId_change|...".
void applyChanges(std::string_view text) {
    for (const std::vector<int>& record : splitIntRecords(text, 3))
        QZPushFrag(record[0], record[1], record[2]);
    std::ranges::stable_sort(fragmentStore->fragment_data, {}, sortKey);
}

void QZRecevieFragMsg(const ChipsReply& reply) {
    applyChanges(reply.itemList);
    fragmentStore->fragment_anychip_count = reply.anyChips;
}

void QZMsgFragData(const ChipChangePush& push) {
    applyChanges(push.ChipList);
    int& universal = fragmentStore->fragment_anychip_count;
    universal = clampToInt(int64_t{universal} + push.anyChip);
}

bool isListed(const ComposeRow& row, int type) {
    return row.type == type && row.showlevel <= QZGetGlobalCharLv();
}

std::vector<FragmentStack> ownedCardFragments() {
    std::vector<FragmentStack> stacks = fragmentStore->fragment_data;
    std::erase_if(stacks, [](const FragmentStack& stack) {
        return !isListed(QZGetComposeDBMeterial(stack.id), ComposeType::card);
    });
    return stacks;
}

std::vector<FragmentStack> allEquipFragments() {
    std::vector<FragmentStack> entries;
    for (const ComposeRow& row : meskar_compose.compose) {
        if (isListed(row, ComposeType::equip))
            entries.push_back({.id = row.material.id, .type = row.type});
    }
    for (const FragmentStack& stack : fragmentStore->fragment_data) {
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

void QZRequestFragInfo() {
    // raw send: a first query of the game start, which leaves touch free
    QZNetSendProt(ChipsRequest{});
}

void QZClearFragInfo() {
    fragmentStore->fragment_data.clear();
}

std::vector<FragmentStack> QZGetFragInfo(int frag_type) {
    return frag_type == ComposeType::card ? ownedCardFragments() : allEquipFragments();
}

const ComposeRow& QZGetComposeDBMeterial(int TMId) {
    return meskar_compose.byFragment(TMId);
}

std::optional<int> QZGetComposeIndexByMaterialId(int TMId) {
    const ComposeRow& row = QZGetComposeDBMeterial(TMId);
    return row.material.id == TMId ? std::optional(row.id) : std::nullopt;
}

int QZGetTargetId(int TMId) {
    return QZGetComposeDBMeterial(TMId).target.id;
}

int QZGetMaterialId(int TMId) {
    return meskar_compose.byTarget(TMId).material.id;
}

int QZGetSeparateAnychipNum(int TMId) {
    return columnOr(meskar_cardlv.cardstar.find(QZGetCardDataStar(TMId)), &CardStarRow::anychip, 0);
}

std::vector<RoleCard> QZSelectSeparate(std::vector<RoleCard> info) {
    std::erase_if(info, [](const RoleCard& card) { return QZGetSeparateAnychipNum(card.id) <= 0; });
    return info;
}

bool QZSeparateSort(const RoleCard& a, const RoleCard& b) {
    return !a.isTeam && b.isTeam;
}
