/*
 * Keeps the shared state of the prize wheels and the rules that need no screen. A push fills the
 * state and queues a level wheel; the reply to a spin stores the drawn slot and signals the open
 * wheel, which reads it from the state. The remaining functions are calculations that turn lists,
 * table rows and rotations into slots, gifts, angles and texts.
 */
#include "shop/prize_wheel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "data/goods.h"
#include "protocol/messages/activity_wheels.h"
#include "protocol/messages/lottery.h"
#include "shop/prize_wheel_screen.h"
#include "shop/wheel_activities.h"
#include "ui/requests.h"

GameState<LotteryLogic> lottery_logic;

namespace {

constexpr double slotDegrees = 360.0 / wheelSlots;

/// Every push queues a wheel of its own, and the latest push's level and list are what every wheel then draws.
void rLotteryPush(const WheelEarnedPush& push) {
    LotteryLogic& wheel = *lottery_logic;
    wheel.level = push.rewardLevel;
    wheel.showList = parseShowList(push.showList);
    wheel.state = true;
    openYouLayerForDeque(UIdequetypeTable::lotteryPush,
                         [](PopupKey key) { lottery_ui_func::enter(key, WheelMode::level); });
}

void rLottery(const WheelSpinReply& reply) {
    // Stored before the signal, which carries no value: listeners read the slot from the state.
    lottery_logic->rewardId = reply.rewardId;
    lottery_logic->spinDrawn.emit();
}

} // namespace

std::vector<WinnerLine> parseShowList(std::string_view text) {
    std::vector<WinnerLine> lines;
    if (text.empty())
        return lines;
    for (const std::string_view record : splitText(text, '|')) {
        const std::vector<std::string_view> pieces = splitText(record, '_');
        // "ann_5|bob" gives ann with drop 5 and bob with drop 0; a drop id that is no number also
        // becomes 0.
        lines.push_back({.name = pieces.empty() ? "" : std::string(pieces[0]),
                         .dropId = pieces.size() > 1 ? parseInt(pieces[1]).value_or(0) : 0});
    }
    return lines;
}

// The 13 extra slots keep the turn forward whichever way the slots lie: from 1 to 4 is 16 slots or
// 720 degrees, from 8 to 1 still 6 slots or 270.
double firstTurnDegrees(int from, int to) {
    constexpr int turnsAhead = 13;
    return (to - from + turnsAhead) * slotDegrees;
}

// A wedge includes its upper edge: 45 degrees lights wedge 1, 46 lights wedge 2. A remainder of
// zero or less is lifted by 8, so 0 and 360 light wedge 8 and -50 lights wedge 7.
int litWedge(double rotation) {
    const int wedge = static_cast<int>(std::ceil(rotation / slotDegrees)) % wheelSlots;
    return wedge <= 0 ? wedge + wheelSlots : wedge;
}

// Slot 1 rests at 22.5 degrees and slot 8 at 337.5, which litWedge maps back to 1 and 8.
double slotMiddle(int slot) {
    return slotDegrees / 2 + slotDegrees * (slot - 1);
}

std::string prizeText(int dropId) {
    const std::optional<Goods> prize = QZGetDropItemInfo(dropId);
    if (!prize)
        return "";
    return prize->type == rewardsType::nameOnly ? goodsName(*prize) : goodsText(*prize);
}

std::vector<WheelSlot> wheelSlotsOf(const std::vector<KeyedDrop>& reward, const std::vector<KeyedDrop>& specialAward) {
    std::vector<WheelSlot> slots;
    for (const bool special : {false, true})
        for (const KeyedDrop& entry : special ? specialAward : reward)
            slots.push_back(
                {.flag = special, .pos = entry.key, .dropId = entry.dropId, .dropData = QZGetDropDataDB(entry.dropId)});
    return slots;
}

// With no position given it looks for place 0. An ordinary slot wins over a special award at the
// same place, as it comes first in the list. The pointer is good only while the vector is
// unchanged.
const WheelSlot* slotAt(const std::vector<WheelSlot>& slots, std::optional<int> pos) {
    const auto found = std::ranges::find(slots, pos.value_or(0), &WheelSlot::pos);
    return found == slots.end() ? nullptr : &*found;
}

