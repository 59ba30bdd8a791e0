/*
 * Runs the auction's list, bid box and requests for both places that show it, the full screen and
 * the box over the raid map. Either entry stores its nodes in auctionNodes and asks for the list;
 * the reply fills auctionState, from which QZCreateAuctionShop draws the title and the offers. A
 * bid is checked, noted in pendingBid and sent, and its reply updates the balance and the statuses
 * before the same redraw. State and nodes are kept apart, so a reply that finds no screen still
 * updates the figures.
 */
#include <algorithm>
#include <optional>
#include <utility>

#include "base/format.h"
#include "base/numbers.h"
#include "core/localisation.h"
#include "core/network.h"
#include "core/scenes.h"
#include "data/conf_getters.h"
#include "guild/guild_shops.h"
#include "guild/raid.h"
#include "guild/raid_badge.h"
#include "guild/shop_screens.h"
#include "host/bridge/boxes.h"
#include "host/bridge/edit_box.h"
#include "host/bridge/labels.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/buttons.h"
#include "ui/drops.h"
#include "ui/frame.h"
#include "ui/goods_icons.h"
#include "ui/hooks.h"
#include "ui/labels.h"
#include "ui/lists.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/requests.h"

// The auction of the guild's raid loot, for contribution: one bid per offer, from its reserve up to the balance that
// the auction reports. It is the guild shop's second tab and the raid loot box's second tab.

