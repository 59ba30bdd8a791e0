#pragma once

#include "host/scene/node.h"
#include "host/widgets/scroll_axis.h"

namespace host {

/// A window on content that is larger than it.
class ScrollView : public Node, public Scroller {
public:
    ScrollAxis across;
    ScrollAxis up;
    bool scrollsAcross = false;
    bool scrollsUp = false;
    std::optional<Rect> touchArea;
    NodeId content;
    NodeId block;
    NodeId track;

    /// Gives a new view its size and its clipped content node.
    void build(Size viewSize);
    /// Puts the content and the scroll block where the axes say.
    virtual void place();
    /// Has the axes move on the coming frames.
    void setInMotion();

    bool advance(int64_t now) override;
    bool isMoving() const override { return true; }
    Scroller* scroller() override { return this; }

    bool takesDragAt(Point local) const override { return touchArea.value_or(box()).contains(local); }
    bool followsDrag(Point direction) const override;
    bool hold() override;
    void dragBy(Point offset) override;
    void release(Point velocity) override;
    bool turnWheel(double notches) override;

private:
    int64_t lastTick_ = 0;
};

/// How far one notch of the wheel scrolls.
inline constexpr double wheelStep = 90;

} // namespace host
