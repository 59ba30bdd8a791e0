#pragma once

#include <optional>
#include <vector>

#include "data/tables/functionopen.h"

// What the main menu shows, as the server has switched it: the hub draws it, and the badges place themselves by it.

/// The buttons of a place that the server has not switched off, in order. The bottom bar ignores the switches.
std::vector<const MenuButtonRow*> shownMenuButtons(MenuButtonPlace place);

/// Takes one of the server's switches: any state but 1 hides the button.
void setMenuSwitch(int openId, int state);

enum class SideColumn { right = 0, left = 1 };

/// The column of a feature's side button; nothing when it has none, or that is switched off.
std::optional<SideColumn> QZIsMenuMiddleButton(int openId);

/// Whether the menu's fold-out box is open.
bool QZGetMenuOpenBoxState();
void setMenuOpenBoxState(bool open);
