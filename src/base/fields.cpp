/*
 * Cuts the next name off a field list in place: "id, class_" yields "id", then "class".
 */
#include "base/fields.h"

#include "base/text.h"

std::string_view takeFieldName(std::string_view& list) {
    const size_t comma = list.find(',');
    std::string_view name = trimmed(list.substr(0, comma));
    list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
    if (name.ends_with('_'))
        name.remove_suffix(1);
    return name;
}
