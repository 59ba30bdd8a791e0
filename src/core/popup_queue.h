#pragma once

#include <functional>

/// The kinds of queued pop-up; the lowest opens first.
enum class UIdequetypeTable {
    bind = 1,
    loginRewardPush = 2,
    drawCard = 3,
    bossRankLogin = 4,
    instance_reward = 5,
    collectionPush = 6,
    lotteryPush = 7,
    buildingEff = 8,
    meetBoss = 9,
    helper = 10,
    activityReward = 11,
    story = 12,
    guide_story = 13,
    weiboShared = 14,
    sharedSuccess = 15,
    fightRewards = 16,
    msgText = 17,
};

/// Names an entry of the queue; `PopupKey{}` names none.
struct PopupKey {
    /// One more than the largest in the queue, so numbers come round again.
    int number = 0;
    /// How often the queue had been cleared: a pop-up that outlives a clearing cannot close its number's next owner.
    int era = 0;

    explicit operator bool() const { return number > 0; }
    bool operator==(const PopupKey&) const = default;
};

/// Queues a pop-up. When its turn comes `fn` must show it and keep the key; the queue then waits for
/// closeYouLayerForDeque(key), which usually stands in the pop-up's destructor.
PopupKey openYouLayerForDeque(UIdequetypeTable type, std::function<void(PopupKey)> fn);

/// Removes the entry and lets the next one open. A key that is not queued changes nothing.
void closeYouLayerForDeque(PopupKey key);

/// The queue's step of a frame.
void uiDequeManagerUpdate();

/// The entry opened last.
struct OpenedPopup {
    UIdequetypeTable type{};
    /// None after a clearing.
    PopupKey key;
};

/// The type and key of the entry opened last.
OpenedPopup lastOpenedPopup();

/// Whether no queued pop-up is open or waiting.
bool isPopupQueueEmpty();

/// Empties the queue. Pop-ups on screen stay.
void clearUIDequeManagerData();

/// Opens nothing until releasePopupQueue(), though entries are still queued: a reconnect inside the game signs in
/// again and ends by rebuilding the screens, which would take a pop-up opened before them away.
void holdPopupQueue();

/// Lets the queue open its entries again.
void releasePopupQueue();

/// Whether the queue is held, as it is from a reconnect's start until its hub is rebuilt.
bool isPopupQueueHeld();
