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

/// Kept after the list has gone, until it opens again.
GameState<std::vector<StarUpCandidate>> rolebag;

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

void drawCell(NodeId row, size_t index) {
    const auto& [entry, state] = (*rolebag)[index];
    if (QZIsRoleCard(entry.id)) {
        drawCardRow(row, entry);
        _uiCreatePicture(row, QZGetCardDataCampPicPath(entry.id), {.at = campAt});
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

/// The first row of the choice; past the end when there is none.
size_t rowOf(const StarUpChoice& chosen) {
    const auto row = std::ranges::find(*rolebag, chosen, [](const auto& each) { return choiceOf(each.entry); });
    return static_cast<size_t>(row - rolebag->begin());
}

} // namespace

void card_up_starFunc::enter(StarUpChoice chosen) {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::upStarCheck);
    if (!root)
        return;
    *rolebag = starUpCandidates();
    const Frame frame = QZGuildPublicFunc::drawBox(
        root, {.tabs = {"newRes/nb/label/kapaishengxing.png"}, .onBack = [chosen] { QZCreateCardUp(chosen); }});
    const auto markOf = [ticked = rowOf(chosen)](size_t index) {
        return index == ticked ? RowMark::Ticked : RowMark::Unticked;
    };
    _uiCreatePicker(frame.box, {.rowCount = rolebag->size(),
                                .drawRow = drawCell,
                                .onTap = [](size_t index) { QZCreateCardUp(choiceOf((*rolebag)[index].entry)); },
                                .markOf = markOf,
                                .list = {.size = listSize, .rows = rowLayout}});
}
