#pragma once

#include "server/frame/context.h"

namespace server {

struct FreeRefreshes {
    int count = 0;
    /// The server time at which another is regained; 0 while none is missing.
    int nextAt = 0;
};

/// The free refreshes that the furnace's shop has by now.
FreeRefreshes freeShopRefreshes(Context& context);

} // namespace server
