#pragma once

// All that a screen draws with, for the game's start. A screen includes only the pieces that it uses, so that a change
// to one rebuilds only the screens that use it; docs/screens.md shows how they go together.

#include "core/localisation.h"
#include "data/conf_getters.h"
#include "host/bridge/scene.h"
#include "ui/animation.h"
#include "ui/badges.h"
#include "ui/bars.h"
#include "ui/buttons.h"
#include "ui/card_pictures.h"
#include "ui/common_popups.h"
#include "ui/drops.h"
#include "ui/errors.h"
#include "ui/frame.h"
#include "ui/goods_icons.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/lists.h"
#include "ui/message_boxes.h"
#include "ui/movie.h"
#include "ui/no_item_head.h"
#include "ui/pictures.h"
#include "ui/plates.h"
#include "ui/popups.h"
#include "ui/reward_boxes.h"
#include "ui/scroll_views.h"
#include "ui/shared_pictures.h"

/// Registers the toolkit's message handler and binds its animation callbacks.
void initToolkit();
