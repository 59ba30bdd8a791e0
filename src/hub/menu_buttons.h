#pragma once

#include <optional>
#include <vector>

#include "data/tables/functionopen.h"
#include "host/bridge/types.h"
#include "model/menu/menu_state.h"

// The feature buttons of the bottom bar, the side columns and the fold-out box.

/// A feature's button, with its badge, its glow and its lock. `beforeOpening` runs on each tap.
NodeId createMenuButton(NodeId parent, const MenuButtonRow& row, Point at, Callback beforeOpening = {});

/// A glow of the base animation sheet, centred on a button and raised by `dy`, played `count` times (0 for ever);
/// none without its record.
NodeId QZMenuButtonEffect(NodeId parent, int index, double dy, int count, int order);

/// Greys a button while its feature is locked, and gives it the tip that says when that opens.
void gateButton(NodeId button, int openId);

/// Takes the grey off a feature's button, if that is on screen.
void QZMenuFunctionOpenPush(int openId);

/// Stops a feature's button from saying that it is locked, even while it stays grey.
void dropLockTip(int openId);

/// Lets the tutorial point at the buttons of a place.
void bindMenuTargets(MenuButtonPlace place);

/// Takes the buttons of a place away from the tutorial.
void unbindMenuTargets(MenuButtonPlace place);
