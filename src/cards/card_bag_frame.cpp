#include "cards/card_bag_frame.h"

#include "base/format.h"
#include "core/localisation.h"
#include "core/player.h"
#include "host/bridge/types.h"
#include "model/cards/card_entries.h"
#include "ui/frame.h"
#include "ui/lists.h"

Picker CardBagFrame::showList(PickerOptions options) const {
    const std::string total =
        formatText("%s%d/%d", NSLocalizedString("总数："), options.rowCount, QZGetCardBagLimitCount());
    options.list.pageSize = CellNumber;
    Picker picker = _uiCreatePicker(box, std::move(options));
    _uiDrawListCorner(picker.list, total);
    return picker;
}

CardBagFrame createCardBagFrame(NodeId root, const FrameOptions& options) {
    return {QZGuildPublicFunc::drawBox(root, options), root};
}
