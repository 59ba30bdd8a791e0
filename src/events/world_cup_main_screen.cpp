/*
 * Draws the match list from the days kept in WorldCupMainNO and rebuilds it whenever a countdown
 * ends. create sets up the scene and frame once, while createScorll replaces just the scrolling
 * list inside that frame, so a refresh leaves the rest standing. An expired timer loads the data
 * again and comes back through createScorll. A tap on a match's button looks the match up by id
 * and opens its quiz with the bet and heats held at that moment.
 */
#include <algorithm>

#include "base/format.h"
#include "core/localisation.h"
#include "core/scenes.h"
#include "data/conf_getters.h"
#include "events/world_cup_parts.h"
#include "events/world_cup_screens.h"
#include "host/bridge/buttons.h"
#include "host/bridge/clock.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/buttons.h"
#include "ui/labels.h"
#include "ui/lists.h"
#include "ui/pictures.h"
#include "ui/scroll_views.h"

// The match list (tab 1): the matches of the next two days by day, each with its two sides' heats, and a countdown
// to the end of betting or to its opening.

namespace {

constexpr Size listSize{595, 560};
constexpr Point listAt{14, 12};
constexpr double bandHeight = 44;
constexpr Size matchBoxSize{580, 150};
constexpr double boxGap = 8;
// The x positions mirror each other within the 580 wide box: 70 and 510 for the flags, 180 and 400
// for the names. A new box width needs new values here.
constexpr double leftFlagX = 70;
constexpr double rightFlagX = 510;
constexpr double flagY = 92;
constexpr double heatY = 24;
constexpr double nameY = 112;
constexpr double leftNameX = 180;
constexpr double rightNameX = 400;
constexpr double timeY = 66;
constexpr double buttonY = 26;
constexpr Rgb betOnOtherSide = 0x666666;
// Betting opens one day before kick-off, so of the two days listed, the later one shows matches
// still closed.
constexpr int64_t bettingSeconds = 86400;

// `box` stays for the life of the scene; `scorll` is replaced at each redraw.
struct MainScreen {
    NodeId scene;
    NodeId box;
    NodeId scorll;
};

GameState<MainScreen> CupMainOBJ;

/// The list's root is destroyed: its node ids go with it.
void CupMainFuncFuncExit() {
    CupMainOBJ.clear();
}

// Passes its own step to enterScene, as the default one would create the whole scene again instead
// of refreshing the list.
void CupMainFuncFuncTimeCallBack() {
    CupNetFunc::enterScene([] { CupMainFunc::createScorll(); });
}

// Reads the match at the time of the tap. If the list no longer holds it, the quiz opens as not
// yet bet on, at tier 1 and with both heats 1.
void CupMainFuncFuncTouchQuiz(int matchId) {
    for (const CupDay<CupMatch>& day : WorldCupMainNO->teamList)
        for (const CupMatch& match : day.gameData)
            if (match.id == matchId) {
                CupQuizFunc::create(match.id, match.state, match.bet, match.moodsA, match.moodsB);
                return;
            }
    CupQuizFunc::create(matchId, 0, 1, 1, 1);
}

// Group matches show the heat as it is, the others as odds: 250 reads "250" or "2.5". Before
// betting opens, both show "--".
std::string heatLine(const CupMatch& match, int heat, bool isOpen) {
    if (match.gameType == 1)
        return formatText(cupText("人气 %s"), isOpen ? std::to_string(heat) : "--");
    return formatText(cupText("赔率 %s"), isOpen ? cupOdds(heat) : "--");
}

void drawTimeLine(NodeId box, const CupMatch& match, int64_t diff) {
    const double middle = matchBoxSize.width / 2;
    // A match already bet on gets no timer, so it never triggers a refresh by itself.
    if (match.state != 0) {
        _uiCreateQZLabelTTF(box, cupText("已参与"), 10, {.at = {middle, timeY}});
        return;
    }
    const bool isOpen = diff <= bettingSeconds;
    const std::string caption = cupText(isOpen ? "剩余下注时间：" : "竞猜即将开始：");
    const double y = isOpen ? timeY : timeY - 14;
    _uiCreateQZLabelTTF(box, caption, isOpen ? 6 : 2, {.at = {middle + 50, y}, .anchor = Anchor::right});
    // Counts to kick-off while betting is open, otherwise to the opening. With 90000 seconds to go
    // it shows 90000 - 86400 = 3600, one hour.
    _uiCreateTimerLabelTTF(box, isOpen ? diff : diff - bettingSeconds, isOpen ? 6 : 2,
                           {.at = {middle + 54, y}, .anchor = Anchor::left, .format = TimerFormat::Clock, .onTime = [] {
                                CupMainFuncFuncTimeCallBack();
                            }});
}

// The box is created without a parent; _uiStackRows later puts it into the list.
NodeId drawMatch(const CupMatch& match, int64_t now) {
    const NodeId box =
        _uiCreateScale9SpriteP({}, world_cup_pic::matchBox, matchBoxSize, {.anchor = Anchor::bottomLeft});
    const int64_t diff = match.gameTime - now;
    const bool isOpen = diff <= bettingSeconds;
    const NodeId leftFlag = _uiCreatePicture(box, CupDataFunc::getTeamRes(match.tA), {.at = {leftFlagX, flagY}});
    const NodeId rightFlag = _uiCreatePicture(box, CupDataFunc::getTeamRes(match.tB), {.at = {rightFlagX, flagY}});
    // Greys the side not bet on: state 2 is a bet on the right, so the left flag dims, and the
    // reverse for state 1.
    if (match.state == 2)
        CQZSpriteSetColor(leftFlag, betOnOtherSide);
    if (match.state == 1)
        CQZSpriteSetColor(rightFlag, betOnOtherSide);
    _uiCreateQZLabelTTF(box, heatLine(match, match.moodsA, isOpen), 3, {.at = {leftFlagX, heatY}});
    _uiCreateQZLabelTTF(box, heatLine(match, match.moodsB, isOpen), 3, {.at = {rightFlagX, heatY}});
    _uiCreatePicture(box, world_cup_pic::vs, {.at = {matchBoxSize.width / 2, nameY}});
    _uiCreateQZLabelTTF(box, CupDataFunc::getTeamName(match.tA), 14, {.at = {leftNameX, nameY}});
    _uiCreateQZLabelTTF(box, CupDataFunc::getTeamName(match.tB), 14, {.at = {rightNameX, nameY}});
    drawTimeLine(box, match, diff);
    // Once open, the button stays after a bet and then leads to a look at it. The match id travels
    // as the button's tag, so the callback captures nothing.
    if (isOpen)
        _creatUi_Button(box, world_cup_pic::button, match.state == 0 ? world_cup_pic::betWord : world_cup_pic::lookWord,
                        [](NodeId button) { CupMainFuncFuncTouchQuiz(CQZSpriteGetTag(button)); },
                        {.at = {matchBoxSize.width / 2, buttonY}, .tag = match.id});
    return box;
}

} // namespace

