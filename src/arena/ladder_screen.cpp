/*
 * Draws the ladder's main screen from the data that the latest query left in HeroMainLogicNO, and
 * turns taps into requests. The node ids of the open screen are kept in HeroMainOBJ; create()
 * fills it, and the other drawing functions do nothing when the node they build on is gone. The
 * header has to be drawn before its counters, and the list after the header, since the list starts
 * below it. A redraw deletes the old node first and then stores the new id. The frame and the row
 * figures are also offered to the ladder's other screens.
 */
#include "arena/ladder_screen.h"

#include "arena/arena.h"
#include "arena/ladder_lists.h"
#include "arena/ladder_model.h"
#include "arena/ladder_rules.h"
#include "base/log.h"
#include "core/features.h"
#include "core/login_state.h"
#include "core/scenes.h"
#include "data/conf_getters.h"
#include "data/goods.h"
#include "host/bridge/boxes.h"
#include "host/bridge/clock.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/tutorial/guide_targets.h"
#include "ui/buttons.h"
#include "ui/frame.h"
#include "ui/goods_icons.h"
#include "ui/labels.h"
#include "ui/lists.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/plates.h"
#include "ui/shared_pictures.h"

const std::vector<std::string> herolabelRes = {"newRes/nb/label/yingxionghui.png", "newRes/nb/label/jiangli.png",
                                               "newRes/nb/label/paiming.png"};