std::vector<MinuteGift> minuteGiftsOf(const OnlineWheelReply& reply) {
    std::vector<MinuteGift> gifts;
    for (const OnlineRewardRow& row : meskar_activity.onlineReward) {
        MinuteGift gift{.time = row.id, .type = row.type};
        if (row.type == OnlineRewardKind::Plain && !row.reward.empty()) {
            gift.dropId = row.reward.front().dropId;
            gift.dropData = QZGetDropDataDB(gift.dropId);
        }
        // Claimed is tested first, or a gift already taken would look claimable again. A row of 5
        // minutes becomes claimable at 300 seconds, not at 299.
        const bool taken = std::ranges::any_of(
            reply.awardIds, [&](const ProtOnlineReward& award) { return award.id == row.id && award.isGet == 1; });
        if (taken)
            gift.flag = MinuteGift::claimed;
        else if (int64_t{row.id} * 60 <= reply.onlineTime)
            gift.flag = MinuteGift::claimable;
        gifts.push_back(std::move(gift));
    }
    std::ranges::stable_sort(gifts, {}, &MinuteGift::time);
    return gifts;
}

int onlineLimit() {
    int minutes = 0;
    for (const OnlineRewardRow& row : meskar_activity.onlineReward)
        minutes = std::max(minutes, row.id);
    return minutes * 60;
}

// Passes over gifts already marked claimable, so the caller must change the flag of the one
// returned before the next can be found. The pointer leads into `gifts`.
MinuteGift* nextEarnedGift(std::vector<MinuteGift>& gifts, int64_t online) {
    const auto found = std::ranges::find_if(gifts, [online](const MinuteGift& gift) {
        return int64_t{gift.time} * 60 <= online && gift.flag == MinuteGift::inProgress;
    });
    return found == gifts.end() ? nullptr : &*found;
}

std::string onlineClockText(int64_t seconds) {
    // 3661 seconds read "01:01:01", and 360000 read "100:00:00".
    return formatText("%02d:%02d:%02d", floorDiv(seconds, 3600), floorMod(floorDiv(seconds, 60), 60),
                      floorMod(seconds, 60));
}

namespace {

/// Whether a text reads as a whole number, as the phone and QQ boxes must; an empty one does not.
bool readsAsNumber(std::string_view text) {
    // The emptiness test is needed because all_of is true for an empty text.
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

std::optional<std::string_view> contactDetailsFault(std::string_view name, std::string_view phone,
                                                    std::string_view qq) {
    // The checks run in the order of the form and the first failure is reported. Numbers are
    // tested for digits alone, not for length, so a "+" or a space is refused.
    if (name.empty())
        return "请输入正确的名字";
    if (!readsAsNumber(phone))
        return "请输入正确的手机号码";
    if (!readsAsNumber(qq))
        return "请输入正确的QQ号码";
    return std::nullopt;
}

bool QZGetLotteryState() {
    return lottery_logic->state;
}

void QZLotteryInit() {
    // Stopped first, because the timers' ids are in the state that is replaced below.
    lottery_ui_func::stopSchedule();
    // A wheel that is open stays, and still hears its replies: only the figures start afresh.
    LotteryLogic fresh;
    // Moving the signals over keeps their subscribers. All the rest returns to its defaults, so
    // QZGetLotteryState answers false afterwards.
    fresh.spinDrawn = std::move(lottery_logic->spinDrawn);
    fresh.spinRefused = std::move(lottery_logic->spinRefused);
    fresh.writeStateChanged = std::move(lottery_logic->writeStateChanged);
    fresh.giftClaimed = std::move(lottery_logic->giftClaimed);
    *lottery_logic = std::move(fresh);
}

void loadPrizeWheels() {
    QZProtRegHandler(rLotteryPush);
    onReply(rLottery, {.onRefused = [](const WheelSpinReply&) { lottery_logic->spinRefused.emit(); }});
    lottery_ui_func::bindTurnCallbacks();
    loadWheelActivities();
}
