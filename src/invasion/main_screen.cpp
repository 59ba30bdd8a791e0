/*
 * Draws the main screen of the invasion and runs the slide between its pages. Entering loads the
 * reward rows and the featured card into the state, then builds the first pages from it; later
 * pages are built when a slide comes near them. A tap on an arrow builds what is needed, shows
 * every page and starts the slide, and the view's callback hides all but the target and accepts
 * taps again. The node ids are dropped with the scene, while the page number and the loaded data
 * live on until the next entry or a reconnect.
 */
#include <algorithm>

#include "arena/arena.h"
#include "cards/cards.h"
#include "core/features.h"
#include "core/player.h"
#include "core/scenes.h"
#include "core/unlock_gate.h"
#include "data/card_formulas.h"
#include "data/conf_getters.h"
#include "data/sheet.h"
#include "data/text_styles.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "invasion/invasion_data.h"
#include "invasion/invasion_layout.h"
#include "invasion/invasion_screens.h"
#include "invasion/invasion_widgets.h"
#include "model/cards/card_lookups.h"
#include "model/menu/red_dots.h"
#include "shop/shop.h"
#include "ui/animation.h"
#include "ui/buttons.h"
#include "ui/frame.h"
#include "ui/labels.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/shared_pictures.h"

// The home of the invasion: four pages stacked one below the other, which the arrows slide by one. Page 1 holds the
// player's standing and the ways out, pages 2 and 3 the rewards of the two rankings, page 4 the featured card.

