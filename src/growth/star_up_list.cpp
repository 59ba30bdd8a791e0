/*
 * Shows the cards and item units that can gain a star as a paged list, and goes back to the
 * upgrade scene with the tapped row, or with the earlier choice on back. Opening it first builds,
 * orders and stores the rows in one shared state, then creates the picker from their count. The
 * picker's callbacks receive only a row index and look the row up when they run. As the state can
 * be emptied while the list stands, drawing and tapping check the index first.
 */
#include "growth/star_up_list.h"

#include <algorithm>

#include "core/scenes.h"
#include "data/card_formulas.h"
#include "growth/star_up_materials.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/cards/card_lookups.h"
#include "model/cards/card_rows.h"
#include "model/tutorial/guide_targets.h"
#include "ui/frame.h"
#include "ui/lists.h"
#include "ui/picker.h"
#include "ui/pictures.h"
#include "ui/placement.h"

namespace {

constexpr Point campAt{302, 82};
constexpr Point stateAt{386, 82};
constexpr Point starJoint{414, 34};
constexpr Size listSize{c_ScorllW, 612};
/// 125 apart from the view's top; the range is 125 a row less 610.
constexpr RowLayout rowLayout{.topGap = 0, .pitch = 125, .bottomGap = 2};

GameState<card_up_star_logicFunc::StarUpList> card_up_star_logic;

// A card is told by its dynamic id and an item by its template id, so two units of one item give
// equal choices while two cards of one template do not.
StarUpChoice choiceOf(const CardEntry& entry) {
    if (QZIsRoleCard(entry.id))
        return {StarUpForm::card, entry.dID};
    return {StarUpForm::item, entry.id};
}

std::string_view statePicture(StarUpState state) {
    if (state == StarUpState::ready)
        return "newRes/uiWord/keshengjiang.png";
    return state == StarUpState::levelShort ? "newRes/uiWord/dengjibuzu.png" : "newRes/uiWord/cailiaobuzu.png";
}

/// The row of a list, unless a reconnect has forgotten the rows while the list still stands.
const StarUpCandidate* rowOf(size_t index) {
    const auto& rows = card_up_star_logic->rolebag;
    return index < rows.size() ? &rows[index] : nullptr;
}

void drawCell(NodeId row, size_t index) {
    const StarUpCandidate* candidate = rowOf(index);
    if (!candidate)
        return;
    const auto& [entry, state] = *candidate;
    if (QZIsRoleCard(entry.id)) {
        drawCardRow(row, entry);
        _uiCreatePicture(row, QZGetCardDataCampPicPath(entry.id), {.at = campAt});
        // The number ends where the star picture begins, so the two stay joined whatever the
        // number's width.
        _uiPlace(row, QZCreateNumPic(QZGetCardDataStar(entry.id)), {.at = starJoint, .anchor = Anchor::right});
        _uiCreatePicture(row, "newRes/np/start.png", {.at = starJoint, .anchor = Anchor::left});
        _uiCreatePicture(row, statePicture(state), {.at = stateAt});
    } else {
        // An item's row holds only its name and its state, so both stand on the row's middle line.
        const double middle = centreOf(row).y;
        drawRowHeading(row, entry.id, {.nameAt = Point{bagRowLayout.nameAt.x, middle}});
        _uiCreatePicture(row, statePicture(state), {.at = {stateAt.x, middle}});
    }
    QZGuideRegTargetWithObjId(row, {GuidePrefix::starUpCard, entry.id});
}

/// The paged list of the rows, the chosen one ticked. A tap opens the upgrade scene on the row's card or item.
void createScorll(NodeId box) {
    // When the choice has no row, `checked` equals the row count and no index matches it.
    const auto markOf = [](size_t index) {
        return index == card_up_star_logic->checked ? RowMark::Ticked : RowMark::Unticked;
    };
    const auto touchCell = [](size_t index) {
        if (const StarUpCandidate* candidate = rowOf(index))
            QZCreateCardUp(choiceOf(candidate->entry));
    };
    _uiCreatePicker(box, {.rowCount = card_up_star_logic->rolebag.size(),
                          .drawRow = drawCell,
                          .onTap = touchCell,
                          .markOf = markOf,
                          .list = {.size = listSize, .rows = rowLayout}});
}

} // namespace

void card_up_starFunc::enter(StarUpChoice chosen) {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::upStarCheck);
    if (!root)
        return;
    // The rows must be in place before `createScorll` reads their count.
    card_up_star_logicFunc::init(chosen);
    const Frame frame = QZGuildPublicFunc::drawBox(
        root, {.tabs = {"newRes/nb/label/kapaishengxing.png"}, .onBack = [chosen] { QZCreateCardUp(chosen); }});
    createScorll(frame.box);
}

const card_up_star_logicFunc::StarUpList& card_up_star_logicFunc::init(const StarUpChoice& chosen) {
    StarUpList& list = *card_up_star_logic;
    list.rolebag = sift();
    sort(list.rolebag);
    // Comes after the sort because it is a position in the final order: a chosen card sifted sixth
    // may sort to the top, and is then marked as 0.
    list.checked = setCheckVis(list.rolebag, chosen);
    return list;
}

size_t card_up_star_logicFunc::setCheckVis(const std::vector<StarUpCandidate>& rows, const StarUpChoice& chosen) {
    // The first match wins, so of several units of one item only the top one is ticked. With 8
    // rows and no match, `row` is the end and the result is 8.
    const auto row = std::ranges::find(rows, chosen, [](const StarUpCandidate& each) { return choiceOf(each.entry); });
    return static_cast<size_t>(row - rows.begin());
}

void card_up_star_logicFunc::clear() {
    card_up_star_logic.clear();
}
