#pragma once

#include <string>
#include <string_view>

#include "model/cards/card_entries.h"
#include "ui/placement.h"

// What the rows of all card lists have in common.

struct RowHeading {
    std::optional<int> level;    ///< Shown on the head.
    std::optional<Point> headAt; ///< Of the head's left middle, in place of the bag's.
    std::optional<Point> nameAt; ///< Of the name plate's left middle, in place of the bag's.
    double width = 160;          ///< Of the name plate.
    int style = 2;
    std::optional<Rgb> colour;
    std::string name;  ///< In place of the template's.
    std::string strip; ///< On a strip of the head, in place of a level.
    bool onPlate =
        true; ///< False: the name stands in the middle of where the plate would lie, on the row's own ground.
};

/// Where a card row puts its figures: each point with the anchor of what stands there.
struct CardRowLayout {
    Point nameAt;
    Point lifeIconAt;
    Point lifeIconAnchor;
    Point attackIconAt;
    Point attackIconAnchor;
    Point lifeAt;
    Point attackAt;
    Point figureAnchor;
    Point campAt;
    Point campAnchor;
    Point inTeamAt;
    Point inTeamAnchor;
    std::string_view context; ///< Under which an item's count is looked up.
    bool namePlate = true;    ///< False: the name stands on the row's own ground.
};

/// The rows of the bag, the sale and the pickers: icons, figures and pictures by their bottom left corners.
inline constexpr CardRowLayout bagRowLayout{.nameAt = {110, 84},
                                            .lifeIconAt = {110, 15},
                                            .lifeIconAnchor = Anchor::bottomLeft,
                                            .attackIconAt = {295, 15},
                                            .attackIconAnchor = Anchor::bottomLeft,
                                            .lifeAt = {150, 19},
                                            .attackAt = {335, 19},
                                            .figureAnchor = Anchor::bottomLeft,
                                            .campAt = {280, 65},
                                            .campAnchor = Anchor::bottomLeft,
                                            .inTeamAt = {357, 67},
                                            .inTeamAnchor = Anchor::bottom};

/// The same for the sale, whose texts are looked up under its own context.
inline constexpr CardRowLayout saleRowLayout = [] {
    CardRowLayout layout = bagRowLayout;
    layout.context = "卡牌出售";
    return layout;
}();

/// Draws the head and the name of any goods on a row. Returns the head.
NodeId drawRowHeading(NodeId row, int id, NodeHandler onHeadTap, const RowHeading& heading = {});

/// The same with a head that opens the template's details.
void drawRowHeading(NodeId row, int id, const RowHeading& heading = {});

/// Draws an entry's head and name on a row, and below them a card's life and attack or an item's count.
/// Life and attack are shown times `bonus`, rounded down. Returns the head.
NodeId drawCardRow(NodeId row, const CardEntry& entry, NodeHandler onHeadTap, double bonus = 1,
                   const CardRowLayout& layout = bagRowLayout);

/// The same with a head that opens the entry's details.
void drawCardRow(NodeId row, const CardEntry& entry);

/// For a list with a row per unit: a card as above, and an item with its use in place of its count.
void drawUnitRow(NodeId row, const CardEntry& entry);

/// Adds a card's faction to such a row, and a word when it is in a team.
void drawCardRowAllegiance(NodeId row, const CardEntry& entry, const CardRowLayout& layout = bagRowLayout);

/// The same, and the card's stars.
void drawCardRowMarks(NodeId row, const CardEntry& entry);

/// A number without its sign in digit pictures, each named by the prefix, the digit and ".png". Unattached.
NodeId QZCreateNumPic(int number, std::string_view prefix = "newRes/number/startNum_");
