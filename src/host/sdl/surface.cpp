/*
 * Works on boxes of whole pixels and finds those a transformed rectangle covers. Start and end
 * edges are rounded alike, so one box ends where its neighbour begins.
 */
#include "host/sdl/surface.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

int firstPixelFrom(double edge) {
    constexpr double farthest = 1e6;
    // Two boxes that share an edge reach it with different rounding errors, yet must agree on the pixel there.
    constexpr double tieBreak = 1e-4;
    // Pixel 2 has its centre at 2.5: edges 2.5 and 2.50005 both give 2, but 2.6 gives 3. The clamp
    // keeps the cast within int.
    return std::isnan(edge) ? 0 : static_cast<int>(std::ceil(std::clamp(edge, -farthest, farthest) - 0.5 - tieBreak));
}

} // namespace

// Boxes that do not overlap give one that `empty` reports.
PixelBox PixelBox::cutTo(PixelBox other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

PixelBox PixelBox::joinedWith(PixelBox other) const {
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

PixelBox coveredPixels(Rect area, const Affine& toPixels) {
    // All four corners are needed, as a rotation can make any of them outermost.
    const Point a = toPixels.apply({area.x, area.y});
    const Point b = toPixels.apply({area.x + area.width, area.y});
    const Point c = toPixels.apply({area.x, area.y + area.height});
    const Point d = toPixels.apply({area.x + area.width, area.y + area.height});
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [top, bottom] = std::minmax({a.y, b.y, c.y, d.y});
    return {firstPixelFrom(left), firstPixelFrom(top), firstPixelFrom(right), firstPixelFrom(bottom)};
}

} // namespace host
