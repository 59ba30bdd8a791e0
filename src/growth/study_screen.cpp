/*
 * Draws the study screen: a shelf of slots, the row of tutors with their prices, and four buttons.
 * Opening it builds the fixed parts once and keeps their node ids in screen; QZInitRijiaUI then
 * fits them to studyData, both at opening and on the studied signal. The shelf grows by the books
 * not yet drawn, and the collected signal empties it. The root's destructor clears the ids, so
 * they do not outlive the nodes.
 */
#include "growth/study_screen.h"

#include <algorithm>

#include "cards/cards.h"
#include "core/features.h"
#include "core/scenes.h"
#include "data/tables/resconf/tutor.h"
#include "data/tables/studies.h"
#include "growth/skill_upgrade_screen.h"
#include "growth/study.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/tutorial/guide_targets.h"
#include "ui/animation.h"
#include "ui/buttons.h"
#include "ui/frame.h"
#include "ui/goods_icons.h"
#include "ui/labels.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/shared_pictures.h"
#include "ui/shared_widgets.h"

namespace {

constexpr Point titleAt{312, 668};

constexpr Point firstSlotAt{117, 562};
constexpr Point slotPitch{130, -114};
constexpr size_t slotsPerRow = 4;
constexpr int bookZ = 10;

constexpr Point firstTutorAt{93, 292};
constexpr double tutorPitch = 146;
constexpr Point tutorNameAt{60, 20};
constexpr Point priceIconOffset{-34, -96};
constexpr Point priceOffset{-14, -96};
constexpr int nameStyle = 1;
constexpr int priceStyle = 11;

constexpr Point studyAt{196, 134};
constexpr Point oneKeyStudyAt{428, 134};
constexpr Point collectAt{196, 60};
constexpr Point skillUpgradeAt{428, 60};

struct TutorNodes {
    int tutor = 0;
    NodeId icon;
    NodeId frame;
    NodeId arrow; ///< To the next tutor.
};

struct StudyScreen {
    NodeId rijia_study_total;
    // Slot number i holds book number i of the shelf, and the number of slots limits how many
    // books are drawn.
    std::vector<NodeId> rijia_meterial_box;
    /// The icons of the books drawn so far.
    std::vector<NodeId> rijia_study_rewards_object;
    std::vector<TutorNodes> tutors;
};

GameState<StudyScreen> screen;

void QZCloseRijiaStudy() {
    QZRenderDeleteSpriteOnId(screen->rijia_study_total);
    QZgameOpenOneFunction(QZgameFunctionType::openMenu);
}

void QZClickSkill() {
    QZSkillUpgradeUI({}, {});
}

void drawShelf(NodeId box) {
    for (size_t index = 0; index < studyShelfSize; ++index) {
        // y counts up, so the negative pitch puts later rows lower: slot 5 is in row 1, column 1,
        // at (117 + 130, 562 - 114) = (247, 448).
        const size_t row = index / slotsPerRow;
        const Point at = firstSlotAt + Point{slotPitch.x * static_cast<double>(index % slotsPerRow),
                                             slotPitch.y * static_cast<double>(row)};
        screen->rijia_meterial_box.push_back(QZDrawCardHead(box, {}, false, {.at = at}));
    }
}

TutorNodes drawTutor(NodeId box, const TutorRow& tutor) {
    // Placed by id and not by position in the table, so a gap in the ids would leave a gap in the
    // row. Id firstTutor + 2 stands at x 93 + 2 * 146 = 385.
    const Point at = firstTutorAt + Point{tutorPitch * (tutor.id - firstTutor), 0};
    TutorNodes nodes{.tutor = tutor.id};
    const NodeId ground = _uiCreatePicture(box, "newRes/ui/study/tutor_box.png", {.at = at});
    nodes.icon = _uiCreatePicture(ground, QZGetStudiesIcon(tutor.id), {.at = centreOf(ground)});
    _uiCreateCentredLabel(_uiCreatePicture(ground, "newRes/ui/study/tutor_name.png", {.at = tutorNameAt}),
                          QZGetStudiesName(tutor.id), nameStyle);
    nodes.frame = _uiCreatePicture(ground, "newRes/ui/study/tutor_frame.png", {.at = centreOf(ground)});
    _uiCreatePicture(box, public_pic::money, {.at = at + priceIconOffset});
    _uiCreateQZLabelTTF(box, std::to_string(tutor.cost), priceStyle, {.at = at + priceOffset, .anchor = Anchor::left});
    // The last tutor gets no arrow, and its id stays empty. z 1 keeps an arrow, halfway to the
    // next tutor, above the box that is drawn there later.
    if (meskar_studies.studies.find(tutor.id + 1))
        nodes.arrow = _uiCreatePicture(box, "newRes/ui/study/arrow.png", {.at = at + Point{tutorPitch / 2, 0}, .z = 1});
    return nodes;
}

void drawButtons(NodeId box) {
    QZGuideRegTargetWithObjId(_creatUi_Button(box, "newRes/ui/study/study.png", QZClickStudy, {.at = studyAt}),
                              GuideTargetId::studyButton);
    _creatUi_Button(box, "newRes/ui/study/one_key_study.png", QZClickOnceStudy, {.at = oneKeyStudyAt});
    QZGuideRegTargetWithObjId(_creatUi_Button(box, "newRes/ui/study/collect.png", QZClickGetRoll, {.at = collectAt}),
                              GuideTargetId::sortBooksButton);
    QZGuideRegTargetWithObjId(
        _creatUi_Button(box, "newRes/ui/study/skill_upgrade.png", QZClickSkill, {.at = skillUpgradeAt}),
        GuideTargetId::skillUpgradeEntry);
}

// A current tutor that has no row, such as -1, matches none and leaves the whole row gray.
void lightTutor(int current) {
    for (const TutorNodes& nodes : screen->tutors) {
        for (const NodeId node : {nodes.icon, nodes.frame, nodes.arrow})
            CQZSetSpriteGray(node, nodes.tutor != current);
    }
}

void drawNewBooks(const std::vector<int>& books) {
    std::vector<NodeId>& icons = screen->rijia_study_rewards_object;
    // The number of icons is also the index of the next book to draw: with 3 icons and 5 books,
    // books 3 and 4 are added. Books beyond the slots get no icon.
    while (icons.size() < std::min(books.size(), screen->rijia_meterial_box.size())) {
        const NodeId slot = screen->rijia_meterial_box[icons.size()];
        const int id = books[icons.size()];
        // The id is copied into the tap handler, as the list of books can change while the icon is
        // shown.
        const auto QZClickStudyHead = [id] { QZCreateAttrUI(id); };
        icons.push_back(QZCreateCardHead(slot, id, {.at = centreOf(slot), .z = bookZ, .onTap = QZClickStudyHead}));
    }
}

/// Lights the current tutor and adds the books that are not drawn yet.
void QZInitRijiaUI() {
    lightTutor(studyData->rijia_study_activateNPC);
    drawNewBooks(studyData->rijia_study_rewards);
}

/// The books stay cached; only the screen's icons are forgotten, so that the next drawing draws them all again.
void QZRijiaStudyDestructor() {
    screen.clear();
}

/// Takes the books' icons off the shelf.
void QZClearStudyRewards() {
    for (const NodeId icon : screen->rijia_study_rewards_object)
        QZRenderDeleteSpriteOnId(icon);
    // Without this the old count would make drawNewBooks skip as many of the next books.
    screen->rijia_study_rewards_object.clear();
}

} // namespace

