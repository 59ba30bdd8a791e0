#include "cards/card_bag_frame.h"

#include "base/format.h"
#include "cards/card_entries.h"
#include "core/player.h"
#include "ui/toolkit.h"

namespace {

constexpr Size countBoxSize{200, 50};
constexpr Placement countBoxPlace{.at = {public_size::box.width - 4, 0}, .anchor = Anchor::bottomRight, .z = 1};
// The list ends above the page number and the count, so that they never hide its last row.
constexpr Point listAt{c_ScorllPointX, countBoxSize.height + 2};
constexpr Size listSize{public_size::slider.width, 578};
constexpr int countStyle = 1;

} // namespace

Picker CardBagFrame::showList(PickerOptions options) const {
    _uiSetQZLabelTTFString(
        cardTotalInfo, formatText("%s%d/%d", NSLocalizedString("总数："), options.rowCount, QZGetCardBagLimitCount()));
    options.list.at = listAt;
    options.list.size = listSize;
    options.list.pageSize = CellNumber;
    return _uiCreatePicker(box, std::move(options));
}

CardBagFrame createCardBagFrame(NodeId root, const FrameOptions& options) {
    const Frame frame = QZGuildPublicFunc::drawBox(root, options);
    const NodeId countBox = _uiCreateScale9SpriteP(frame.box, public_pic::trans_black2, countBoxSize, countBoxPlace);
    return {frame, root, _uiCreateCentredLabel(countBox, "总数：0/0", countStyle)};
}
