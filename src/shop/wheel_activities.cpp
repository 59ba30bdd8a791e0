/*
 * Runs two activity wheels, one for a first recharge and one for time spent online, from request
 * to reward. Reply handlers store what the server sent in the shared wheel state, and signals then
 * make the drawn parts read that state again, so a handler has to finish its changes before it
 * emits. The server picks the slot; the client only turns the wheel to it and afterwards shows the
 * prize or asks for contact details. Gifts are addressed by their index in the online list, which
 * the list of icons shares.
 */
#include "shop/wheel_activities.h"

#include <algorithm>

#include "base/format.h"
#include "core/localisation.h"
#include "data/goods.h"
#include "data/tables/activity.h"
#include "host/bridge/clock.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "protocol/messages/activity_wheels.h"
#include "shop/activity_hub.h"
#include "shop/contact_form.h"
#include "shop/prize_wheel_screen.h"
#include "shop/sharing.h"
#include "ui/buttons.h"
#include "ui/drops.h"
#include "ui/goods_icons.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/lists.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/requests.h"
#include "ui/reward_boxes.h"

namespace {

constexpr std::string_view rechargeTitle = "newRes/ui/lottery/rechargeTitle.png";
constexpr std::string_view rechargeDesc = "newRes/ui/lottery/rechargeDesc.png";
constexpr std::string_view countLabel = "newRes/ui/lottery/count.png";
constexpr std::string_view countDigits = "newRes/number/%d.png";
constexpr std::string_view onlineTitle = "newRes/ui/lottery/onlineTitle.png";
constexpr std::string_view clockPicture = "newRes/ui/lottery/online.png";
constexpr std::string_view wheelGiftPicture = "res/nui/lottery/lotteryIcon.png";
constexpr std::string_view writeBackground = "newRes/nb/button_pblue_0.png";
constexpr std::string_view writeWord = "newRes/nb/word/xingxibutian.png";
constexpr std::string_view closeBackground = "newRes/nb/button_pred_0.png";
constexpr std::string_view closeWord = "newRes/nb/word/guanbi.png";
// Indexed by a gift's flag, so the order of the pictures has to follow the flag values.
constexpr std::string_view giftStamps[] = {"newRes/tips/jinxingzhong.png", "newRes/tips/yilingqu.png",
                                           "newRes/tips/kelingqu.png"};

constexpr Point rechargeTitleAt{320, 900};
constexpr Point rechargeDescAt{320, 150};
constexpr Point countLabelAt{360, 215};
constexpr Point countAt{380, 215};
constexpr Point onlineTitleAt{320, 905};
constexpr Point clockPictureAt{345, 290};
constexpr Point clockAt{365, 290};
constexpr int clockStyle = 12;
constexpr Point writeAt{270, 80};
constexpr Point closeAt{370, 80};
constexpr Point giftsAt{320, 271};
constexpr double giftPitch = 130;
constexpr double giftLabelGap = 5;
constexpr int giftLabelStyle = 2;
constexpr int stampTag = 94;
constexpr int stampZ = 10;
constexpr Point disclaimerAt{320, 65};
constexpr int disclaimerStyle = 2;
constexpr int writeTag = 1;
constexpr int closeTag = 2;

LotteryLogic& wheel() {
    return *lottery_logic;
}

LotteryNodes& nodes() {
    return *lottery_ui_object;
}

/// The minutes of the last gift claimed, for its reply.
struct Claim {
    // The reply handler finds the gift by these minutes, so they must be stored before the claim
    // is sent.
    int minutes = 0;
};

GameState<Claim> claim;

/// Starts the spin to the slot that the server drew, and notes whether it is a physical prize.
void spinTo(int slot) {
    wheel().rewardId = slot;
    // Cleared first, so that a physical prize of an earlier spin does not bring up the contact
    // form after this one. The right to write details is only raised here, never taken back,
    // because an earlier prize may still wait for them.
    wheel().getRewardFlag = false;
    if (const WheelSlot* won = slotAt(wheel().rList, slot); won && won->flag) {
        wheel().getRewardFlag = true;
        wheel().canWriteInfo = 1;
    }
    // Comes last: the subscribers read the slot and the write state set above.
    wheel().spinDrawn.emit();
}

// Finds the first gift with these minutes: with gifts of 10, 30 and 60 minutes, 30 gives index 1
// and 45 gives nothing.
std::optional<size_t> giftIndexOf(int minutes) {
    const auto found = std::ranges::find(wheel().onlineList, minutes, &MinuteGift::time);
    return found == wheel().onlineList.end() ? std::nullopt
                                             : std::optional(static_cast<size_t>(found - wheel().onlineList.begin()));
}

/// Redraws a gift's stamp; a gift that has no icon has nothing to redraw.
void GetOnlineRewardOver(size_t index) {
    // The size test also covers a call made before the row is drawn, when there may be no icons
    // yet. Gifts behind the point where the row ended hold an empty node and stop at the second
    // test.
    if (index >= nodes().giftIcons.size() || !CQZSpriteExists(nodes().giftIcons[index]))
        return;
    const NodeId icon = nodes().giftIcons[index];
    // The old stamp is found by its tag and removed first; otherwise each redraw would lay another
    // stamp over it.
    CQZRemoveChildByTag(icon, stampTag);
    // Keeps the index inside the three pictures: a flag of 5 shows the last one, a flag of -1 the
    // first.
    const int flag = std::clamp(wheel().onlineList[index].flag, 0, static_cast<int>(std::size(giftStamps)) - 1);
    _uiCreatePicture(icon, giftStamps[flag], {.at = centreOf(icon), .z = stampZ, .tag = stampTag});
}

void tapGift(size_t index) {
    // Two turns from one resting place would stop the arrow on the wrong slot.
    if (wheel().isShow == SpinPhase::spinning || index >= wheel().onlineList.size())
        return;
    // The first two flags are answered with a message alone; only the remaining case sends a
    // claim. The flag itself is not changed here but when the reply arrives.
    const MinuteGift& gift = wheel().onlineList[index];
    if (gift.flag == MinuteGift::inProgress)
        QZMsgBoxCreateWithString("累计在线时间不足！");
    else if (gift.flag == MinuteGift::claimed)
        QZMsgBoxCreateWithString("奖励已经领取过了！");
    else
        QZLotteryNetFunc::sOnlineReward(gift.time);
}

// Chooses the picture by kind: a gift that is not plain goods gets the wheel picture, goods with
// an id get a card head, and other goods the icon of their type. Only the first goods of a drop
// are shown. A plain gift must have at least one, since front() on an empty list is undefined;
// drawGifts ends its row before such a gift.
NodeId giftIcon(NodeId row, const MinuteGift& gift, Point at, const NodeHandler& onTap) {
    if (gift.type != OnlineRewardKind::Plain)
        return QZCreateDropTypeIcon(
            row, rewardsType::diamond,
            {.at = at, .anchor = Anchor::topLeft, .onTap = onTap, .picture = wheelGiftPicture, .plain = true});
    const Goods& goods = gift.dropData.front();
    if (goods.id)
        return QZCreateCardHead(row, goods.id, {.at = at, .anchor = Anchor::topLeft, .onTap = onTap});
    return QZCreateDropTypeIcon(row, goods.type, {.at = at, .anchor = Anchor::topLeft, .onTap = onTap});
}

/// The row of gifts, which ends before a gift of goods whose drop has none.
void drawGifts(NodeId scene) {
    const std::vector<MinuteGift>& gifts = wheel().onlineList;
    // The pitch counts the steps between icons, and the last icon adds its own width: four gifts
    // take 3 * 130 = 390 plus one icon. The empty case is split off because size() - 1 is unsigned
    // and would wrap to a huge number.
    const double width = gifts.empty() ? 0 : giftPitch * static_cast<double>(gifts.size() - 1) + goodsIconSize.width;
    const NodeId row = nodes().onlineListObj = _uiCreateNode({}, {});
    QZSetParentAndSize(scene, row, {width, 0}, {.at = giftsAt, .anchor = Anchor::bottom});
    // One empty node for each gift, so the icon list has the length of the gift list even if the
    // loop below breaks off early.
    nodes().giftIcons.assign(gifts.size(), NodeId{});
    wheel().giftClaimed.subscribe(row, [](size_t index) { GetOnlineRewardOver(index); });
    for (size_t i = 0; i < gifts.size(); ++i) {
        const MinuteGift& gift = gifts[i];
        if (gift.type == OnlineRewardKind::Plain && gift.dropData.empty())
            break;
        const NodeId icon = giftIcon(row, gift, {giftPitch * static_cast<double>(i), 0}, [i] { tapGift(i); });
        CQZSpriteSetTag(icon, static_cast<int>(i + 1));
        nodes().giftIcons[i] = icon;
        _uiCreateQZLabelTTF(icon, formatText(NSLocalizedString("%d分钟礼包"), gift.time), giftLabelStyle,
                            {.at = {centreOf(icon).x, -giftLabelGap}, .anchor = Anchor::top});
        // Draws the first stamp by the same path as later changes; it needs the icon already
        // stored in giftIcons.
        GetOnlineRewardOver(i);
    }
}

// The online time that the server reported, plus what has passed on the server clock since that
// reply. With 600 reported at 1000, a clock of 1030 gives 630.
int64_t onlineNow() {
    return CQZUtilGetServerTime() - wheel().enterTime + wheel().onlineTime;
}

/// Each frame: the clock, and at most one gift that the time online has earned.
void _lottery_onlinescene_time_CallBack() {
    const int64_t online = onlineNow();
    _uiSetQZLabelTTFString(nodes().onlineTimeObj, onlineClockText(online));
    MinuteGift* earned = nextEarnedGift(wheel().onlineList, online);
    if (!earned)
        return;
    // Written into the shared list itself, so that tapGift lets the gift be claimed and the stamp
    // below is drawn from the new flag.
    earned->flag = MinuteGift::claimable;
    // The pointer leads into onlineList, so its distance from the first element is the gift's
    // index.
    GetOnlineRewardOver(static_cast<size_t>(earned - wheel().onlineList.data()));
    if (online >= onlineLimit()) {
        QZRenderDeleteSpriteOnId(nodes().onlineTimeObj);
        QZRenderDeleteSpriteOnId(nodes().onlineTimePicObj);
        QZRenderDeleteSpriteOnId(nodes().upDataTime);
    }
}

void drawClock(NodeId scene) {
    // Past the limit neither the clock nor its updater is made, so no gift changes to claimable on
    // this page by the passing of time.
    if (wheel().onlineTime > onlineLimit())
        return;
    nodes().onlineTimePicObj = _uiCreatePicture(scene, clockPicture, {.at = clockPictureAt, .anchor = Anchor::right});
    nodes().onlineTimeObj =
        _uiCreateQZLabelTTF(scene, onlineClockText(onlineNow()), clockStyle, {.at = clockAt, .anchor = Anchor::left});
    nodes().upDataTime = CQZCreateUpdate([] { _lottery_onlinescene_time_CallBack(); });
    CQZAddSpriteToSprite(scene, nodes().upDataTime);
}

// A tap on the write button is dropped while the wheel turns. Any other tag counts as close: it
// enters the activity hub and takes the wheel away.
void tapButton(int tag) {
    if (tag == writeTag) {
        if (wheel().isShow != SpinPhase::spinning)
            QZLotteryNetFunc::sGetInfo();
        return;
    }
    QZEnterWonderfulActivity();
    lottery_ui_func::removeWheel();
}

void drawButtons(NodeId scene) {
    nodes().writeButton = _creatUi_Button(scene, writeBackground, writeWord, [] { tapButton(writeTag); },
                                          {.at = writeAt, .anchor = Anchor::bottomRight, .tag = writeTag});
    nodes().closeButton = _creatUi_Button(scene, closeBackground, closeWord, [] { tapButton(closeTag); },
                                          {.at = closeAt, .anchor = Anchor::bottomLeft, .tag = closeTag});
    // Sets the grey state of both buttons, so it has to follow their creation.
    lottery_ui_func::setButtonState();
}

void drawDisclaimer(NodeId scene) {
    _uiCreateQZLabelTTF(
        scene, formatText(NSLocalizedString("本活动与苹果公司无关，活动最终解释权归%s运营团队所有"), gameDisplayName()),
        disclaimerStyle, {.at = disclaimerAt, .anchor = Anchor::top});
}

void rEnterRecharge(const FirstRechargeWheelReply& reply) {
    // A negative count from the server is taken as no spins.
    wheel().remainCount = std::max(0, reply.remainCount);
    wheel().canWriteInfo = reply.canWriteInfo;
    const RechargeWheelRow* row = meskar_activity.rechargeLuck.find(1);
    // Without the table row the wheel gets an empty list, which replaces the slots of whichever
    // wheel was open before.
    wheel().rList = row ? wheelSlotsOf(row->reward, row->specialAward) : std::vector<WheelSlot>{};
}

void rStart(const FirstRechargeSpinReply& reply) {
    // Lowered before spinTo, whose signal redraws the number and the start button from it. With 1
    // spin left the count becomes 0 and the button turns grey; it never goes below 0.
    wheel().remainCount = std::max(0, wheel().remainCount - 1);
    spinTo(reply.awardId);
}

void rLoadOnline(const OnlineWheelReply& reply) {
    wheel().canWriteInfo = reply.canWriteInfo;
    wheel().onlineTime = reply.onlineTime;
    // Belongs to the online time just stored: onlineNow adds the time since this moment, so the
    // two must be renewed together.
    wheel().enterTime = CQZUtilGetServerTime();
    wheel().onlineList = minuteGiftsOf(reply);
    // The slots come from the first table row of the wheel kind; the rows of plain gifts play no
    // part in it.
    const auto spinRow =
        std::ranges::find(meskar_activity.onlineReward, OnlineRewardKind::Wheel, &OnlineRewardRow::type);
    wheel().rList = spinRow == meskar_activity.onlineReward.end()
                        ? std::vector<WheelSlot>{}
                        : wheelSlotsOf(spinRow->reward, spinRow->specialAward);
}

void rOnlineReward(const OnlineRewardReply& reply) {
    const std::optional<size_t> index = giftIndexOf(claim->minutes);
    // An award id of -1 means that the gift holds no spin, and its goods are shown at once. Any
    // other id is a slot to turn to, and the prize is shown after the spin.
    if (reply.awardId != -1)
        spinTo(reply.awardId);
    else if (index && wheel().onlineList[*index].dropId)
        QZCreateGetItemMsgBox(wheel().onlineList[*index].dropId);
    if (index) {
        // The flag changes before the signal, because the subscriber picks the stamp by it.
        wheel().onlineList[*index].flag = MinuteGift::claimed;
        wheel().giftClaimed.emit(*index);
    }
}

void rGetInfo(const ContactInfoReply& reply) {
    // The server sends the word "empty" for a detail not yet given; the form shows a blank field
    // instead.
    const auto given = [](const std::string& text) { return text == "empty" ? std::string() : text; };
    std::optional<int> itemId;
    // Only the first goods of the drop are passed to the form; an empty drop leaves the item out.
    if (const std::vector<Goods> prize = QZGetDropDataDB(reply.dropId); !prize.empty())
        itemId = prize.front().id;
    QZDrawCommitBox(QZLotteryNetFunc::sCommit, std::nullopt, given(reply.name), given(reply.tel), given(reply.qq),
                    itemId);
}

void rCommit() {
    // Saved details end the wish for them: the signal below turns the write button grey, and the
    // cleared flag keeps afterActivitySpin from asking again for the same prize.
    wheel().canWriteInfo = 0;
    wheel().getRewardFlag = false;
    wheel().writeStateChanged.emit();
}

} // namespace

