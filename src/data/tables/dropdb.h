#pragma once

#include "data/goods.h"
#include "data/shared_list.h"
#include "data/sheet.h"

/// A candidate's share of its group's roll, both ends included. The shares of a group run on from 1.
struct DropWeight {
    int low = 1;
    int high = 10000;
    FIELDS(low, high)
    bool operator==(const DropWeight&) const = default;
};

struct DropCandidate {
    int type = 0;             ///< a rewardsType
    std::optional<int> matID; ///< template id; currencies have none
    int value = 0;            ///< the amount, where there is no `matID`
    int bind = 1;
    int count = 1; ///< how many of `matID`
    DropWeight weight;
    FIELDS(type, matID, value, bind, count, weight)
    bool operator==(const DropCandidate&) const = default;

    /// How much the candidate gives, whether it has a template or not.
    int amount() const { return matID ? count : value; }
};

/// A bundle of goods: each group gives one of its candidates. There is always a first group and a first candidate.
struct DropRow : SheetRow {
    /// With `notNull` 0 a group is rolled out of at least this much, and a roll past its last share gives nothing.
    static constexpr int fullRoll = 10000;

    std::string desc;
    int notNull = 1;
    /// Some 3,900 groups in all, of only some 770 kinds, which recur a few dozen rows apart.
    std::vector<SharedList<DropCandidate, 64>> ids;
    std::vector<int> store;
    int isLimit = 0;
    FIELDS(desc, notNull, ids, store, isLimit)
};

struct DropTable {
    Sheet<DropRow> drop;
    FIELDS(drop)
    void check() const;
};

extern const DropTable& meskar_dropdb;

/// Every drop by its id: `DropDB.find(50001)`.
extern const Sheet<DropRow>& DropDB;
