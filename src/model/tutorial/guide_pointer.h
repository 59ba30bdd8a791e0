#pragma once

#include <array>
#include <string_view>

#include "host/bridge/types.h"

/// What the player sees of a tutorial step: the shade with its lit opening, the hand, and the adviser's tip.
/// None of it takes touches.
class GuidePointer {
public:
    /// In the floating-text layer, behind its texts and stories.
    static constexpr int z = -1;

    /// Builds the parts that a type of step has.
    void show(int stepType, std::string_view tip);
    /// Lays them out round a rectangle of the canvas.
    void moveTo(Rect target);
    void remove();
    bool isShown() const;

private:
    void placeShade(Rect opening) const;

    NodeId root_;
    std::array<NodeId, 4> shades_;
    NodeId opening_;
    NodeId glow_;
    NodeId hand_;
    NodeId tip_;
    Rect target_;
};