namespace QZLotteryNetFunc {

void sEnterRecharge() {
    request<FirstRechargeWheelReply>(FirstRechargeWheelRequest{}, [](const FirstRechargeWheelReply&) {
        lottery_ui_func::enter({}, WheelMode::firstRecharge);
    });
}

void sLoadOnline() {
    request<OnlineWheelReply>(OnlineWheelRequest{},
                              [](const OnlineWheelReply&) { lottery_ui_func::enter({}, WheelMode::online); });
}

void sStart() {
    request(FirstRechargeSpinRequest{});
}

void sGetInfo() {
    request(ContactInfoRequest{});
}

void sCommit(const std::string& name, const std::string& tel, const std::string& qq) {
    request(ContactSaveRequest{.name = name, .tel = tel, .qq = qq});
}

void sOnlineReward(int minutes) {
    claim->minutes = minutes;
    request(OnlineRewardRequest{.id = minutes});
}

} // namespace QZLotteryNetFunc

namespace lottery_ui_func {

// Subscribes to the spin and write signals, then draws by mode; any mode but the first recharge is
// drawn as the online wheel. The start button is not made here, only its grey state is set.
void drawActivityPanel(NodeId scene) {
    // After the wheel's own turn, which marks the spin under way.
    wheel().spinDrawn.subscribe(scene, [] {
        setButtonState();
        setStartButtonState();
        drawCount();
    });
    wheel().writeStateChanged.subscribe(scene, [] { setButtonState(); });
    if (wheel().showType == WheelMode::firstRecharge) {
        _uiCreatePicture(scene, rechargeTitle, {.at = rechargeTitleAt, .anchor = Anchor::top});
        _uiCreatePicture(scene, rechargeDesc, {.at = rechargeDescAt, .anchor = Anchor::bottom});
        _uiCreatePicture(scene, countLabel, {.at = countLabelAt, .anchor = Anchor::right});
        drawButtons(scene);
        setStartButtonState();
        drawCount();
    } else {
        _uiCreatePicture(scene, onlineTitle, {.at = onlineTitleAt, .anchor = Anchor::top});
        drawClock(scene);
        drawButtons(scene);
        drawGifts(scene);
    }
    drawDisclaimer(scene);
}

void setButtonState() {
    const bool spinning = wheel().isShow == SpinPhase::spinning;
    QZSetButtonGray(nodes().closeButton, spinning);
    // Only the value 1 opens the write button; any other value leaves it grey.
    QZSetButtonGray(nodes().writeButton, spinning || wheel().canWriteInfo != 1);
}

void setStartButtonState() {
    if (wheel().showType == WheelMode::firstRecharge)
        QZSetButtonGray(nodes().startButton, wheel().remainCount <= 0);
}

void drawCount() {
    if (!CQZSpriteExists(nodes().scene) || wheel().showType != WheelMode::firstRecharge)
        return;
    // The number is made anew each time, so the old one has to go first or both would be seen.
    QZRenderDeleteSpriteOnId(nodes().remainCount);
    nodes().remainCount =
        _uiCreateSpriteNum(nodes().scene, wheel().remainCount, countDigits, {.at = countAt, .anchor = Anchor::left});
}

void afterActivitySpin() {
    setButtonState();
    // A physical prize leads to sGetInfo, whose reply opens the form. Otherwise the drop of the
    // slot is shown, and a slot that is not found or has no drop shows nothing.
    if (wheel().getRewardFlag) {
        QZLotteryNetFunc::sGetInfo();
    } else if (const WheelSlot* won = slotAt(wheel().rList, wheel().rewardId); won && won->dropId) {
        QZCreateGetItemMsgBox(won->dropId);
    }
}

} // namespace lottery_ui_func

void loadWheelActivities() {
    onReply(rEnterRecharge);
    onReply(rStart);
    onReply(rLoadOnline);
    onReply(rOnlineReward);
    onReply(rGetInfo);
    // This handler takes no argument from which the reply type could be deduced, so the type is
    // named here.
    onReply<ContactSaveReply>(rCommit);
}
