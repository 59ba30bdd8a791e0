#pragma once

#include "host/bridge/system.h"

/// The shown form of a game text; the context only tells translators where it is used. The toolkit's labels and
/// boxes call it themselves, so a screen needs it only for a pattern that it fills in first.
inline std::string NSLocalizedString(std::string_view text, std::string_view context = {}) {
    return CQZNSLocalizedString(text, context);
}
