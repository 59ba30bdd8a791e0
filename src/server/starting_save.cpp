/*
 * Turns a save's exact, lower-case name into its enum value; any other text, the empty one
 * included, gives no value.
 */
#include "server/starting_save.h"

namespace server {

std::optional<StartingSave> startingSaveNamed(std::string_view name) {
    if (name == "new")
        return StartingSave::New;
    if (name == "rookie")
        return StartingSave::Rookie;
    if (name == "veteran")
        return StartingSave::Veteran;
    if (name == "hoarder")
        return StartingSave::Hoarder;
    return {};
}

} // namespace server
