#include "cards/card_bag_frame.h"

#include "base/format.h"
#include "core/localisation.h"
#include "core/player.h"
#include "host/bridge/types.h"
#include "model/cards/card_entries.h"
#include "model/cards/item_store.h"
#include "ui/frame.h"
#include "ui/lists.h"

Picker CardBagFrame::showList(PickerOptions options) const {
    // The places taken, as the full check counts them, whatever the list shows: the sale lists only what may go.
    const std::string total =
        formatText("%s%d/%d", NSLocalizedString("总数："), QZGetCardBagCardsCount(), QZGetCardBagLimitCount());
    options.list.pageSize = CellNumber;
    Picker picker = _uiCreatePicker(box, std::move(options));
    _uiDrawListCorner(picker.list, total);
    return picker;
}

CardBagFrame createCardBagFrame(NodeId root, const FrameOptions& options) {
    return {QZGuildPublicFunc::drawBox(root, options), root};
}
