#pragma once

#include <optional>

#include "server/frame/session.h"

namespace server {

/// Runs one request and gives what goes back: change pushes, the handler's pushes, then the reply; or a refusal
/// alone. It is never empty, since every request arms the client's reply timer. `forcedRefusal` refuses unasked.
Outbox dispatch(World& world, Session& session, MessageView request, std::optional<int> forcedRefusal = {});

} // namespace server
