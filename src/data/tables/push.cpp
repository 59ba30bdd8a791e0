/*
 * Loads the local notification texts and looks them up by type.
 */
#include "data/tables/push.h"

#include "data/loader/define.h"

DEFINE_TABLE(PushTable, meskar_push);

std::optional<std::string> QZGetUnlinePushString(int type) {
    const PushRow* row = meskar_push.Sheet1.find(type);
    if (!row)
        return "";
    // Without this test the marker itself would be returned as the text.
    if (row->text == "-1")
        return std::nullopt;
    return row->text;
}
