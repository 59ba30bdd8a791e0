/*
 * Shows what a dungeon run leaves behind: the box of its gains, the ranking screen and the box
 * that announces unlocked beasts. The summary works from the push kept in beastPushes->saveProt:
 * BeastOverFunc::create copies it into BeastOverNO, builds the rows from that copy, and the
 * handler given to the box drops the push again. The ranking is requested first and drawn when the
 * reply reaches BeastRankFunc::create. The unlock box reads beastUnlockNotice and, once answered,
 * clears it and lets beastChainAfterUnlock go on.
 */
#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"
#include "core/scenes.h"
#include "data/conf_getters.h"
#include "dungeon/dungeon_data.h"
#include "dungeon/dungeon_screens.h"
#include "host/bridge/boxes.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/buttons.h"
#include "ui/frame.h"
#include "ui/goods_icons.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/lists.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/plates.h"
#include "ui/scroll_views.h"
#include "ui/shared_pictures.h"

// The run's summary, the deep area's ranking, and the box that names the beasts a door unlocked.

namespace {

constexpr Size summarySize{540, 760};
constexpr Point overTitleAt{270, 712};
constexpr Point reachedAt{270, 640};
constexpr Point headingAt{270, 584};
constexpr Size listSize{480, 400};
constexpr Point listAt{30, 140};
constexpr double rowPitch = 130;
constexpr Size rowSize{470, 125};
constexpr Point confirmAt{270, 72};
// The icon stands small enough for its name to sit under it, inside the row.
constexpr Point kindIconAt{70, 78};
constexpr double kindIconScale = 0.7;
constexpr Point kindNameAt{70, 6};
constexpr double linesX = 150;
constexpr double firstLineY = 98;
constexpr double linePitch = 36;
constexpr int lineStyle = 3;
constexpr int valueStyle = 12;
constexpr int floorStyle = 4;
constexpr Point beastNoteAt{150, 62};
constexpr Point myRecordAt{260, 84};
constexpr Point myFloorAt{290, 84};
constexpr double plateWidth = 120;
constexpr Point rankAt{58, 60};
constexpr Point rankHeadAt{160, 60};
constexpr Point rankNameAt{222, 60};
constexpr Point rankFloorAt{450, 60};
constexpr int picturedRanks = 20; ///< the number pictures go as far as the list of the deepest

/// The totals of the summary shown, taken from the stored push when it opens.
struct Summary {
    // The open box; create() tests it to tell whether one is already on the screen.
    NodeId BeastOverOBJ;
    int floor = 0;
    // In both trios the last figure is the sum of the first two: 300 by floors and 50 as a
    // one-time gain give 350.
    int floorSoul = 0, rewardSoul = 0, soul = 0;
    int floorMoney = 0, rewardMoney = 0, money = 0;
    std::vector<int> beastId;
};

GameState<Summary> BeastOverNO;

/// The nodes of the open ranking.
struct RankNodes {
    NodeId root, frame, list;
};

GameState<RankNodes> BeastRankOBJ;

// Keeps the order and any duplicates of the list; a piece that is not a number is skipped, so
// "12,x,7" gives 12 and 7.
std::vector<int> idsOf(std::string_view text) {
    std::vector<int> ids;
    for (const std::string_view piece : splitText(text, ','))
        if (const std::optional<int> id = parseInt(piece))
            ids.push_back(*id);
    return ids;
}

/// A row of the list: its icon and lines stand on the box's own ground.
NodeId summaryRow() {
    const NodeId row = CQZSpriteNew();
    CQZSpriteSetContentSize(row, rowSize);
    return row;
}

NodeId drawGainRow(int goodsType, int byFloor, int byEvents, int total) {
    const NodeId row = summaryRow();
    CQZSpriteSetScale(QZCreateDropTypeIcon(row, goodsType, {.at = kindIconAt}), kindIconScale);
    _uiCreateQZLabelTTF(row, QZGetDropGoodsName(goodsType),
                        LabelStyle(lineStyle).inColour(QZGetDropTypeColor(goodsType)),
                        {.at = kindNameAt, .anchor = Anchor::bottom});
    // The order must match the captions, which are strings 16, 17 and 18. With a first line at 98
    // and a pitch of 36, the lines stand at 98, 62 and 26.
    const int values[] = {byFloor, byEvents, total};
    for (int line = 0; line < 3; ++line)
        QZDrawLabelColors(row, {{QZBeastString(16 + line), lineStyle}, {std::to_string(values[line]), valueStyle}},
                          {.at = {linesX, firstLineY - linePitch * line}, .anchor = Anchor::left});
    return row;
}

// The beast that `next` names is noted with the floors still to go, another one with the fixed
// text 19. Without a next beast the fixed text is used too.
NodeId drawBeastRow(int beastId, const std::optional<NextBeast>& next) {
    const NodeId row = summaryRow();
    CQZSpriteSetScale(QZCreateCardHead(row, beastId, {.at = kindIconAt}), kindIconScale);
    _uiCreateQZLabelTTF(row, QZGetResConfArticleName(beastId),
                        LabelStyle(lineStyle).inColour(QZGetNameColorOnQuality(beastId)),
                        {.at = kindNameAt, .anchor = Anchor::bottom});
    const bool isNext = next && next->beastId == beastId;
    _uiCreateQZLabelTTF(row, isNext ? QZBeastText(20, next->floorsToGo) : QZBeastString(19), valueStyle,
                        {.at = beastNoteAt, .anchor = Anchor::left});
    return row;
}

// Reads the totals from BeastOverNO, so create() has to fill them first. Souls and silver are
// listed for any area, beasts for the deep area alone.
std::vector<NodeId> summaryRows() {
    const Summary& run = *BeastOverNO;
    std::vector<NodeId> rows{drawGainRow(DungeonGoods::souls, run.floorSoul, run.rewardSoul, run.soul),
                             drawGainRow(DungeonGoods::silver, run.floorMoney, run.rewardMoney, run.money)};
    if (BeastEntryNO->selectArea != DungeonArea::deep)
        return rows;
    const std::optional<NextBeast> next = QZGetNextBeastFloor(run.floor);
    std::vector<int> beasts = run.beastId;
    // A run that brought no beast shows the next one as a goal: with an empty list and beast 9
    // three floors away, the single beast row is for 9 and carries the 3. Without a next beast the
    // list ends after silver.
    if (beasts.empty() && next)
        beasts.push_back(next->beastId);
    for (const int beast : beasts)
        rows.push_back(drawBeastRow(beast, next));
    return rows;
}

NodeId rankRow(const ProtAreaRank& rank) {
    const NodeId row = _uiCreateRow();
    // Ranks 1 to 20 are pictures. Rank 21, or a value below 1, is written as a number, so no
    // picture outside that range is asked for.
    if (rank.rank >= 1 && rank.rank <= picturedRanks)
        _uiCreatePicture(row, "newRes/ui/beast/rank_" + std::to_string(rank.rank) + ".png", {.at = rankAt});
    else
        _uiCreateQZLabelTTF(row, std::to_string(rank.rank), 36, {.at = rankAt});
    QZCreateCardHead(row, rank.cardTMId, {.at = rankHeadAt, .level = rank.cardLevel});
    QZDrawScollCellName(row, rank.chName, {.at = rankNameAt});
    _uiCreateQZLabelTTF(row, QZBeastText(1, rank.floor), 37, {.at = rankFloorAt});
    return row;
}

void drawRankTop(NodeId box, const AreaRankingReply& reply) {
    const NodeId bar = QZDrawScorllTopBar(box, 2);
    QZBeastTitleBox(bar, "newRes/ui/beast/rank_title.png", {CQZSpriteWidth(bar) / 2, 128});
    // With myRank 0 the bar carries one centred text, and myFloor is not read.
    if (reply.myRank == 0) {
        _uiCreateQZLabelTTF(bar, QZBeastString(21), 2, {.at = {CQZSpriteWidth(bar) / 2, 60}});
        return;
    }
    _uiCreatePicture(bar, "newRes/ui/beast/my_record.png", {.at = {myRecordAt.x, 60}, .anchor = Anchor::right});
    QZDrawScollCellName(bar, QZBeastText(1, reply.myFloor), {.at = {myFloorAt.x, 60}, .width = plateWidth});
}

/// The unlock box was confirmed: the door's order goes on.
void QZBeastGetPetBoxClickBack(NodeId, BoxResult) {
    // The notice is emptied before the chain goes on, so that a later step does not meet the same
    // unlock again. The box's result is ignored: whichever answer comes, the chain continues.
    beastUnlockNotice.clear();
    beastChainAfterUnlock();
}

} // namespace

