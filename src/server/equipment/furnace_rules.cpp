#include "protocol/messages/stove.h"
#include "server/features.h"

namespace server {
namespace {

MysteryFreeRefreshReply tellFreeRefreshes(Context& context, const MysteryFreeRefreshRequest&) {
    return {.freereFreshCount = 0, .freereFreshTime = context.startOfDay(context.today + 1)};
}

} // namespace

void addFurnaceRules(Rules& rules) {
    rules.on(tellFreeRefreshes);
}

} // namespace server
