/*
 * Plain arithmetic on rectangles and affine transforms, without state, which the scene uses for
 * bounds, clipping and mapping canvas points back into a node.
 */
#include "host/scene/geometry.h"

#include <algorithm>
#include <cmath>

namespace host {

Rect boundsOf(Rect box, const Affine& transform) {
    const Point centre = transform.apply(box.centre());
    // The absolute values keep a mirroring or turning transform from giving negative extents. A 4
    // by 2 box under a quarter turn (a = 0, b = 1, c = -1, d = 0) becomes 2 wide and 4 high.
    const double width = std::abs(transform.a * box.width) + std::abs(transform.c * box.height);
    const double height = std::abs(transform.b * box.width) + std::abs(transform.d * box.height);
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

Rect intersection(Rect one, Rect other) {
    const double left = std::max(one.x, other.x);
    const double bottom = std::max(one.y, other.y);
    const double right = std::min(one.x + one.width, other.x + other.width);
    const double top = std::min(one.y + one.height, other.y + other.height);
    // Rectangles that do not meet give size 0, not a negative one: spans 0..10 and 20..30 have
    // left 20 and right 10, so the width is 0.
    return {left, bottom, std::max(0.0, right - left), std::max(0.0, top - bottom)};
}

std::optional<Point> unapply(const Affine& transform, Point point) {
    const double determinant = transform.a * transform.d - transform.b * transform.c;
    if (determinant == 0)
        return std::nullopt;
    const Point offset{point.x - transform.tx, point.y - transform.ty};
    return Point{(transform.d * offset.x - transform.c * offset.y) / determinant,
                 (transform.a * offset.y - transform.b * offset.x) / determinant};
}

double length(Point offset) {
    return std::hypot(offset.x, offset.y);
}

} // namespace host
