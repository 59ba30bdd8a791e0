/*
 * Keeps one process-wide lookup hook and sends each text through it once one is set.
 */
#include "base/localise.h"

namespace {

TextLookup installed = nullptr;

} // namespace

void setTextLookup(TextLookup lookup) {
    installed = lookup;
}

std::string lookedUp(std::string_view text, std::string_view context) {
    return installed ? installed(text, context) : std::string(text);
}
