/*
 * Declares the row and table types shared by two text style tables, between which
 * QZGetColorConfData chooses by g_isNewUI.
 */
#pragma once

#include "data/sheet.h"

struct TextStyleRow : SheetRow {
    std::string font;
    std::string color; ///< six hexadecimal digits
    int size = 0;
    FIELDS(font, color, size)
};

struct TextStyleTable {
    Sheet<TextStyleRow> conf;
    FIELDS(conf)
    void check() const;
};

extern const TextStyleTable& meskar_txtmodule;
extern const TextStyleTable& meskar_txtmodule2;
