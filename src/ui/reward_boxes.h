#pragma once

#include <string_view>
#include <vector>

#include "ui/drops.h"

/// Tells the player what they have received, with a sound. `onClosed` runs when they close the box.
void QZCreateGetItemMsgBox(const std::vector<Goods>& goods, Callback onClosed = {});
void QZCreateGetItemMsgBox(const std::vector<int>& dropIds, Callback onClosed = {});
void QZCreateGetItemMsgBox(int dropId, Callback onClosed = {});

/// Shows under a title what the player may win. Returns the node that holds the lines.
NodeId QZCreateLookItemMsgBox(const std::vector<Goods>& goods, std::string_view title, Callback onClosed = {});
NodeId QZCreateLookItemMsgBox(int dropId, std::string_view title, Callback onClosed = {});
