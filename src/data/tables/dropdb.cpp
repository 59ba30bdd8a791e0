/*
 * Binds the drop sheet, publishes it as `DropDB` for other tables to check against, and verifies
 * that each drop has groups whose shares run on without gaps or overlaps.
 */
#include "data/tables/dropdb.h"

#include "data/loader/define.h"

DEFINE_TABLE(DropTable, meskar_dropdb);

const Sheet<DropRow>& DropDB = meskar_dropdb_storage.drop;

namespace {

void checkGroup(int dropId, const std::vector<DropCandidate>& group) {
    if (group.empty())
        DropDB.reject(dropId, "ids", "a group has no candidate");
    // Shares 1 to 3000 and 3001 to 10000 pass, since the first moves `nextLow` to 3001; a second
    // share from 3000 or 3002 is rejected.
    int64_t nextLow = 1;
    for (const DropCandidate& candidate : group) {
        if (candidate.weight.low != nextLow || candidate.weight.high < candidate.weight.low)
            DropDB.reject(dropId, "ids", "the weights of a group must run on from 1");
        // Widened before adding 1, so the largest int does not overflow.
        nextLow = int64_t{candidate.weight.high} + 1;
        if (candidate.matID)
            checkTemplateId(DropDB, dropId, "ids", *candidate.matID);
    }
}

} // namespace

void DropTable::check() const {
    for (const DropRow& row : drop) {
        if (row.ids.empty())
            drop.reject(row.id, "ids", "a drop needs a group");
        for (const auto& group : row.ids)
            checkGroup(row.id, group);
    }
}
