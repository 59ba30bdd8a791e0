#pragma once

#include "host/scene/canvas.h"

namespace host {

inline constexpr Rect wholeCanvas{0, 0, designSize.width, designSize.height};

/// The smallest upright rectangle around a transformed one.
Rect boundsOf(Rect box, const Affine& transform);
Rect intersection(Rect one, Rect other);
/// The point that the transform maps to `point`; nothing when the transform flattens the plane.
std::optional<Point> unapply(const Affine& transform, Point point);
double length(Point offset);

} // namespace host
