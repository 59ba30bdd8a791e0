/*
 * Draws the betting screen of one match and keeps it in step with the player's choices. CupQuizNO
 * holds the match, the bet state and the choices, while CupQuizOBJ holds the node ids of the open
 * screen. A tap on a team or a stake writes the choice to CupQuizNO first, then moves the check
 * mark and redraws the bet line from that data. The main button sends the choices through
 * CupNetFunc::sQuiz, whose reply runs QuizOver and drawButton to show the result.
 */
#include <array>
#include <map>
#include <optional>

#include "base/format.h"
#include "core/localisation.h"
#include "core/scenes.h"
#include "data/conf_getters.h"
#include "events/world_cup_parts.h"
#include "events/world_cup_screens.h"
#include "host/bridge/buttons.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/animation.h"
#include "ui/buttons.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/lists.h"
#include "ui/pictures.h"

// The quiz of one match: a side, a stake, what a right and a wrong guess pay, and the bet. Once the bet is placed the
// choices lock and a star marks the chosen side.

namespace {

constexpr double middleX = public_size::box.width / 2;
constexpr Point mainButtonAt{530, 606};
constexpr Point chooseTeamAt{middleX, 560};
constexpr Point stageAt{middleX, 528};
constexpr double teamY = 455;
constexpr double teamNameY = 388;
constexpr std::array<double, 2> teamX{150, 474};
constexpr Point chooseStakeAt{middleX, 345};
constexpr double stakeY = 282;
constexpr double stakeAmountY = 216;
constexpr std::array<double, 3> stakeX{140, middleX, 484};
constexpr Point betLineAt{middleX, 165};
constexpr Point rewardAt{middleX, 130};
constexpr Size rewardBox{560, 0};
// markOn adds this to half the button's width and height: on a 100 by 100 button the mark lands at
// (84, 16).
constexpr Point checkOffset{34, -34};
constexpr double starStartScale = 4.13;
constexpr int groupStage = 1;

struct QuizScreen {
    NodeId scene;
    NodeId box;
    NodeId button;
    std::array<NodeId, 2> teamButton;
    std::array<NodeId, 3> betButton;
    NodeId selectTeamBox;
    NodeId selectQuizBox;
    NodeId selectTeamFlag;
    NodeId betDesc;
    NodeId rewardStr;
};

// Lives from create until the root is destroyed; the ids in it belong to that one scene.
GameState<QuizScreen> CupQuizOBJ;

/// The quiz's root is destroyed: its node ids go with it.
void CupQuizFuncFuncExit() {
    CupQuizOBJ.clear();
}

QuizScreen& ui() {
    return *CupQuizOBJ;
}

/// Index 0 or 1 of a side, 0 to 2 of a tier: the server's figures never index outside the buttons.
size_t sideIndex(int side) {
    return side == 2 ? 1 : 0;
}
// Tier 3 gives index 2, while 0 and 4 both fall back to index 0.
size_t tierIndex(int tier) {
    return tier >= 1 && tier <= 3 ? static_cast<size_t>(tier - 1) : 0;
}

/// A tier's stake of the match; none for an unknown match or tier.
std::optional<CupStake> stakeOf(int matchId, int tier) {
    // The map is local to this call, so the stake is handed back as a copy and not as a pointer
    // into the map.
    const std::map<int, CupStake> stakes = CupDataFunc::betNum(matchId);
    const auto stake = stakes.find(tier);
    return stake == stakes.end() ? std::nullopt : std::optional(stake->second);
}

std::string amountText(const std::optional<CupStake>& stake) {
    // With no stake the text is empty, and the bet line is still drawn without an amount.
    return stake ? std::to_string(stake->count) + QZGetDropGoodsName(stake->currency) : "";
}

// The mark is created as a child of the button, so its position is relative to the button and not
// to the box.
NodeId markOn(NodeId button, std::string_view picture) {
    const Point corner{CQZSpriteWidth(button) / 2 + checkOffset.x, CQZSpriteHeight(button) / 2 + checkOffset.y};
    return _uiCreatePicture(button, picture, {.at = corner});
}

// Rebuilds the bet line and the reward text from CupQuizNO. Callers must store a new side or tier
// there before calling, or the old choice is drawn again.
void drawReward() {
    const CupQuizData& quiz = *CupQuizNO;
    QZRenderDeleteSpriteOnId(ui().betDesc);
    QZRenderDeleteSpriteOnId(ui().rewardStr);
    const bool left = quiz.selectSide == 1;
    const int team = left ? quiz.teamIDA : quiz.teamIDB;
    const int heat = left ? quiz.peilvA : quiz.peilvB;
    const std::optional<CupStake> stake = stakeOf(quiz.selectId, quiz.selectQuiz);
    const bool isGroup = CupDataFunc::getMatchType(quiz.selectId).first == groupStage;
    std::vector<TextPiece> pieces{
        {cupText("选择"), 2}, {CupDataFunc::getTeamName(team), 6}, {cupText("下注"), 2}, {amountText(stake), 6}};
    std::optional<std::string> payout;
    // Group matches show no odds and leave payout empty. In other matches payout is filled if the
    // tier has a stake; QZWorldCupPublicRewardStr receives the optional in both cases.
    if (!isGroup) {
        pieces.push_back({cupText("，赔率为"), 2});
        pieces.push_back({cupOdds(heat), 6});
        if (stake)
            payout = std::to_string(cupPayout(stake->count, heat)) + QZGetDropGoodsName(stake->currency);
    }
    ui().betDesc = QZDrawLabelColors(ui().box, pieces, {.at = betLineAt});
    ui().rewardStr =
        _uiCreateQZLabelTTFWithRect(ui().box, QZWorldCupPublicRewardStr(quiz.selectId, quiz.selectQuiz, payout), 3,
                                    rewardBox, {.at = rewardAt, .anchor = Anchor::top, .hAlign = TextAlign::Centre});
}

// The id is taken by reference so that the field in QuizScreen is replaced. The old mark has to be
// deleted before the assignment, which overwrites the id needed to find it.
void moveCheck(NodeId& check, NodeId button) {
    QZRenderDeleteSpriteOnId(check);
    check = markOn(button, world_cup_pic::check);
    QZSpriteAnimation(check, "cardUpFade");
}

void CupQuizFuncFuncTouchSelectTeam(int side) {
    CupQuizNO->selectSide = side;
    moveCheck(ui().selectTeamBox, ui().teamButton[sideIndex(side)]);
    drawReward();
}

void CupQuizFuncFuncTouchSelectBet(int tier) {
    CupQuizNO->selectQuiz = tier;
    moveCheck(ui().selectQuizBox, ui().betButton[tierIndex(tier)]);
    drawReward();
}

// Returns to the match list through CupNetFunc, not to the activity hub as the back button of the
// history and ranking does.
void CupQuizFuncFuncTouchBack() {
    CupNetFunc::enterScene();
}

void CupQuizFuncFuncTouchQuiz() {
    const CupQuizData& quiz = *CupQuizNO;
    // One handler serves both faces of the main button. drawButton picks the word by the same test
    // on state, so the two conditions must stay alike.
    if (quiz.state != 0)
        CupQuizFuncFuncTouchBack();
    else
        CupNetFunc::sQuiz(quiz.selectId, quiz.selectSide, quiz.selectQuiz, [](const CupBetReply&) {
            // The screen may have closed before the reply arrives; both calls check that the box
            // exists before drawing.
            CupQuizFunc::QuizOver(true);
            CupQuizFunc::drawButton();
        });
}

void drawStakes() {
    _uiCreateQZLabelTTF(ui().box, cupText("选择金额"), 7, {.at = chooseStakeAt});
    for (int tier = 1; tier <= 3; ++tier) {
        const size_t index = tierIndex(tier);
        // The tier travels in the button's tag, which lets the callback work without a capture.
        // Tags run from 1 to 3, the array from 0 to 2.
        ui().betButton[index] =
            _creatUi_Button(ui().box, world_cup_pic::stakes[index],
                            [](NodeId button) { CupQuizFuncFuncTouchSelectBet(CQZSpriteGetTag(button)); },
                            {.at = {stakeX[index], stakeY}, .tag = tier});
        // A tier without a stake keeps its button but gets no amount under it.
        const std::optional<CupStake> stake = stakeOf(CupQuizNO->selectId, tier);
        if (stake)
            QZDrawLabelColors(ui().box, {{std::to_string(stake->count), 2}, {QZGetDropGoodsName(stake->currency), 10}},
                              {.at = {stakeX[index], stakeAmountY}});
    }
    // Runs after the loop because it needs the new button ids. Once a bet is placed no check is
    // drawn, since QuizOver marks the choice instead.
    if (CupQuizNO->state == 0)
        moveCheck(ui().selectQuizBox, ui().betButton[tierIndex(CupQuizNO->selectQuiz)]);
}

void drawTeams() {
    const CupQuizData& quiz = *CupQuizNO;
    _uiCreateQZLabelTTF(ui().box, cupText("选择国家"), 7, {.at = chooseTeamAt});
    _uiCreateQZLabelTTF(ui().box, CupDataFunc::getMatchType(quiz.selectId).second, 6, {.at = stageAt});
    _uiCreatePicture(ui().box, world_cup_pic::vs, {.at = {middleX, teamY}});
    const std::array<int, 2> teams{quiz.teamIDA, quiz.teamIDB};
    // Side 1 is teamIDA, index 0, at x 150; side 2 is teamIDB, index 1, at x 474. The tag carries
    // the side back to the tap handler.
    for (int side = 1; side <= 2; ++side) {
        const size_t index = sideIndex(side);
        ui().teamButton[index] =
            _creatUi_Button(ui().box, CupDataFunc::getTeamRes(teams[index]),
                            [](NodeId button) { CupQuizFuncFuncTouchSelectTeam(CQZSpriteGetTag(button)); },
                            {.at = {teamX[index], teamY}, .tag = side});
        _uiCreateQZLabelTTF(ui().box, CupDataFunc::getTeamName(teams[index]), 14, {.at = {teamX[index], teamNameY}});
    }
    if (quiz.state == 0)
        moveCheck(ui().selectTeamBox, ui().teamButton[sideIndex(quiz.selectSide)]);
}

} // namespace