namespace {

constexpr std::string_view boxPicture = "newRes/np/bg_2.png";
constexpr std::string_view ownCell = "newRes/np/cell_4.png";
constexpr std::string_view otherCell = "newRes/np/cell_0.png";
constexpr std::string_view blueButton = "newRes/nb/button_pblue_0.png";

/// Made when drawn: its style is read from the tables, which load after the program starts.
NamePlateOptions namePlate() {
    return {.at = {120, 80}, .width = 190, .style = 4};
}
constexpr Point titleBandAt{120, 33};
constexpr Point titleWordAt{310, 33};
constexpr Point levelAt{315, 80};
constexpr Point rankAt{395, 80};
constexpr Point powerWordAt{120, 30};
constexpr Point powerAt{190, 30};
constexpr Point reportAt{410, 38};

constexpr double vigorX = 77;
constexpr double cooldownX = 365;
constexpr Size counterBox{110, 38};
constexpr Point buyAt{148, 106};
constexpr Point resetAt{430, 106};
constexpr Point noteAt{310, 43};
constexpr Point recoveryAt{20, 23};
constexpr Size recoverySize{400, 38};

// These numbers are both the current tab handed to the frame and the cases of
// QZHeroPublicFuncTouchLabel, and they follow the order of herolabelRes. A tab that is added or
// moved has to change in all three places.
enum Tab : int { ladderTab = 1, rewardTab = 2, rankTab = 3 };

// An id kept here can outlast its node, so the drawing functions test CQZSpriteExists on the
// parent before they build on it.
struct MainScreen {
    NodeId scene;
    NodeId box;
    NodeId scorll;
    NodeId Scale9Top;
    NodeId jinliBox;
    NodeId countTTF;
    NodeId RecoverTimeTTF;
    NodeId timeBox;
    NodeId refreshTimeTTF;
};

GameState<MainScreen> HeroMainOBJ;

bool isOwn(const ProtLadderOpponent& record) {
    return record.charId == loginGlobals->globalCharId;
}

void HeroMainFuncTouchCell(const ProtLadderOpponent& record) {
    // The player's own entry stands in the same list, and a tap on it must not send a challenge.
    if (isOwn(record))
        return;
    // Stored before the request goes out, so that the choice is in place whenever the reply
    // arrives.
    HeroMainLogicNO->selectChar = record;
    HeroNetFunc::sBattle(record.charId, record.rank);
}

/// The record is taken into the cell as it was drawn, so a later query cannot change whom a tap challenges.
NodeId drawCell(size_t index) {
    const ProtLadderOpponent record = HeroMainLogicNO->list[index];
    const bool own = isOwn(record);
    const NodeId cell = _uiCreateRow([record] { HeroMainFuncTouchCell(record); }, own ? ownCell : otherCell);
    // Only the first row is a target of the guide. Each rebuild of the list registers the new
    // cell, as the old one is deleted with its list.
    if (index == 0)
        QZGuideRegTargetWithObjId(cell, GuideTargetId::heroLadderFirstRow);
    QZCreateCardHead(cell, record.cardStaticId, {.at = ladderHeadAt});
    drawLadderRowFigures(cell, {.name = record.name,
                                .title = record.title,
                                .level = record.level,
                                .rank = record.rank,
                                .fighting = record.fighting});
    // The player's own row has the button of the battle log where the other rows have the power
    // icon.
    if (own)
        _creatUi_Button(cell, public_pic::tiny_btn_bg, "newRes/nb/word/zhanbao.png", [] { HeroNetFunc::sBatLog(); },
                        {.at = reportAt});
    else
        _uiCreatePicture(cell, public_pic::power_icon, {.at = ladderPowerIconAt});
    return cell;
}

void HeroMainFuncTouchDelTime() {
    // The running label is read instead of clearTime, which stays as the query left it. With a
    // clearTime of 300 and the label run down to 0, the player is told that no reset is needed. A
    // missing label counts as 0 too.
    const int64_t left =
        CQZSpriteExists(HeroMainOBJ->refreshTimeTTF) ? CQZGetLabelTimerNowTime(HeroMainOBJ->refreshTimeTTF) : 0;
    if (left <= 0) {
        QZMsgBoxCreateWithString(QZHeroString(LadderText::noResetNeeded));
        return;
    }
    // The request is sent from the OK handler alone, so closing the box in another way costs
    // nothing.
    QZMsgBoxCreateWithStringExtra(
        QZHeroString(LadderText::resetQuestion, QZHeroDataGetRefPrice(), QZGetDropGoodsName(rewardsType::diamond)),
        {.kind = BoxKind::OkCancel, .handler = onOk([] { HeroNetFunc::sDelTime(); })});
}

// Both parts hang from the header's top edge: with a height of 110 the word stands at 75 and the
// box at 35. The box is returned, not the word, because the caller centres its number in it.
// Scale9Top must be set before the call.
NodeId drawCounterBox(double x, double height, std::string_view word) {
    _uiCreatePicture(HeroMainOBJ->Scale9Top, word, {.at = {x, height - 35}});
    return _uiCreateScale9SpriteP(HeroMainOBJ->Scale9Top, public_pic::trans_box1, counterBox, {.at = {x, height - 75}});
}

} // namespace

