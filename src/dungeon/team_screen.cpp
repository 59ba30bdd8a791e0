/*
 * Lets the player choose the cards for a run and sends the choice to the server.
 * BeastTeamFunc::create loads and sorts the cards into BeastTeamNo, draws the frame and the top
 * bar, and hands the picker a set of callbacks that share that state. A tap goes through
 * touchCell, which changes the picks, their cost and the leader, then redraws the heads; markOf
 * and summary work out their answers from the same state. Confirming sends the picks in their
 * order and enters the area from the handler of that request.
 */
#include <algorithm>

#include "cards/cards.h"
#include "core/metrics.h"
#include "core/player.h"
#include "core/scenes.h"
#include "data/card_formulas.h"
#include "data/conf_getters.h"
#include "dungeon/dungeon_data.h"
#include "dungeon/dungeon_screens.h"
#include "dungeon/floor_screen.h"
#include "host/bridge/boxes.h"
#include "host/bridge/buttons.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/cards/card_lookups.h"
#include "model/cards/card_store.h"
#include "ui/buttons.h"
#include "ui/frame.h"
#include "ui/goods_icons.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/message_boxes.h"
#include "ui/picker.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/shared_widgets.h"

// The fixed team of a run: up to five own cards within the leadership, no two of one base card, the first the leader.

