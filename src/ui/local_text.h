#pragma once

#include <string>
#include <string_view>

#include "core/localisation.h"

/// A row of a feature's table of texts: the text, and the context that tells translators where it shows.
struct LocalText {
    std::string_view text;
    std::string_view context;

    /// The shown form.
    [[nodiscard]] std::string localised() const { return NSLocalizedString(text, context); }
};