namespace CupQuizFunc {

// Opens the scene, fills the shared data, then draws. The data must be complete before the first
// draw call, because the helpers take no arguments and read CupQuizNO.
void create(int matchId, int state, int tier, int heatA, int heatB) {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::WorldCupQuiz);
    if (!root)
        return;
    *CupQuizOBJ = {.scene = root};
    CQZsetNodeDestructor(root, CupQuizFuncFuncExit);
    CupQuizData& quiz = *CupQuizNO;
    const auto [left, right] = CupDataFunc::getTeamId(matchId);
    // Assigning a whole new value returns the unnamed fields, selectSide and selectQuiz among
    // them, to their defaults, so no choice from an earlier match remains.
    quiz = {.selectId = matchId, .teamIDA = left, .teamIDB = right, .state = state, .peilvA = heatA, .peilvB = heatB};
    // The state doubles as the chosen side: state 2 with tier 3 means a bet on the right team at
    // the third stake. Any other state, such as 3, is stored as 0 and its tier is ignored.
    if (state == 1 || state == 2) {
        quiz.selectSide = state;
        quiz.selectQuiz = tier;
    } else {
        quiz.state = 0;
    }
    // The quiz counts as part of the matches tab, so tapping that tab here does nothing; the back
    // button leads to the list.
    QZCupPublicNO->nowLabel = cupMatchesTab;
    ui().box = drawCupFrame(root, cupMatchesTab, [] { CupQuizFuncFuncTouchBack(); });
    drawCupTitle(ui().box, world_cup_pic::titleQuiz);
    drawButton();
    drawStakes();
    drawReward();
    drawTeams();
    // Must come last, as it greys the buttons made by drawStakes and drawTeams. With state 0 it
    // returns at once.
    QuizOver(false);
}

