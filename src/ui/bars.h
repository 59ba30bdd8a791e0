#pragma once

#include <string_view>

#include "ui/placement.h"

/// A bar's total width, and how its picture is cut into a left cap, a stretched middle and a right cap.
struct BarWidths {
    double total = 0;
    double left = 0;
    double middle = 0;
    double right = 0;
};

/// A three-part bar, filled to a fraction from 0 to 1.
NodeId QZShowProgressBarWith3Part(NodeId parent, std::string_view picture, BarWidths widths, double percent,
                                  const Placement& placement = {});

/// Sets a bar's fill.
void QZResetProgressBarWith3Part(NodeId bar, double percent);

struct ProgressOptions {
    Point at;
    Point anchor = Anchor::centre;
    int z = 0;
    std::optional<int> tag;
    double width = 150;
};

struct ProgressBar {
    NodeId border;
    NodeId fill;
};

/// The small bordered bar, 17 high.
ProgressBar QZCreateProgress(NodeId parent, double percent, const ProgressOptions& options = {});
