/*
 * Draws the two tabs of the VIP screen: one offers the week and month cards, the other lists the
 * rewards they bring. The card tab gathers the store's products in the shared `screen`, where
 * prices and purchases find them by the card's bit. Its cards hang on a node of their own, so
 * drawVipInfo can rebuild them without the rest. The reward tab hands its rows to `taskButton` and
 * drops one whenever `vipRewardClaimed` tells of a claim.
 */
#include <algorithm>

#include "base/game_state.h"
#include "base/numbers.h"
#include "core/features.h"
#include "core/localisation.h"
#include "core/player.h"
#include "core/scenes.h"
#include "core/unlock_gate.h"
#include "data/goods.h"
#include "data/tables/vip.h"
#include "host/bridge/kits.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "hub/hub.h"
#include "hub/main_menu.h"
#include "hub/reward_list.h"
#include "hub/reward_screens.h"
#include "hub/vip_rewards.h"
#include "model/menu/red_dots.h"
#include "model/player/vip_gate.h"
#include "ui/animation.h"
#include "ui/buttons.h"
#include "ui/frame.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/lists.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/shared_pictures.h"

namespace {

using namespace QZgameFunctionType;

constexpr double middleX = public_size::box.width / 2;

constexpr LabelOptions rewardTitlePlace{.at = {128, 84}, .anchor = Anchor::left};
constexpr Point rewardAmountAt{124, 38};
constexpr int rewardTitleStyle = 32;
constexpr int rewardAmountStyle = 2;

constexpr Size offersSize{580, 292};
constexpr Placement offersPlace{.at = {middleX, 624}, .anchor = Anchor::top};
// With the pitch below, the three privileges stand at x 140, 290 and 440, centred on the panel's
// width of 580.
constexpr Point firstPrivilegeAt{140, 228};
constexpr double privilegePitch = 150;
constexpr Point privilegeNameOffset{0, -68};
constexpr Point separatorAt{290, 132};
constexpr Point sloganAt{290, 104};
constexpr int textStyle = 2;
constexpr int figureStyle = 12;
constexpr int privilegeStyle = 7;
/// What an offer line says a card returns a day where the table names no return.
constexpr int shownDailyDiamonds = 60;

// Both card pictures stand at y 208, so the buy button or the time left stands at y 60.
constexpr Point underCardOffset{0, -148};
constexpr int remainingStyle = 13;
constexpr int remainingCountStyle = 48;

// The values follow the order of the tab pictures in drawFrame, counted from 1.
enum Tab { cardsTab = 1, rewardsTab = 2 };

struct Privilege {
    int featureId;
    const char* picture;
};

constexpr Privilege privileges[] = {
    {VipGate::skipBattle, "newRes/ui/vip/tiaoguozhandou.png"},
    {VipGate::tripleSpeed, "newRes/ui/vip/jiasu.png"},
    {VipGate::oneKeyStudy, "newRes/ui/vip/yijianjinxiu.png"},
};

/// A card that the store sells. Its bit is also its product's `timeKey`.
struct CardOffer {
    // Tested as a bit against the VIP level, so the two cards can be held independently of each
    // other.
    int card;
    const char* priceLead;
    const char* days;
    Point lineAt;
    const char* picture;
    Point pictureAt;
    // Lets drawCard ask for the time left of either card without a branch.
    VipTimeLeft (*timeLeft)(VipTimeUnit);
};

constexpr CardOffer offers[] = {
    {VipCardBit::week, "周卡仅需", "7", {290, 66}, "newRes/ui/vip/vipzhou.png", {165, 208}, QZGetWeekVipEndTime},
    {VipCardBit::month, "月卡仅需", "30", {290, 32}, "newRes/ui/vip/vipyue.png", {459, 208}, QZGetMonthVipEndTime},
};

// Shared between entry and drawing: QZEnterVipScene sets `slidesIn` before the scene opens, and
// drawScene fills in the rest.
struct CardScreen {
    bool slidesIn = false;
    std::vector<RechargeProduct> products;
    NodeId box;
    NodeId cards;
};

GameState<CardScreen> screen;

NodeId drawFrame(NodeId root, Tab current) {
    const auto openTab = [](int tab) { QZgameOpenOneFunction(tab == cardsTab ? openVip : openVipReward); };
    return QZGuildPublicFunc::drawBox(root, {.tabs = {button_pic::week_vip, "newRes/nb/label/fuli.png"},
                                             .current = current,
                                             .onTab = openTab,
                                             .onBack = QZCreateMenuScene})
        .box;
}

const char* rewardTitle(int awardType) {
    switch (awardType) {
    case VipAwardType::week:
    case VipAwardType::weekExtra:
        return "周卡奖励";
    case VipAwardType::month:
        return "月卡奖励";
    case VipAwardType::weekDraw:
        return "周卡免费抽卡";
    case VipAwardType::monthDraw:
        return "月卡免费抽卡";
    // An unknown type gets an empty title, and its row is still drawn.
    default:
        return "";
    }
}

} // namespace

