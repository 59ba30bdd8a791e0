/*
 * Opens queued pop-ups in order of rank, waiting for one to close before the next.
 * openYouLayerForDeque inserts an entry in its sorted place, and uiDequeManagerUpdate opens the
 * front one when nothing bars it. That entry stays in the queue while shown, until
 * closeYouLayerForDeque removes it and clears oneIsOpen. Types that must wait for a battle's end
 * are ranked behind the rest meanwhile.
 */
#include "core/popup_queue.h"

#include <algorithm>
#include <vector>

#include "base/game_state.h"
#include "base/log.h"
#include "core/hooks.h"
#include "core/scenes.h"

namespace {

/// Added to the rank of an entry that a battle holds back, which sorts it behind all others.
constexpr int Abnormal_typ = 1000;
constexpr int idleFramesPerTutorialNudge = 2;

struct Entry {
    PopupKey key;
    UIdequetypeTable type;
    bool heldBack = false;
    std::function<void(PopupKey)> open;

    int rank() const { return static_cast<int>(type) + (heldBack ? Abnormal_typ : 0); }
};

struct PopupQueue {
    std::vector<Entry> entries;
    bool oneIsOpen = false;
    OpenedPopup lastOpened;
    bool held = false;
    int era = 0;
    int idleFrames = 0;
};

GameState<PopupQueue> queue;

bool waitsForBattleEnd(UIdequetypeTable type) {
    using enum UIdequetypeTable;
    switch (type) {
    case loginRewardPush:
    case drawCard:
    case bossRankLogin:
    case collectionPush:
    case lotteryPush:
    case buildingEff:
    case meetBoss:
    case helper:
        return true;
    default:
        return false;
    }
}

void sortEntries() {
    // Stable, so entries of equal rank keep their order of arrival.
    std::ranges::stable_sort(queue->entries, {}, &Entry::rank);
}

void setHeldBack(Entry& entry, bool heldBack) {
    entry.heldBack = heldBack;
    // Sorting moves the entries, so `entry` may refer to a different one afterwards.
    sortEntries();
}

void nudgeTutorial() {
    if (queue->entries.size() > 1 || !QZSceneIsClear() || ++queue->idleFrames < idleFramesPerTutorialNudge)
        return;
    queue->idleFrames = 0;
    coreHooks->QZGuideRenderFlagInit(true);
}

/// Holds back or releases at most one entry; true when the first entry may open in this frame.
bool settleAroundBattle() {
    if (QZGameSceneIsBattle()) {
        Entry& first = queue->entries.front();
        if (!waitsForBattleEnd(first.type))
            return true;
        // Held entries sort last, so one at the front means that all are held and nothing may
        // open.
        if (!first.heldBack)
            setHeldBack(first, true);
        return false;
    }
    // Outside a battle one entry is released per frame, and nothing opens until none is held, so
    // the order of release cannot decide which opens first.
    const auto held = std::ranges::find_if(queue->entries, &Entry::heldBack);
    if (held == queue->entries.end())
        return true;
    setHeldBack(*held, false);
    return false;
}

} // namespace

PopupKey openYouLayerForDeque(UIdequetypeTable type, std::function<void(PopupKey)> fn) {
    if (!fn) {
        logWarning("出错啦 参数传入错误啦");
        return {};
    }
    PopupKey key{.number = 1, .era = queue->era};
    for (const Entry& entry : queue->entries)
        key.number = std::max(key.number, entry.key.number + 1);
    queue->entries.push_back({key, type, QZGameSceneIsBattle() && waitsForBattleEnd(type), std::move(fn)});
    sortEntries();
    return key;
}

void closeYouLayerForDeque(PopupKey key) {
    if (std::erase_if(queue->entries, [key](const Entry& entry) { return entry.key == key; }) > 0)
        queue->oneIsOpen = false;
}

void uiDequeManagerUpdate() {
    if (queue->oneIsOpen)
        return;
    nudgeTutorial();
    // settleAroundBattle comes last because it needs a front entry and may reorder the queue.
    if (queue->entries.empty() || queue->held || QZGameGetNowSceneType() == QZSceneType::none || !settleAroundBattle())
        return;
    // Set before the call: if `open` closes its own entry at once, the flag must end up false, or
    // the queue would stall.
    queue->oneIsOpen = true;
    // A copy, since the opening function may close its own entry or queue another.
    const Entry first = queue->entries.front();
    queue->lastOpened = {.type = first.type, .key = first.key};
    first.open(first.key);
}

OpenedPopup lastOpenedPopup() {
    return queue->lastOpened;
}

bool isPopupQueueEmpty() {
    return queue->entries.empty();
}

void clearUIDequeManagerData() {
    queue->entries.clear();
    queue->oneIsOpen = false;
    queue->lastOpened.key = {};
    // From here on a key with number 1 and era 0 no longer matches a new entry with number 1 and
    // era 1.
    ++queue->era;
}

void holdPopupQueue() {
    queue->held = true;
}

void releasePopupQueue() {
    queue->held = false;
}

bool isPopupQueueHeld() {
    return queue->held;
}
