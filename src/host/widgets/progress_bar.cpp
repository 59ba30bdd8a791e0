/*
 * Draws a bar from one picture cut into a left cap, a middle and a right cap, of which the middle
 * stretches with the fill. CQZProgressBarSetPercent() sets the fill directly.
 * CQZProgressBarFromTo() tweens a value through it, where the fraction is the fill and each whole
 * number passed is a lap.
 */
#include "base/numbers.h"
#include "host/bridge/labels.h"
#include "host/scene/stage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

using namespace host;

namespace {

/// More laps than a run can have in play; it bounds the work that a wild figure causes.
constexpr int mostLapsPerFrame = 1000;

class ProgressBar : public Node {
public:
    std::string path;
    std::array<double, 3> parts{}; ///< the widths of the left cap, the middle and the right cap in the picture
    double fill = 1;

    void draw(const Brush& brush) override {
        const double filled = std::round(size.width * fill);
        // When the filled part is narrower than both caps, they shrink together: caps of 5 and 5
        // with 4 filled are drawn 2 wide each, with no middle. With 100 filled they are 5, 90 and
        // 5.
        const double capShare = std::min(1.0, ratio(filled, parts[0] + parts[2]));
        const std::array widths{parts[0] * capShare, filled - (parts[0] + parts[2]) * capShare, parts[2] * capShare};
        double source = 0;
        double left = 0;
        for (size_t part = 0; part < parts.size(); ++part) {
            if (widths[part] > 0 && parts[part] > 0)
                brush.canvas.drawPicture(path, {source, 0, parts[part], size.height},
                                         {left, 0, widths[part], size.height}, brush.transform, brush.paint);
            // The source moves on even past a part that is not drawn, so the next one is still cut
            // from the right place.
            source += parts[part];
            left += widths[part];
        }
    }
    std::string shownPicture() const override { return path; }
};

} // namespace

NodeId CQZCreateProgressBar(const std::string& path, double width, double leftWidth, double middleWidth,
                            double rightWidth) {
    const Size picture = stage().pictureSize(path);
    auto& bar = stage().make<ProgressBar>();
    bar.path = path;
    // The caps are the picture's two ends even when it is wider than the three parts together.
    bar.parts = {leftWidth, std::max(middleWidth, picture.width - leftWidth - rightWidth), rightWidth};
    bar.size = {width, picture.height};
    return bar.id;
}

void CQZProgressBarSetPercent(NodeId bar, double fraction) {
    // Written so that a fraction that is not a number also ends up as 0.
    const double fill = fraction > 0 ? std::min(fraction, 1.0) : 0;
    // Redraws only when the fill has really changed.
    if (auto* found = stage().find<ProgressBar>(bar); found && std::exchange(found->fill, fill) != fill)
        stage().redraw();
}

void CQZProgressBarFromTo(NodeId bar, double from, double to, double seconds, ProgressHandlers handlers) {
    // Shared, because the count must last from one step of the tween to the next.
    const auto lap = std::make_shared<int>(floorToInt(from));
    CQZSpriteTween(bar, {.duration = seconds}, [=, handlers = std::move(handlers)](double part) {
        const double value = std::lerp(from, to, part);
        // From 0.5 to 2.25 the bar fills up, starts again from empty at 1 and at 2, and stops at a
        // quarter.
        CQZProgressBarSetPercent(bar, value - std::floor(value));
        // One step can pass several laps, and each gets its own call. A handler may delete the
        // bar, so its existence is checked before every call. A falling value makes no laps.
        for (int left = mostLapsPerFrame; left > 0 && *lap < floorToInt(value) && CQZSpriteExists(bar); --left, ++*lap)
            invoke(handlers.onLap, bar);
        if (handlers.onProgress && CQZSpriteExists(bar))
            handlers.onProgress(bar, part);
        if (part >= 1 && CQZSpriteExists(bar))
            invoke(handlers.onEnd, bar);
    });
}
