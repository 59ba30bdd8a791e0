#pragma once

#include <cstdint>

#include <string_view>

#include "host/bridge/types.h"
#include "ui/labels.h"

/// Registers the handler of the server's stamina clock.
void initTopBar();

/// Builds the bar of the player's figures on `parent`, or without one on the menu layer, in place of an earlier one.
NodeId QZCreateMenuTopBar(NodeId parent = {});

/// Shows or hides the top bar, when it exists.
void setMenuTopBarVisAble(bool able);

/// Redraws the top bar, and the main menu's team figures, from the player record.
void QZResetShowCharInfo();

/// The server time from which stamina recovers, as its last stamina clock said; 0 before the first.
int64_t QZGetCharCalibrationRecoverTime();

/// The player's figures that the hub's two bars write.
enum class MenuLabel { name, level, experience, leadership, power, diamonds, money, stamina };

/// Where a figure stands on its bar and how it is set.
struct MenuLabelLayout {
    int style;
    LabelOptions options;
};

/// The layout of a figure: the top bar's on the top bar, leadership and power on the team bar.
const MenuLabelLayout& menuLabelConf(MenuLabel label);

/// Writes a figure on its bar at its layout.
NodeId menuElementLabel(NodeId bar, MenuLabel label, std::string_view text);