namespace BeastOverFunc {

NodeId create() {
    // A second call while the box is open hands back that box instead of stacking another on it.
    if (CQZSpriteExists(BeastOverNO->BeastOverOBJ))
        return BeastOverNO->BeastOverOBJ;
    // Without a stored push there is nothing to sum up, and the caller gets an empty node.
    if (!beastPushes->saveProt)
        return {};
    const AreaFinishedPush& push = *beastPushes->saveProt;
    Summary& run = *BeastOverNO;
    // Assigning the whole struct also empties the box handle, so the handle has to be set after
    // this. The floor number and the rows further down read from here and need the totals
    // complete.
    run = {.floor = push.topFloor,
           .floorSoul = push.soulFloor,
           .rewardSoul = push.oneTimeSoul,
           .soul = push.soulFloor + push.oneTimeSoul,
           .floorMoney = push.moneyFloor,
           .rewardMoney = push.oneTimeMoney,
           .money = push.moneyFloor + push.oneTimeMoney,
           .beastId = idsOf(push.strPetTMId)};
    // Push and handle are dropped together, so that the two checks at the top agree: the next
    // create() returns an empty node until a new push has been stored.
    const NodeId box = QZBeastPopBox(summarySize, [](NodeId) {
        beastPushes->saveProt.reset();
        BeastOverNO->BeastOverOBJ = {};
    });
    BeastOverNO->BeastOverOBJ = box;
    _uiCreatePicture(box, "newRes/ui/beast/over_title.png", {.at = overTitleAt});
    // The number is centred in its gap: four whole places and half of the next make 4.5 / 7 of the
    // width, which on a caption 280 wide would be 180.
    const NodeId reached = _uiCreatePicture(box, "newRes/ui/beast/over_floor.png", {.at = reachedAt});
    // The gap lies in the fifth of the caption's seven places.
    _uiCreateQZLabelTTF(reached, std::to_string(run.floor), floorStyle,
                        {.at = {CQZSpriteWidth(reached) * 4.5 / 7, CQZSpriteHeight(reached) / 2}});
    _uiCreatePicture(box, "newRes/ui/beast/over_rewards.png", {.at = headingAt});
    const NodeId list = _uiCreateUiSlide(box, listSize, {.at = listAt});
    // The rows are 10 narrower than the list, so a left edge of 5 centres them, and the pitch of
    // 130 leaves 5 between rows 125 high.
    _uiStackRows(list, summaryRows(),
                 {.left = (listSize.width - rowSize.width) / 2, .topGap = 0, .pitch = rowPitch, .bottomGap = -5});
    _creatUi_Button(box, button_pic::bg, button_pic::ok, BeastEntryFunc::open, {.at = confirmAt});
    return box;
}

} // namespace BeastOverFunc

