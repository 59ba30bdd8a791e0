#include "host/sdl/draw_list.h"

#include <algorithm>
#include <span>

namespace host {

namespace {

/// Beyond this many separate changes, one box round them all is quicker to paint.
constexpr size_t mostBoxes = 24;

/// Adds a box, joined with every one that it overlaps.
void addBox(std::vector<PixelBox>& boxes, PixelBox box) {
    const auto mustJoin = [&, crowded = boxes.size() >= mostBoxes](PixelBox other) {
        return crowded || !other.cutTo(box).empty();
    };
    for (auto other = boxes.begin(); (other = std::ranges::find_if(boxes, mustJoin)) != boxes.end();) {
        box = box.joinedWith(*other);
        boxes.erase(other);
    }
    boxes.push_back(box);
}

bool hidesWhatIsBehind(const Image& image, const Affine& toSurface, Paint paint) {
    return image.opaque && paint.opacity == Paint{}.opacity && paint.blend == Blend::Normal && toSurface.b == 0 &&
           toSurface.c == 0;
}

} // namespace

void DrawList::draw(Image& image, Rect source, const Affine& toSurface, Paint paint, PixelBox clip) {
    const PixelBox box = coveredPixels(source, toSurface).cutTo(clip);
    if (box.empty())
        return;
    const bool hides = hidesWhatIsBehind(image, toSurface, paint);
    if (hides)
        std::erase_if(items_, [box](const Item& item) { return item.box.cutTo(box) == item.box; });
    items_.push_back({&image, source, toSurface, paint, box, hides});
}

std::vector<PixelBox> DrawList::changesSince(const DrawList& earlier) const {
    std::span<const Item> before = earlier.items_;
    std::span<const Item> after = items_;
    std::vector<PixelBox> changes;
    const auto dropFirst = [&](std::span<const Item>& items) {
        addBox(changes, items.front().box);
        items = items.subspan(1);
    };
    // Items that both lists hold in the same order change nothing; all others do.
    while (!before.empty() || !after.empty()) {
        if (!before.empty() && !after.empty() && before.front() == after.front()) {
            before = before.subspan(1);
            after = after.subspan(1);
        } else if (!before.empty() && std::ranges::find(after, before.front()) == after.end()) {
            dropFirst(before);
        } else {
            dropFirst(after);
        }
    }
    return changes;
}

bool DrawList::covers(PixelBox area) const {
    std::vector<PixelBox> hiding;
    for (const Item& item : items_)
        if (const PixelBox part = item.box.cutTo(area); item.hides && !part.empty())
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
