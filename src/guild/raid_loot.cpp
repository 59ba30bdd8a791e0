/*
 * Fetches the player's unclaimed raid loot, lists it oldest first and claims it row by row.
 * QZYWRewardCreate() opens the panel and asks for the loot; the reply fills YWRewardDate, and
 * QZYWRewardReSet() draws header and rows from it. A claim notes its row id in pendingClaim, and a
 * successful reply removes that row and draws everything again. The nodes in YWRewardOB are
 * forgotten when the panel goes, while the loot rows stay in memory. initRaidLoot() has to run
 * before replies can reach these handlers.
 */
#include <algorithm>

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "core/localisation.h"
#include "data/conf_getters.h"
#include "data/tables/resconf/raid.h"
#include "guild/raid.h"
#include "guild/raid_badge.h"
#include "guild/shop_screens.h"
#include "host/bridge/clock.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/buttons.h"
#include "ui/drops.h"
#include "ui/frame.h"
#include "ui/goods_icons.h"
#include "ui/hooks.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/pictures.h"
#include "ui/requests.h"
#include "ui/scroll_views.h"

// The player's personal loot of the raid, one row per cleared stage, each claimed on its own. The guild's loot goes
// to the auction, one tab away.

namespace {

// Type, id and count, in that order, joined by underscores.
constexpr int goodsFields = 3;
constexpr Point auctionBadgeAt{245, 680};
constexpr Size headerText{336, 170};
constexpr double headerInset = 17;
constexpr double captionRight = 93;
constexpr Size countPlate{60, 38};
constexpr double countRight = 30;
constexpr double rowHeight = 184;
constexpr Point titleInset{3, 7};
constexpr Point titleTextAt{5, 3};
constexpr double timeShift = 30;
constexpr double timeDrop = 13;
constexpr double goodsLeft = 18;
constexpr double goodsPitch = 114;
constexpr double goodsDrop = 4;
constexpr double goodsNameY = 25;
constexpr double claimInset = 22;
constexpr int headerStyle = 37;
constexpr int countStyle = 13;
constexpr int titleStyle = 2;
constexpr int timeStyle = 52;
constexpr int goodsNameStyle = 41;

struct LootNodes {
    NodeId parent;
    NodeId holder;
    NodeId box;
    NodeId top;
    NodeId count;
    NodeId scorll;
};

GameState<LootNodes> YWRewardOB;
GameState<std::vector<RaidLoot>> YWRewardDate;

// Declared early because the claim's reply handler below calls it.
void QZYWRewardReSet();

/// A claim's reply: on success the claimed row leaves the list, and the count and the list are drawn again.
/// The row of the last claim sent, which the next claim reply takes off the list.
struct PendingClaim {
    int id = 0;
};

GameState<PendingClaim> pendingClaim;

void QZYWRewardGetS2C(const RaidLootClaimReply& reply) {
    if (reply.result != 0)
        return;
    const int id = pendingClaim->id;
    // Rows are matched by id and not by position, so a new order of the list between claim and
    // reply does no harm. If no row has the id, nothing is removed and the panel is just drawn
    // again.
    std::erase_if(*YWRewardDate, [id](const RaidLoot& loot) { return loot.id == id; });
    QZYWRewardReSet();
}

/// Claims one row; its reply takes the row off the list.
void QZYWRewardGetC2S(int id) {
    pendingClaim->id = id;
    request(RaidLootClaimRequest{.id = id});
}

void QZYWRewardRequireC2S() {
    request(RaidLootRequest{});
}

void QZYWRewardHeadShow(int goodsId) {
    toolkitHooks->showGoodsDetail(goodsId, bareTemplate);
}

// Sends the same count request that the map sends when it opens, then closes the panel.
void QZYWRewardOut() {
    QZYWCountIcon_C2S(2);
    _uiRemoveFromParent(YWRewardOB->holder);
}

// Tab 1 is this page, so tapping it does nothing; tab 2 swaps the panel for the auction on the
// same parent.
void QZYWREwardClickTab(int tab) {
    if (tab != 2)
        return;
    // Copied before the holder is removed, because the removal can run YWRewardExit(), which
    // rebuilds YWRewardOB.
    const NodeId parent = YWRewardOB->parent;
    _uiRemoveFromParent(YWRewardOB->holder);
    QZCreateAuctionUI(parent);
}

/// The count of rows waiting, on the header's plate.
void QZYWRewardCount(size_t count) {
    LootNodes& nodes = *YWRewardOB;
    const Size bar = CQZGetSpriteConSize(nodes.top);
    _uiRemoveFromParent(nodes.count);
    nodes.count = _uiCreateScale9SpriteP(nodes.top, "newRes/np/trans_0.png", countPlate,
                                         {.at = {bar.width - countRight, bar.height / 2}, .anchor = Anchor::right});
    _uiCreateCentredLabel(nodes.count, std::to_string(count), countStyle);
}

// Builds a new header each time. The count comes last, since its plate hangs on the new bar and is
// placed by that bar's size.
void QZYWRewardCreatTitle() {
    LootNodes& nodes = *YWRewardOB;
    _uiRemoveFromParent(nodes.top);
    nodes.top = QZDrawScorllTopBar(nodes.box, 1);
    const Size bar = CQZGetSpriteConSize(nodes.top);
    _uiCreateQZLabelTTFWithRect(
        nodes.top,
        NSLocalizedString("参与并通关关卡可获个人战利品，战利品7日内不领取会自动消失，团队奖励于拍卖行竞拍。",
                          "战利品界面"),
        headerStyle, headerText, {.at = {headerInset, bar.height - headerInset}, .anchor = Anchor::topLeft});
    _uiCreatePicture(nodes.top, "newRes/ui/yanwu/dangqianzhanli.png",
                     {.at = {bar.width - captionRight, bar.height / 2}, .anchor = Anchor::right});
    QZYWRewardCount(YWRewardDate->size());
}

// Lays the goods out from left to right, with left edges at 18, 132, 246 and so on. Goods with an
// id get a card that opens their details; goods without one get the icon of their type, which has
// no tap handler.
void QZYWRewardcreateHead(NodeId cell, const std::vector<Goods>& goods) {
    const double y = CQZSpriteHeight(cell) / 2 - goodsDrop;
    for (size_t place = 0; place < goods.size(); ++place) {
        const Goods& one = goods[place];
        const double x = goodsLeft + goodsPitch * static_cast<double>(place);
        const std::string count = std::to_string(one.count);
        if (one.id) {
            QZCreateCardHead(
                cell, one.id,
                {.at = {x, y}, .anchor = Anchor::left, .tag = *one.id, .text = count, .onTap = [id = *one.id] {
                     QZYWRewardHeadShow(id);
                 }});
        } else {
            QZCreateDropTypeIcon(cell, one.type, {.at = {x, y}, .anchor = Anchor::left, .text = count});
        }
        // The icons are anchored at their left edge, so half an icon's width is added to put the
        // name at the icon's middle.
        _uiCreateQZLabelTTF(cell, one.id ? QZGetResConfArticleName(*one.id) : QZGetDropGoodsName(one.type),
                            goodsNameStyle, {.at = {x + goodsIconSize.width / 2, goodsNameY}});
    }
}

// Returns a cell without a parent, which the caller adds to the scroll view. A stage missing from
// the look table leaves the name in the title empty.
NodeId drawRow(const RaidLoot& loot) {
    const NodeId cell = _uiCreatePicture({}, "newRes/np/cell_1.png");
    const Size size = CQZGetSpriteConSize(cell);
    const NodeId title = _uiCreatePicture(
        cell, "newRes/np/black_bg.png", {.at = {titleInset.x, size.height - titleInset.y}, .anchor = Anchor::topLeft});
    const RaidStageLook* stage = meskar_resconf::secretInstance.find(loot.instanceId);
    _uiCreateQZLabelTTF(title, formatText(NSLocalizedString("关卡%s通关奖励", "战利品界面"), stage ? stage->name : ""),
                        titleStyle, {.at = titleTextAt, .anchor = Anchor::bottomLeft});
    // The reward time is turned into local time for display; month and day are padded to two
    // digits, so month 3 and day 7 read 03.07.
    const LocalTime time = toLocalTime(loot.rewardTime);
    QZDrawLabelColors(cell,
                      {{NSLocalizedString("获得时间：", "战利品界面"), timeStyle},
                       {formatText("%d.%02d.%02d", time.year, time.month, time.day), timeStyle}},
                      {.at = {size.width / 2 + timeShift, size.height - timeDrop}, .anchor = Anchor::topLeft});
    QZYWRewardcreateHead(cell, loot.rewardList);
    // The id is captured by value, because the row it comes from is destroyed or moved when
    // YWRewardDate is filled again or loses a row.
    _creatUi_Button(cell, "newRes/nb/button_pblue_0.png", "newRes/nb/word/lingqu.png",
                    [id = loot.id] { QZYWRewardGetC2S(id); },
                    {.at = {size.width - claimInset, size.height / 2}, .anchor = Anchor::right, .tag = loot.id});
    return cell;
}

// Replaces the whole scroll view instead of taking out single rows, so the rows after a claimed
// one close up. Places passed to the slider start at 1.
void QZYWRewardCreateScorll() {
    LootNodes& nodes = *YWRewardOB;
    _uiRemoveFromParent(nodes.scorll);
    nodes.scorll = QZCreateScorllByBox(nodes.box, {.top = c_ScorllTopH_1});
    int place = 0;
    for (const RaidLoot& loot : *YWRewardDate)
        QZUISliderAddItem(nodes.scorll, drawRow(loot), ++place, rowHeight);
}

// Both reply handlers end here. If the panel has closed in the meantime, the stored rows are still
// up to date and just the drawing is skipped.
void QZYWRewardReSet() {
    if (!CQZSpriteExists(YWRewardOB->box))
        return;
    QZYWRewardCreatTitle();
    QZYWRewardCreateScorll();
}

/// The older loot first.
bool QZYWRewardSort(const RaidLoot& a, const RaidLoot& b) {
    return a.rewardTime < b.rewardTime;
}

// On failure the rows already held are kept and drawn again; on success they are replaced as a
// whole, never merged.
void QZYWRewardLoadS2C(const RaidLootReply& reply) {
    if (reply.result == 0) {
        YWRewardDate->clear();
        for (const ProtRaidLoot& row : reply.rewardInfo)
            YWRewardDate->push_back({.id = row.id,
                                     .instanceId = row.instanceId,
                                     .rewardTime = row.rewardTime,
                                     .rewardList = QZYWRewardCut(row.rewardList)});
    }
    // Rows with equal times keep the order in which the server sent them.
    std::ranges::stable_sort(*YWRewardDate, QZYWRewardSort);
    QZYWRewardReSet();
}

/// The box has gone: its nodes are forgotten, not the loot nor the map it stood on.
void YWRewardExit() {
    // Saved first, since clear() would wipe it along with the other nodes.
    const NodeId parent = YWRewardOB->parent;
    YWRewardOB.clear();
    YWRewardOB->parent = parent;
}

} // namespace

