#pragma once

#include "model/menu/menu_state.h"

#include "host/bridge/types.h"

// The main menu's box of further feature buttons, which folds out from under the team bar.

/// Binds the callback that ends the box's move.
void initFoldOutBox();

/// Builds the box, closed, with its top edge at `top`. Until activateFoldOutBox() only a picture of its arrow shows.
void createFoldOutBox(NodeId parent, double top, int z);

/// Puts the working arrow in place of its picture, once the menu has slid in.
void activateFoldOutBox();

/// Opens or closes the box.
void Touch_menu_bottom_open_button();

/// Marks the box closed.
void QZSetMenuSceneBoxState();

/// Lets the tutorial point at the arrow.
void bindBoxArrowTarget();

/// Takes the arrow away from the tutorial.
void unbindBoxArrowTarget();