namespace {

using namespace QZgameFunctionType;

// Also the distance between two pages: makePage stacks them by it and the sliding view gets it as
// its height, so the two stay in step.
constexpr double pageHeight = 628;
constexpr double pageWidth = 624;
constexpr Point viewAt{0, 8};
constexpr int pageCount = 4;

constexpr int rankCaptionRow = 5; ///< rows of the layout tables (invasion_layout.cpp)
constexpr int meritCaptionRow = 6;
constexpr int downCaptionRow = 7;
constexpr int soulExchangeWordRow = 8;
constexpr int meritExchangeWordRow = 9;
constexpr int rewardRanksRow = 5;
constexpr int rewardGoodsRow = 6;
constexpr int mailNoteRow = 7;
constexpr double valueX = 270;
constexpr double exchangeX = 470;
constexpr double markX = 580;
constexpr double rankRowY = 560;
constexpr double meritRowY = 480;
constexpr Size valueBox{150, 44};
constexpr Point hintAt{312, 405};
constexpr Size hintSize{540, 0};
constexpr Point helpAt{312, 330};
constexpr double waysY = 200;
constexpr double shopX = 130;
constexpr double listX = 312;
constexpr double helperX = 494;
constexpr Point downArrowAt{312, 40};
constexpr Point upArrowAt{312, 590};
constexpr double arrowCaptionGap = 36;

constexpr double rewardTop = 500; ///< clear below the up arrow's caption
constexpr double rewardBottom =
    172; ///< the mail note stands clear below the last line, and the arrow's caption below it

constexpr Point levelBoxAt{120, 520};
constexpr Point lifeAt{90, 450};
constexpr Point attackAt{90, 400};
constexpr Point bigCardAt{400, 380};
constexpr double bigCardScale = 0.9;
constexpr Point cardNameAt{400, 200};
constexpr Point descAt{312, 120};
constexpr Size descSize{540, 110};
constexpr int descStyle = 3;

constexpr int lowBand = 50;
constexpr int highBand = 60;

struct MainScreen {
    NodeId scene;
    NodeId box;
    NodeId pmain;
    NodeId main;
    // Indexed by page minus 1. An empty id means that the page is not built yet, which drawScene
    // tests.
    std::array<NodeId, pageCount> mainScene{};
    NodeId shopButton;
    NodeId helperButton;
};

struct MainLogic {
    // Empty when there is no featured card; page 4 then ends after its level box.
    std::optional<int> exchangeId;
    std::vector<InvasionRankRow> scoreRewardList;
    std::vector<InvasionRankRow> hurtRewardList;
    // The page shown, counted from 1. During a slide it is already the target.
    int ShowType = 1;
    // True from the tap on an arrow until the slide's end; further taps are ignored meanwhile.
    bool moving = false;
};

GameState<MainScreen> boss_main_object;
GameState<MainLogic> boss_main_logic;

// Level 49 gives text 2, levels 50 to 59 give 52, and 60 or more gives 53.
int hintKey() {
    const int level = QZGetGlobalCharLv();
    return level < lowBand ? 2 : level < highBand ? 52 : 53;
}

// Uses the same level bands as the hint, but its numbers do not rise with the level: 14 below 50,
// 16 from 50 to 59, 15 from 60.
int shopEntry() {
    const int level = QZGetGlobalCharLv();
    return level < lowBand ? 14 : level < highBand ? 16 : 15;
}

void showUnlockTip(int featureId) {
    QZMsgBoxCreateWithString(QZGetFunctionOpenTips(featureId));
}

void meskar_main_touch_scene_cramp() {
    // The unlock state is asked at the tap and not taken from the button's colour, so a locked
    // shop answers with its tip.
    if (!QZGetFunctionOpenState(openShop))
        return showUnlockTip(openShop);
    QZgameOpenOneFunction(openShop, {.goodsId = shopEntry()});
}

void meskar_main_touch_scene_helpset() {
    if (!QZGetFunctionOpenState(openHelper))
        return showUnlockTip(openHelper);
    QZgameOpenOneFunction(openHelper);
}

void meskar_main_touch_scene_soulexchange() {
    DuelNetFunc::sEnterShop(3);
}

void meskar_main_touch_scene_Invade() {
    boss_message_func::sendGetBossList();
}

void meskar_main_touch_scene_help() {
    QZgameOpenOneFunction(openStrategy);
}

/// The featured card's details, as a template that nobody owns.
void _touchMainBossSceneExchangBossShow() {
    if (const std::optional<int> card = boss_main_logic->exchangeId)
        QZCreateAttrUI(*card, bareTemplate);
}

// From page 2 a step of 1 targets page 3: drawScene builds page 4 if it is missing and sets
// ShowType to 3, then all pages are made visible and the view slides. The pages must exist and be
// visible before the slide starts, or it would run over an empty place.
void move(int step) {
    MainLogic& logic = *boss_main_logic;
    if (logic.moving)
        return;
    // Page 1 has no up arrow and the last page no down arrow, so the target is always a page.
    const int target = logic.ShowType + step;
    logic.moving = true;
    boss_main_func::drawScene(target);
    boss_main_logicFunc::setSceneState(true);
    CQZBossSceneMove(boss_main_object->pmain, step > 0 ? SlideDirection::Down : SlideDirection::Up);
}

void meskar_main_touch_scene_move_down() {
    move(1);
}

void meskar_main_touch_scene_move_up() {
    move(-1);
}

void drawArrow(NodeId page, bool down, std::string_view caption) {
    const Point at = down ? downArrowAt : upArrowAt;
    _creatUi_Button(page, down ? "newRes/ui/boss/arrow_down.png" : "newRes/ui/boss/arrow_up.png",
                    down ? meskar_main_touch_scene_move_down : meskar_main_touch_scene_move_up, {.at = at});
    // The caption lies on the page's inner side of the arrow: 36 above a down arrow, 36 below an
    // up arrow. An empty caption draws no picture.
    if (!caption.empty())
        _uiCreatePicture(page, caption, {.at = at + Point{0, down ? arrowCaptionGap : -arrowCaptionGap}});
}

void drawStandingRow(NodeId page, double y, int captionRow, std::string_view value, int exchangeWordRow,
                     NodeHandler onExchange, DoubleActivityFlag markKind) {
    // The caption takes its place from the layout table, while the value, the button and the mark
    // use y. Moving a row therefore means changing both.
    meskar_boss_public::createSprite(captionRow, page);
    const NodeId box = _uiCreateScale9SpriteP(page, public_pic::trans_box1, valueBox, {.at = {valueX, y}});
    _uiCreateQZLabelTTF(box, value, 3, {.at = centreOf(box)});
    const NodeId exchange =
        _creatUi_Button(page, "newRes/nb/button_pyellow_0.png", std::move(onExchange), {.at = {exchangeX, y}});
    meskar_boss_public::createSprite(exchangeWordRow, exchange, buttonWordZ);
    QZDoubleActivityDrawFlag(markKind, page, {markX, y});
}

void drawPageOne(NodeId page) {
    drawStandingRow(page, rankRowY, rankCaptionRow, std::to_string(boss_logic->myRank), soulExchangeWordRow,
                    meskar_main_touch_scene_soulexchange, DoubleActivityFlag::Soul);
    drawStandingRow(page, meritRowY, meritCaptionRow, std::to_string(boss_logic->score), meritExchangeWordRow,
                    meskar_main_touch_scene_esultexchange, DoubleActivityFlag::Exploit);
    _uiCreateQZLabelTTFWithRect(page, bossString(hintKey()), 4, hintSize, {.at = hintAt});
    _creatUi_Button(page, button_pic::bg, "newRes/nb/word/wanfashuoming.png", meskar_main_touch_scene_help,
                    {.at = helpAt});
    MainScreen& screen = *boss_main_object;
    // Kept so that onFeatureOpened can un-grey the button without redrawing the page.
    screen.shopButton =
        _creatUi_Button(page, "newRes/ui/boss/way_shop.png", meskar_main_touch_scene_cramp, {.at = {shopX, waysY}});
    CQZSetSpriteGray(screen.shopButton, !QZGetFunctionOpenState(openShop));
    const NodeId list =
        _creatUi_Button(page, "newRes/ui/boss/way_list.png", meskar_main_touch_scene_Invade, {.at = {listX, waysY}});
    QZRegNoticeHander(RedDot::bossScreen, list);
    screen.helperButton = _creatUi_Button(page, "newRes/ui/boss/way_helper.png", meskar_main_touch_scene_helpset,
                                          {.at = {helperX, waysY}});
    CQZSetSpriteGray(screen.helperButton, !QZGetFunctionOpenState(openHelper));
    drawArrow(page, true, "");
    meskar_boss_public::createSprite(downCaptionRow, page);
}

std::string ranksText(const InvasionRankRow& row) {
    // A row for rank 1 to 1 uses the text with one number; a row for 4 to 10 uses the text with
    // both.
    return row.minRank == row.maxRank ? bossString(16, row.minRank) : bossString(17, row.minRank, row.maxRank);
}

/// A reward line's label, moved down the page to its line.
void onLine(NodeId label, double y) {
    // Keeps the x that the layout table gave the label and replaces only its y.
    CQZSetSpritePosition(label, {CQZGetSpritePosition(label).x, y});
}

void drawRewardPage(NodeId page, const std::vector<InvasionRankRow>& rows) {
    // Spreads the rows evenly between the two limits: five rows are 328 / 4 = 82 apart, at 500,
    // 418, 336, 254 and 172. With one row or none the step is 0, which avoids a division by zero
    // and the wrap of size() - 1 on an empty list.
    const double step = rows.size() > 1 ? (rewardTop - rewardBottom) / static_cast<double>(rows.size() - 1) : 0;
    double y = rewardTop;
    for (const InvasionRankRow& row : rows) {
        onLine(meskar_boss_public::createTTF(rewardRanksRow, ranksText(row), page), y);
        // Only the first drop of a row is described; a row without drops gets an empty label.
        onLine(meskar_boss_public::createTTF(rewardGoodsRow,
                                             row.dropId.empty() ? "" : firstRewardText(row.dropId.front()), page),
               y);
        y -= step;
    }
    meskar_boss_public::createTTF(mailNoteRow, bossString(3), page);
}

void drawPageFour(NodeId page) {
    drawArrow(page, false, "newRes/ui/boss/cap_shanghaipaiming.png");
    const NodeId level = _uiCreateScale9SpriteP(page, public_pic::trans_box1, {140, 44}, {.at = levelBoxAt});
    _uiCreateQZLabelTTF(level, "LV.1", QZGetYellowFont(3), {.at = centreOf(level)});
    const std::optional<int> card = boss_main_logic->exchangeId;
    if (!card)
        return;
    _uiCreatePicture(page, public_pic::heart_icon, {.at = lifeAt});
    // The cast cuts off any fraction, so the label shows a whole number.
    _uiCreateQZLabelTTF(page, std::to_string(static_cast<int64_t>(QZGetCardDataHp(*card, 1))), 3,
                        {.at = lifeAt + Point{30, 0}, .anchor = Anchor::left});
    _uiCreatePicture(page, public_pic::power_icon, {.at = attackAt});
    _uiCreateQZLabelTTF(page, std::to_string(static_cast<int64_t>(QZGetCardDataAt(*card, 1))), 3,
                        {.at = attackAt + Point{30, 0}, .anchor = Anchor::left});
    QZDrawCardBigImage(*card, page,
                       {.at = bigCardAt, .scale = bigCardScale, .onTap = _touchMainBossSceneExchangBossShow});
    _uiCreateQZLabelTTF(page, QZGetResConfArticleName(*card),
                        LabelStyle(QZGetColorConfData(4)).inColour(QZGetNameColorOnQuality(*card)), {.at = cardNameAt});
    const NodeId desc = _uiCreateScale9SpriteP(page, public_pic::trans_box1, descSize, {.at = descAt});
    const std::string text = QZGetCardDataDesc(*card);
    // Our face is wider than the description texts were written for: their last word would stand alone.
    CQZLabelSetEvenLines(_uiCreateQZLabelTTFWithRect(desc, text, descStyle, {descSize.width - 30, descSize.height - 20},
                                                     {.at = centreOf(desc)}));
}

NodeId makePage(int page) {
    // Page 1 sits at y 0 and each further page one height lower, so page 3 sits at -1256.
    const NodeId root =
        _uiCreateNode(boss_main_object->main, {.at = {0, -pageHeight * (page - 1)}, .anchor = Anchor::bottomLeft});
    CQZSpriteSetContentSize(root, {pageWidth, pageHeight});
    // Stored before the page is drawn; from here on drawScene takes the page as built.
    boss_main_object->mainScene[static_cast<size_t>(page - 1)] = root;
    switch (page) {
    case 1:
        drawPageOne(root);
        break;
    case 2:
        drawArrow(root, false, "");
        drawArrow(root, true, "newRes/ui/boss/cap_shanghaipaiming.png");
        drawRewardPage(root, boss_main_logic->scoreRewardList);
        break;
    case 3:
        drawArrow(root, false, "newRes/ui/boss/cap_gongxunpaiming.png");
        drawArrow(root, true, "newRes/ui/boss/cap_wuhunjiangli.png");
        drawRewardPage(root, boss_main_logic->hurtRewardList);
        break;
    default:
        drawPageFour(root);
        break;
    }
    return root;
}

std::vector<InvasionRankRow> rowsOf(const Sheet<InvasionRankRow>& sheet) {
    // Copies the sheet's rows, so the pages draw from the screen's own state.
    return {sheet.begin(), sheet.end()};
}

/// The screen has gone: its nodes are forgotten, its state is kept for the next entry.
void _meskar_boss_main_exitScene() {
    boss_main_object.clear();
}

} // namespace

