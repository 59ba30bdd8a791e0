#pragma once

#include "data/sheet.h"

struct FetterBonus {
    int attribute = 0;
    double fraction = 0; ///< 0.1 is 10 %
    FIELDS(attribute, fraction)
};

/// Cards that strengthen each other when all stand in one team.
struct FetterRow : SheetRow {
    /// The star that every member needs.
    static constexpr int leastStar = 7;

    std::string name;
    std::vector<int> pair; ///< base card indices
    std::vector<FetterBonus> property;
    FIELDS(name, pair, property)
};

struct OldFetterMember {
    int card = 0; ///< base card index
    int quality = 0;
    FIELDS(card, quality)
};

/// A fetter of the older page. Its texts are in meskar_resconf::fetter.
struct OldFetterRow : SheetRow {
    std::vector<OldFetterMember> pair;
    std::vector<int> skill;
    FIELDS(pair, skill)
};

struct FetterTable {
    Sheet<FetterRow> fetterNew;
    Sheet<OldFetterRow> fetter;
    FIELDS(fetterNew, fetter)
    void check() const;
};

extern const FetterTable& meskar_fetter;
