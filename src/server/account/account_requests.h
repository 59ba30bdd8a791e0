#pragma once

#include <optional>
#include <string>

#include "server/stand_in.h"

namespace server {

class World;

/// The account server's reply text; nothing for a kind that it does not know.
std::optional<std::string> answerAccountRequest(World& world, const AccountRequest& request, int gamePort);

} // namespace server
