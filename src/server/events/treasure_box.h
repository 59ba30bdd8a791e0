#pragma once

namespace server {
class Context;

/// Makes the next opening of the treasure box win the pot, for tests.
void forceJackpot(Context& context);

} // namespace server
