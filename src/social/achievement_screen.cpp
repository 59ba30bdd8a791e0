/*
 * Draws the achievement scene, one page of goals per chapter, and sends the player's collect
 * requests. openUI builds the fixed frame, subscribes to the model's signals and has makePages
 * create the page slide; QZAchivementTurnToPage, which is also the slide's callback, fills the
 * shown page. Drawing code and signal handlers meet in achievementScreen, which holds the node ids
 * of the shown chapter, so a change can be painted in place. What a tap collects is carried by the
 * cell's tag, written by setCellState and read by QZAchivementOnRewardButtonPressed. The frame has
 * to exist before the first page, since turning a page writes the title and the arrows.
 */
#include <algorithm>
#include <map>

#include "base/format.h"
#include "cards/cards.h"
#include "core/feature_ids.h"
#include "core/features.h"
#include "core/localisation.h"
#include "core/player.h"
#include "core/scenes.h"
#include "data/card_formulas.h"
#include "data/conf_getters.h"
#include "data/errcode.h"
#include "data/tables/achieve.h"
#include "data/tables/dropdb.h"
#include "data/tables/resconf/card.h"
#include "data/text_styles.h"
#include "host/bridge/buttons.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "host/bridge/views.h"
#include "social/achievement_model.h"
#include "social/social_screens.h"
#include "ui/animation.h"
#include "ui/buttons.h"
#include "ui/errors.h"
#include "ui/frame.h"
#include "ui/goods_icons.h"
#include "ui/hooks.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/lists.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/scroll_views.h"
#include "ui/shared_pictures.h"

