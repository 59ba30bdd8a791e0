/*
 * Lays out a full-screen page of detail panels and its row of buttons. fillDetailPage stacks the
 * caller's panels in a scrolling view with the buttons as the last row, while finishDetailPage
 * fixes the buttons to the bottom of a page whose panels are laid elsewhere. Both go through
 * drawButtons, which chooses the buttons by the callbacks present in DetailButtons;
 * buttonsForOwned fills those for a piece the player owns.
 */
#include "equipment/detail_page.h"

#include "core/metrics.h"
#include "equipment/equip_entry.h"
#include "equipment/equip_lists.h"
#include "host/bridge/boxes.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/equipment/equip_lookups.h"
#include "ui/buttons.h"
#include "ui/labels.h"
#include "ui/lists.h"
#include "ui/pictures.h"
#include "ui/popups.h"
#include "ui/scroll_views.h"
#include "ui/shared_pictures.h"

namespace {

constexpr double panelGap = detailPanelGap;
/// Content that leaves less than this free stands this far below the top, and scrolls; shorter content is centred.
constexpr double topMargin = 60;
/// The view lies over the backdrop's bars, so that the buttons at the foot of the content stay in sight.
constexpr int viewZ = 2;

constexpr double buttonsHeight = 90;
constexpr Point changeAt{120, 45};
constexpr Point middleAt{320, 45};
constexpr Point closeAt{520, 45};
constexpr int buttonZ = 2;

/// The buttons close `page`; they stand on `row`.
void drawButtons(NodeId page, NodeId row, const DetailButtons& buttons) {
    // onStrengthen decides the layout: without it the close button stands alone in the middle,
    // even if onChange is set.
    if (!buttons.onStrengthen) {
        _uiPlace(row, _uiCreateCloseButton(page, {}), {.at = middleAt, .z = buttonZ});
        return;
    }
    // The action runs first and the page is deleted after it. Both are captured by value, since
    // the taps come long after this function has returned.
    const auto thenClose = [page](Callback action) {
        return [page, action = std::move(action)] {
            action();
            QZRenderDeleteSpriteOnId(page);
        };
    };
    // `enabled` tests the callback itself, because the wrapper from thenClose is not empty even
    // around an empty one; the disabled button keeps that from being called.
    _creatUi_Button(row, button_pic::bg, "res/button/genghuanzhuangbei_BL.png", thenClose(buttons.onChange),
                    {.at = changeAt, .z = buttonZ, .enabled = buttons.onChange != nullptr});
    _creatUi_Button(row, button_pic::bg, "res/button/equip_rise_label.png", thenClose(buttons.onStrengthen),
                    {.at = middleAt, .z = buttonZ});
    _uiPlace(row, _uiCreateCloseButton(page, {}), {.at = closeAt, .z = buttonZ});
}

} // namespace

// The handlers keep the dynamic id and the wear part by value, so `record` need not outlive the
// page.
DetailButtons buttonsForOwned(const ProtEquip& record, bool canChange) {
    DetailButtons buttons{.onStrengthen = [dynamicId = record.dynamicId] { QZGoToStrongEquip(dynamicId); }};
    if (canChange)
        buttons.onChange = [part = QZGetCardDataEquipWearPart(record.TMId)] { QZEquipSelectUICreate(part); };
    return buttons;
}

NodeId createDetailPanel(double height) {
    return _uiCreateScale9SpriteP({}, public_pic::trans_black2, {TextPanel::width, height});
}

NodeId createDetailSection(std::string_view title, std::string_view text, LabelStyle style) {
    TextPanel panel;
    panel.heading(title);
    panel.line(text, style);
    return panel.finish();
}

void fillDetailPage(NodeId page, const std::vector<NodeId>& panels, const DetailButtons& buttons) {
    CQZCreateSceneMask(page);
    // A copy, because the button row is added as one more row and so scrolls with the panels.
    std::vector<NodeId> rows = panels;
    const NodeId buttonsRow = _uiCreateNode({});
    CQZSpriteSetContentSize(buttonsRow, {designSize.width, buttonsHeight});
    drawButtons(page, buttonsRow, buttons);
    rows.push_back(buttonsRow);
    // Starts one gap below zero, as n rows have n - 1 gaps between them: rows of 200, 300 and 90
    // give 590 + 60 = 650.
    double height = -panelGap;
    for (const NodeId row : rows)
        height += CQZSpriteHeight(row) + panelGap;
    // As tall as the screen, whatever lies beyond the canvas's edges.
    const double dy = QZGetOriginLayerPointY();
    const Size viewSize{designSize.width, designSize.height + 2 * dy};
    // The view begins dy below the canvas and ends dy above it. In a view 960 high, content of 650
    // is centred with 155 above it; content of 920 leaves less than 60 free, so it starts 60 below
    // the top and scrolls.
    _uiStackRows(_uiCreateUiSlide(page, viewSize, {.at = {0, -dy}, .z = viewZ}), rows,
                 {.left = std::nullopt,
                  .topGap = height < viewSize.height - topMargin ? (viewSize.height - height) / 2 : topMargin,
                  .gap = panelGap});
}

// The bar is attached to the page itself and not to a scrolling view, so it stays at the bottom
// whatever the caller's panels do.
void finishDetailPage(NodeId page, const DetailButtons& buttons) {
    CQZCreateSceneMask(page);
    const NodeId bar = _uiCreateNode({});
    QZSetParentAndSize(page, bar, {designSize.width, buttonsHeight}, {.anchor = Anchor::bottomLeft, .z = buttonZ});
    drawButtons(page, bar, buttons);
}
