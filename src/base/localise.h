#pragma once

#include <string>
#include <string_view>

// The layers below the host (the tables, the error texts) look their shown texts up through this one hook, which the
// game points at the host's lookup when it starts. Until then, and in the stand-in, a text is shown as it stands.

using TextLookup = std::string (*)(std::string_view text, std::string_view context);

/// Installs the lookup that `lookedUp` goes through; null puts back the text as it stands.
void setTextLookup(TextLookup lookup);

/// A game text as it is shown, looked up under its context.
std::string lookedUp(std::string_view text, std::string_view context);
