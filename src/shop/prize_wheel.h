#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/game_state.h"
#include "core/popup_queue.h"
#include "core/scheduler.h"
#include "core/signal.h"
#include "data/tables/activity.h"
#include "ui/drops.h"

struct OnlineWheelReply;

// The prize wheel of eight slots: the level wheel that a level earns, and the first-recharge and online-time wheels
// of the activity hub. The server draws every slot; the wheel only turns to it.

enum class WheelMode { level = 1, firstRecharge = 2, online = 3 };

/// The spin phase of the open wheel.
enum class SpinPhase { notSpun = 0, spinning = 1, spun = 2 };

inline constexpr int wheelSlots = 8;

/// A slot of the activity wheels. A special award is a physical prize, whose winner leaves contact details.
struct WheelSlot {
    bool flag = false;
    int pos = 0;
    int dropId = 0;
    std::vector<Goods> dropData;
};

/// A gift of the online-time wheel, due after `time` minutes online.
struct MinuteGift {
    enum Flag { inProgress = 0, claimed = 1, claimable = 2 };

    int time = 0;
    OnlineRewardKind type = OnlineRewardKind::Plain;
    int flag = inProgress;
    int dropId = 0;
    std::vector<Goods> dropData;
};

/// Another player's prize, listed under the level wheel.
struct WinnerLine {
    std::string name;
    int dropId = 0;
};

/// The one wheel state of the client.
struct LotteryLogic {
    /// The level of the last push; its wheel row is the level wheel's.
    int level = 0;
    std::vector<WinnerLine> showList;
    WheelMode showType = WheelMode::level;
    /// Where the arrow rests when a wheel is built: the slot of the last spin, in every mode.
    int startPos = 1;
    SpinPhase isShow = SpinPhase::notSpun;
    std::optional<int> rewardId;
    /// From a level wheel's push until its pop-up closes.
    bool state = false;
    PopupKey closeKey;
    std::vector<WheelSlot> rList;
    int remainCount = 0;
    int canWriteInfo = 0;
    /// The spin under way has hit a physical prize.
    bool getRewardFlag = false;
    int onlineTime = 0;
    int64_t enterTime = 0;
    std::vector<MinuteGift> onlineList;
    /// The bulbs' timer, and the highlight's.
    ScheduleId Schedule;
    ScheduleId Schedule1;
    /// The server drew the slot of a spin (`rewardId`): the open wheel turns to it.
    Signal<> spinDrawn;
    /// A spin was refused: the wheel closes.
    Signal<> spinRefused;
    /// Whether contact details may be written changed.
    Signal<> writeStateChanged;
    /// A minute gift was claimed: its index in `onlineList`.
    Signal<size_t> giftClaimed;
};

extern GameState<LotteryLogic> lottery_logic;

/// Whether a level wheel has been offered and not yet closed.
bool QZGetLotteryState();
/// A reconnect's reset: stops the lights and starts the state afresh; an open wheel and its contact form stay.
void QZLotteryInit();
/// Registers the wheels' replies and the callbacks of their turns.
void loadPrizeWheels();

// The rules, apart from the screens.

/// The records of a 21502's list, "name_dropId|...", in the server's order.
std::vector<WinnerLine> parseShowList(std::string_view text);
/// The turn of the first step, from slot `from` to slot `to`: three full turns and the difference come in all.
double firstTurnDegrees(int from, int to);
/// The wedge that an arrow at that rotation lights.
int litWedge(double rotation);
/// The arrow's rotation at rest on the middle of a slot.
double slotMiddle(int slot);
/// A drop's first goods in words, for the winners' list and the result: "name*count", or the name alone.
std::string prizeText(int dropId);
/// The slots of an activity wheel: the ordinary ones, then the special awards.
std::vector<WheelSlot> wheelSlotsOf(const std::vector<KeyedDrop>& reward, const std::vector<KeyedDrop>& specialAward);
/// The first slot at that place, if any.
const WheelSlot* slotAt(const std::vector<WheelSlot>& slots, std::optional<int> pos);
/// The gifts of the online wheel as a 721 reports them, sorted by their minutes.
std::vector<MinuteGift> minuteGiftsOf(const OnlineWheelReply& reply);
/// The seconds after which the online clock stops: those of the last gift.
int onlineLimit();
/// The first gift in progress that so many seconds online have earned.
MinuteGift* nextEarnedGift(std::vector<MinuteGift>& gifts, int64_t online);
/// "hh:mm:ss"; the hours run on past 99.
std::string onlineClockText(int64_t seconds);
/// What is wrong with the contact details, by the first check that fails; none when they may be sent.
std::optional<std::string_view> contactDetailsFault(std::string_view name, std::string_view phone, std::string_view qq);
