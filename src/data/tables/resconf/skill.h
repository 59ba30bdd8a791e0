#pragma once

#include "data/sheet.h"

// The display table's rows for the skills: names, texts and pictures.
// Picture paths begin with a slash and follow "res", unless a column says otherwise.

struct SkillLook : SheetRow {
    static constexpr int fallbackId = 7001;

    std::string name;
    std::string desc; ///< lines, each with at most one %d for the coefficient in percent
    std::string icon;
    std::optional<int> skillAnim; ///< without one, the caster's card decides
    int hurtNum = 1;              ///< hits shown
    FIELDS(name, desc, icon, skillAnim, hurtNum)
};

namespace meskar_resconf {
extern const Sheet<SkillLook>& skill;
} // namespace meskar_resconf
