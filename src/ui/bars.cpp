/*
 * Builds three-part progress bars, either bare or inside a small border with a background. Both
 * kinds get their fill from `QZShowProgressBarWith3Part`, so `QZResetProgressBarWith3Part` updates
 * either one.
 */
#include "ui/bars.h"

#include <string>

#include "host/bridge/labels.h"
#include "ui/pictures.h"

namespace {

constexpr double borderHeight = 17;
constexpr double borderInset = 3;
constexpr double fillCap = 5;
constexpr double fillMiddle = 7;

} // namespace

NodeId QZShowProgressBarWith3Part(NodeId parent, std::string_view picture, BarWidths widths, double percent,
                                  const Placement& placement) {
    const NodeId bar =
        CQZCreateProgressBar(std::string(picture), widths.total, widths.left, widths.middle, widths.right);
    CQZProgressBarSetPercent(bar, percent);
    return _uiPlace(parent, bar, placement);
}

void QZResetProgressBarWith3Part(NodeId bar, double percent) {
    CQZProgressBarSetPercent(bar, percent);
}

ProgressBar QZCreateProgress(NodeId parent, double percent, const ProgressOptions& options) {
    const NodeId border = _uiCreateScale9SpriteP(parent, "newRes/np/progress_border.png", {options.width, borderHeight},
                                                 placementOf(options));
    // The default width of 150 leaves 147 by 14 inside; centred, that shows 1.5 of the border on
    // each side.
    const Size inside{options.width - borderInset, borderHeight - borderInset};
    const Placement middle{.at = centreOf(border)};
    _uiCreateScale9SpriteP(border, "newRes/np/progress_bg.png", inside, middle);
    // The fill is a child of the border: pass `fill` to change the progress, and use `border` to
    // move or hide the whole bar.
    return {border, QZShowProgressBarWith3Part(border, "newRes/np/progress_fg.png",
                                               {inside.width, fillCap, fillMiddle, fillCap}, percent, middle)};
}