namespace {

constexpr int teamLimit = 5;
constexpr Point headAt{62, 60};
constexpr Point nameAt{126, 86};
constexpr Point heartAt{140, 54};
constexpr Point powerAt{270, 54};
constexpr Point costAt{126, 20};
constexpr Point campAt{410, 88};
constexpr double figureGap = 22;
constexpr double figureSize = 24;
constexpr double teamY = 104;
constexpr double teamPitch = 108;
constexpr Point noticeAt{300, 12};
constexpr Point titleBarAt{320, 960};
constexpr int noticeStyle = 28;
constexpr int costStyle = 37;
constexpr int figureStyle = 33;
constexpr int barStyle = 4;
/// The team's own rule, in the team texts' words.
constexpr LocalText sameCard{"同名卡牌只能上阵一张", "上阵提示"};
/// The bar's two counts and its confirm button, on the picker's bottom bar.
const PickerBarLayout barLayout{.pieces = {{.text = {24, 40}}, {.text = {250, 40}}},
                                .style = barStyle,
                                .confirmAt = {548, 56},
                                .confirmAnchor = Anchor::centre};

// A position in `list` is the row number in the picker. `control` is the summed cost of the cards
// in `selectIds`, so the two have to change together, and `leader` is the first of `selectIds`, or
// empty when nothing is picked.
struct TeamChoice {
    std::vector<RoleCard> list;
    std::vector<int> selectIds; ///< dynamic ids, in the order picked
    int control = 0;
    std::optional<int> leader;
    NodeId teamInfo;
    NodeId topBar;
    NodeId confirm;
};

GameState<TeamChoice> BeastTeamNo;

bool isPicked(int dynamicId) {
    return std::ranges::find(BeastTeamNo->selectIds, dynamicId) != BeastTeamNo->selectIds.end();
}

// Used both to add to `control` and to take from it, so the total holds as long as a card costs
// the same when dropped as when picked.
int costOf(const RoleCard& card) {
    return QZGetCardDataTotalCapacity(card.dynamicId);
}

// Higher quality comes first, then more stars, then the higher level: a card of quality 5 at level
// 1 stands before one of quality 4 at level 90. The sort is stable, so cards equal in all three
// keep the order of the store.
void sortCards(std::vector<RoleCard>& cards) {
    std::ranges::stable_sort(cards, [](const RoleCard& a, const RoleCard& b) {
        const int qualityA = QZGetCardDataQuality(a.id), qualityB = QZGetCardDataQuality(b.id);
        if (qualityA != qualityB)
            return qualityA > qualityB;
        const int starA = QZGetCardDataStar(a.id), starB = QZGetCardDataStar(b.id);
        if (starA != starB)
            return starA > starB;
        return a.level > b.level;
    });
}

// Starts from an empty team with no node handles left over. The list is sorted here once and must
// keep its order afterwards, since the picker knows a card by its row number alone.
void init() {
    BeastTeamNo.clear();
    BeastTeamNo->list = QZGetRoleCardDataTaTble();
    sortCards(BeastTeamNo->list);
}

RowMark markOf(size_t index) {
    const TeamChoice& choice = *BeastTeamNo;
    if (index >= choice.list.size())
        return RowMark::Barred;
    const RoleCard& card = choice.list[index];
    // Tested before the limits: a picked card has to stay ticked when the team is full or the
    // leadership is used up, so that it can be told from a locked one.
    if (isPicked(card.dynamicId))
        return RowMark::Ticked;
    // Reaching the limit exactly is allowed. With a limit of 100 and 85 in use, a card costing 15
    // fits, while one costing 20 would make 105 and is locked.
    const bool overLimit = costOf(card) + choice.control > QZGetCharControlLimit();
    if (overLimit || static_cast<int>(choice.selectIds.size()) >= teamLimit)
        return RowMark::Locked;
    return RowMark::Unticked;
}

// Redraws the heads from scratch. They are children of `teamInfo`, so deleting that one node
// removes the old set; without a top bar nothing new is drawn.
void drawTeamInfo() {
    TeamChoice& choice = *BeastTeamNo;
    QZRenderDeleteSpriteOnId(choice.teamInfo);
    if (!CQZSpriteExists(choice.topBar))
        return;
    choice.teamInfo = _uiCreateNode(choice.topBar, {.at = {0, 0}, .anchor = Anchor::bottomLeft});
    // Centres the five heads on the bar: the first stands two pitches, 216, left of the middle. On
    // a bar 600 wide they would be at 84, 192, 300, 408 and 516.
    const double left = CQZSpriteWidth(choice.topBar) / 2 - teamPitch * (teamLimit - 1) / 2;
    for (int slot = 0; slot < teamLimit; ++slot) {
        const Point at{left + teamPitch * slot, teamY};
        // Picks fill the slots from the left in the order they were made; the remaining slots get
        // an empty head with a glow.
        if (slot < static_cast<int>(choice.selectIds.size())) {
            const RoleCard card = QZGetCardByDynamicId(choice.selectIds[static_cast<size_t>(slot)]);
            QZDrawCardHead(choice.teamInfo, card.id, false, {.at = at, .level = card.level});
            continue;
        }
        const NodeId empty = QZCreateCardHead(choice.teamInfo, std::nullopt, {.at = at});
        const NodeId glow = QZTeamButtonEffect(empty, 1);
        CQZSetSpritePosition(glow, centreOf(empty));
    }
}

/// The confirm button takes taps once a leader is picked.
void showConfirm() {
    const bool ready = BeastTeamNo->leader.has_value();
    CQZButtonEnable(BeastTeamNo->confirm, !ready);
}

// Toggles the card of a row. A refused tap returns before anything has changed, so it needs no
// redraw.
void touchCell(size_t index) {
    TeamChoice& choice = *BeastTeamNo;
    if (index >= choice.list.size())
        return;
    const RoleCard& card = choice.list[index];
    if (isPicked(card.dynamicId)) {
        // The others keep their order, which decides who leads next: from picks 7, 3, 9, dropping
        // 7 leaves 3, 9 and makes 3 the leader.
        std::erase(choice.selectIds, card.dynamicId);
        choice.control -= costOf(card);
    } else {
        // Two copies of a card differ in dynamic id, so the comparison is made on the index of the
        // base card.
        const int base = QZGetCardIndex(card.id);
        const bool sameBase = std::ranges::any_of(
            choice.selectIds, [base](int picked) { return QZGetCardIndex(QZGetCardByDynamicId(picked).id) == base; });
        if (sameBase) {
            QZMsgBoxCreateWithStringExtra(sameCard);
            return;
        }
        choice.selectIds.push_back(card.dynamicId);
        choice.control += costOf(card);
    }
    // Derived anew after each change, so the leader cannot be a card that has just been dropped.
    choice.leader = choice.selectIds.empty() ? std::nullopt : std::optional(choice.selectIds.front());
    drawTeamInfo();
    showConfirm();
}

void drawRow(NodeId row, size_t index) {
    const RoleCard& card = BeastTeamNo->list[index];
    // The tap handler copies the two ids instead of holding `card`, which refers into a list that
    // init() replaces.
    QZCreateCardHead(row, card.id,
                     {.at = headAt, .level = card.level, .onTap = [template_ = card.id, id = card.dynamicId] {
                          QZCreateAttrUI(template_, id, false);
                      }});
    _uiCreateQZLabelTTF(row, QZGetResConfArticleName(card.id), figureStyle, {.at = nameAt, .anchor = Anchor::left});
    _uiCreatePicture(row, "newRes/np/heartIcon.png", {.at = heartAt});
    // Takes the colour of figureStyle but its own size, 24.
    _uiCreateQZLabelTTF(row, std::to_string(card.hp), LabelStyle(figureSize, LabelStyle(figureStyle).colour),
                        {.at = heartAt + Point{figureGap, 0}, .anchor = Anchor::left});
    _uiCreatePicture(row, "newRes/ui/beast/atk_icon.png", {.at = powerAt});
    _uiCreateQZLabelTTF(row, std::to_string(card.atk), LabelStyle(figureSize, LabelStyle(figureStyle).colour),
                        {.at = powerAt + Point{figureGap, 0}, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(row, QZBeastString(4) + std::to_string(costOf(card)), costStyle,
                        {.at = costAt, .anchor = Anchor::bottomLeft});
    _uiCreatePicture(row, QZGetCardDataCampPicPath(card.id), {.at = campAt});
}

// The two pieces match the two places in barLayout by order: first the count of cards, then the
// cost used against the limit.
std::vector<SummaryPiece> summary() {
    const TeamChoice& choice = *BeastTeamNo;
    return {{QZBeastText(8, static_cast<int>(choice.selectIds.size()))},
            {QZBeastText(9, choice.control, QZGetCharControlLimit())}};
}

// Does nothing without a leader, which also means that an empty team is not sent.
void BeastTeamLogicFuncTouchAffirm() {
    const TeamChoice& choice = *BeastTeamNo;
    if (!choice.leader)
        return;
    std::vector<ProtAreaChoice> cards;
    // Picks 7 and 3 go out as 7 with isLeader 1 and 3 with isLeader 0, both with pos -1.
    for (const int id : choice.selectIds)
        cards.push_back({.cardDyncId = id, .pos = -1, .isLeader = id == *choice.leader ? 1 : 0});
    // The area is entered from the request's handler and not straight after the call, so the team
    // goes to the server first.
    QZBeastNetFunc::sSetTeam(std::move(cards), [] { BeastAreaFunc::enter(); });
}

/// The screen has no menu bars: its own bar at the top names the area whose team is being chosen.
void drawTitleBar(NodeId root) {
    const NodeId bar =
        _uiCreatePicture(root, "newRes/ui/beast/team_top.png", {.at = titleBarAt, .anchor = Anchor::top, .z = 1});
    QZSpriteAlignmentTop(bar);
    const NodeId plate = _uiCreatePicture(bar, "newRes/ui/beast/title_l.png", {.at = centreOf(bar)});
    // Any area other than the daily one gets the second picture.
    _uiCreatePicture(plate,
                     BeastEntryNO->selectArea == DungeonArea::daily ? "newRes/ui/beast/mode_1.png"
                                                                    : "newRes/ui/beast/mode_2.png",
                     {.at = centreOf(plate)});
}

} // namespace

namespace BeastTeamFunc {

void create() {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::beastTeam, {.isShowMenu = false});
    if (!root)
        return;
    // Forgets the nodes that go with the scene. The list and the picks stay until the next init()
    // clears them.
    CQZsetNodeDestructor(root, [](NodeId) {
        BeastTeamNo->teamInfo = {};
        BeastTeamNo->topBar = {};
        BeastTeamNo->confirm = {};
    });
    CQZCreateSceneMask(root);
    // Has to come before the bar and the picker: it clears the handles that are set below, and the
    // picker takes its row count from the list loaded here.
    init();
    drawTitleBar(root);
    const Frame frame = QZGuildPublicFunc::drawBox(
        root, {.tabs = {"newRes/ui/beast/label_hero.png"}, .onTab = [](int) {}, .onBack = BeastRankFuncTouchBack});
    // The taller bar: the five heads stand at their own size above the notice.
    BeastTeamNo->topBar = QZDrawScorllTopBar(frame.box, 2);
    _uiCreateQZLabelTTF(BeastTeamNo->topBar, QZBeastString(10), noticeStyle,
                        {.at = noticeAt, .anchor = Anchor::bottom});
    // Needs `topBar` to be set. At this point nothing is picked, so it draws five empty slots.
    drawTeamInfo();
    // The picker owns no choice of its own here: marks, texts and taps go through the callbacks to
    // BeastTeamNo. Its list is shorter than the full scroll area by the height of the top bar.
    BeastTeamNo->confirm = _uiCreatePicker(frame.box, {.rowCount = BeastTeamNo->list.size(),
                                                       .drawRow = drawRow,
                                                       .onTap = touchCell,
                                                       .markOf = markOf,
                                                       .lockedRowsGrey = false,
                                                       .bar = {.root = root,
                                                               .summary = summary,
                                                               .onConfirm = [] { BeastTeamLogicFuncTouchAffirm(); },
                                                               .layout = barLayout},
                                                       .list = {.size = {c_ScorllW, c_ScorllH - c_ScorllTopH_2}}})
                               .confirm;
    showConfirm();
}

} // namespace BeastTeamFunc
