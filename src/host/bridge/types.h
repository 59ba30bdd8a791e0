#pragma once

#include <compare>
#include <cstdint>
#include <functional>

/// The handle of a visual node. Ids are never reused, and every call on a dead or absent node does nothing.
class NodeId {
public:
    constexpr NodeId() = default;
    constexpr explicit NodeId(uint64_t number) : number_(number) {}

    /// Whether this names a node at all; CQZSpriteExists tells whether that node still lives.
    constexpr explicit operator bool() const { return number_ != 0; }
    constexpr uint64_t number() const { return number_; }
    constexpr auto operator<=>(const NodeId&) const = default;

private:
    uint64_t number_ = 0;
};

/// A place or an offset in design points: the canvas is 640 x 960, origin at the bottom left, y upwards.
struct Point {
    double x = 0;
    double y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    constexpr Point centre() const { return {width / 2, height / 2}; }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr bool contains(Point point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

inline constexpr Size designSize{640, 960};

/// The usual anchor points, as fractions of a node's size.
namespace Anchor {
inline constexpr Point bottomLeft{0, 0};
inline constexpr Point bottom{0.5, 0};
inline constexpr Point bottomRight{1, 0};
inline constexpr Point left{0, 0.5};
inline constexpr Point centre{0.5, 0.5};
inline constexpr Point right{1, 0.5};
inline constexpr Point topLeft{0, 1};
inline constexpr Point top{0.5, 1};
inline constexpr Point topRight{1, 1};
} // namespace Anchor

/// A colour as 0xRRGGBB.
using Rgb = uint32_t;

using Callback = std::function<void()>;

/// What a node calls back, with its own id. Takes a callable with or without the id parameter.
class NodeHandler : public std::function<void(NodeId)> {
public:
    using std::function<void(NodeId)>::function;

    template <std::invocable F>
    NodeHandler(F call) : function([call = std::move(call)](NodeId) mutable { call(); }) {}
    NodeHandler(Callback call) {
        if (call)
            function::operator=([call = std::move(call)](NodeId) { call(); });
    }
};
