#pragma once

namespace server {
class Context;

/// Gives the character so many tries at today's mid-autumn boss, for tests.
void setFestivalTries(Context& context, int tries);

} // namespace server
