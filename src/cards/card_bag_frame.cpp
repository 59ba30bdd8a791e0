#include "cards/card_bag_frame.h"

#include "base/format.h"
#include "base/numbers.h"
#include "core/localisation.h"
#include "core/player.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/cards/card_entries.h"
#include "ui/frame.h"
#include "ui/labels.h"
#include "ui/lists.h"
#include "ui/pictures.h"
#include "ui/shared_pictures.h"

namespace {

/// Each cell's top 2 below the running height, which falls by the cell's height and 5; the range is that fall less
/// the view's height.
constexpr RowLayout bagRows{.left = 35, .topGap = 2, .gap = 5, .bottomGap = -2};

constexpr Size countPlateSize{200, 50};
constexpr double countPlateInset = 15;
constexpr int countStyle = 1;

std::string totalText(int taken, int limit, std::string_view context = {}) {
    return formatText("%s%d/%d", NSLocalizedString("总数：", context), taken, limit);
}

} // namespace

Picker CardBagFrame::showList(PickerOptions options, std::string_view context) const {
    // The entries that the tab lists: on the sale's tab, only those that may go.
    _uiSetQZLabelTTFString(cardTotalInfo, totalText(clampToInt(static_cast<int64_t>(options.rowCount)),
                                                    QZGetCardBagLimitCount(), context));
    options.list.pageSize = CellNumber;
    options.list.at = {c_ScorllPointX, c_ScorllPointY};
    options.list.size = public_size::slider;
    options.list.rows = bagRows;
    return _uiCreatePicker(box, std::move(options));
}

CardBagFrame createCardBagFrame(NodeId root, const FrameOptions& options) {
    const Frame frame = QZGuildPublicFunc::drawBox(root, options);
    const NodeId plate = _uiCreateScale9SpriteP(
        frame.box, public_pic::trans_black2, countPlateSize,
        {.at = {CQZSpriteWidth(frame.box) - countPlateInset, 0}, .anchor = Anchor::bottomRight, .z = 1});
    return {frame, root, _uiCreateCentredLabel(plate, totalText(0, 0), countStyle)};
}
