/*
 * Builds a pop-up with three qualities to tick and reports the ticked ones on confirmation. The
 * visibility of each tick picture is the only record of the choice: a tap flips it, and the
 * confirm button reads it back. The ticks start hidden, so confirming at once hands on an empty
 * set.
 */
#include "equipment/quality_box.h"

#include <map>

#include "base/format.h"
#include "data/goods.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/buttons.h"
#include "ui/layout.h"
#include "ui/pictures.h"
#include "ui/popups.h"
#include "ui/shared_pictures.h"

namespace {

constexpr Size chooseBoxSize{popBoxWidth, 350};
constexpr double firstQualityY = 284;
constexpr double qualityPitch = 72;
constexpr double qualityLabelX = 195;
constexpr double qualityCheckX = 350;
constexpr Point confirmAt{popBoxWidth / 2, 54};

/// The label and the check box of a quality both turn its tick on or off.
void QZEquipSellAutoChooseBoxSelect(NodeId tick) {
    CQZSpriteVisible(tick, !CQZSpriteIsVisible(tick));
}

/// Returns its tick, hidden.
NodeId drawQualityRow(NodeId box, int quality) {
    // White lies at 284; a quality numbered one higher lies at 284 - 72 = 212.
    const double y = firstQualityY - qualityPitch * (quality - Quality::white);
    const NodeId tick =
        _uiCreatePicture(box, "newRes/np/tick.png", {.at = {qualityCheckX, y}, .z = 1, .visible = false});
    const auto toggle = [tick] { QZEquipSellAutoChooseBoxSelect(tick); };
    _creatUi_Button(box, formatText("newRes/nb/equip_quality_%d.png", quality), toggle, {.at = {qualityLabelX, y}});
    _creatUi_Button(box, public_pic::num_box_bg, toggle, {.at = {qualityCheckX, y}});
    return tick;
}

} // namespace

NodeId QZEquipSellAutoChooseBoxCreate(std::function<void(const std::set<int>& qualities)> onConfirm) {
    const NodeId box = _uiCreatePopup(chooseBoxSize, {.layer = Layer::MsgBox, .masked = false});
    std::map<int, NodeId> ticks;
    for (const int quality : {Quality::white, Quality::green, Quality::blue})
        ticks[quality] = drawQualityRow(box, quality);
    // The handler runs after this function has returned, so it holds its own copies of the box and
    // the ticks.
    const auto confirm = [box, ticks, onConfirm = std::move(onConfirm)] {
        std::set<int> qualities;
        for (const auto& [quality, tick] : ticks) {
            if (CQZSpriteIsVisible(tick))
                qualities.insert(quality);
        }
        // The set lives only until this handler ends; a receiver that needs it longer must copy
        // it.
        onConfirm(qualities);
        _uiRemoveFromParent(box);
    };
    _creatUi_Button(box, button_pic::bg, button_pic::ok, confirm, {.at = confirmAt});
    return box;
}