void drawLadderRowFigures(NodeId cell, const LadderRowFigures& figures) {
    QZDrawScollCellName(cell, figures.name, namePlate());
    _uiCreatePicture(cell, "newRes/np/black_bg.png", {.at = titleBandAt, .anchor = Anchor::left});
    // A title without a row, such as the default -1 if the table has none for it, leaves the band
    // empty.
    if (const auto word = QZHeroDataGetTitleTextPath(figures.title))
        _uiCreatePicture(cell, *word, {.at = titleWordAt});
    // White on the parchment of the list cells, which other lists share, reads only with a rim.
    _uiCreateQZLabelTTF(cell, QZHeroString(LadderText::level, figures.level), 3,
                        {.at = levelAt, .anchor = Anchor::left, .outlined = true});
    _uiCreateQZLabelTTF(cell, QZHeroString(LadderText::rank, figures.rank), 38, {.at = rankAt, .anchor = Anchor::left});
    _uiCreatePicture(cell, "newRes/uiWord/zhanli.png", {.at = powerWordAt, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(cell, std::to_string(figures.fighting), 3, {.at = powerAt, .anchor = Anchor::left});
}

Frame drawHeroFrame(NodeId root, int currentTab) {
    return QZGuildPublicFunc::drawBox(root, {.tabs = herolabelRes,
                                             .current = currentTab,
                                             .onTab = QZHeroPublicFuncTouchLabel,
                                             .onBack = QZHeroPublicFuncTouchBack,
                                             .picture = boxPicture});
}

void HeroMainFuncTouchCellHead(NodeId /*node*/) {}

// The ladder and the ranking first ask the server, and their replies open the view; the rewards
// come from the tables and are built at once. An unknown tab number is ignored.
void QZHeroPublicFuncTouchLabel(int tab) {
    switch (tab) {
    case ladderTab:
        return HeroNetFunc::sEnter();
    case rewardTab:
        return HeroRewardFunc::create(1);
    case rankTab:
        return HeroNetFunc::sGetRank(1);
    default:
        return;
    }
}

// Back from the log leads to the ladder, which is queried again; from the other views it leads to
// the menu.
void QZHeroPublicFuncTouchBack() {
    if (HeroLogFunc::isOpen())
        HeroNetFunc::sEnter();
    else
        QZgameOpenOneFunction(QZgameFunctionType::openMenu);
}

namespace HeroMainFunc {

void create() {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::heroMain);
    // This test has to come before the clearing: without a new root the present screen stays, and
    // it still needs its ids.
    if (!root)
        return;
    HeroMainOBJ.clear();
    HeroMainOBJ->scene = root;
    // The root is compared because a new screen may have taken over HeroMainOBJ before the old
    // root is destroyed. Without the test, the late destructor of the old root would wipe the ids
    // of the new screen.
    CQZsetNodeDestructor(root, [root] {
        if (HeroMainOBJ->scene == root)
            HeroMainOBJ.clear();
    });
    HeroMainOBJ->box = drawHeroFrame(root, ladderTab).box;
    createScorll();
}

// Can be called again after each query: the old list is deleted and the rows are drawn from the
// current data. The box must exist, but the header need not; without it the list starts at the
// top.
void createScorll() {
    if (!CQZSpriteExists(HeroMainOBJ->box))
        return;
    QZRenderDeleteSpriteOnId(HeroMainOBJ->scorll);
    // Under the header of vigor and cooldown, where one is drawn, so that it covers no row.
    const NodeId header = HeroMainOBJ->Scale9Top;
    const double top = CQZSpriteExists(header) ? CQZGetSpriteConSize(header).height : 0;
    HeroMainOBJ->scorll = QZCreateScorllByBox(HeroMainOBJ->box, {.top = top});
    _uiStackRows(HeroMainOBJ->scorll, HeroMainLogicNO->list.size(), drawCell, gridRows(c_ScorllCellH_1));
}

// The order matters. The header comes first because the counters are placed by its height, each
// counter box is stored before the function that writes into it, and the list comes last so that
// it can measure the header.
void drawEle() {
    if (!CQZSpriteExists(HeroMainOBJ->box))
        return;
    MainScreen& screen = *HeroMainOBJ;
    screen.Scale9Top = QZDrawScorllTopBar(screen.box, 2);
    // The signal carries no number, so the handler reads jingli when it runs; whoever raises the
    // signal must have changed the value before.
    HeroMainLogicNO->vigorChanged.subscribe(screen.Scale9Top, [] { drawCount(HeroMainLogicNO->jingli); });
    HeroMainLogicNO->cooldownCleared.subscribe(screen.Scale9Top, [] { refreshTime(0); });
    const double height = CQZGetSpriteConSize(screen.Scale9Top).height;
    screen.jinliBox = drawCounterBox(vigorX, height, "newRes/uiWord/jili.png");
    drawCount(HeroMainLogicNO->jingli);
    _creatUi_Button(screen.Scale9Top, blueButton, "newRes/nb/word/goumai.png", [] { arenaSlots->buyVigor(); },
                    {.at = buyAt, .anchor = Anchor::left});
    screen.timeBox = drawCounterBox(cooldownX, height, "newRes/uiWord/lengque.png");
    refreshTime(HeroMainLogicNO->clearTime);
    _creatUi_Button(screen.Scale9Top, blueButton, button_pic::recharge, HeroMainFuncTouchDelTime,
                    {.at = resetAt, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(screen.Scale9Top, QZHeroString(LadderText::costNote, QZGetDropGoodsName(rewardsType::energy)),
                        48, {.at = noteAt, .anchor = Anchor::left});
    createScorll();
}

// Writes the number to the model as well as to the screen. Without the header it returns before
// both, so it can't serve to set the vigor while the header is absent.
void drawCount(int num) {
    if (!CQZSpriteExists(HeroMainOBJ->jinliBox))
        return;
    QZRenderDeleteSpriteOnId(HeroMainOBJ->countTTF);
    // Must be set before drawRecoverTime, which reads it to decide whether a recovery line is
    // needed. With 11 the label reads 11/12 and the line is drawn; with 12 the line goes away.
    HeroMainLogicNO->jingli = num;
    HeroMainOBJ->countTTF = _uiCreateQZLabelTTF(HeroMainOBJ->jinliBox, formatText("%d/%d", num, ladderVigorCap), 12,
                                                {.at = centreOf(HeroMainOBJ->jinliBox)});
    drawRecoverTime();
}

void drawRecoverTime() {
    if (!CQZSpriteExists(HeroMainOBJ->Scale9Top))
        return;
    QZRenderDeleteSpriteOnId(HeroMainOBJ->RecoverTimeTTF);
    // The old line is already deleted here, so at the cap none remains.
    if (HeroMainLogicNO->jingli >= ladderVigorCap)
        return;
    const NodeId holder = _uiCreateNode({});
    QZSetParentAndSize(HeroMainOBJ->Scale9Top, holder, recoverySize, {.at = recoveryAt, .anchor = Anchor::bottomLeft});
    // The lead text and the countdown both hang under this holder, so this one id is enough to
    // replace the whole line.
    HeroMainOBJ->RecoverTimeTTF = holder;
    const NodeId lead = _uiCreateQZLabelTTF(holder, QZHeroString(LadderText::recoveryLead), 47,
                                            {.at = {0, recoverySize.height / 2}, .anchor = Anchor::left});
    // The lead is localised and its width varies, so the box is placed by the measured width.
    const double leadWidth = _uiGetQZLabelTTFWidth(lead);
    const NodeId box = _uiCreateScale9SpriteP(holder, public_pic::trans_box1, counterBox,
                                              {.at = {leadWidth, recoverySize.height / 2}, .anchor = Anchor::left});
    const int64_t now = CQZUtilGetServerTime();
    logDebug("vigor recovering for {} s", now - HeroMainLogicNO->recoverTime);
    // When the countdown ends, the handler adds a point and has the count drawn again, which comes
    // back here through drawCount. The next countdown starts in this way until the cap is reached.
    _uiCreateTimerLabelTTF(
        box, heroVigorSecondsToNext(now), 12,
        {.at = centreOf(box), .format = TimerFormat::Short, .onTime = HeroMainFuncRecoverTimeOverCall});
}

// The new label is also what HeroMainFuncTouchDelTime reads for the time left, so a reset has to
// replace it: refreshTime(0) makes the next tap answer that nothing needs resetting.
void refreshTime(int64_t seconds) {
    if (!CQZSpriteExists(HeroMainOBJ->timeBox))
        return;
    QZRenderDeleteSpriteOnId(HeroMainOBJ->refreshTimeTTF);
    HeroMainOBJ->refreshTimeTTF = _uiCreateTimerLabelTTF(
        HeroMainOBJ->timeBox, seconds, 12, {.at = centreOf(HeroMainOBJ->timeBox), .format = TimerFormat::Short});
}

} // namespace HeroMainFunc