std::string QZGetStudiesIcon(int index) {
    return "res" + meskar_resconf::studies.findOr(index, firstTutor).icon;
}

std::string QZGetStudiesName(int index) {
    const TutorLook* look = meskar_resconf::studies.find(index);
    return look ? look->name : "";
}

void QZCreateRijiaUI() {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::rijiaStudy);
    // Left before screen is overwritten, so the ids of a screen that is already open are kept.
    if (!root)
        return;
    *screen = {.rijia_study_total = root};
    CQZsetNodeDestructor(root, QZRijiaStudyDestructor);
    const Frame frame =
        QZGuildPublicFunc::drawBox(root, {.tabs = {"newRes/nb/label/xiuxing.png"}, .onBack = QZCloseRijiaStudy});
    _uiCreatePicture(frame.box, "newRes/ui/study/title.png", {.at = titleAt});
    drawShelf(frame.box);
    for (const TutorRow& tutor : meskar_studies.studies)
        screen->tutors.push_back(drawTutor(frame.box, tutor));
    drawButtons(frame.box);
    // Comes after the shelf and the tutors: without slots no book would be drawn, and without
    // tutors none would be lit.
    QZInitRijiaUI();
    studySignals->studied.subscribe(root, QZInitRijiaUI);
    studySignals->collected.subscribe(root, QZClearStudyRewards);
    QZSceneCreateMoveAnimation(root);
}
