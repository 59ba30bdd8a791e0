/*
 * Defines the loading screen's tips and checks their numbering.
 */
#include "data/tables/help_text.h"

#include "data/loader/define.h"

DEFINE_TABLE(HelpTextTable, Help_text);

void HelpTextTable::check() const {
    checkHasRow(Sheet1, 1);
    // The last row needs no check.
    for (int id = 2; id < Sheet1.back().id; ++id)
        checkHasRow(Sheet1, id);
}
