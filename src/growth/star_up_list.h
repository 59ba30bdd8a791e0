#pragma once

#include "growth/upgrade_scene.h"

namespace card_up_starFunc {

/// Opens the list of what can gain a star, in place of the upgrade scene, with the tab's present choice ticked.
void enter(StarUpChoice chosen);

} // namespace card_up_starFunc