// Reads goods written as type_id_count and separated by bars. "1_0_500|2_1034_3" gives 500 of type
// 1 without an id, then 3 of id 1034. A piece with fewer than three fields, or with one of the
// three not a number, is skipped without affecting the others; fields after the third are ignored.
std::vector<Goods> QZYWRewardCut(std::string_view text) {
    std::vector<Goods> goods;
    for (const std::string_view piece : splitText(text, '|')) {
        const std::vector<std::string_view> numbers = splitText(piece, '_');
        if (numbers.size() < goodsFields)
            continue;
        const std::optional<int> type = parseInt(numbers[0]);
        const std::optional<int> id = parseInt(numbers[1]);
        const std::optional<int> count = parseInt(numbers[2]);
        if (!type || !id || !count)
            continue;
        // Id 0 means goods known by type alone. It becomes an empty optional, which
        // QZYWRewardcreateHead() tests to choose between card and type icon.
        goods.push_back({.type = *type, .id = *id ? std::optional(*id) : std::nullopt, .count = *count});
    }
    return goods;
}

// Opens the panel over the given node and does nothing if that node is gone. Rows left in
// YWRewardDate from an earlier visit are not drawn here: header and list first appear when the
// reply arrives.
void QZYWRewardCreate(NodeId parent) {
    if (!CQZSpriteExists(parent))
        return;
    // Drops the handles of an earlier panel before the new ones are stored.
    YWRewardOB.clear();
    LootNodes& nodes = *YWRewardOB;
    nodes.parent = parent;
    const auto [holder, box] = raidPanel(parent,
                                         {.tabs = {"newRes/nb/label/zhanliping.png", "newRes/ui/guild/L_auction.png"},
                                          .onTab = QZYWREwardClickTab,
                                          .onBack = QZYWRewardOut},
                                         YWRewardExit);
    nodes.holder = holder;
    nodes.box = box;
    if (auctionBadge() != 0)
        _uiCreatePicture(box, "newRes/np/superscript.png", {.at = auctionBadgeAt});
    QZYWRewardRequireC2S();
}

void initRaidLoot() {
    onReply(QZYWRewardLoadS2C);
    onReply(QZYWRewardGetS2C);
}