namespace BeastRankFunc {

// Draws nothing itself: create is passed on as the handler of the request and works from the
// reply.
void open() {
    QZBeastNetFunc::sGetRank(create);
}

void create(const AreaRankingReply& reply) {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::beastRank);
    if (!root)
        return;
    CQZsetNodeDestructor(root, [](NodeId) { BeastRankOBJ.clear(); });
    const Frame frame = QZGuildPublicFunc::drawBox(
        root, {.tabs = {"newRes/ui/beast/label_rank.png"}, .onBack = BeastRankFuncTouchBack});
    drawRankTop(frame.box, reply);
    const NodeId list = QZCreateScorllByBox(frame.box, {.top = c_ScorllTopH_2});
    *BeastRankOBJ = {.root = root, .frame = frame.box, .list = list};
    // `reply` is a reference that need not outlive this call, so the row function carries its own
    // copy of the ranks.
    std::vector<ProtAreaRank> ranks = reply.tbRank;
    _uiStackRows(
        list, ranks.size(), [ranks](size_t index) { return rankRow(ranks[index]); }, gridRows(c_ScorllCellH_1));
}

} // namespace BeastRankFunc

// The team screen passes this to its frame as well, so going back from either screen leads to the
// entry.
void BeastRankFuncTouchBack() {
    BeastEntryFunc::open();
}

// Returns an empty node when there is nothing to announce here: no beasts, an empty list, no area,
// or an area other than the selected one. The notice stays untouched in those cases; the box's
// handler is what clears it.
NodeId QZBeastGetPetBoxCreate() {
    const UnlockNotice& notice = *beastUnlockNotice;
    if (!notice.BeastGetPetData || notice.BeastGetPetData->empty() || !notice.BeastGetPetsecretAreaType ||
        *notice.BeastGetPetsecretAreaType != BeastEntryNO->selectArea)
        return {};
    std::string names;
    // A comma goes before each name except the first, so beasts A and B give "A,B".
    for (const int id : idsOf(*notice.BeastGetPetData))
        names += (names.empty() ? "" : ",") + QZGetResConfArticleName(id);
    return QZMsgBoxCreateWithStringExtra(QZBeastText(40, names), {.handler = QZBeastGetPetBoxClickBack});
}