RewardList::Row createVipRow(const ProtVipReward& reward) {
    // The handler holds its own copy of the reward, so it does not depend on the list that the
    // reward came from.
    const NodeId row = _uiCreateRow([reward] { QZCommitVIPTask(reward); }, public_pic::push_cell);
    // Everything that is not a month-card reward gets the week picture, weekExtra included.
    addRewardPicture(row, isMonthCardReward(reward) ? "res/icon/vip/month_vip.png" : "res/icon/vip/week_vip.png");
    _uiCreateQZLabelTTF(row, rewardTitle(reward.awardType), rewardTitleStyle, rewardTitlePlace);
    const NodeId strip =
        _uiCreatePicture(row, "newRes/np/black_bg.png", {.at = rewardAmountAt, .anchor = Anchor::left});
    const bool givesDiamonds = reward.dropType == rewardsType::diamond;
    // Only diamonds show their count; any other drop type reads as one free draw, whatever
    // `dropCount` says.
    _uiCreateCentredLabel(strip,
                          givesDiamonds ? std::to_string(reward.dropCount) + NSLocalizedString("元宝") : "免费抽卡一次",
                          rewardAmountStyle);
    // A sample has a negative id, so it never gets the can_receive stamp.
    addRewardStamp(row, reward.awardId > 0 ? public_pic::can_receive : "newRes/tips/vipxianding.png");
    return {.id = reward.awardId,
            .node = row,
            .kind = RowKind::vip,
            .dropType = reward.dropType,
            .dropCount = reward.dropCount};
}

namespace {

// parseInt yields an optional, so a `timeKey` that is no number matches no card. The pointer leads
// into `screen->products` and holds only until that vector changes.
const RechargeProduct* productOf(int card) {
    const auto found = std::ranges::find_if(
        screen->products, [card](const RechargeProduct& product) { return parseInt(product.timeKey) == card; });
    return found == screen->products.end() ? nullptr : &*found;
}

void buyCard(int card) {
    const RechargeProduct* product = productOf(card);
    // Empty both when no product matches the card and when the product's id is not a number;
    // neither case reaches the store.
    const std::optional<int> productId = product ? parseInt(product->id) : std::nullopt;
    if (!productId)
        return; // the store has not heard of its products yet
    // A price that cannot be read is reported as 0 and does not stop the purchase.
    const double price = parseReal(product->money).value_or(0);
    CQZMarketRecharge(*productId);
    CQZGameAnalyticsOnChargeRequest(price);
}

/// The card's price in the store, 0 while the store has not reported its product.
std::string priceOf(int card) {
    const RechargeProduct* product = productOf(card);
    return product ? product->money : "0";
}

void drawOfferLine(NodeId panel, const CardOffer& offer) {
    // The pieces read as one sentence, split so that the figures can have a style of their own.
    QZDrawLabelColors(panel,
                      {{offer.priceLead, textStyle},
                       {priceOf(offer.card), figureStyle},
                       {"元，每日返还", textStyle},
                       {std::to_string(dailyDiamonds(offer.card, shownDailyDiamonds)), figureStyle},
                       {"元宝，持续", textStyle},
                       {offer.days, figureStyle},
                       {"天", textStyle}},
                      {.at = offer.lineAt});
}

// The panel hangs on `screen->box`, so drawFrame must have supplied the box first.
void drawPs() {
    const NodeId panel = CQZSpriteNew();
    QZSetParentAndSize(screen->box, panel, offersSize, offersPlace);
    Point at = firstPrivilegeAt;
    for (const Privilege& privilege : privileges) {
        for (const char* layer : {public_pic::image_bg, privilege.picture, public_pic::equip_box})
            _uiCreatePicture(panel, layer, {.at = at});
        _uiCreateQZLabelTTF(panel, QZGetFunctionOpenVipName(privilege.featureId), privilegeStyle,
                            {.at = at + privilegeNameOffset});
        at.x += privilegePitch;
    }
    _uiCreatePicture(panel, arena_pic::hr, {.at = separatorAt});
    _uiCreateQZLabelTTF(panel, "购买周卡/月卡，享受三重特权，更有高额返利", textStyle, {.at = sloganAt});
    for (const CardOffer& offer : offers)
        drawOfferLine(panel, offer);
}

void drawCard(const CardOffer& offer) {
    // The VIP level is read as a set of bits and not as a rank: if the cards' bits were 1 and 2, a
    // level of 3 would mean that both are held.
    const bool isHeld = (QZGetCahrVipLevel() & offer.card) != 0;
    const Point below = offer.pictureAt + underCardOffset;
    _uiCreatePicture(screen->cards, offer.picture, {.at = offer.pictureAt, .gray = !isHeld});
    if (!isHeld) {
        // Copies the card's number, so the handler does not hold on to the `offer` reference.
        _creatUi_Button(screen->cards, button_pic::bg, button_pic::buy, [card = offer.card] { buyCard(card); },
                        {.at = below});
        return;
    }
    // The answer is in days or in hours and says which, so the number and the unit below must come
    // from the same call.
    const VipTimeLeft left = offer.timeLeft(VipTimeUnit::daysOrHours);
    QZDrawLabelColors(screen->cards,
                      {{"剩余", remainingStyle},
                       {std::to_string(left.value), remainingCountStyle},
                       {left.inHours ? "小时" : "天", remainingStyle}},
                      {.at = below});
}

} // namespace

