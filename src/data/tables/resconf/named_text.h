#pragma once

#include "data/sheet.h"

// The display table's rows for the fetters, the secret area's buffs and the invasion's texts: names, texts and
// pictures.

/// A fetter of the older page, or a dungeon buff that is no skill.
struct NamedText : SheetRow {
    std::string name, des;
    FIELDS(name, des)
};

namespace meskar_resconf {
extern const Sheet<NamedText>& specialBuff;
extern const Sheet<NamedText>& fetter;
extern const Sheet<NamedText>& dawninvade;
} // namespace meskar_resconf