namespace {

constexpr Point barAt{312, 638};
constexpr Point plateAt{298, 56};
// Free space between the title plate's edge and the arrow on either side.
constexpr double arrowGap = 15;
constexpr int titleStyle = 10;
/// Dark green at the name's size: the name and the recommendation share a line on a paper cell.
constexpr int recommendStyle = 36;
// The height also fixes the slide's origin: 526 - 519 puts pagesAt at y = 7.
constexpr Size pagesSize{596, 519};
/// Just below the chapter bar.
constexpr Point pagesAt{14, 526 - pagesSize.height};
/// The first cell's top at 505; the range is 125 a cell less 490.
constexpr RowLayout cellLayout{.left = 35, .topGap = 14, .pitch = 125, .bottomGap = 15};

// A cell.
constexpr Point iconAt{62, 60};
constexpr Point headAt{62, 60};
// The three text lines of a cell share x = 120 and stand 32 apart, at 92, 60 and 28.
constexpr Point goalNameAt{120, 92};
constexpr Point taskAt{120, 60};
constexpr Point rewardAt{120, 28};
// Same y as the name, which leaves the name 120 units of width, from 120 to 240.
constexpr Point recommendAt{240, 92};
constexpr Point stampAt{450, 60};
constexpr int chapterRewardStyle = 36;

// Indexed from zero, so chapter 12 reads entry 11; getChapterText keeps numbers outside 1 to 12
// away from the array.
constexpr const char* chapterNumerals[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十", "十一", "十二"};

// A goal that is not started has no case of its own and takes the default picture, as does a state
// not listed here.
const char* stampOf(int state) {
    switch (state) {
    case AchieveState::inProgress:
        return "newRes/tips/jinxingzhong.png";
    case AchieveState::collectable:
        return "newRes/tips/kelingqu.png";
    case AchieveState::collected:
        return "newRes/tips/yilingqu.png";
    default:
        return "newRes/tips/not_found.png";
    }
}

/// The order of a chapter's goals: collectable, in progress, not started, collected.
int rankOf(int state) {
    // The numbers serve as sort keys in QZAchivementTurnToPage, so just their order counts;
    // collected shares the last rank with unlisted states.
    switch (state) {
    case AchieveState::collectable:
        return 0;
    case AchieveState::inProgress:
        return 1;
    case AchieveState::notStarted:
        return 2;
    default:
        return 3;
    }
}

// Node ids kept so that a state change can replace the stamp or rewrite the progress without
// drawing the cell anew. In a goal's cell progress stays empty.
struct Cell {
    NodeId cell;
    NodeId stamp;
    NodeId progress; ///< the chapter cell's
};

struct AchievementScreen {
    NodeId root;
    NodeId box;
    NodeId title;
    NodeId left;
    NodeId right;
    NodeId pages;
    Cell chapterCell;
    // Keyed by goal id and refilled at each page turn, so a goal missing here is not on show.
    std::map<int, Cell> goalCells;
    /// Per goal: whether its reward holds goods that need room in the bag.
    std::map<int, bool> bagCheck;
    // Chapters count from 1 and double as the page numbers of the slide.
    int chapter = 1;
};

GameState<AchievementScreen> achievementScreen;

// Chapter 3 reads index 2 and gets the numeral 三; a number beyond the table gets a title with an
// empty numeral.
std::string getChapterText(int chapter) {
    const char* numeral = chapter >= 1 && chapter <= 12 ? chapterNumerals[chapter - 1] : "";
    return formatText(NSLocalizedString("第%s策"), numeral);
}

/// The reward line of a goal, and whether collecting it needs room in the bag.
std::string rewardLine(int goalId, int dropId) {
    // A drop id without a row gives an empty reward line and leaves bagCheck as it is.
    const DropRow* drop = DropDB.find(dropId);
    if (!drop)
        return {};
    const AchievementRewardEntry entry = achievementRewardEntry(*drop);
    // Noted while the line is drawn, because the tap handler has just the goal's id to go by.
    // Goals without the mark read as false, the value that the map's operator[] creates.
    if (entry.needsBag)
        achievementScreen->bagCheck[goalId] = true;
    // With a matID the reward is named by its star and article; otherwise the name comes from the
    // drop's type.
    if (entry.matID)
        return formatText(NSLocalizedString("获得%d星%s*%d"), QZGetCardDataStar(*entry.matID),
                          QZGetResConfArticleName(*entry.matID), entry.amount);
    return formatText(NSLocalizedString("获得%s*%d"), QZGetDropGoodsName(entry.type), entry.amount);
}

// Picks the sentence by the goal's type. The skill sentence leaves the star out, and a type
// without a case gives an empty line.
std::string taskText(const AchieveRow& goal) {
    const int star = QZGetCardDataStar(goal.card);
    const std::string name = QZGetResConfArticleName(goal.card);
    switch (goal.type) {
    case AchieveGoal::CardLevel:
        return formatText(NSLocalizedString("培养%d星%s到%d级"), star, name, goal.cardLv);
    case AchieveGoal::OwnCard:
        return formatText(NSLocalizedString("获得卡牌%d星%s"), star, name);
    case AchieveGoal::SkillLevel:
        return formatText(NSLocalizedString("培养%s技能升级到%d级"), name, goal.skillLv);
    }
    return {};
}

/// A cell's tag is the goal's id, or minus the chapter, while it is collectable, and 0 otherwise.
void QZAchivementOnRewardButtonPressed(NodeId cell) {
    // The sign tells the two kinds of cell apart: tag 42 collects goal 42, tag -3 collects chapter
    // 3. The argument that does not apply is sent as -1.
    const int tag = CQZSpriteGetTag(cell);
    if (tag == 0)
        return;
    if (tag > 0) {
        // Room is checked before the request goes out, and just for goals marked by rewardLine. A
        // bag that is exactly full is refused too: with a limit of 100, 99 cards pass and 100 do
        // not.
        if (achievementScreen->bagCheck[tag] && toolkitHooks->QZGetCardBagCardsCount() >= QZGetCardBagLimitCount()) {
            QZErrorProcessor(errcode::ZENRO_BAGISFULL);
            return;
        }
        QZAchievementCollectC2S(tag, -1);
        return;
    }
    QZAchievementCollectC2S(-1, -tag);
    achievementData->QZAchivementVolumeList[-tag] = AchieveState::collectable;
}

/// Shows a cell's state: its stamp, and a tag that is its own only while it is collectable.
void setCellState(Cell& cell, int state, int tag) {
    // The cell is taken by reference so that the new stamp's id is kept; the next change needs it
    // to remove this picture before another is laid on the same spot.
    QZRenderDeleteSpriteOnId(cell.stamp);
    cell.stamp = _uiCreatePicture(cell.cell, stampOf(state), {.at = stampAt});
    CQZSpriteSetTag(cell.cell, state == AchieveState::collectable ? tag : 0);
}

std::string progressText(int chapter, const AchieveGroupRow& row) {
    // Goals done beyond the needed number are not shown: 7 done with 5 needed reads 5/5.
    return formatText(NSLocalizedString("进度：%d/%d"), std::min(chapterDoneCount(chapter), row.finishNum),
                      row.finishNum);
}

void QZAchievementHeadBtn(int card) {
    QZCreateAttrUI(card, bareTemplate);
}

// Builds the cell of the chapter's own reward. The ids are returned, not stored; the caller puts
// them in chapterCell, where redrawChapterCell looks for them.
Cell drawChapterCell(int chapter, const AchieveGroupRow& row) {
    const NodeId cell = _uiCreateRow(QZAchivementOnRewardButtonPressed);
    _uiCreatePicture(cell, "newRes/ui/zhangjietubiao.png", {.at = iconAt});
    _uiCreateQZLabelTTF(cell, formatText(NSLocalizedString("达成本章任意%d个目标"), row.finishNum), 31,
                        {.at = goalNameAt, .anchor = Anchor::left});
    const NodeId progress =
        _uiCreateQZLabelTTF(cell, progressText(chapter, row), 33, {.at = taskAt, .anchor = Anchor::left});
    // The fixed reward text is the longest line of a cell: in the reward lines' green at its smallest size it ends
    // before the stamp.
    _uiCreateQZLabelTTF(cell, "全体卡牌永久增加攻击，生命奖励", chapterRewardStyle,
                        {.at = rewardAt, .anchor = Anchor::left});
    // The stamp id starts empty and setCellState fills it in. The chapter is passed negated, which
    // marks the tag as a chapter's.
    Cell made{cell, {}, progress};
    setCellState(made, getChapterState(chapter), -chapter);
    return made;
}

Cell drawGoalCell(const AchieveRow& goal) {
    const int state = achieveGoalState(goal.id);
    const NodeId cell = _uiCreateRow(QZAchivementOnRewardButtonPressed);
    // The head has a tap of its own that opens the card, apart from the cell's tap, which
    // collects. The lambda copies the card number and so does not depend on the row.
    QZCreateCardHead(cell, goal.card, {.at = headAt, .onTap = [card = goal.card] { QZAchievementHeadBtn(card); }});
    _uiCreateQZLabelTTF(cell, QZGetResConfArticleName(goal.card), 31, {.at = goalNameAt, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(cell, taskText(goal), 33, {.at = taskAt, .anchor = Anchor::left});
    // Besides making the text, this call records whether the goal needs bag room, so it has to run
    // before the cell can be tapped.
    _uiCreateQZLabelTTF(cell, rewardLine(goal.id, goal.dropID), 38, {.at = rewardAt, .anchor = Anchor::left});
    if (const CardLook* look = meskar_resconf::card.find(goal.card); look && look->recommend == 1)
        _uiCreateQZLabelTTF(cell, "推荐培养", recommendStyle, {.at = recommendAt, .anchor = Anchor::left});
    Cell made{cell};
    setCellState(made, state, goal.id);
    return made;
}

void setArrows(int chapter) {
    AchievementScreen& s = *achievementScreen;
    // With a single chapter both ends are reached at once and both arrows turn grey.
    const bool first = chapter <= 1;
    const bool last = chapter >= achieveChapterCount();
    CQZSetSpriteGray(s.left, first);
    CQZButtonEnable(s.left, first);
    CQZSetSpriteGray(s.right, last);
    CQZButtonEnable(s.right, last);
}

void QZAchivementTurnToPage(int page, NodeId view) {
    AchievementScreen& s = *achievementScreen;
    closeTips(page);
    // Stored before drawing, so that the signal handlers and AchievementCheckAgain work on the new
    // chapter.
    s.chapter = page;
    setShownChapter(page);
    _uiSetQZLabelTTFString(s.title, getChapterText(page));
    setArrows(page);
    // The ids of the page before are dropped; a change to one of its goals then finds no cell and
    // paints nothing.
    s.goalCells.clear();
    s.chapterCell = {};
    std::vector<NodeId> cells;
    // Without a group row the page has no chapter cell and chapterCell stays empty; the goals are
    // drawn all the same.
    if (const AchieveGroupRow* row = meskar_achieve.achievegroup.find(page)) {
        s.chapterCell = drawChapterCell(page, *row);
        cells.push_back(s.chapterCell.cell);
    }
    std::vector<const AchieveRow*> goals;
    for (const AchieveRow& goal : meskar_achieve.achieve) {
        if (goal.volume == page)
            goals.push_back(&goal);
    }
    // The sort is stable, so goals of equal rank keep the table's order: four goals that are
    // collected, collectable, in progress and collectable come out as 2, 4, 3, 1. States are read
    // at this moment; a later change alters a stamp but not a place.
    std::ranges::stable_sort(goals, {}, [](const AchieveRow* goal) { return rankOf(achieveGoalState(goal->id)); });
    for (const AchieveRow* goal : goals) {
        const Cell cell = drawGoalCell(*goal);
        s.goalCells[goal->id] = cell;
        cells.push_back(cell.cell);
    }
    _uiStackRows(QZGetTurnPageSlideSprite(view), cells, cellLayout);
}

void makePages(int chapter) {
    AchievementScreen& s = *achievementScreen;
    // makePages also serves to jump to another chapter, so the slide from before is removed ahead
    // of the new one.
    QZRenderDeleteSpriteOnId(s.pages);
    s.pages =
        QZCreateTurnPageSlide(s.box, pagesSize, {chapter, achieveChapterCount()}, QZAchivementTurnToPage, pagesAt);
    QZDrawScollPageIndex(s.pages);
    // Fills the opening page by a direct call, once s.pages holds the new slide.
    QZAchivementTurnToPage(chapter, s.pages);
}

/// The chapter cell of the shown chapter, as its goals and its record now stand.
void redrawChapterCell() {
    AchievementScreen& s = *achievementScreen;
    const AchieveGroupRow* row = meskar_achieve.achievegroup.find(s.chapter);
    // A chapter without a row has no progress to show, and a cell whose node is gone must not be
    // written to.
    if (!row || !CQZSpriteExists(s.chapterCell.cell))
        return;
    _uiSetQZLabelTTFString(s.chapterCell.progress, progressText(s.chapter, *row));
    setCellState(s.chapterCell, getChapterState(s.chapter), -s.chapter);
}

/// Redraws what a goal's change alters on the shown chapter, in place: the goal's stamp and the chapter cell.
void changeAchivementState(int goalId) {
    AchievementScreen& s = *achievementScreen;
    const auto cell = s.goalCells.find(goalId);
    // A goal of another chapter has no cell here and no bearing on the shown progress, so the
    // chapter cell is left alone too.
    if (cell == s.goalCells.end())
        return;
    setCellState(cell->second, achieveGoalState(goalId), goalId);
    redrawChapterCell();
}

void changeChapterAchivementState(int chapter) {
    if (chapter == achievementScreen->chapter)
        redrawChapterCell();
}

/// After a collect: stays while the chapter still has something, else goes to the lowest that has.
void AchievementCheckAgain() {
    const int chapter = achievementScreen->chapter;
    if (chapterHasSomethingToCollect(chapter))
        return;
    // With nothing to collect in any chapter, next is empty and the page stays as it is.
    if (const std::optional<int> next = firstCollectableChapter())
        makePages(*next);
}

void QZAchivementOnLeftButtonPressed() {
    // The flag gives the direction: true for the left arrow, false for the right.
    CQZTurnPageLeftOrRightButton(achievementScreen->pages, true);
}

void QZAchivementOnRightButtonPressed() {
    CQZTurnPageLeftOrRightButton(achievementScreen->pages, false);
}

void QZAchiveOnClose() {
    QZgameOpenOneFunction(QZgameFunctionType::openMenu);
}

/// The model stops counting a chapter as shown; the badge marks stay.
void QZAchivementDestroy() {
    setShownChapter(0);
    achievementScreen.clear();
}

void drawFrame(NodeId root) {
    AchievementScreen& s = *achievementScreen;
    const NodeId box = s.box = QZCreateInstanceBg(root);
    const NodeId title = _uiCreatePicture(box, button_pic::tab_bg,
                                          {.at = {gconstWinTabLeftX, gconstWinTabTopY}, .anchor = Anchor::topLeft});
    _uiCreatePicture(title, "newRes/nb/label/yiandice.png", {.at = centreOf(title)});
    _uiCreateBackButton(box, QZAchiveOnClose);
    const NodeId bar = _uiCreatePicture(box, "newRes/np/info_box_1.png", {.at = barAt, .anchor = Anchor::top});
    const NodeId plate = _uiCreatePicture(bar, "newRes/np/titleBox.png", {.at = plateAt});
    // The text for chapter 1 holds until the first page turn writes the title of the chapter
    // shown.
    s.title = _uiCreateQZLabelTTF(plate, getChapterText(1), titleStyle, {.at = centreOf(plate)});
    // Measured from the plate's centre: a plate 200 wide puts the arrows 100 + 15 = 115 to either
    // side. Their anchors face the plate, so the pictures extend outwards.
    const double half = CQZSpriteWidth(plate) / 2 + arrowGap;
    s.right = _creatUi_Button(bar, "newRes/np/jiantou1.png", QZAchivementOnRightButtonPressed,
                              {.at = plateAt + Point{half, 0}, .anchor = Anchor::left});
    s.left = _creatUi_Button(bar, "newRes/np/jiantou1.png", QZAchivementOnLeftButtonPressed,
                             {.at = plateAt - Point{half, 0}, .anchor = Anchor::right});
    // Both arrows use one picture, mirrored for the left.
    CQZSpriteFlipX(s.left, true);
}

} // namespace

namespace QZAchivementUIFunc {

void openUI() {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::achievement);
    if (!root)
        return;
    // Cleared once a root has been made, so a refused scene leaves the state untouched.
    achievementScreen.clear();
    achievementScreen->root = root;
    CQZsetNodeDestructor(root, QZAchivementDestroy);
    drawFrame(root);
    achievementData->goalChanged.subscribe(root, changeAchivementState);
    achievementData->chapterChanged.subscribe(root, changeChapterAchivementState);
    achievementData->collected.subscribe(root, AchievementCheckAgain);
    // Opens at the lowest chapter with something to collect, or at chapter 1 when there is none.
    makePages(firstCollectableChapter().value_or(1));
}

} // namespace QZAchivementUIFunc
