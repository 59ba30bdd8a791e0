#pragma once

#include "server/frame/context.h"
#include "server/starting_save.h"

namespace server {

/// Gives a character that is being made its level, currencies, cards, teams and goods; features add theirs through
/// Rules::onStartingSave. `leader` is the creation screen's choice, 1 or 2.
void fillStartingSave(Context& context, StartingSave save, int leader);

} // namespace server
