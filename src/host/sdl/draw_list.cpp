#include "host/sdl/draw_list.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace host {

namespace {

/// Beyond this many separate changes, one box round them all is quicker to paint.
constexpr size_t mostBoxes = 24;
/// Two overlapping changes are painted as one box round both when that box holds no more than this many pixels
/// beyond them: fewer than it costs to set up the drawing of a box of its own.
constexpr long mostPixelsWasted = 1024;

long areaOf(PixelBox box) {
    return box.empty() ? 0 : static_cast<long>(box.right - box.left) * (box.bottom - box.top);
}

/// How many pixels the box round two boxes holds beyond them.
long wastedJoining(PixelBox box, PixelBox other) {
    return areaOf(box.joinedWith(other)) - areaOf(box) - areaOf(other) + areaOf(box.cutTo(other));
}

/// Adds a box, joined with every one that it overlaps where the box round both holds few pixels more than the two.
void addBox(std::vector<PixelBox>& boxes, PixelBox box) {
    const auto mustJoin = [&, crowded = boxes.size() >= mostBoxes](PixelBox other) {
        return crowded || (!other.cutTo(box).empty() && wastedJoining(box, other) <= mostPixelsWasted);
    };
    for (auto other = boxes.begin(); (other = std::ranges::find_if(boxes, mustJoin)) != boxes.end();) {
        box = box.joinedWith(*other);
        boxes.erase(other);
    }
    boxes.push_back(box);
}

/// The parts of `box` outside `other`: the bands above and below it, and beside it between them.
void addPartsOutside(PixelBox box, PixelBox other, std::vector<PixelBox>& parts) {
    if (box.cutTo(other).empty()) {
        parts.push_back(box);
        return;
    }
    const int top = std::max(box.top, other.top);
    const int bottom = std::min(box.bottom, other.bottom);
    for (const PixelBox part :
         {PixelBox{box.left, box.top, box.right, top}, PixelBox{box.left, bottom, box.right, box.bottom},
          PixelBox{box.left, top, other.left, bottom}, PixelBox{other.right, top, box.right, bottom}})
        if (!part.empty())
            parts.push_back(part);
}

/// The same pixels in boxes that do not overlap: each box keeps its parts outside those before it. So a long strip
/// that passes a small picture, or two pictures that overlap at a corner, repaint none of the room round them.
std::vector<PixelBox> keptApart(const std::vector<PixelBox>& boxes) {
    std::vector<PixelBox> apart;
    std::vector<PixelBox> parts;
    std::vector<PixelBox> outside;
    for (const PixelBox box : boxes) {
        parts.assign(1, box);
        for (size_t earlier = 0, count = apart.size(); earlier < count && !parts.empty(); ++earlier) {
            outside.clear();
            for (const PixelBox part : parts)
                addPartsOutside(part, apart[earlier], outside);
            std::swap(parts, outside);
        }
        apart.insert(apart.end(), parts.begin(), parts.end());
    }
    return apart;
}

/// The pixels of `box` that an image paints over with an opaque colour: the whole box for an opaque one that is not
/// turned, and its opaque core for another laid on whole pixels at its natural size.
PixelBox hiddenBy(const Image& image, const Affine& toSurface, Paint paint, PixelBox box) {
    if (paint.opacity != Paint{}.opacity || paint.blend != Blend::Normal || toSurface.b != 0 || toSurface.c != 0)
        return {};
    if (image.opaque)
        return box;
    if (toSurface != Affine{.tx = std::floor(toSurface.tx), .ty = std::floor(toSurface.ty)})
        return {};
    const HeldBox core = image.opaqueCore;
    const int dx = static_cast<int>(toSurface.tx) + image.left();
    const int dy = static_cast<int>(toSurface.ty) + image.top();
    const PixelBox hidden = PixelBox{core.left + dx, core.top + dy, core.right + dx, core.bottom + dy}.cutTo(box);
    return hidden.empty() ? PixelBox{} : hidden;
}

/// What of a changed item's box can show: less the bands across it that items above it hide.
PixelBox showingPart(PixelBox box, std::span<const PixelBox> hiddenAbove) {
    for (const PixelBox hidden : hiddenAbove) {
        if (hidden.left <= box.left && hidden.right >= box.right) {
            if (hidden.top <= box.top && hidden.bottom > box.top)
                box.top = std::min(hidden.bottom, box.bottom);
            else if (hidden.bottom >= box.bottom && hidden.top < box.bottom)
                box.bottom = std::max(hidden.top, box.top);
        }
        if (hidden.top <= box.top && hidden.bottom >= box.bottom) {
            if (hidden.left <= box.left && hidden.right > box.left)
                box.left = std::min(hidden.right, box.right);
            else if (hidden.right >= box.right && hidden.left < box.right)
                box.right = std::max(hidden.left, box.left);
        }
        if (box.empty())
            return {};
    }
    return box;
}

/// The part of `source` in which a picture held without its clear margins has pixels: only there can it change any.
Rect heldPart(Rect source, const Image& image) {
    if (!image.isCut())
        return source;
    const double left = std::max<double>(source.x, image.left());
    const double top = std::max<double>(source.y, image.top());
    const double right = std::min<double>(source.x + source.width, image.left() + image.width());
    const double bottom = std::min<double>(source.y + source.height, image.top() + image.height());
    return {left, top, right - left, bottom - top};
}

/// The boxes that the items of a frame hide, each with its item's place in the frame.
struct Hiding {
    std::vector<size_t> places;
    std::vector<PixelBox> boxes;