namespace {

// The values of an offer's status. They come with the list, and a bid's reply makes this code work
// them out again.
constexpr int belowReserve = 1;
constexpr int mayBid = 2;
constexpr int hasBid = 3;
constexpr int ruleStyle = 37;
constexpr int balanceStyle = 13;
constexpr Point listAt{17, 8};
constexpr Size listSize{596, 516};
constexpr RowLayout rows{.left = 28, .topGap = 2, .gap = 10, .bottomGap = -2};
constexpr Point namePlateInset{108, 14};
constexpr double belowReserveX = 360;
constexpr double bidButtonX = 350;
constexpr double hasBidX = 370;
// Here x is a place in the cell, while y is a shift from its middle: in a cell 140 high the amount
// stands at 70 - 28 = 42.
constexpr Point ownBidShift{409, -28};
constexpr int ownBidStyle = 43;
constexpr double headX = 6;
constexpr double textX = 120;
// The drops are measured down from the cell's top edge: in a cell 140 high the name stands at y =
// 101.
constexpr double nameDrop = 39;
constexpr double reserveDrop = 84;
constexpr double timeDrop = 117;
constexpr int nameStyle = 3;
constexpr int reserveStyle = 37;
constexpr int timeStyle = 52;
constexpr Size editPanel{470, 300};
constexpr Point editPanelAt{320, 560};
constexpr Size fieldSize{270, 50};
/// The size of the typed text.
constexpr double fieldFontSize = 20;
constexpr Point fieldAt{235, 160};
constexpr Point rangeAt{235, 250};
// The buttons hang by their outer bottom corners, so each stands 60 in from its side of the panel,
// which is 470 wide.
constexpr Point confirmAt{60, 30};
constexpr Point cancelAt{410, 30};
constexpr int rangeStyle = 3;

// What the last replies said. The destructors clear the nodes and leave this alone.
struct AuctionState {
    std::vector<ProtAuctionItem> organAuctiomList;
    int AuctionhaveMoney = 0;
    /// The last bid sent: the offer and the amount.
    std::optional<std::pair<int, int>> pendingBid;
};

struct AuctionNodes {
    NodeId organAuctionTotal; ///< the full screen's root, or the parent of the box over the map
    NodeId holder;            ///< the box over the map, with its mask
    // The box that holds the title and the list. Its existence is the test for whether the auction
    // can be drawn.
    NodeId organAuctionBack;
    NodeId organAuctionFrame; ///< the title
    NodeId organAuctionSlider;
    // The open bid box. It hangs in the popup layer and not under the auction's own nodes, so
    // whoever takes the auction down must close it as well.
    NodeId Auctioneditbg;
};

GameState<AuctionState> auctionState;
GameState<AuctionNodes> auctionNodes;

std::string text(std::string_view chinese) {
    return NSLocalizedString(chinese, "帮会系统");
}

void QZRequestOrganAuctionC2S() {
    // raw send: the auction leaves touch free
    QZNetSendProt(GuildAuctionRequest{});
}

void QZOrganAuctionBuyC2S(int auctionId, int money) {
    // raw send: the auction leaves touch free
    QZNetSendProt(GuildBidRequest{.auctionId = auctionId, .money = money});
}

// Also runs when no bid box is open, as before a new one is made and when the auction goes.
void QZOrganAuctionEditboxClose() {
    _uiRemoveFromParent(auctionNodes->Auctioneditbg);
    auctionNodes->Auctioneditbg = {};
}

// Checks for a number, then the reserve, then the balance. A refusal leaves the box open for
// another try. With a reserve of 100 and a balance of 250, the amounts 99 and 251 are refused,
// while 100 and 250 pass.
void QZOrganAuctionbtn(const ProtAuctionItem& offer, NodeId field) {
    const std::optional<int> amount = parseInt(CQZGetEditboxContent(field));
    if (!amount) {
        QZMsgBoxCreateWithString(text("出价军功只能输入数字"));
        return;
    }
    if (*amount < offer.price) {
        QZMsgBoxCreateWithString(text("出价军功不足底价"));
        return;
    }
    // The balance is read at the tap. It can differ from the upper figure written in the box if a
    // reply has come since the box was opened.
    if (*amount > auctionState->AuctionhaveMoney) {
        QZMsgBoxCreateWithString(text("您没有这么多的军功可支付！"));
        return;
    }
    // Noted before the send, because the reply's handler takes the offer and the amount from here,
    // and only the balance from the reply.
    auctionState->pendingBid = {offer.auctionId, *amount};
    QZOrganAuctionBuyC2S(offer.auctionId, *amount);
    QZOrganAuctionEditboxClose();
}

/// The bid box; one at a time, so that a bid always names the offer whose box sent it.
void QZOrganAuctionEditbox(const ProtAuctionItem& offer) {
    QZOrganAuctionEditboxClose();
    const NodeId panel = _uiCreateScale9SpriteP({}, "newRes/np/trans_4.png", editPanel, {.at = editPanelAt});
    CQZAddSpriteToPopupLayer(panel);
    auctionNodes->Auctioneditbg = panel;
    const NodeId field =
        CQZCreateEditBox({.size = fieldSize, .fontSize = fieldFontSize, .background = "newRes/np/trans_5.png"});
    _uiPlace(panel, field, {.at = fieldAt});
    CQZEditBoxSetPlaceHolder(field, text("请输入出价金额"));
    _uiCreateQZLabelTTF(panel,
                        formatText(text("出价范围：%s--%s"), std::to_string(offer.price),
                                   std::to_string(auctionState->AuctionhaveMoney)),
                        rangeStyle, {.at = rangeAt, .anchor = Anchor::top});
    // The button keeps its own copy of the offer, since a new list can replace the stored one
    // while the box is open.
    _creatUi_Button(panel, "newRes/nb/button_pblue_0.png", "newRes/nb/word/queren.png",
                    [offer, field] { QZOrganAuctionbtn(offer, field); },
                    {.at = confirmAt, .anchor = Anchor::bottomLeft});
    _creatUi_Button(panel, "newRes/nb/button_pred_0.png", "newRes/nb/word/quxiao.png", QZOrganAuctionEditboxClose,
                    {.at = cancelAt, .anchor = Anchor::bottomRight});
}

/// The bid button of an offer.
void QZClickOrganAuctionBut(const ProtAuctionItem& offer) {
    QZOrganAuctionEditbox(offer);
}

void QZOrganAuctionState(const ProtAuctionItem& offer, NodeId cell) {
    const double middle = CQZSpriteHeight(cell) / 2;
    // With a status outside these three, the row shows just its goods, reserve and countdown.
    switch (offer.status) {
    case belowReserve:
        _uiCreatePicture(cell, "newRes/ui/auction/nozhangong.png",
                         {.at = {belowReserveX, middle}, .anchor = Anchor::left});
        break;
    case mayBid:
        _creatUi_Button(cell, "newRes/nb/button_pblue_0.png", "newRes/ui/auction/price.png",
                        [offer] { QZClickOrganAuctionBut(offer); },
                        {.at = {bidButtonX, middle}, .anchor = Anchor::left});
        break;
    case hasBid:
        _uiCreatePicture(cell, "newRes/ui/auction/overprice.png", {.at = {hasBidX, middle}, .anchor = Anchor::left});
        _uiCreateQZLabelTTF(cell, std::to_string(offer.offerPrice), ownBidStyle,
                            {.at = {ownBidShift.x, middle + ownBidShift.y}});
        break;
    default:
        break;
    }
}

/// The goods head of an offer.
void QZClickOrganAuctionHead(int goodsId) {
    toolkitHooks->showGoodsDetail(goodsId, bareTemplate);
}

/// An offer's countdown has reached 0: the list comes again, with the server's states.
void QZAuctioncelltimeovercallback() {
    QZRequestOrganAuctionC2S();
}

void QZOrganAuctionDrawDropIdInfo(const ProtAuctionItem& offer, NodeId cell) {
    const Size size = CQZGetSpriteConSize(cell);
    // Without drop information the row has no head and no name, but its reserve and countdown are
    // still drawn.
    if (const std::optional<Goods> goods = QZGetDropItemInfo(offer.dropId)) {
        std::string name;
        // Goods with a template get a head that opens their details. Goods known by type alone get
        // that type's icon, which has no tap.
        if (goods->id) {
            QZCreateCardHead(cell, goods->id,
                             {.at = {headX, size.height / 2}, .anchor = Anchor::left, .onTap = [id = *goods->id] {
                                  QZClickOrganAuctionHead(id);
                              }});
            name = QZGetResConfArticleName(*goods->id);
        } else {
            QZCreateDropTypeIcon(cell, goods->type, {.at = {headX, size.height / 2}, .anchor = Anchor::left});
            name = QZGetDropGoodsName(goods->type);
        }
        _uiCreateQZLabelTTF(cell, name + "*" + std::to_string(goods->count), nameStyle,
                            {.at = {textX, size.height - nameDrop}, .anchor = Anchor::left});
    }
    _uiCreateQZLabelTTF(cell, formatText(text("底价：%d"), offer.price), reserveStyle,
                        {.at = {textX, size.height - reserveDrop}, .anchor = Anchor::left});
    const NodeId caption = _uiCreateQZLabelTTF(cell, text("剩余时间："), timeStyle,
                                               {.at = {textX, size.height - timeDrop}, .anchor = Anchor::left});
    // The countdown starts where the caption ends, and that depends on the language: a caption 90
    // wide puts it at 120 + 90 = 210.
    _uiCreateTimerLabelTTF(cell, offer.leftTime, timeStyle,
                           {.at = {textX + _uiGetQZLabelTTFWidth(caption), size.height - timeDrop},
                            .anchor = Anchor::left,
                            .format = TimerFormat::DaysAndClock,
                            .onTime = [](NodeId) { QZAuctioncelltimeovercallback(); }});
}

NodeId drawOffer(size_t index) {
    const ProtAuctionItem& offer = auctionState->organAuctiomList[index];
    // Made without a parent, as the row is handed back to the paged list that asked for it.
    const NodeId cell = _uiCreatePicture({}, "newRes/np/cell_3.png");
    _uiCreatePicture(cell, "newRes/np/name_bg.png",
                     {.at = {namePlateInset.x, CQZSpriteHeight(cell) - namePlateInset.y}, .anchor = Anchor::topLeft});
    QZOrganAuctionState(offer, cell);
    QZOrganAuctionDrawDropIdInfo(offer, cell);
    return cell;
}

/// The title plate anew, with the balance for bidding and the auction's rule.
void QZCreateAuctionitle() {
    AuctionNodes& nodes = *auctionNodes;
    // Each reply draws the title again, so the old one has to go first or the two would lie on top
    // of each other.
    _uiRemoveFromParent(nodes.organAuctionFrame);
    const OrganTitle title =
        QZDrawOrganTitle(nodes.organAuctionBack, text("(每件商品仅可出价一次，竞标成功后通过邮件发放)"), ruleStyle);
    nodes.organAuctionFrame = title.title;
    _uiCreateCentredLabel(title.plate, std::to_string(auctionState->AuctionhaveMoney), balanceStyle);
}

void QZCreateAuctionShop() {
    AuctionNodes& nodes = *auctionNodes;
    // A reply can arrive after the player has left. Its figures are stored by then, and just the
    // drawing is skipped.
    if (!CQZSpriteExists(nodes.organAuctionBack))
        return;
    QZCreateAuctionitle();
    _uiRemoveFromParent(nodes.organAuctionSlider);
    nodes.organAuctionSlider = _uiCreatePagedList(nodes.organAuctionBack, auctionState->organAuctiomList.size(),
                                                  drawOffer, {.at = listAt, .size = listSize, .rows = rows});
}

void QZRequestOrganAuctionS2C(const GuildAuctionReply& reply) {
    AuctionState& state = *auctionState;
    // The new list replaces the old one whole, statuses included, so those worked out after a bid
    // last only until the next list.
    state.AuctionhaveMoney = reply.haveMoney;
    state.organAuctiomList = reply.shopList;
    QZCreateAuctionShop();
}

/// Marks the offer that was bid on with the amount bid.
void QZOrganAuctionSort(int auctionId, int money) {
    // The offers keep their order, and an id that the list does not hold changes nothing.
    for (ProtAuctionItem& offer : auctionState->organAuctiomList) {
        if (offer.auctionId == auctionId) {
            offer.status = hasBid;
            offer.offerPrice = money;
        }
    }
}

/// Rates the offers not bid on against the balance.
void QZAuctionChangeStatus() {
    // Only the first two statuses change places, so an offer already bid on keeps its mark. If the
    // balance falls from 300 to 120, an offer with a reserve of 200 loses its button, and one with
    // a reserve of 120 keeps it.
    const int balance = auctionState->AuctionhaveMoney;
    for (ProtAuctionItem& offer : auctionState->organAuctiomList) {
        if (offer.status == belowReserve && offer.price <= balance)
            offer.status = mayBid;
        else if (offer.status == mayBid && offer.price > balance)
            offer.status = belowReserve;
    }
}

/// Marks the offer that was bid on, and rates the others against what is left.
void QZOrganAuctionBuyS2C(const GuildBidReply& reply) {
    AuctionState& state = *auctionState;
    // The balance has to be stored before the rating below, which compares each reserve with it.
    state.AuctionhaveMoney = reply.haveMoney;
    // With no bid noted, the reply changes just the balance and the ratings.
    if (const std::optional<std::pair<int, int>> bid = state.pendingBid)
        QZOrganAuctionSort(bid->first, bid->second);
    QZAuctionChangeStatus();
    QZCreateAuctionShop();
}

void QZOrganAuctionOut() {
    QZYWCountIcon_C2S(2);
    _uiRemoveFromParent(auctionNodes->holder);
}

/// The loot box's tabs: the first goes back to the loot on the same parent.
void QZOrganAuctionClickTab(int tab) {
    if (tab != 1)
        return;
    // Taken before the box is removed, as the box's destructor empties auctionNodes and puts back
    // the parent alone.
    const NodeId parent = auctionNodes->organAuctionTotal;
    _uiRemoveFromParent(auctionNodes->holder);
    QZYWRewardCreate(parent);
}

/// The box over the map has gone: its nodes are forgotten, but not the map it stood on.
void QZOrganAuctionDestructor() {
    const NodeId parent = auctionNodes->organAuctionTotal;
    // Must come before the clear, which would forget the panel's id and leave the bid box standing
    // in the popup layer.
    QZOrganAuctionEditboxClose();
    auctionNodes.clear();
    auctionNodes->organAuctionTotal = parent;
}

/// The full screen has gone, and with it every node of the auction.
void QZOrganAuctionDestructor1() {
    // The bid box closes before the clear, as in the other destructor. The parent is not put back,
    // since here it is the screen's own root.
    QZOrganAuctionEditboxClose();
    auctionNodes.clear();
}

} // namespace

