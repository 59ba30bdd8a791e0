/*
 * Draws the parts from which a feeding screen is put together: material slots, an experience bar
 * with its preview, a blinking arrow and a box of totals. The functions keep no state and draw
 * under the node they are given. Totals take two steps, since createTotalsBox returns the node
 * that the text functions then write into.
 */
#include "growth/feeding_widgets.h"

#include <algorithm>

#include "base/numbers.h"
#include "core/localisation.h"
#include "host/bridge/buttons.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/animation.h"
#include "ui/bars.h"
#include "ui/labels.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/shared_pictures.h"
#include "ui/shared_widgets.h"
#include "ui/slots.h"

namespace {

constexpr Point firstSlotAt{65, 480};
constexpr Point slotPitch{394, -132};
constexpr size_t slotsPerColumn = 3;

constexpr double barRims = 3;
constexpr double arrowScale = 0.75;

constexpr Point totalsAt{312, 150};
constexpr Size totalsSize{560, 92};
// Indexed by TotalsPlace, so the order must stay that of the enum.
constexpr Point totalPlaces[] = {{22, 65}, {22, 27}, {280, 65}, {280, 27}};
constexpr int totalStyle = 2;

void blink(NodeId node) {
    QZSpriteAnimation(node, "cardUpFade");
}

} // namespace

NodeId drawMaterialSlot(NodeId panel, size_t index, const MaterialSlot& slot) {
    const size_t column = index / slotsPerColumn;
    // Index 4 is column 1, row 1, which puts the slot at 65 + 394 = 459 and 480 - 132 = 348.
    const Point at = firstSlotAt + Point{slotPitch.x * static_cast<double>(column),
                                         slotPitch.y * static_cast<double>(index % slotsPerColumn)};
    const NodeId head = QZDrawCardHead(
        panel, slot.id, false, {.at = at, .anchor = Anchor::bottomLeft, .level = slot.level, .onTap = slot.onTap});
    CQZButtonEnable(head, !slot.usable);
    if (slot.usable && !slot.id)
        _uiDrawAddMark(head);
    return head;
}

void drawPreviewedBar(NodeId parent, Point at, double width, const BarExperience& experience) {
    // Capped at a full bar, since the gain may reach past the step. With 300 held, 500 gained and
    // a step of 1000, the bar shows 0.3 and the preview 0.8.
    const auto fraction = [&](int64_t exp) { return std::min(ratio(static_cast<double>(exp), experience.step), 1.0); };
    const ProgressBar bar = QZCreateProgress(parent, fraction(experience.held), {.at = at, .width = width});
    // The preview is measured from zero too and overlaps the fill, so the fill is raised to keep
    // the held part visible.
    CQZSpriteReSetZorder(bar.fill, 1);
    blink(QZShowProgressBarWith3Part(bar.border, "newRes/ui/upgrade/progress_preview.png", {width - barRims, 5, 7, 5},
                                     fraction(experience.held + experience.gained), {.at = centreOf(bar.border)}));
}

void drawPreviewArrow(NodeId parent, Point at) {
    blink(_uiCreatePicture(parent, public_pic::green_arrow, {.at = at, .scale = arrowScale}));
}

NodeId createTotalsBox(NodeId panel) {
    return _uiCreateArea(panel, totalsSize, {.at = totalsAt});
}

void drawTotalsText(NodeId box, TotalsPlace place, std::string_view text) {
    _uiCreateQZLabelTTF(box, text, totalStyle, {.at = totalPlaces[static_cast<size_t>(place)], .anchor = Anchor::left});
}

void drawTotal(NodeId box, TotalsPlace place, std::string_view caption, int64_t value, std::string_view context) {
    drawTotalsText(box, place, NSLocalizedString(caption, context) + std::to_string(std::max<int64_t>(value, 0)));
}