void QuizOver(bool animated) {
    const CupQuizData& quiz = *CupQuizNO;
    if (quiz.state == 0 || !CQZSpriteExists(ui().box))
        return;
    // The check marks belong to choosing; they go before the star is put on the chosen team.
    QZRenderDeleteSpriteOnId(ui().selectTeamBox);
    QZRenderDeleteSpriteOnId(ui().selectQuizBox);
    for (size_t index = 0; index < ui().betButton.size(); ++index) {
        CQZButtonEnable(ui().betButton[index], true);
        // Greys all stakes but the chosen one: with tier 2, index 1 keeps its colour while 0 and 2
        // turn grey.
        CQZSetSpriteGray(ui().betButton[index], index != tierIndex(quiz.selectQuiz));
    }
    for (size_t index = 0; index < ui().teamButton.size(); ++index) {
        CQZButtonEnable(ui().teamButton[index], true);
        CQZSetSpriteGray(ui().teamButton[index], index != sideIndex(quiz.selectSide));
    }
    // Removing an earlier star first keeps a single one when this runs again on the same screen.
    QZRenderDeleteSpriteOnId(ui().selectTeamFlag);
    ui().selectTeamFlag = markOn(ui().teamButton[sideIndex(quiz.selectSide)], world_cup_pic::star);
    if (animated) {
        // The starting scale has to be set before the animation begins, or the star would not
        // start out enlarged.
        CQZSpriteSetScale(ui().selectTeamFlag, starStartScale);
        QZSpriteAnimation(ui().selectTeamFlag, "WorldCupStar");
    }
}

void drawButton() {
    if (!CQZSpriteExists(ui().box))
        return;
    // The button is replaced rather than altered, so its word follows the state after a bet.
    QZRenderDeleteSpriteOnId(ui().button);
    ui().button = _creatUi_Button(ui().box, world_cup_pic::button,
                                  CupQuizNO->state == 0 ? world_cup_pic::betWord : world_cup_pic::closeWord,
                                  [] { CupQuizFuncFuncTouchQuiz(); }, {.at = mainButtonAt});
}

} // namespace CupQuizFunc
