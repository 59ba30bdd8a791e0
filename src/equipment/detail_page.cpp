#include "equipment/detail_page.h"

#include <algorithm>

#include "equipment/equip_entry.h"
#include "equipment/equip_lists.h"
#include "equipment/equip_widgets.h"
#include "ui/toolkit.h"

namespace {

constexpr Point viewAt{0, 96};
constexpr Size viewSize{designSize.width, 828};
constexpr double panelGap = 30;
constexpr double topMargin = 24;

constexpr double titleHeight = 58;
constexpr Point titleOffset{24, -30};
constexpr double linesLeft = 36;
constexpr double lineGap = 4;
constexpr double bottomPadding = 16;

constexpr Point changeAt{120, 45};
constexpr Point middleAt{320, 45};
constexpr Point closeAt{520, 45};
constexpr int buttonZ = 2;

void drawButtons(NodeId page, const DetailButtons& buttons) {
    if (!buttons.onStrengthen) {
        _uiCreateCloseButton(page, {.at = middleAt, .z = buttonZ});
        return;
    }
    const auto thenClose = [page](Callback action) {
        return [page, action = std::move(action)] {
            action();
            QZRenderDeleteSpriteOnId(page);
        };
    };
    _creatUi_Button(page, button_pic::bg, "res/button/genghuanzhuangbei_BL.png", thenClose(buttons.onChange),
                    {.at = changeAt, .z = buttonZ, .enabled = buttons.onChange != nullptr});
    _creatUi_Button(page, button_pic::bg, "res/button/equip_rise_label.png", thenClose(buttons.onStrengthen),
                    {.at = middleAt, .z = buttonZ});
    _uiCreateCloseButton(page, {.at = closeAt, .z = buttonZ});
}

} // namespace

DetailButtons buttonsForOwned(const ProtEquip& record, bool canChange) {
    DetailButtons buttons{.onStrengthen = [dynamicId = record.dynamicId] { QZGoToStrongEquip(dynamicId); }};
    if (canChange)
        buttons.onChange = [part = QZGetCardDataEquipWearPart(record.TMId)] { QZEquipSelectUICreate(part); };
    return buttons;
}

NodeId createDetailPanel(Size size) {
    return _uiCreateScale9SpriteP({}, equip_pic::panel, size);
}

NodeId createDetailSection(std::string_view title, const std::vector<TextPiece>& lines) {
    std::vector<NodeId> labels;
    double height = titleHeight + bottomPadding;
    for (const TextPiece& line : lines) {
        labels.push_back(_uiCreateQZLabelTTFWithRect({}, line.text,
                                                     line.style.inColour(line.colour.value_or(line.style.colour)),
                                                     {detailPanelWidth - 2 * linesLeft, 0}));
        height += CQZSpriteHeight(labels.back()) + lineGap;
    }
    const NodeId panel = createDetailPanel({detailPanelWidth, height});
    _uiCreatePicture(panel, title, {.at = pointOf(panel, Anchor::topLeft) + titleOffset, .anchor = Anchor::left});
    double top = height - titleHeight;
    for (const NodeId label : labels) {
        _uiPlace(panel, label, {.at = {linesLeft, top}, .anchor = Anchor::topLeft});
        top -= CQZSpriteHeight(label) + lineGap;
    }
    return panel;
}

void fillDetailPage(NodeId page, const std::vector<NodeId>& panels, const DetailButtons& buttons) {
    CQZCreateSceneMask(page);
    double height = -panelGap;
    for (const NodeId panel : panels)
        height += CQZSpriteHeight(panel) + panelGap;
    _uiStackRows(_uiCreateUiSlide(page, viewSize, {.at = viewAt}), panels,
                 {.left = (viewSize.width - detailPanelWidth) / 2,
                  .topGap = std::max(topMargin, (viewSize.height - height) / 2),
                  .gap = panelGap});
    drawButtons(page, buttons);
}
