#pragma once

#include "base/localise.h"
#include "host/bridge/system.h"

/// The shown form of a game text; the context only tells translators where it is used. It goes through the one
/// lookup that the game installs at start-up, as the tables' texts do. The toolkit's labels and boxes call it
/// themselves, so a screen needs it only for a pattern that it fills in first.
inline std::string NSLocalizedString(std::string_view text, std::string_view context = {}) {
    return lookedUp(text, context);
}
