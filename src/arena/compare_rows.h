#pragma once

#include <string>

#include "host/bridge/types.h"

// One card row of a team comparison, and the lookups that fill it.

/// A card as a comparison row shows it.
struct CardLine {
    int id = 0;
    std::string name;
    int star = 0;
    int64_t hp = 0;
    int64_t power = 0;
};

namespace arena_func {
/// A template's line at a level, from its base figures.
CardLine get_card_info(int templateId, int level);
/// An owned card's line, with the figures that the server last sent for it.
CardLine get_my_card_info(int dynamicId, int templateId, int level);
/// Draws a row whose head's top left lies at (left + 10, top).
void create_compare_team_player(NodeId parent, double left, double top, const CardLine& card);
} // namespace arena_func
