#pragma once

#include <functional>

#include <optional>
#include <string>
#include <vector>

#include "base/game_state.h"
#include "core/signal.h"

// The gift exchange: weekly recharge packages, each claimed once for a chest and a gift box; the boxes go to VIP
// friends, and the boxes that friends send are claimed here. The server decides; this keeps what it said since the
// screen opened.

/// A package as tab 1 lists it.
struct PresentPackage {
    int id = 0;
    int cash_limit = 0;
    int state = 0; ///< PackageState
};

namespace PackageState {
inline constexpr int claimed = 1;
inline constexpr int inProgress = 2;
inline constexpr int claimable = 3;
} // namespace PackageState

/// A box from a friend.
struct ReceivedBox {
    int giftId = 0;
    int friendCharId = 0;
    int startDate = 0;
    std::string name;
    bool operator==(const ReceivedBox&) const = default;
};

/// A box to give away, known by its package and its expiry together.
struct HandselBox {
    int giftId = 0;
    int delDate = 0;
    bool operator==(const HandselBox&) const = default;
};

/// A friend whom a box may be given to.
struct PresentFriend {
    int id = 0;
    std::string name;
    int viplv = 0;
    int isonline = 0;
    std::string logintime;
    int cardsid = 0;
    int cardlv = 1;
};

struct PresentData {
    int last_cash = 0;
    std::vector<PresentPackage> recharge_gifts;
    std::optional<int> recharge_id;
    std::vector<ReceivedBox> receiving_gifts;
    /// The box whose claim is in flight.
    std::optional<ReceivedBox> receiving;
    std::vector<HandselBox> handsel_gifts;
    /// The box chosen for sending, and the friend chosen for it.
    std::optional<HandselBox> handsel;
    std::vector<PresentFriend> vip_friends;
    std::optional<PresentFriend> chosenFriend;
    bool present_getGiftMsg = false;
    bool present_getPresentMsg = false;
    bool present_getSendGiftListMsg = false;
    /// What the last of the three replies opens.
    std::function<void()> openWhenComplete;
};

extern GameState<PresentData> present;

/// How the replies tell the open gift exchange of a change; it subscribes with its root.
struct PresentSignals {
    /// A package was claimed: its box.
    Signal<int> packageClaimed;
    /// A received gift was opened: the received tab again.
    Signal<> receivedChanged;
    /// Every received gift was opened.
    Signal<> allReceived;
    /// A gift was sent: its box.
    Signal<int> giftSent;
};

extern GameState<PresentSignals> presentSignals;

/// Feature 7: sends the three queries with touch locked; `open` builds the screen when all three replies are in.
void QZPresentCreateUI(std::function<void()> open);

/// The three queries of the opening, each forgetting its answer until the reply: the packages (2100), the received
/// boxes (2106) and the boxes to send (2110), whose request locks touch for all three.
void QZPresentGiftInfoC2S();
void QZPresentReceiveInfoC2S();
void QZPresentSendGiftInfoC2S();

/// The packages of a week's total and the claimed ids, sorted: claimable, in progress, claimed, each by id.
std::vector<PresentPackage> presentPackagesOf(int weekTotal, const std::vector<int>& claimedIds);
/// Claimable first, then in progress, then claimed; equal states by package id.
void QZPresentRechargeListSort(std::vector<PresentPackage>& rows);
/// The received boxes by the time they were sent, oldest first.
void QZPresentGetGiftItemSort(std::vector<ReceivedBox>& rows);
/// Sorts the boxes to send by expiry, then package.
void sortHandselBoxes(std::vector<HandselBox>& boxes);
/// The friends of a list with a VIP level, in list order.
std::vector<PresentFriend> QZPresentGetVipFriendList(const std::vector<PresentFriend>& friends);

void QZPresentRechargeReceiveC2S(int giftId);
void QZPresentReceiveFriendC2S(const ReceivedBox& box);
void QZPresentReceiveFriendAllC2S();
void QZPresentSendFriendC2S(const PresentFriend& chosen, const HandselBox& box);

/// The number of rows of a list.
template <class Row>
int QZPresentGetGiftsNum(const std::vector<Row>& list) {
    return static_cast<int>(list.size());
}

/// Forgets the screen's lists, as when it closes.
void forgetPresents();

/// Registers the replies and the push of added boxes.
void loadPresents();