void QZCreateAuctionUI1() {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::GuildAuction);
    if (!root)
        return;
    // Cleared only once the new root exists, so a refused opening leaves the stored nodes as they
    // were.
    auctionNodes.clear();
    AuctionNodes& nodes = *auctionNodes;
    nodes.organAuctionTotal = root;
    nodes.organAuctionBack =
        QZGuildPublicFunc::drawBox(root,
                                   {.tabs = {"newRes/nb/label/menghuishangdian.png", "newRes/ui/guild/L_auction.png"},
                                    .current = 2,
                                    .onTab = QZOrganShopTouchLabel,
                                    .onBack = QZClickCloseOragnShop,
                                    .picture = "newRes/np/bg_2.png"})
            .box;
    CQZsetNodeDestructor(root, QZOrganAuctionDestructor1);
    // Sent last, so that the reply finds organAuctionBack set. Until it comes, the frame stands
    // without title and list.
    QZRequestOrganAuctionC2S();
}

void QZCreateAuctionUI(NodeId parent) {
    auctionNodes.clear();
    AuctionNodes& nodes = *auctionNodes;
    // The parent belongs to the caller. Closing the auction removes the holder and leaves this
    // node, on which the loot box can be built again.
    nodes.organAuctionTotal = parent;
    const auto [holder, box] = raidPanel(parent,
                                         {.tabs = {"newRes/nb/label/zhanliping.png", "newRes/ui/guild/L_auction.png"},
                                          .current = 2,
                                          .onTab = QZOrganAuctionClickTab,
                                          .onBack = QZOrganAuctionOut,
                                          .picture = "newRes/np/bg_2.png"},
                                         QZOrganAuctionDestructor);
    nodes.holder = holder;
    nodes.organAuctionBack = box;
    QZRequestOrganAuctionC2S();
}

void initGuildAuction() {
    // The raw sends lock nothing, so these replies must not unlock touch either: that could end a
    // lock which another request still holds.
    onReply(QZRequestOrganAuctionS2C, {.unlocks = false});
    onReply(QZOrganAuctionBuyS2C, {.unlocks = false});
}
