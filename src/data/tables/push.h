#pragma once

#include "data/sheet.h"

/// A local notification, keyed by its type.
struct PushRow : SheetRow {
    std::string type;
    std::string text; ///< -1 for none
    FIELDS(type, text)
};

struct PushTable {
    Sheet<PushRow> Sheet1;
    FIELDS(Sheet1)
};

extern const PushTable& meskar_push;

/// The text of a notification type: "" for an unknown type, nothing for a type that has no text.
std::optional<std::string> QZGetUnlinePushString(int type);
