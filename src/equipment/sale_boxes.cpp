/*
 * Builds the two pop-ups of a sale: a summary to confirm and a choice of qualities. In both, the
 * confirm button calls the function it was given and then removes the box. The summary only shows
 * the figures of the sale it receives and grows with the number of templates. The choice keeps its
 * state in the visibility of its ticks, which the confirm button collects into a set.
 */
#include "equipment/sale_boxes.h"

#include "base/format.h"
#include "ui/toolkit.h"

namespace {

constexpr double middleX = popBoxWidth / 2;
constexpr double buttonsY = 54;

constexpr double summaryHeightWithoutLines = 215;
constexpr double titleDrop = 48;
constexpr double firstLineDrop = 96;
constexpr double linePitch = 30;
constexpr Point totalAt{middleX, 112};
constexpr double totalWidth = 410;
constexpr Point confirmAt{125, buttonsY};
constexpr Point cancelAt{345, buttonsY};
constexpr int titleStyle = 8;
constexpr int textStyle = 3;

constexpr Size chooseBoxSize{popBoxWidth, 350};
constexpr double firstQualityY = 284;
constexpr double qualityPitch = 72;
constexpr double qualityLabelX = 195;
constexpr double qualityCheckX = 350;

constexpr std::string_view context = "装备系统";

/// Returns its tick, hidden.
NodeId drawQualityRow(NodeId box, int quality) {
    // White lies at 284, a quality numbered two higher at 284 - 144 = 140.
    const double y = firstQualityY - qualityPitch * (quality - Quality::white);
    const NodeId tick =
        _uiCreatePicture(box, "newRes/np/tick.png", {.at = {qualityCheckX, y}, .z = 1, .visible = false});
    // The label and the check box share this handler, so either flips the same tick.
    const auto toggle = [tick] { CQZSpriteVisible(tick, !CQZSpriteIsVisible(tick)); };
    _creatUi_Button(box, formatText("newRes/nb/equip_quality_%d.png", quality), toggle, {.at = {qualityLabelX, y}});
    _creatUi_Button(box, public_pic::num_box_bg, toggle, {.at = {qualityCheckX, y}});
    return tick;
}

} // namespace

NodeId createEquipSaleBox(const EquipSale& sale, Callback onConfirm) {
    // Three templates give 215 + 90 = 305.
    const double height = summaryHeightWithoutLines + linePitch * static_cast<double>(sale.countByTemplate.size());
    const NodeId box = _uiCreatePopup({popBoxWidth, height}, {.layer = Layer::MsgBox});
    _uiCreateQZLabelTTF(box, "出售确认", titleStyle, {.at = {middleX, height - titleDrop}});
    // With a height of 305 the lines lie at 209, 179 and 149. The last one is at 149 for any
    // number of lines, so it keeps clear of the total at 112.
    double y = height - firstLineDrop;
    for (const auto& [TMId, count] : sale.countByTemplate) {
        _uiCreateQZLabelTTF(box, formatText("%s*%d", QZGetResConfArticleName(TMId), count),
                            LabelStyle(textStyle).inColour(QZGetNameColorOnQuality(TMId)), {.at = {middleX, y}});
        y -= linePitch;
    }
    _uiCreateQZLabelTTF(
        box,
        formatText(NSLocalizedString("共计出售%d件装备,可获得%d银两", context), sale.dynamicIds.size(), sale.silver),
        textStyle, {.at = totalAt, .maxWidth = totalWidth});
    // The sale itself is not captured; `onConfirm` has to know what to sell.
    const auto confirm = [box, onConfirm = std::move(onConfirm)] {
        onConfirm();
        _uiRemoveFromParent(box);
    };
    _creatUi_Button(box, button_pic::bg, button_pic::ok, confirm, {.at = confirmAt});
    // Cancelling is a close button with another word on it; `onConfirm` is not tied to it.
    _uiSetButtonWord(_uiCreateCloseButton(box, {.at = cancelAt}), "newRes/nb/word/quxiao.png");
    return box;
}

NodeId QZEquipSellAutoChooseBoxCreate(std::function<void(const std::set<int>& qualities)> onConfirm) {
    const NodeId box = _uiCreatePopup(chooseBoxSize, {.layer = Layer::MsgBox});
    std::map<int, NodeId> ticks;
    for (const int quality : {Quality::white, Quality::green, Quality::blue})
        ticks[quality] = drawQualityRow(box, quality);
    // `ticks` is copied in, as the local map ends with this function while the button lives on.
    const auto confirm = [box, ticks, onConfirm = std::move(onConfirm)] {
        std::set<int> qualities;
        for (const auto& [quality, tick] : ticks) {
            if (CQZSpriteIsVisible(tick))
                qualities.insert(quality);
        }
        // Also called when nothing is ticked, with an empty set. The set ends with the handler, so
        // the receiver must copy what it keeps.
        onConfirm(qualities);
        _uiRemoveFromParent(box);
    };
    _creatUi_Button(box, button_pic::bg, button_pic::ok, confirm, {.at = {middleX, buttonsY}});
    return box;
}
