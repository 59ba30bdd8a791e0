/*
 * Draws the recharge ranking's three screens: the overview with its reward carousel, reward table
 * and countdown, the top list, and the player's own place. The two lists share rankListScreen and
 * differ in scene type, tab, back handler and right-hand button. Buttons that lead to a list do
 * not draw it themselves: they send a request, and its reply calls back into the public functions
 * at the end. The roots and carousel cards last drawn are kept in rank, which the back handlers of
 * the lists use to delete their screen.
 */
#include "shop/recharge_rank_screen.h"

#include <algorithm>

#include "base/game_state.h"
#include "core/features.h"
#include "core/localisation.h"
#include "core/login_state.h"
#include "core/scenes.h"
#include "data/conf_getters.h"
#include "host/bridge/boxes.h"
#include "host/bridge/clock.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "host/bridge/views.h"
#include "shop/activity_hub.h"
#include "shop/recharge_rank.h"
#include "ui/buttons.h"
#include "ui/card_pictures.h"
#include "ui/drops.h"
#include "ui/frame.h"
#include "ui/goods_icons.h"
#include "ui/hooks.h"
#include "ui/labels.h"
#include "ui/lists.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/scroll_views.h"

namespace {

constexpr std::string_view rankTab = "newRes/nb/label/chongzhipaiming.png";
constexpr std::string_view ownTab = "newRes/nb/label/wodepaiming.png";
/// The word before a row's total: the arena reads the picture that the ranking would share as the challenges left.
constexpr std::string_view totalWord = "newRes/uiWord/chongzhizonge.png";
/// The rank's word, with the field for its figure baked on its right.
constexpr double rankWordX = 356;
constexpr double rankFieldMiddle = 110; // from the word's left edge
constexpr std::string_view buttonPicture = "newRes/nb/button_pblue_0.png";

constexpr double titleY = 612;
constexpr Point showcaseAt{25, 548};
constexpr Size showcaseSize{268, 388};
constexpr double showcaseDrag = 300;
constexpr Point showcaseCardAt{184, 244};
constexpr Point panelAt{318, 548};
constexpr Size panelSize{265, 365};
// Rows start at 312, 252, 192, 132 and 72, each with its goods 26 lower. Five bands fit; a sixth
// would start at 12 and put its goods at -14, below the panel.
constexpr double panelRowTop = 312;
constexpr double panelRowPitch = 60;
constexpr double countdownY = 140;
constexpr double noteY = 112;
constexpr double buttonsY = 52;
// The distance of each button from the box's middle, so the two stand 280 apart.
constexpr double buttonGap = 140;
constexpr double notePanelHeight = 150;
constexpr Size listSize{595, 450};
// Comes to 174. The note panel starts at 12 and is 150 high, so it ends at 162 and leaves 12 free
// below the list.
constexpr double listBottom = notePanelHeight + 24;
constexpr RowLayout rowLayout{.left = std::nullopt, .topGap = 5, .pitch = 130, .bottomGap = 12};

/// The kept roots of the three screens, as they were last drawn.
struct RankScreens {
    // Holds the box inside the overview's scene, whereas the two fields below hold the scene roots
    // themselves.
    NodeId rechargeRankBack;
    NodeId rechargeRankListTotal;
    NodeId myRechargeRankListTotal;
    // Each carousel card with the id of its goods, in carousel order; ids recur when the table
    // yields fewer goods than the carousel has places.
    std::vector<std::pair<NodeId, int>> rewards_tabls;
};

GameState<RankScreens> rank;

// Every button sits at the same height, so callers choose only the side.
NodeId wordButton(NodeId box, std::string_view word, double x, Callback onTap) {
    return _creatUi_Button(box, buttonPicture, word, [onTap = std::move(onTap)] { onTap(); }, {.at = {x, buttonsY}});
}

void QZSureEnterRecharge(NodeId, BoxResult result) {
    // Any answer other than Ok leaves the player on the ranking.
    if (result == BoxResult::Ok)
        QZgameOpenOneFunction(QZgameFunctionType::openExcharge);
}

void QZClickRechargeRankRewardsNow() {
    QZMsgBoxCreateWithStringExtra("主公，是否前往充值页面进行充值", {.kind = BoxKind::OkCancel,
                                                                     .handler = QZSureEnterRecharge,
                                                                     .style = 2,
                                                                     .okPicture = "newRes/nb/word/queren.png",
                                                                     .cancelPicture = "newRes/nb/word/quxiao.png"});
}

void QZClickReturnActivety() {
    QZEnterWonderfulActivity();
}

void QZClickLookRechargeRank() {
    // The screen changes only when the reply arrives.
    QZRequestRechargeRankList(1);
}

void QZClickRechargeRankRewards(int id) {
    toolkitHooks->showGoodsDetail(id, bareTemplate);
}

void QZClickRechargeListReturn() {
    // The kept root is what gets deleted, so rankListScreen must have stored it before the back
    // button can work.
    CQZSpriteDelete(rank->rechargeRankListTotal);
    QZgameOpenOneFunction(QZgameFunctionType::openMenu);
}

void QZClickMyRechargeListReturn() {
    CQZSpriteDelete(rank->myRechargeRankListTotal);
    QZgameOpenOneFunction(QZgameFunctionType::openMenu);
}

void QZClickRecharRankRewards() {
    QZgameOpenOneFunction(QZgameFunctionType::openRechargeRank);
}

void QZClickMyRechargeRank() {
    QZRequestRechargeRankList(2);
}

void QZClickRechargeRankFirst() {
    QZRequestRechargeRankList(1);
}

NodeId carouselCard(int id) {
    // The id is captured by value, since the card outlives the list it was taken from.
    const auto onTap = [id] { QZClickRechargeRankRewards(id); };
    // The id's type decides between a character card and an item card; both take the same place
    // and the same tap handler.
    const NodeId card = QZGetDropItemType(id) == DropItemType::Card
                            ? QZCharCardCreate(id, {.at = showcaseCardAt, .onTap = onTap})
                            : QZItemCardCreate({}, id, {.at = showcaseCardAt, .onTap = onTap});
    // Centred on the card and 10 below its lower edge, coloured by the quality of the goods.
    const NodeId caption =
        _uiCreateQZLabelTTF(card, QZGetResConfArticleName(id), LabelStyle(3).inColour(QZGetNameColorOnQuality(id)),
                            {.at = {CQZSpriteWidth(card) / 2, -10}, .anchor = Anchor::top});
    CQZSpriteSetTag(caption, carouselCaptionTag);
    return card;
}

void QZCreateRechargeRankRewardsShow(NodeId parent) {
    const NodeId carousel = CQZCreateUISliderLoop(parent, showcaseSize, showcaseDrag);
    // The old entries name cards of an earlier carousel, so they go before the new ones are added.
    rank->rewards_tabls.clear();
    // Repeating the ids fills the loop when the table has few bands. With no goods at all, the
    // carousel stays empty.
    for (const int id : rechargeRankCarouselIds(QZGetRechargeRankRewardsList())) {
        const NodeId card = carouselCard(id);
        CQZAddToUISliderLoop(carousel, card);
        rank->rewards_tabls.emplace_back(card, id);
    }
}

void QZCreateRechargeRankRewardsInfo(NodeId box) {
    const NodeId panel =
        _uiCreateScale9SpriteP(box, "newRes/np/trans_10.png", panelSize, {.at = panelAt, .anchor = Anchor::topLeft});
    _uiCreateQZLabelTTF(panel, "排名奖励", 7,
                        {.at = {panelSize.width / 2, panelSize.height - 12}, .anchor = Anchor::top});
    double y = panelRowTop;
    // Each band takes two lines: its places, then, indented by 20, what they earn.
    for (const RankRewardLine& line : QZGetRechargeRankRewardsDetail()) {
        _uiCreateQZLabelTTF(panel, line.str, 2, {.at = {16, y}, .anchor = Anchor::left});
        _uiCreateQZLabelTTF(panel, rechargeRankGoodsText(line.id, line.count),
                            LabelStyle(3).inColour(QZGetNameColorOnQuality(line.id)),
                            {.at = {36, y - 26}, .anchor = Anchor::left});
        y -= panelRowPitch;
    }
}

NodeId rankRow(const ProtRechargeRank& entry) {
    // The player's own row gets a different background, in either list.
    const bool own = entry.charId == loginGlobals->globalCharId;
    // Created without a parent; _uiStackRows receives it and sets it into the list.
    const NodeId row = _uiCreateRow({}, own ? "newRes/np/cell_4.png" : "newRes/np/cell_0.png");
    const double height = CQZSpriteHeight(row);
    QZCreateCardHead(row, entry.cardStaticId, {.at = {70, height / 2}});
    const NodeId plate =
        _uiCreatePicture(row, "newRes/np/name_bg.png", {.at = {140, height - 34}, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(plate, entry.charName, 3, {.at = centreOf(plate)});
    const NodeId total = _uiCreatePicture(row, totalWord, {.at = {140, 36}, .anchor = Anchor::left});
    // The word starts at 140, so 150 plus its width leaves a gap of 10 before the figure, whatever
    // the width of the picture.
    _uiCreateQZLabelTTF(row, std::to_string(entry.totalRecharge), 13,
                        {.at = {150 + CQZSpriteWidth(total), 36}, .anchor = Anchor::left});
    _uiCreatePicture(row, "newRes/uiWord/paiming.png", {.at = {rankWordX, height / 2}, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(row, std::to_string(entry.rank), 3, {.at = {rankWordX + rankFieldMiddle, height / 2}});
    return row;
}

void QZCreateRechargeRankList(const std::vector<ProtRechargeRank>& rankList, NodeId box) {
    const NodeId view =
        _uiCreateUiSlide(box, listSize, {.at = {centreOf(box).x, listBottom}, .anchor = Anchor::bottom});
    // The row builder borrows rankList by reference, so it may run only while the reply that owns
    // the list is alive.
    _uiStackRows(
        view, rankList.size(), [&rankList](size_t index) { return rankRow(rankList[index]); }, rowLayout);
}

void rankListScreen(int rankType, const std::vector<ProtRechargeRank>& rankList) {
    const bool top = rankType == 1;
    const NodeId root =
        QZCreateSceneNodeWithType(top ? QZSceneType::rechargeRankList : QZSceneType::myRechargeRankList);
    // Without a scene nothing is drawn, and the root kept from before is not overwritten.
    if (!root)
        return;
    (top ? rank->rechargeRankListTotal : rank->myRechargeRankListTotal) = root;
    const NodeId box =
        QZGuildPublicFunc::drawBox(root, {.tabs = {std::string(top ? rankTab : ownTab)},
                                          .onBack = top ? QZClickRechargeListReturn : QZClickMyRechargeListReturn,
                                          .picture = "newRes/np/bg_4.png"})
            .box;
    QZCreateRechargeRankList(rankList, box);
    const double width = CQZSpriteWidth(box);
    const NodeId panel = _uiCreateScale9SpriteP(box, "newRes/np/trans_1.png", {width - 30, notePanelHeight},
                                                {.at = {width / 2, 12}, .anchor = Anchor::bottom});
    _uiCreateQZLabelTTF(panel, "最新排名信息可能会有延迟，请主公大人稍安勿躁。", 3,
                        {.at = {(width - 30) / 2, notePanelHeight - 30}});
    const double middle = width / 2;
    // The left button leads to the rewards from both lists; the right one requests the list that
    // is not on show, so the player can switch between the two.
    wordButton(box, "newRes/nb/word/paimingjiangli.png", middle - buttonGap, QZClickRecharRankRewards);
    if (top)
        wordButton(box, "newRes/nb/word/myrank.png", middle + buttonGap, QZClickMyRechargeRank);
    else
        wordButton(box, "newRes/nb/word/bangshou.png", middle + buttonGap, QZClickRechargeRankFirst);
}

} // namespace

void QZCreateRechargeRankUI() {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::rechargeRank);
    // The early return leaves rechargeRankBack as it was.
    if (!root)
        return;
    const NodeId box = rank->rechargeRankBack =
        QZGuildPublicFunc::drawBox(
            root, {.tabs = {std::string(rankTab)}, .onBack = QZClickReturnActivety, .picture = "newRes/np/bg_5.png"})
            .box;
    const double middle = CQZSpriteWidth(box) / 2;
    const NodeId title =
        _uiCreatePicture(box, "newRes/np/titleBox.png", {.at = {middle, titleY}, .anchor = Anchor::top});
    _uiCreatePicture(title, "newRes/uiWord/chongzhipaimingsonghaoli.png", {.at = centreOf(title)});
    QZCreateRechargeRankRewardsShow(
        _uiCreatePicture(box, "newRes/ui/shop/shop_card_bottom.png", {.at = showcaseAt, .anchor = Anchor::topLeft}));
    QZCreateRechargeRankRewardsInfo(box);
    // The caption ends and the timer begins at this node, so they meet at the box's middle however
    // long either text is.
    const NodeId countdown = _uiCreateNode(box, {.at = {middle, countdownY}});
    _uiCreateQZLabelTTF(countdown, "结算倒计时：", 12, {.anchor = Anchor::right});
    // The time left never goes below zero: an end of 1000 at server time 1600 gives 0, not -600.
    // The type is spelled out because std::max needs both arguments to have the same one.
    _uiCreateTimerLabelTTF(countdown,
                           std::max<int64_t>(0, rechargeRankState->rechargeRankEndTime - CQZUtilGetServerTime()), 12,
                           {.anchor = Anchor::left, .format = TimerFormat::DaysHoursMinutes});
    _uiCreateQZLabelTTF(box, "结算时按累计排名发放奖励，奖励由邮件发送", 4, {.at = {middle, noteY}});
    wordButton(box, "newRes/nb/word/chakanpaiming.png", middle - buttonGap, QZClickLookRechargeRank);
    wordButton(box, "newRes/nb/word/mashangchongzhi.png", middle + buttonGap, QZClickRechargeRankRewardsNow);
}

// The 1 here and the 2 below are the same kinds that the requests send, and rankListScreen treats
// any value but 1 as the player's own list.
void QZCreateRechargeRankListUI(const std::vector<ProtRechargeRank>& rankList) {
    rankListScreen(1, rankList);
}

void QZCreateMyRechargeRankUI(const std::vector<ProtRechargeRank>& rankList) {
    rankListScreen(2, rankList);
}
