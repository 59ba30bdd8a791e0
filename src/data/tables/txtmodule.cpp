/*
 * Defines two tables that share one text style layout and one colour check.
 */
#include "data/tables/txtmodule.h"

#include "data/loader/define.h"

DEFINE_TABLE(TextStyleTable, meskar_txtmodule);
DEFINE_TABLE(TextStyleTable, meskar_txtmodule2);

void TextStyleTable::check() const {
    // QZGetColorConfData parses the colour with std::stoul, which throws on text that has no
    // leading hexadecimal number.
    for (const TextStyleRow& row : conf)
        if (row.color.size() != 6 || row.color.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
            conf.reject(row.id, "color", "expected six hexadecimal digits");
}