namespace CupMainFunc {

// The frame's box must be stored before createScorll runs, which draws into it and gives up
// without it.
void create() {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::WorldCupMain);
    if (!root)
        return;
    *CupMainOBJ = {.scene = root};
    CQZsetNodeDestructor(root, CupMainFuncFuncExit);
    QZCupPublicNO->nowLabel = cupMatchesTab;
    CupMainOBJ->box = drawCupFrame(root, cupMatchesTab, [] { QZWorldCupPublicFuncTouchBack(); });
    drawCupTitle(CupMainOBJ->box, world_cup_pic::titleMatches);
    createScorll();
}

void createScorll() {
    MainScreen& screen = *CupMainOBJ;
    // The reply to a refresh can arrive after the screen has closed.
    if (!CQZSpriteExists(screen.box))
        return;
    // The old list goes first, or the new one would lie on top of it.
    QZRenderDeleteSpriteOnId(screen.scorll);
    screen.scorll = _uiCreateUiSlide(screen.box, listSize, {.at = listAt});
    // Read once, so that all rows are measured against the same moment.
    const int64_t now = CQZUtilGetServerTime();
    std::vector<NodeId> rows;
    for (const CupDay<CupMatch>& day : WorldCupMainNO->teamList) {
        rows.push_back(drawDayBand(day.date, matchBoxSize.width, bandHeight));
        for (const CupMatch& match : day.gameData)
            rows.push_back(drawMatch(match, now));
    }
    _uiStackRows(screen.scorll, rows, {.left = 7, .gap = boxGap});
}

} // namespace CupMainFunc
