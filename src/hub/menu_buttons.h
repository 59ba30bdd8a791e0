#pragma once

#include <optional>
#include <vector>

#include "data/tables/functionopen.h"
#include "host/bridge/types.h"

// The feature buttons of the bottom bar, the side columns and the fold-out box.

/// The buttons of a place that the server has not switched off, in order. The bottom bar ignores the switches.
std::vector<const MenuButtonRow*> shownMenuButtons(MenuButtonPlace place);

/// Takes one of the server's switches: any state but 1 hides the button.
void setMenuSwitch(int openId, int state);

enum class SideColumn { right = 0, left = 1 };

/// The column of a feature's side button; nothing when it has none, or that is switched off.
std::optional<SideColumn> QZIsMenuMiddleButton(int openId);

/// A feature's button, with its badge, its glow and its lock. `beforeOpening` runs on each tap.
NodeId createMenuButton(NodeId parent, const MenuButtonRow& row, Point at, Callback beforeOpening = {});

/// Greys a button while its feature is locked, and gives it the tip that says when that opens.
void gateButton(NodeId button, int openId);

/// Takes the grey off a feature's button, if that is on screen.
void ungreyMenuButton(int openId);

/// Stops a feature's button from saying that it is locked, even while it stays grey.
void dropLockTip(int openId);

/// Lets the tutorial point at the buttons of a place.
void bindMenuTargets(MenuButtonPlace place);

/// Takes the buttons of a place away from the tutorial.
void unbindMenuTargets(MenuButtonPlace place);
