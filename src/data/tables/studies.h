#pragma once

#include "data/sheet.h"

inline constexpr int firstTutor = 1;
/// The books that can wait to be collected.
inline constexpr size_t studyShelfSize = 8;

/// Keyed by tutor, 1 to 4.
struct TutorRow : SheetRow {
    int cost = 0;   ///< silver per study
    int probUp = 0; ///< chance in ten thousand of moving on to the next tutor
    int dropID = 0;
    FIELDS(cost, probUp, dropID)
};

/// Keyed by skill level.
struct SkillLevelRow : SheetRow {
    int exp = 0; ///< from this level to the next
    FIELDS(exp)
};

struct StudiesTable {
    Sheet<TutorRow> studies;
    Sheet<SkillLevelRow> skilllv;
    FIELDS(studies, skilllv)
    void check() const;
};

extern const StudiesTable& meskar_studies;
