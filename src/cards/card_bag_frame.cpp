#include "cards/card_bag_frame.h"

#include "base/format.h"
#include "core/localisation.h"
#include "core/player.h"
#include "host/bridge/types.h"
#include "model/cards/card_entries.h"
#include "model/cards/item_store.h"
#include "ui/frame.h"
#include "ui/lists.h"

namespace {

/// Each cell's top 2 below the running height, which falls by the cell's height and 5; the range is that fall less
/// the view's height.
constexpr RowLayout bagRows{.left = 35, .topGap = 2, .gap = 5, .bottomGap = -2};

} // namespace

Picker CardBagFrame::showList(PickerOptions options) const {
    // The places taken, as the full check counts them, whatever the list shows: the sale lists only what may go.
    const std::string total =
        formatText("%s%d/%d", NSLocalizedString("总数："), QZGetCardBagCardsCount(), QZGetCardBagLimitCount());
    options.list.pageSize = CellNumber;
    options.list.at = {c_ScorllPointX, c_ScorllPointY};
    options.list.size = public_size::slider;
    options.list.rows = bagRows;
    Picker picker = _uiCreatePicker(box, std::move(options));
    _uiDrawListCorner(picker.list, total);
    return picker;
}

CardBagFrame createCardBagFrame(NodeId root, const FrameOptions& options) {
    return {QZGuildPublicFunc::drawBox(root, options), root};
}
