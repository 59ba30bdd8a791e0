/*
 * Works out whether fragments, topped up by a capped number of universal ones, suffice for a
 * composition, and finds the composition of a fragment or a target. Both lookups fall back to row
 * 1, so the check demands it.
 */
#include "data/tables/compose.h"

#include "data/loader/define.h"

#include <algorithm>

DEFINE_TABLE(ComposeTable, meskar_compose);

bool ComposeRow::canCompose(int fragments, int universalFragments) const {
    // Added in 64 bits so that two large counts cannot overflow.
    return int64_t{fragments} + allowance(universalFragments) >= number;
}

int ComposeRow::allowance(int universalFragments) const {
    return std::min(anychip, universalFragments);
}

int ComposeRow::universalNeeded(int fragments) const {
    // With `number` 50 and `anychip` 20, holding 35 takes 15, holding 60 takes 0, and holding 10
    // is 40 short but still returns 20.
    return std::min(number - std::clamp(fragments, 0, number), anychip);
}

const ComposeRow& ComposeTable::byFragment(int itemId) const {
    const auto* row = std::ranges::find(compose, itemId, [](const ComposeRow& each) { return each.material.id; });
    return row != compose.end() ? *row : compose.at(1);
}

const ComposeRow& ComposeTable::byTarget(int templateId) const {
    const auto* row = std::ranges::find(compose, templateId, [](const ComposeRow& each) { return each.target.id; });
    return row != compose.end() ? *row : compose.at(1);
}

void ComposeTable::check() const {
    checkHasRow(compose, 1);
    for (const ComposeRow& row : compose) {
        checkGoods(compose, row.id, "target", {row.target});
        checkGoods(compose, row.id, "material", {row.material});
        // The lookup returns the first match, so a row that does not find itself is hidden behind
        // an earlier one.
        if (byFragment(row.material.id).id != row.id)
            compose.reject(row.id, "material", "another row consumes the same fragment");
    }
}
