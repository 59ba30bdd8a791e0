/*
 * Builds a pop-up with one row for each stack of stones and a button that closes it. The rows are
 * made first, without a parent, because their number decides the height of the pop-up into which
 * they are then stacked.
 */
#include "equipment/stone_bag.h"

#include <algorithm>

#include "core/localisation.h"
#include "data/conf_getters.h"
#include "equipment/rank_up.h"
#include "host/bridge/labels.h"
#include "host/bridge/types.h"
#include "model/cards/card_rows.h"
#include "ui/buttons.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/lists.h"
#include "ui/pictures.h"
#include "ui/popups.h"
#include "ui/scroll_views.h"
#include "ui/shared_pictures.h"

namespace {

constexpr double popupWidth = 590;
constexpr double heightWithoutRows = 200;
constexpr double titleDrop = 52;
constexpr Point listAt{26, 104};
constexpr double listWidth = 545;
constexpr RowLayout rowLayout{.left = 8, .topGap = 0, .pitch = c_ScorllCellH_1};
constexpr size_t mostRowsInSight = 3;
constexpr Point confirmAt{popupWidth / 2, 56};
constexpr int maskOpacity = 175;

constexpr Point countAt{122, 34};
constexpr int countStyle = 38;

NodeId createRow(const ItemStack& stack) {
    const NodeId row = _uiCreateRow();
    drawRowHeading(row, stack.id, {.colour = QZGetNameColorOnQuality(stack.id)});
    _uiCreateQZLabelTTF(row, NSLocalizedString("数量：") + std::to_string(stack.count), countStyle,
                        {.at = countAt, .anchor = Anchor::left});
    return row;
}

} // namespace

void QZClickLookSuilianshiBag() {
    std::vector<NodeId> rows;
    for (const ItemStack& stack : QZGetSuilianshiBag())
        rows.push_back(createRow(stack));
    // Five stacks give a view three rows high, with the rest reached by scrolling; one stack gives
    // a view of one row.
    const double listHeight = c_ScorllCellH_1 * static_cast<double>(std::min(rows.size(), mostRowsInSight));
    const double height = heightWithoutRows + listHeight;
    const NodeId popup = _uiCreatePopup({popupWidth, height}, {.maskOpacity = maskOpacity});
    // Measured down from the top edge, so the title follows the height: at the bare 200 it sits at
    // 148.
    _uiCreatePicture(popup, "newRes/uiWord/equip_stone_bag.png", {.at = {popupWidth / 2, height - titleDrop}});
    // Without stones the view would have no height, so none is made and the title and button stand
    // alone.
    if (!rows.empty())
        _uiStackRows(_uiCreateUiSlide(popup, {listWidth, listHeight}, {.at = listAt}), rows, rowLayout);
    _creatUi_Button(popup, button_pic::bg, button_pic::ok, [popup] { _uiRemoveFromParent(popup); }, {.at = confirmAt});
}