void QZCreateVipRewardsUI() {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::vipRewards);
    // Without a scene nothing is drawn, and the notice stays for a later visit.
    if (!root)
        return;
    std::vector<RewardList::Row> rows;
    // The rows keep the order of vipRewardRows, real rewards before samples. Only the id and the
    // kind are passed on, not the reward itself.
    for (const ProtVipReward& reward : vipRewardRows())
        rows.push_back(QZCreateTypeButton(reward.awardId, RowKind::vip, {}));
    taskButton->show(drawFrame(root, rewardsTab), std::move(rows));
    // The row is named by its id and its kind together, the same pair with which it was made
    // above.
    vipRewardClaimed->subscribe(root, [](int awardId) { taskButton->remove(awardId, RowKind::vip); });
    // Clears the notice that a non-empty reward list raises. Until it is raised again,
    // QZEnterVipScene leads to the cards instead of this list.
    QZResetNoticeState(openVip, RedDot::none);
}

// `isFlag` decides two things: whether a waiting notice diverts the player to the rewards, and
// whether the card scene slides in.
void QZEnterVipScene(bool isFlag) {
    if (isFlag && QZGetNoticeFlag(openVip) != RedDot::none) {
        QZgameOpenOneFunction(openVipReward);
        return;
    }
    // Must be set before the scene is opened, because drawScene reads it.
    screen->slidesIn = isFlag;
    hubSlots->openVipCardsWithProducts();
}

void VipSceneFunc::drawScene() {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::vip);
    if (!root)
        return;
    // The callback below only appends, so without this a second visit would hold the products of
    // the first as well.
    screen->products.clear();
    // buyCard looks its product up at the tap, so one that is reported after the offer lines are
    // drawn can still be bought.
    CQZGetRechargeData([](const RechargeProduct& product) { screen->products.push_back(product); });
    screen->box = drawFrame(root, cardsTab);
    drawPs();
    drawVipInfo();
    if (screen->slidesIn)
        QZSceneCreateMoveAnimation(root);
}

void VipSceneFunc::drawVipInfo() {
    // Without the card tab's box there is nothing to redraw, so a call at another time does no
    // harm.
    if (!CQZSpriteExists(screen->box))
        return;
    // Removing the one node takes both cards with it. The redraw asks the VIP level afresh, so a
    // card now held shows its time left in place of the buy button.
    QZRenderDeleteSpriteOnId(screen->cards);
    screen->cards = _uiCreateNode(screen->box);
    for (const CardOffer& offer : offers)
        drawCard(offer);
}
