#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/bridge/layers.h"
#include "host/bridge/types.h"

// The team comparison of the arenas and the ladder: three pages that set each of the player's teams beside the
// opponent's team of the same order, card by card.

/// A card as a comparison row shows it.
struct CardLine {
    int id = 0;
    std::string name;
    int star = 0;
    int64_t hp = 0;
    int64_t power = 0;
};

/// Which side a comparison page's header stands for: the player's (left) or the opponent's.
enum class CompareHeadSide { left, right };

namespace arena_func {
/// A template's line at a level, from its base figures.
CardLine get_card_info(int templateId, int level);
/// An owned card's line, with the figures that the server last sent for it.
CardLine get_my_card_info(int dynamicId, int templateId, int level);
/// Draws a row whose head's top left lies at (left + 10, top).
void create_compare_team_player(NodeId parent, double left, double top, const CardLine& card);

/// One side's header: its word, name, level and power, and the divider under them. Returns the height 10 below the
/// divider, where the rows begin.
double create_compare_team_head(NodeId parent, CompareHeadSide side, double left, double top, const std::string& name,
                                int level, int64_t power);
/// Builds page `page` of the open comparison and returns it.
NodeId compare_team(int page);
/// Closes the open comparison; its close continuation runs.
void click_compare_team_close();
/// Where the open comparison came to rest: the page shown, from 1.
int cmp_team_scroll_stop();
} // namespace arena_func

/// The header of one side of a comparison page.
struct CompareSide {
    std::string name;
    int level = 0;
    int64_t power = 0;
};

/// A card of the opponent's; its row is the template's at its level unless the server gave its figures.
struct CompareCard {
    int order = 0;
    int staticId = 0;
    int level = 1;
    std::optional<CardLine> line;
};

struct ComparePages {
    CompareSide own;
    /// None leaves the opponent's header blank.
    std::optional<CompareSide> enemy;
    std::vector<CompareCard> cards;
    /// Runs after the close button has removed the pages.
    Callback onClose;
    /// The pop-up layer covers the menu bars too.
    Layer layer = Layer::UI;
};

/// The three pages over the whole screen. Returns their root.
NodeId drawComparePages(ComparePages pages);

namespace DuelFormationFunc {
/// Where the comparison's pages came to rest: the page shown, from 1. The pages call it each time they stop.
int stopMove();
} // namespace DuelFormationFunc
