#pragma once

#include <string_view>

#include "ui/labels.h"

struct NamePlateOptions {
    Point at{100, 70};
    Point anchor = Anchor::left;
    int z = 0;
    std::optional<int> tag;
    double width = 160;
    LabelStyle style = 2;
    std::optional<Rgb> colour;
    std::string_view picture = "newRes/np/trans_0.png";
    bool leftAligned = false;
};

struct NamePlate {
    NodeId label;
    NodeId plate;
};

/// The name plate of a list row, 38 high; nothing without a parent.
NamePlate QZDrawScollCellName(NodeId parent, std::string_view name, const NamePlateOptions& options = {});

/// The width of QZCreateBorderName's box.
inline constexpr double borderNameWidth = 160;

/// A name in a dark box whose left middle lies at the point.
NodeId QZCreateBorderName(NodeId parent, std::string_view name, Point at);

enum class TitleKind { Picture, Text };

/// The title frame, with a picture or a text in its middle.
NodeId QZCreateBorderTitle(NodeId parent, std::string_view title, TitleKind kind, const Placement& placement = {});

/// A dark box for a number.
NodeId QZCreateNumBox(NodeId parent, Size size, const Placement& placement = {});

/// The power icon followed by the figure in a box of that width.
NodeId QZCreatePowerBox(NodeId parent, int64_t power, double numberWidth, const Placement& placement = {});

/// A dark strip along the top of the standard box.
NodeId QZCreateHeaderBox(NodeId box, double height);

/// A dark strip along the bottom of a box, 14 narrower than it.
NodeId QZCreateBottomBox(NodeId box, double height);
