#pragma once

#include <string>
#include <string_view>

namespace server {

class World;

/// The `result` of a character creation.
enum CreateResult { CreateFailed = -1, NameTaken = -2, NameFiltered = -3, NameNotAllowed = -4 };

/// Refuses a name of the wrong length, with a separator of the packed lists in it, that poses as staff, or is taken.
void checkCharacterName(World& world, int serverNumber, std::string_view name);

/// A name that is free on the server.
std::string suggestName(World& world, int serverNumber);

} // namespace server
