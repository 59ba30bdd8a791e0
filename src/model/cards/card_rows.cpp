/*
 * Draws the parts of a list row for a card or an item. drawRowHeading places the picture and the
 * name, and drawCardRow adds life and attack for a card or the count for an item. The other
 * functions are variants and additions: a row for a single unit, the faction and team marks, and
 * the stars. They add nodes to a row that the caller made and keep no state, so they can be
 * combined on one row.
 */
#include "model/cards/card_rows.h"

#include <cstdlib>

#include "base/numbers.h"
#include "core/localisation.h"
#include "data/card_formulas.h"
#include "data/conf_getters.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/cards/card_lookups.h"
#include "ui/goods_icons.h"
#include "ui/hooks.h"
#include "ui/labels.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/plates.h"
#include "ui/shared_pictures.h"

namespace {

// An item's count stands by its bottom left corner.
constexpr Point headAt{3, 57};
constexpr Point countPlateAt{110, 12};
constexpr Point countAt{115, 15};
constexpr Point usesAt{115, 34};
constexpr Point starPlateFoot{460, 38};
constexpr Point starsAt{425, 40};
constexpr int figureStyle = 43;
constexpr int countStyle = 9;
constexpr double useWidth = 320;
constexpr int useStyle = 1;

// Draws an icon and its number, each with its own position and anchor, so that a layout can move
// them apart.
void drawFigure(NodeId row, std::string_view icon, int value, Point iconAt, Point iconAnchor, Point at, Point anchor) {
    _uiCreatePicture(row, icon, {.at = iconAt, .anchor = iconAnchor});
    _uiCreateQZLabelTTF(row, std::to_string(value), figureStyle, {.at = at, .anchor = anchor});
}

} // namespace

NodeId drawRowHeading(NodeId row, int id, NodeHandler onHeadTap, const RowHeading& heading) {
    const NodeId head = QZCreateCardHead(row, id,
                                         {.at = heading.headAt.value_or(headAt),
                                          .anchor = Anchor::left,
                                          .z = 1,
                                          .level = heading.level,
                                          .text = heading.strip,
                                          .onTap = std::move(onHeadTap)});
    // An empty name in the heading asks for the article's own.
    const std::string name = heading.name.empty() ? QZGetResConfArticleName(id) : heading.name;
    const Point nameAt = heading.nameAt.value_or(bagRowLayout.nameAt);
    if (heading.onPlate) {
        // The plate takes the left position and the width. The plain label below has no width, so
        // it is set at the middle of the same span: a width of 320 moves it 160 to the right.
        QZDrawScollCellName(row, name,
                            {.at = nameAt, .width = heading.width, .style = heading.style, .colour = heading.colour});
    } else {
        const LabelStyle style(heading.style);
        // A heading without a colour keeps the one of its style.
        _uiCreateQZLabelTTF(row, name, style.inColour(heading.colour.value_or(style.colour)),
                            {.at = nameAt + Point{heading.width / 2, 0}});
    }
    return head;
}

void drawRowHeading(NodeId row, int id, const RowHeading& heading) {
    // The tap shows the template, as a heading knows only a goods id and no owned copy.
    drawRowHeading(
        row, id, [id] { toolkitHooks->showGoodsDetail(id, bareTemplate); }, heading);
}

NodeId drawCardRow(NodeId row, const CardEntry& entry, NodeHandler onHeadTap, double bonus,
                   const CardRowLayout& layout) {
    // Decides the whole row: a card shows its level, life and attack, while an item shows its
    // count and ignores the bonus.
    const bool isCard = QZIsRoleCard(entry.id);
    const NodeId head = drawRowHeading(row, entry.id, std::move(onHeadTap),
                                       {.level = isCard ? std::optional(entry.level) : std::nullopt,
                                        .nameAt = layout.nameAt,
                                        .onPlate = layout.namePlate});
    if (isCard) {
        // The total is looked up by the dynamic id, not read from the entry's copy. The bonus is
        // applied before rounding down: 1.5 times 333 is 499.5 and shows as 499.
        drawFigure(row, public_pic::heart_icon, floorToInt(bonus * QZGetCardDataTotalHp(entry.dID)), layout.lifeIconAt,
                   layout.lifeIconAnchor, layout.lifeAt, layout.figureAnchor);
        drawFigure(row, public_pic::power_icon, floorToInt(bonus * QZGetCardDataTotalAt(entry.dID)),
                   layout.attackIconAt, layout.attackIconAnchor, layout.attackAt, layout.figureAnchor);
        return head;
    }
    _uiCreatePicture(row, "newRes/np/black_bg3.png", {.at = countPlateAt, .anchor = Anchor::bottomLeft});
    _uiCreateQZLabelTTF(row, NSLocalizedString("数量:", layout.context) + std::to_string(entry.count), countStyle,
                        {.at = countAt, .anchor = Anchor::bottomLeft});
    return head;
}

void drawCardRow(NodeId row, const CardEntry& entry) {
    // Both ids are captured by value, since the tap may come when the entry no longer exists.
    drawCardRow(row, entry, [id = entry.id, dID = entry.dID] { toolkitHooks->showGoodsDetail(id, dID); });
}

void drawUnitRow(NodeId row, const CardEntry& entry) {
    if (QZIsRoleCard(entry.id)) {
        drawCardRow(row, entry);
        return;
    }
    drawRowHeading(row, entry.id);
    // An item's row tells its use instead of a count, which would say nothing where each entry is
    // one unit.
    QZDrawScollCellName(row, QZGetItemCardDB(entry.id).use, {.at = usesAt, .width = useWidth, .style = useStyle});
}

void drawCardRowAllegiance(NodeId row, const CardEntry& entry, const CardRowLayout& layout) {
    _uiCreatePicture(row, QZGetCardDataCampPicPath(entry.id), {.at = layout.campAt, .anchor = layout.campAnchor});
    if (entry.isTeam)
        _uiCreatePicture(row, "newRes/uiWord/chuzhanzhong.png", {.at = layout.inTeamAt, .anchor = layout.inTeamAnchor});
}

void drawCardRowMarks(NodeId row, const CardEntry& entry) {
    drawCardRowAllegiance(row, entry);
    _uiCreatePicture(row, "newRes/np/black_bg1.png", {.at = starPlateFoot, .anchor = Anchor::bottom});
    // The digits are placed first because their width sets where the star goes: digits 24 wide put
    // it at x 425 + 24 = 449, right behind them.
    const NodeId digits =
        _uiPlace(row, QZCreateNumPic(QZGetCardDataStar(entry.id)), {.at = starsAt, .anchor = Anchor::bottomLeft});
    _uiCreatePicture(row, "newRes/np/start.png",
                     {.at = starsAt + Point{CQZSpriteWidth(digits), 0}, .anchor = Anchor::bottomLeft});
}

NodeId QZCreateNumPic(int number, std::string_view prefix) {
    // Made without a parent, so the caller has to place it, as drawCardRowMarks does with
    // _uiPlace. The sign is dropped, so -5 shows as 5, and widening to 64 bits first keeps the
    // lowest int from overflowing when it is negated. The prefix comes before the digit in each
    // picture's file name.
    return _uiCreateSpriteNum({}, std::abs(int64_t{number}), std::string(prefix) + "%d.png");
}
