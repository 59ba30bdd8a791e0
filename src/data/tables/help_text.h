#pragma once

#include "data/sheet.h"

/// A tip of the loading screen. The rows are numbered from 1 without gaps.
struct HelpTextRow : SheetRow {
    std::string Help_text;
    FIELDS(Help_text)
};

struct HelpTextTable {
    Sheet<HelpTextRow> Sheet1;
    FIELDS(Sheet1)
    void check() const;
};

extern const HelpTextTable& Help_text;