    template <class Items>
    explicit Hiding(const Items& items) {
        for (size_t place = 0; place < items.size(); ++place) {
            if (!items[place].hidden.empty()) {
                places.push_back(place);
                boxes.push_back(items[place].hidden);
            }
        }
    }

    /// Those of the items above the one at `place`.
    std::span<const PixelBox> above(size_t place) const {
        return std::span(boxes).subspan(std::ranges::upper_bound(places, place) - places.begin());
    }
};

} // namespace

void DrawList::draw(Image& image, Rect source, const Affine& toSurface, Paint paint, PixelBox clip) {
    const PixelBox box = coveredPixels(source, toSurface).cutTo(clip);
    if (box.empty())
        return;
    const Rect held = heldPart(source, image);
    const PixelBox inked = held.empty() ? PixelBox{} : coveredPixels(held, toSurface).cutTo(box);
    const PixelBox hidden = hiddenBy(image, toSurface, paint, box);
    // Items that an opaque picture hides whole are not drawn. Those under the opaque core of another are looked for
    // only among changes, which are few, and not in every frame's whole list.
    if (hidden == box)
        std::erase_if(items_, [box](const Item& item) { return item.box.cutTo(box) == item.box; });
    items_.push_back({&image, source, toSurface, paint, box, inked, hidden});
}

std::vector<PixelBox> DrawList::changesSince(const DrawList& earlier) const {
    std::span<const Item> before = earlier.items_;
    std::span<const Item> after = items_;
    const Hiding hiddenBefore(earlier.items_);
    const Hiding hiddenAfter(items_);
    std::vector<PixelBox> changes;
    // What items above it in its own frame hide of a changed item shows the same in both frames, or lies in the box
    // of another change.
    const auto dropFirst = [&](std::span<const Item>& items, const Hiding& hiding, size_t listSize) {
        // The span is what is left of its list, so its first item's place is what has gone before it.
        const size_t place = listSize - items.size();
        if (const PixelBox box = showingPart(items.front().inked, hiding.above(place)); !box.empty())
            addBox(changes, box);
        items = items.subspan(1);
    };
    // Items that both lists hold in the same order change nothing; all others do.
    while (!before.empty() || !after.empty()) {
        if (!before.empty() && !after.empty() && before.front() == after.front()) {
            before = before.subspan(1);
            after = after.subspan(1);
        } else if (!before.empty() && std::ranges::find(after, before.front()) == after.end()) {
            dropFirst(before, hiddenBefore, earlier.items_.size());
        } else {
            dropFirst(after, hiddenAfter, items_.size());
        }
    }
    return keptApart(changes);
}

bool DrawList::covers(PixelBox area) const {
    std::vector<PixelBox> hiding;
    for (const Item& item : items_)
        if (const PixelBox part = item.box.cutTo(area); item.hidden == item.box && !part.empty())
            hiding.push_back(part);
    // Band by band between the boxes' edges, the boxes that cross a band must leave no gap across it.
    std::vector<int> edges{area.top, area.bottom};
    for (const PixelBox& box : hiding)
        edges.insert(edges.end(), {box.top, box.bottom});
    std::ranges::sort(edges);
    std::vector<std::pair<int, int>> spans;
    for (size_t band = 0; band + 1 < edges.size() && !area.empty(); ++band) {
        if (edges[band] == edges[band + 1])
            continue;
        spans.clear();
        for (const PixelBox& box : hiding)
            if (box.top <= edges[band] && box.bottom >= edges[band + 1])
                spans.emplace_back(box.left, box.right);
        std::ranges::sort(spans);
        int reached = area.left;
        for (const auto& [left, right] : spans)
            if (left <= reached)
                reached = std::max(reached, right);
        if (reached < area.right)
            return false;
    }
    return !area.empty();
}

void DrawList::paint(Surface& surface, PixelBox area) const {
    for (const Item& item : items_)
        if (const PixelBox clip = item.box.cutTo(area); !clip.empty())
            surface.draw(*item.image, item.source, item.toSurface, item.paint, clip);
}

} // namespace host
