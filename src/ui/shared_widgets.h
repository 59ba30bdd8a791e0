#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ui/goods_icons.h"

// Pieces of the main menu that many other screens use too.

/// A card's head as QZCreateCardHead makes it, with the leader's flag when `isHeader`. Nothing without a parent.
NodeId QZDrawCardHead(NodeId parent, std::optional<int> cardId, bool isHeader, const HeadOptions& options = {});

/// The endless glow of an empty team slot.
NodeId QZTeamButtonEffect(NodeId parent, int order = 0);

/// A number above 10000 in whole ten-thousands ("12万"), any other as it is.
std::string NumToString(int64_t value);

/// The local date of a server time, as "2026年04月01日".
std::string longDateText(int64_t time);
