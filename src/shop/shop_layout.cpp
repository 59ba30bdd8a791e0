/*
 * Draws the shop's shared pictures and labels from two constant tables, so that a caller names a
 * row and supplies only the parent, the depth and the content.
 */
#include "shop/shop_layout.h"

#include <span>
#include <string>
#include <vector>

#include "host/bridge/nodes.h"
#include "ui/labels.h"
#include "ui/pictures.h"

namespace {

struct SpriteRow {
    ShopSpriteRow index;
    std::string_view image;
    Point anchor;
    Point at;
};

struct LabelRow {
    ShopLabelRow index;
    std::vector<int> colorId;
    Point at;
    Point anchor;
};

// The image is empty because the caller brings its own.
const SpriteRow spriteRows[] = {
    {.index = ShopSpriteRow::rowTitle, .image = "", .anchor = Anchor::left, .at = {21, 78}},
};

const LabelRow labelRows[] = {
    {.index = ShopLabelRow::rowDescription, .colorId = {2}, .at = {40, 40}, .anchor = Anchor::left},
    {.index = ShopLabelRow::cardName, .colorId = {4}, .at = {97, -20}, .anchor = Anchor::centre},
};

template <typename Row, typename Index>
const Row* findRow(std::span<const Row> rows, Index index) {
    // Callers spell out Row, since an array does not deduce to a span.
    for (const Row& row : rows)
        if (row.index == index)
            return &row;
    return nullptr;
}

} // namespace

NodeId QZShopDrawSprite(ShopSpriteRow index, NodeId parent, int z, std::string_view image) {
    const SpriteRow* row = findRow<SpriteRow>(spriteRows, index);
    if (!row || !CQZSpriteExists(parent))
        return {};
    return _uiCreatePicture(parent, image.empty() ? row->image : image, {.at = row->at, .anchor = row->anchor, .z = z});
}

NodeId QZShopDrawLabel(ShopLabelRow index, std::string_view text, NodeId parent, int z, int colorIndex) {
    const LabelRow* row = findRow<LabelRow>(labelRows, index);
    if (!row || !CQZSpriteExists(parent))
        return {};
    const bool listed = colorIndex >= 1 && colorIndex <= static_cast<int>(row->colorId.size());
    // A row with the single style 2 gives 2 for every colorIndex. Each row must list at least one
    // style, because at() throws on an empty list.
    const int style = row->colorId.at(listed ? colorIndex - 1 : 0);
    return _uiCreateQZLabelTTF(parent, text, style, {.at = row->at, .anchor = row->anchor, .z = z});
}