int boss_main_logicFunc_setSceneState(bool showAll) {
    return boss_main_logicFunc::setSceneState(showAll);
}

namespace boss_main_logicFunc {

// With ShowType 3 and no showAll, only the slot at index 2 is made visible. The call without
// showAll is also what frees the arrows after a slide.
int setSceneState(bool showAll) {
    MainScreen& screen = *boss_main_object;
    for (size_t page = 0; page < screen.mainScene.size(); ++page)
        CQZSpriteVisible(screen.mainScene[page], showAll || static_cast<int>(page) + 1 == boss_main_logic->ShowType);
    if (!showAll)
        boss_main_logic->moving = false;
    return boss_main_logic->ShowType;
}

} // namespace boss_main_logicFunc

namespace boss_main_func {

void enter(std::optional<int> mode) {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::bossMain);
    // Without a scene node nothing is touched, and the earlier state stays as it was.
    if (!root)
        return;
    boss_main_object.clear();
    boss_main_object->scene = root;
    CQZsetNodeDestructor(root, _meskar_boss_main_exitScene);
    MainLogic& logic = *boss_main_logic;
    // The card and both reward lists must be loaded before drawScene below, because it builds page
    // 2 at once and the pages read them from this state.
    logic.exchangeId = boss_data_func::getExchangeCardId();
    logic.scoreRewardList = rowsOf(boss_data_func::scoreReward());
    logic.hurtRewardList = rowsOf(boss_data_func::hurtReward());
    MainScreen& screen = *boss_main_object;
    screen.box = QZGuildPublicFunc::drawBox(root, {.tabs = {invasionTabLabel, rankingTabLabel},
                                                   .current = 1,
                                                   .onTab = meskar_main_touch_scene_label_2,
                                                   .onBack = meskar_main_touch_scene_back})
                     .box;
    // The view calls back when a slide is over; the call without an argument hides the neighbours
    // and clears moving.
    screen.pmain = CQZCreateBossScene({pageWidth, pageHeight}, [](NodeId) { boss_main_logicFunc_setSceneState(); });
    _uiPlace(screen.box, screen.pmain, {.at = viewAt, .anchor = Anchor::bottomLeft});
    screen.main = _uiCreateNode(screen.pmain, {.anchor = Anchor::bottomLeft});
    // This state outlives the scene. If the screen was left in the middle of a slide, moving would
    // still be true and the arrows would stay dead.
    logic.moving = false;
    drawScene(1);
    boss_main_logicFunc::setSceneState();
    if (!mode)
        QZSceneCreateMoveAnimation(root);
}

// Page 1 builds pages 1 and 2, page 3 builds up to 4, and page 4 is held at 4 by the minimum. A
// page is built once per entry, so a later change of the record does not show on it. Visibility is
// left to setSceneState, which has to follow.
void drawScene(int page) {
    MainScreen& screen = *boss_main_object;
    for (int needed = 1; needed <= std::min(page + 1, pageCount); ++needed)
        if (!screen.mainScene[static_cast<size_t>(needed - 1)])
            makePage(needed);
    boss_main_logic->ShowType = page;
}

void onFeatureOpened(int featureId) {
    const MainScreen& screen = *boss_main_object;
    // Every id other than openHelper is taken as the shop's, so a caller passes only these two
    // features.
    if (featureId == openHelper)
        CQZSetSpriteGray(screen.helperButton, false);
    else
        CQZSetSpriteGray(screen.shopButton, false);
}

} // namespace boss_main_func

void forgetMainScreenState() {
    // Drops the page number, the card and the reward rows; enter loads them again. The nodes are
    // not touched.
    boss_main_logic.clear();
}
