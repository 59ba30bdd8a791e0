/*
 * Draws three screens of the hero ladder inside a common frame: the battle log, the ranking and
 * the rewards. Each has its own node table, which openFramed fills and the root's destructor
 * empties, while lists keeps the data and the chosen kinds apart from the nodes. create opens a
 * screen; where a screen has two kinds, drawEle adds the switch buttons and reset then records the
 * kind, marks its button and replaces the content. A tap on the ranking's switch goes through a
 * request, whose reply comes back to reset; the rewards switch at once from local data.
 */
#include "arena/ladder_lists.h"

#include <algorithm>

#include "arena/ladder_model.h"
#include "arena/ladder_rules.h"
#include "arena/ladder_screen.h"
#include "base/log.h"
#include "cards/cards.h"
#include "core/login_state.h"
#include "core/scenes.h"
#include "data/conf_getters.h"
#include "data/goods.h"
#include "host/bridge/buttons.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/buttons.h"
#include "ui/drops.h"
#include "ui/goods_icons.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/lists.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/scroll_views.h"
#include "ui/shared_pictures.h"

namespace {

constexpr double bandHeight = 96;
constexpr Size band{610, bandHeight};
constexpr double bandLift = 8;
constexpr double buttonOffset = 50;
constexpr int highlightTag = 99;
constexpr double logTextMargin = 80;
constexpr double logTextHeight = 64;

constexpr double salaryRowPitch = 70;
constexpr double salaryBoxHeight = 450;
constexpr double salaryBoxNarrower = 116;
constexpr double salaryBoxBottom = 166;
constexpr double noteHeight = 50;
constexpr Point noteAt{313, 104};
constexpr double salaryGoodsX = 290;
constexpr double titlePlateNarrower = 80;
constexpr double titlePlateHeight = 120;
constexpr double titlePitch = 130;

enum Tab : int { ladderTab = 1, rewardTab = 2, rankTab = 3 };

struct Screen {
    NodeId scene;
    NodeId box;
    NodeId scroll;
    NodeId button1;
    NodeId button2;
    NodeId dataBox;
    NodeId descBox;
};

GameState<Screen> HeroLogOBJ;
GameState<Screen> HeroRankOBJ;
GameState<Screen> HeroRewardOBJ;

struct ListState {
    std::vector<ProtLadderRank> HeroRankSList;
    int rankType = 1;
    int rewardView = 1;
    // Empty until the salary view is first drawn; later draws use the same bands again.
    std::optional<std::vector<LadderSalaryBand>> HeroRewardDayReward;
};

GameState<ListState> lists;

/// A root of that type with the ladder's frame, or none when the type is current. The node table empties when
/// that root goes.
NodeId openFramed(QZSceneType type, int tab, GameState<Screen>& screen) {
    const NodeId root = QZCreateSceneNodeWithType(type);
    if (!root)
        return {};
    logDebug("ladder screen {} opens", static_cast<int>(type));
    screen.clear();
    screen->scene = root;
    // An old root may go after the new one is registered; comparing the ids keeps its destructor
    // from emptying the new table. screen is captured by reference, so it must be one of the
    // file's long-lived states.
    CQZsetNodeDestructor(root, [&screen](NodeId node) {
        if (node == screen->scene)
            screen.clear();
    });
    screen->box = drawHeroFrame(root, tab).box;
    return root;
}

/// The two buttons that switch a screen between its kinds, along the box's foot.
void drawSwitch(Screen& screen, std::string_view word1, std::string_view word2, std::function<void(int)> onTap) {
    const NodeId strip =
        _uiCreateScale9SpriteP(screen.box, public_pic::trans_black2, band,
                               {.at = {CQZGetSpriteConSize(screen.box).width / 2, bandLift}, .anchor = Anchor::bottom});
    const Point middle = centreOf(strip);
    // Their inner edges stand 50 either side of the strip's middle.
    const auto button = [&](int tag, std::string_view word, double dx) {
        const NodeId node =
            _creatUi_Button(strip, "newRes/nb/button_pblue_0.png", word, [onTap, tag] { onTap(tag); },
                            {.at = middle + Point{dx, 0}, .anchor = dx < 0 ? Anchor::right : Anchor::left, .tag = tag});
        _uiCreatePicture(node, "newRes/nb/button_effect.png", {.at = centreOf(node), .tag = highlightTag});
        return node;
    };
    // The strip is 610 wide, so its middle is 305: button 1 ends at 255 and button 2 starts at
    // 355.
    screen.button1 = button(1, word1, -buttonOffset);
    screen.button2 = button(2, word2, buttonOffset);
}

// Sets both buttons on each call, so it can follow any earlier state: the current kind shows its
// highlight and takes no taps, the other one the reverse.
void markSwitch(const Screen& screen, int current) {
    for (const auto& [tag, node] : {std::pair{1, screen.button1}, std::pair{2, screen.button2}}) {
        const NodeId highlight = CQZGetSpriteByTag(node, highlightTag);
        CQZSpriteVisible(highlight, tag == current);
        if (tag == current)
            CQZturnOffClickedView(node);
        else
            CQZturnOnClickedView(node);
    }
}

// The log

NodeId drawLogCell(const ProtLadderBattle& battle) {
    const NodeId cell = _uiCreateRow();
    const Size size = CQZGetSpriteConSize(cell);
    _uiCreateQZLabelTTFWithRect(cell, heroLogText(battle), 38, {size.width - logTextMargin, logTextHeight},
                                {.at = centreOf(cell)});
    return cell;
}

// The ranks

NodeId drawRankCell(size_t index) {
    // index is the position in HeroRankSList, so that list must be the one whose size was given to
    // _uiStackRows.
    const ProtLadderRank record = lists->HeroRankSList[index];
    const bool own = record.charId == loginGlobals->globalCharId;
    const NodeId cell = _uiCreateRow({}, own ? public_pic::slider_red_cell_bg : public_pic::slider_cell_bg);
    // The tap handler copies charId because record ends with this function.
    QZCreateCardHead(cell, record.cardStaticId,
                     {.at = ladderHeadAt, .level = record.cardLv, .onTap = [charId = record.charId] {
                          card_team_dataFunc::sGetOtherTeam(charId);
                      }});
    drawLadderRowFigures(cell, {.name = record.name,
                                .title = record.title,
                                .level = record.level,
                                .rank = record.rank,
                                .fighting = record.fighting});
    _uiCreatePicture(cell, public_pic::power_icon, {.at = ladderPowerIconAt});
    return cell;
}

// rankType changes in reset, when the reply is drawn, and not at the tap; until then the old
// button stays marked. Naming reset as the continuation redraws the open screen, where sGetRank's
// default would call create, which does nothing while that screen is current.
void HeroRankFuncTouchButton(int type) {
    if (type == lists->rankType)
        return;
    HeroNetFunc::sGetRank(type, HeroRankFunc::reset);
}

// The rewards

std::string goodsText(const std::vector<Goods>& goods) {
    if (goods.empty())
        return "";
    // Only the first entry is shown, as name*count; one without an id is named after its type.
    const Goods& first = goods.front();
    const std::string name = first.id ? QZGetResConfArticleName(*first.id) : QZGetDropGoodsName(first.type);
    return formatText("%s*%d", name, first.count);
}

void drawSalary(Screen& screen) {
    if (!lists->HeroRewardDayReward)
        lists->HeroRewardDayReward = QZHeroDataGetDayReward();
    const std::vector<LadderSalaryBand>& bands = *lists->HeroRewardDayReward;
    const double width = CQZGetSpriteConSize(screen.box).width - salaryBoxNarrower;
    screen.dataBox = _uiCreateScale9SpriteP(
        screen.box, public_pic::public_trans_2, {width, salaryBoxHeight},
        {.at = {CQZGetSpriteConSize(screen.box).width / 2, salaryBoxBottom}, .anchor = Anchor::bottom});
    screen.descBox = _uiCreateScale9SpriteP(screen.box, public_pic::public_trans_2, {width, noteHeight},
                                            {.at = noteAt, .anchor = Anchor::bottom});
    _uiCreateQZLabelTTF(screen.descBox, QZHeroString(LadderText::salaryNote), 3, {.at = centreOf(screen.descBox)});

    // Leaves 10 free at the left and right and 5 above and below, so the view is 440 high.
    const Size viewSize{width - 20, salaryBoxHeight - 10};
    const NodeId view = _uiCreateUiSlide(screen.dataBox, viewSize, {.at = {10, 5}});
    for (size_t i = 0; i < bands.size(); ++i) {
        // The middle of row i, counted down from the view's top: 440 - 35 = 405 for the first row,
        // 335 for the second. From the seventh row on it is negative, which only scrolling
        // reveals.
        const double y = viewSize.height - salaryRowPitch * (static_cast<double>(i) + 0.5);
        _uiSlideAddChild_p(view, _uiCreateQZLabelTTF({}, ladderBandText(bands[i].row.minrank, bands[i].row.maxrank), 8,
                                                     {.at = {10, y}, .anchor = Anchor::left}));
        // A band without goods keeps its rank text and gets no second label.
        if (const std::string goods = goodsText(bands[i].dropData); !goods.empty())
            _uiSlideAddChild_p(view,
                               _uiCreateQZLabelTTF({}, goods, 13, {.at = {salaryGoodsX, y}, .anchor = Anchor::left}));
    }
    // How far the rows reach below the view, plus 5: ten bands give 700 - 440 + 5 = 265. Six give
    // -15, which max turns into 0, so a short list gets no extra range.
    _uiSlideSetRect(
        view, {.bottom = std::max(0.0, static_cast<double>(bands.size()) * salaryRowPitch - viewSize.height + 5)});
    screen.scroll = view;
}

NodeId drawTitleCell(const LadderTitleReward& title, int index, double width) {
    const NodeId cell = _uiCreateScale9SpriteP({}, public_pic::public_trans_2, {width, titlePlateHeight});
    _uiCreatePicture(cell, QZHeroDataGetTitleIconPath(index),
                     {.at = {10, titlePlateHeight / 2}, .anchor = Anchor::left});
    if (const auto word = QZHeroDataGetTitleTextPath(index))
        _uiCreatePicture(cell, *word, {.at = {120, 90}, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(cell, ladderBandText(title.minrank, title.maxrank), 7,
                        {.at = {220, 90}, .anchor = Anchor::left});
    std::vector<TextPiece> pieces{{QZHeroString(LadderText::titleBonusLead), 2}};
    for (size_t i = 0; i < title.row.property.size(); ++i) {
        const AttributePair& bonus = title.row.property[i];
        std::string text = QZGetAtrributeName(bonus.attribute) + "+" + std::to_string(bonus.value);
        // Puts a comma after each bonus but the last, so A+10 and B+5 read as one list without a
        // trailing comma.
        if (i + 1 < title.row.property.size())
            text += "，";
        pieces.push_back({text, 12});
    }
    QZDrawLabelColors(cell, pieces, {.at = {120, 60}, .anchor = Anchor::left});
    return cell;
}

void drawTitles(Screen& screen) {
    const double width = c_ScorllW - titlePlateNarrower;
    // Keeps the lowest 96 of the box free for the switch strip.
    screen.scroll = QZCreateScorllByBox(screen.box, {.bottom = bandHeight});
    _uiStackRows(
        screen.scroll, HeroRewardTitleReward.size(),
        [width](size_t index) {
            // Title pictures are numbered from 1, rows from 0.
            return drawTitleCell(HeroRewardTitleReward[index], static_cast<int>(index) + 1, width);
        },
        gridRows(titlePitch));
}

} // namespace

// result speaks of the attacker in both directions: 0 is a lost attack, or a held defence when
// flag is 1. A won attack names the new rank only if it differs from preRank; with both at 12 the
// line says that the rank stayed, as it does for result 2.
std::string heroLogText(const ProtLadderBattle& battle) {
    if (battle.flag == 0) {
        switch (battle.result) {
        case 0:
            return QZHeroString(LadderText::attackLost, battle.challengeName);
        case 1:
            return battle.rank == battle.preRank
                       ? QZHeroString(LadderText::attackWonStayed, battle.challengeName)
                       : QZHeroString(LadderText::attackWonRose, battle.challengeName, battle.rank);
        case 2:
            return QZHeroString(LadderText::attackWonStayed, battle.challengeName);
        default:
            return "";
        }
    }
    if (battle.flag == 1 && battle.result == 0)
        return QZHeroString(LadderText::defenceHeld, battle.challengeName);
    if (battle.flag == 1 && battle.result == 1)
        return QZHeroString(LadderText::defenceLost, battle.challengeName, battle.rank);
    return "";
}

namespace HeroLogFunc {

void create(const std::vector<ProtLadderBattle>& list) {
    // While the log is the current scene no root comes back, so a new list is not drawn here;
    // createScorll does that.
    if (!openFramed(QZSceneType::heroLog, ladderTab, HeroLogOBJ))
        return;
    createScorll(list);
}

void createScorll(const std::vector<ProtLadderBattle>& list) {
    if (!CQZSpriteExists(HeroLogOBJ->box))
        return;
    QZRenderDeleteSpriteOnId(HeroLogOBJ->scroll);
    HeroLogOBJ->scroll = QZCreateScorllByBox(HeroLogOBJ->box);
    // The builder keeps its own copy of the list, so it does not depend on the caller's vector.
    _uiStackRows(
        HeroLogOBJ->scroll, list.size(), [list](size_t index) { return drawLogCell(list[index]); },
        gridRows(c_ScorllCellH_1));
}

bool isOpen() {
    return CQZSpriteExists(HeroLogOBJ->scene);
}

} // namespace HeroLogFunc

namespace HeroRankFunc {

void create(int type, const std::vector<ProtLadderRank>& list) {
    if (!openFramed(QZSceneType::heroRank, rankTab, HeroRankOBJ))
        return;
    drawEle(type, list);
}

void drawEle(int type, const std::vector<ProtLadderRank>& list) {
    // The buttons come first because reset marks them.
    drawSwitch(*HeroRankOBJ, "newRes/nb/word/bangshou.png", "newRes/nb/word/wodepaiming.png", HeroRankFuncTouchButton);
    reset(type, list);
}

void reset(int type, const std::vector<ProtLadderRank>& list) {
    QZSetHeroRankRankTypeFunc(type);
    markSwitch(*HeroRankOBJ, type);
    createScorll(list);
}

void createScorll(const std::vector<ProtLadderRank>& list) {
    if (!CQZSpriteExists(HeroRankOBJ->box))
        return;
    // Stored before the rows are stacked, as drawRankCell reads its record from here.
    lists->HeroRankSList = list;
    QZRenderDeleteSpriteOnId(HeroRankOBJ->scroll);
    HeroRankOBJ->scroll = QZCreateScorllByBox(HeroRankOBJ->box, {.bottom = bandHeight});
    _uiStackRows(HeroRankOBJ->scroll, list.size(), drawRankCell, gridRows(c_ScorllCellH_1));
}

} // namespace HeroRankFunc

namespace HeroRewardFunc {

void create(int view) {
    if (!openFramed(QZSceneType::heroReward, rewardTab, HeroRewardOBJ))
        return;
    drawEle(view);
}

void drawEle(int view) {
    drawSwitch(*HeroRewardOBJ, "newRes/nb/word/paimingjiangli.png", "newRes/nb/word/chenghaojiangli.png", [](int tag) {
        if (tag != lists->rewardView)
            reset(tag);
    });
    reset(view);
}

void reset(int view) {
    QZSetHeroRewardTypeFunc(view);
    markSwitch(*HeroRewardOBJ, view);
    drawInfo(view);
}

void drawInfo(int view) {
    Screen& screen = *HeroRewardOBJ;
    if (!CQZSpriteExists(screen.box))
        return;
    // The ids may be empty on the first draw, or belong to nodes that an earlier switch removed,
    // so the delete call has to accept both. scroll goes ahead of dataBox, since in the salary
    // view it is that box's child.
    for (const NodeId node : {screen.scroll, screen.dataBox, screen.descBox})
        QZRenderDeleteSpriteOnId(node);
    // Any view other than 1 draws the titles.
    if (view == 1)
        drawSalary(screen);
    else
        drawTitles(screen);
}

} // namespace HeroRewardFunc

// Stores the type without drawing; the value outlasts the screen, whose destructor clears only its
// nodes.
void QZSetHeroRankRankTypeFunc(int type) {
    lists->rankType = type;
}

void QZSetHeroRewardTypeFunc(int type) {
    lists->rewardView = type;
}
