#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "host/bridge/types.h"

// The older fetters, which go by quality in place of stars. No screen offers their page.

/// The rows of the older sheet that name a template's base card at its quality.
std::vector<int> QZGetFetterList(int cardId);
bool QZIsHaveFetter(int cardId);

struct FetterPage {
    NodeId node; ///< The size of the screen, and unattached. A long list reaches below it.
    bool hasFetter = false;
};

/// A card's fetters with their members' heads; with a dynamic id, those missing from its team are grey.
/// `slider` is a scroll view that is to reach the last of them.
FetterPage QZCreateFetterUI(std::string_view cardName, int cardId, std::optional<int> dID = {}, NodeId slider = {});
