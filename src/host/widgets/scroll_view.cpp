/*
 * Builds a clipped window with a content node inside and scrolls that content along two axes,
 * `across` and `up`. Drags, releases and the wheel change the axes, and place() copies their
 * offsets to the content and the scroll block. Motion over time starts with setInMotion(), after
 * which advance() moves both axes until they rest. build() must come first, as it makes the
 * content that the other methods move.
 */
#include "host/widgets/scroll_view.h"

#include "base/numbers.h"
#include "host/bridge/views.h"
#include "host/scene/stage.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace host {

namespace {

constexpr double blockInset = 4;

} // namespace

void ScrollView::build(Size viewSize) {
    size = viewSize;
    anchor = Anchor::bottomLeft;
    const NodeId window = CQZCreateBossScene(size);
    CQZAddSpriteToSprite(id, window);
    content = CQZSpriteNew();
    CQZSpriteAlignZero(content);
    CQZSpriteSetContentSize(content, size);
    CQZAddSpriteToSprite(window, content);
}

void ScrollView::place() {
    const double room = size.height - CQZSpriteHeight(block) - 2 * blockInset;
    const double done = std::clamp(ratio(up.offset - up.lowest, up.highest - up.lowest), 0.0, 1.0);
    // The block hangs from its top edge and moves down as the offset rises. In a view 200 high, a
    // block of 40 has 200 - 40 - 8 = 152 of room, so half-way it stands at 196 - 76 = 120.
    CQZSetSpritePosition(block, {size.width, std::round(size.height - blockInset - room * done)});
    // With no range to scroll there is nothing to show, so the block is hidden.
    CQZSpriteVisible(block, up.highest > up.lowest);

    CQZSetSpritePosition(content, {std::round(across.offset), std::round(up.offset)});
}

void ScrollView::setInMotion() {
    // Without this, the first step would cover all the time since the view last moved.
    lastTick_ = stage().now();
    stage().wake(*this);
}

bool ScrollView::advance(int64_t now) {
    const double seconds = static_cast<double>(now - std::exchange(lastTick_, now)) / 1000;
    // Both axes are advanced before the results are joined. Calling them inside the || would leave
    // the second one still while the first moves.
    const bool movesAcross = across.advance(seconds);
    const bool movesUp = up.advance(seconds);
    place();
    return movesAcross || movesUp;
}

// The larger part of the drag decides, and a tie counts as vertical.
bool ScrollView::followsDrag(Point direction) const {
    return std::abs(direction.x) > std::abs(direction.y) ? scrollsAcross : scrollsUp;
}

bool ScrollView::hold() {
    // Held first for the same reason: both axes must stop, whatever the other one returns.
    const bool caughtAcross = across.hold();
    return up.hold() || caughtAcross;
}

void ScrollView::dragBy(Point offset) {
    // An axis that is switched off gets 0, so a slanted drag moves only the one that scrolls.
    across.dragBy(scrollsAcross ? offset.x : 0);
    up.dragBy(scrollsUp ? offset.y : 0);
    place();
}

void ScrollView::release(Point velocity) {
    across.release(scrollsAcross ? velocity.x : 0);
    up.release(scrollsUp ? velocity.y : 0);
    setInMotion();
}

bool ScrollView::turnWheel(double notches) {
    // A view that scrolls both ways takes the wheel as vertical.
    if (scrollsUp)
        up.glideBy(-notches * wheelStep);
    else if (scrollsAcross)
        across.glideBy(notches * wheelStep);
    setInMotion();
    return scrollsUp || scrollsAcross;
}

} // namespace host

using namespace host;

NodeId CQZCreateUISlide(Size size, bool scrollX, bool scrollY) {
    auto& view = stage().make<ScrollView>();
    view.build(size);
    CQZUISliderEnableSlide(view.id, scrollX, scrollY);
    return view.id;
}

NodeId CQZUISliderGetSliderSprite(NodeId view) {
    const auto* found = stage().find<ScrollView>(view);
    return found ? found->content : NodeId{};
}

void CQZUISlideAddCell(NodeId view, NodeId cell, int z) {
    CQZAddSpriteToSprite(CQZUISliderGetSliderSprite(view), cell, z);
}

void CQZsetUISlideRect(NodeId view, double left, double right, double top, double bottom) {
    auto* found = stage().find<ScrollView>(view);
    if (!found)
        return;
    // The arguments are how far the content may go past each side, and negative ones count as 0. A
    // top of 300 lets the offset go down to -300.
    found->across.lowest = -std::max(0.0, right);
    found->across.highest = std::max(0.0, left);
    found->up.lowest = -std::max(0.0, top);
    found->up.highest = std::max(0.0, bottom);
    // The offset may now lie outside the new ends; the motion brings it back.
    found->setInMotion();
    found->place();
}

void CQZsetUISlideBlock(NodeId view, NodeId block, NodeId track) {
    auto* found = stage().find<ScrollView>(view);
    if (!found)
        return;
    // The old block and track are deleted here, so the view holds one pair at a time.
    CQZSpriteDelete(std::exchange(found->block, block));
    CQZSpriteDelete(std::exchange(found->track, track));
    for (const NodeId part : {track, block}) {
        CQZSetSpriteAnchorPoint(part, Anchor::topRight);
        CQZSetSpritePosition(part, {found->size.width, found->size.height});
        CQZAddSpriteToSprite(view, part);
    }
    // Moves the block to match the offset. The track stays in the top right corner.
    found->place();
}

void CQZsetUISlideTouchRect(NodeId view, Rect area) {
    if (auto* found = stage().find<ScrollView>(view))
        found->touchArea = area;
}

void CQZUISliderEnableSlide(NodeId view, bool scrollX, bool scrollY) {
    if (auto* found = stage().find<ScrollView>(view)) {
        found->scrollsAcross = scrollX;
        found->scrollsUp = scrollY;
    }
}

void CQZUISliderSetLimitStatus(NodeId view, bool limited) {
    if (auto* found = stage().find<ScrollView>(view)) {
        found->across.limited = limited;
        found->up.limited = limited;
    }
}

// Reads where the content is drawn, which place() rounds to whole units, and not the exact offset
// of the axis.
double CQZgetUISlidePositionY(NodeId view) {
    return CQZGetSpritePosition(CQZUISliderGetSliderSprite(view)).y;
}

void CQZsetUISlidePositionY(NodeId view, double y) {
    if (auto* found = stage().find<ScrollView>(view)) {
        // Held within the ends, so set the scroll range before the position. It also stops any
        // coasting or glide.
        found->up.jumpTo(y);
        found->place();
    }
}
