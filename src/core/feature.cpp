/*
 * Drives the game's features through their shared moments: wiring and loading, the first queries,
 * the clearing on reconnect, and each frame. Features don't call one another here; each offers
 * rows and steps, and this code walks the list given to setGameFeatures. For queries and clearing,
 * the order of the enum decides what runs when, not the order of the features. Entries and side
 * doors are found by searching the same list.
 */
#include "core/feature.h"

#include <algorithm>

#include "base/log.h"
#include "core/net_client.h"
#include "core/player.h"
#include "core/popup_queue.h"
#include "core/saved_requests.h"
#include "core/scheduler.h"
#include "core/slot.h"
#include "core/unlock_gate.h"
#include "host/bridge/kits.h"
#include "host/bridge/layers.h"

namespace {

// A view only: the array behind it must live as long as the features are used. Until it is set,
// the loops over features do nothing.
std::span<const Feature* const> features;

template <class Moment>
struct Owner {
    Moment moment;
    std::string_view feature;
};

/// The feature that owns each first query, for the report of one that nothing sends, in the order of FirstQuery.
constexpr Owner<FirstQuery> firstQueryOwners[] = {
    {FirstQuery::accountBinding, "account"},
    {FirstQuery::fragments, "growth"},
    {FirstQuery::openFeatures, "core"},
    {FirstQuery::cards, "cards"},
    {FirstQuery::equipment, "equipment"},
    {FirstQuery::teams, "cards"},
    {FirstQuery::items, "cards"},
    {FirstQuery::guildChat, "social"},
    {FirstQuery::loginReward, "hub"},
    {FirstQuery::invasionRankLeaders, "invasion"},
    {FirstQuery::invasionState, "invasion"},
    {FirstQuery::invasionBosses, "invasion"},
    {FirstQuery::activityPoints, "activities"},
    {FirstQuery::openActivities, "activities"},
    {FirstQuery::iconFlags, "hub"},
    {FirstQuery::doubleRewards, "activities"},
    {FirstQuery::rechargeProducts, "shop"},
    {FirstQuery::pets, "equipment"},
    {FirstQuery::furnaceShop, "equipment"},
    {FirstQuery::friends, "social"},
    {FirstQuery::assistFriends, "campaign"},
    {FirstQuery::stories, "campaign"},
    {FirstQuery::activityDungeons, "activities"},
    {FirstQuery::campaign, "campaign"},
    {FirstQuery::vipWelfareTime, "activities"},
    {FirstQuery::tasks, "hub"},
    {FirstQuery::achievements, "social"},
    {FirstQuery::mail, "social"},
    {FirstQuery::tutorial, "account"},
    {FirstQuery::strengtheningStones, "equipment"},
    {FirstQuery::savedRequests, "core"},
    {FirstQuery::sweep, "campaign"},
    {FirstQuery::feedback, "social"},
    {FirstQuery::platformStore, "core"},
    {FirstQuery::chipCollection, "activities"},
    {FirstQuery::chipsInBag, "activities"},
    {FirstQuery::chipPopUp, "activities"},
    {FirstQuery::characterInfoFlag, "core"},
    {FirstQuery::guildRaidBadge, "guild"},
};

/// The same for what a reconnect forgets.
constexpr Owner<Forget> forgetOwners[] = {
    {Forget::redDots, "hub"},
    {Forget::menuTouch, "hub"},
    {Forget::foldOutBox, "hub"},
    {Forget::broadcasts, "hub"},
    {Forget::invasion, "invasion"},
    {Forget::teamScreens, "cards"},
    {Forget::openFeatures, "core"},
    {Forget::prizeWheel, "shop"},
    {Forget::shopScreens, "shop"},
    {Forget::loginReward, "hub"},
    {Forget::tasks, "hub"},
    {Forget::mail, "social"},
    {Forget::fragments, "growth"},
    {Forget::studies, "growth"},
    {Forget::popupQueue, "core"},
    {Forget::dungeonRewards, "dungeon"},
    {Forget::battleStart, "battle"},
    {Forget::messageTexts, "core"},
    {Forget::interruptedStories, "campaign"},
};

/// Whether a table names every moment once, in order.
template <class Moment, size_t Count>
constexpr bool isInOrder(const Owner<Moment> (&owners)[Count]) {
    // The position in the table must equal the enum's value, because runInOrder uses one index
    // both as the moment and to find its owner. Two rows swapped, or one left out in the middle,
    // make this false.
    for (size_t index = 0; index < Count; ++index) {
        if (owners[index].moment != Moment{static_cast<int>(index)})
            return false;
    }
    return true;
}
// The size check catches rows missing at the end, which isInOrder can't see. It names the last
// enumerator, so a moment added behind guildRaidBadge needs that name changed here as well as a
// new row; without both, the new moment would never run.
static_assert(isInOrder(firstQueryOwners) && std::size(firstQueryOwners) == size_t(FirstQuery::guildRaidBadge) + 1);
static_assert(isInOrder(forgetOwners) && std::size(forgetOwners) == size_t(Forget::interruptedStories) + 1);

// What the core itself does at those moments.

constexpr FirstQueryRow coreQueries[] = {
    {FirstQuery::openFeatures, QZGetLoginOpenfunction},
    {FirstQuery::savedRequests, QZReSendNecessaryProt},
    {FirstQuery::platformStore, CQZMarketInitMarket},
    {FirstQuery::characterInfoFlag, QZCharInitInfoFlag},
};

// These run before any feature's row for the same moment, but still in the enum's order among all
// moments.
constexpr ForgetRow coreForgetting[] = {
    {Forget::openFeatures, QZFunctionOpenInit},
    {Forget::popupQueue, clearUIDequeManagerData},
    {Forget::messageTexts, CQZResetMsgTextLayer},
};

// The core's steps run in this order, ahead of those of the features. The first two take no time,
// so their lambdas drop the tick.
constexpr FrameStep coreFrameSteps[] = {
    [](int64_t) { QZNetLoop(); },
    [](int64_t) { uiDequeManagerUpdate(); },
    QZScheduleLoop,
};

/// Runs, in the order of `Moment`, every row of the core and the features for each moment.
template <class Moment, class Row, size_t Count>
void runInOrder(std::span<const Row> (*rowsOf)(const Feature&), std::span<const Row> coreRows, Step Row::*step,
                Moment Row::*moment, const Owner<Moment> (&owners)[Count], std::string_view kind) {
    // One pass over all rows for each moment keeps the order independent of the features' places.
    // Fragments has index 1 and cards has 3, so the growth feature's query is sent first even if
    // the cards feature stands before it in the list.
    for (size_t index = 0; index < Count; ++index) {
        const Moment at{static_cast<int>(index)};
        bool done = false;
        const auto runMatching = [&](std::span<const Row> rows) {
            for (const Row& row : rows) {
                // Every matching row runs, not just the first: the core's, then those of the
                // features in list order. Several features may therefore share a moment.
                if (row.*moment == at) {
                    (row.*step)();
                    done = true;
                }
            }
        };
        runMatching(coreRows);
        for (const Feature* feature : features)
            runMatching(rowsOf(*feature));
        // A moment that nobody fills is logged under its owner's name, and the run goes on with
        // the next. The owner table serves this report alone and doesn't stop another feature from
        // filling the moment.
        if (!done)
            reportEmptySlot(owners[index].feature, fmt::format("{} {}", kind, index));
    }
}

} // namespace

void setGameFeatures(std::span<const Feature* const> gameFeatures) {
    features = gameFeatures;
}

std::span<const Feature* const> gameFeatures() {
    return features;
}

void reportEmptySlot(std::string_view feature, std::string_view name) {
    logError("The {} feature fills nothing into {}", feature, name);
}

void loadFeatures() {
    // Two passes, so that every feature is wired before the first one loads; a load step may then
    // rely on what any other feature has wired. Either step may be left empty.
    for (const Feature* feature : features) {
        if (feature->wire)
            feature->wire();
    }
    for (const Feature* feature : features) {
        if (feature->load)
            feature->load();
    }
}

void sendFirstQueries() {
    // The plus sign turns the lambda into a plain function pointer. Without it the compiler
    // couldn't deduce the row type, as it doesn't convert a lambda while deducing template
    // arguments; the span around the core's array is there for the same reason.
    runInOrder(
        +[](const Feature& f) { return f.firstQueries; }, std::span<const FirstQueryRow>(coreQueries),
        &FirstQueryRow::send, &FirstQueryRow::query, firstQueryOwners, "first query");
}

void QZReconnectUnreloadHandler() {
    // Clearing follows the order of Forget in the same way, so a feature that needs its state
    // dropped before or after another's depends on the enum, not on its own table.
    runInOrder(
        +[](const Feature& f) { return f.cacheClearing; }, std::span<const ForgetRow>(coreForgetting),
        &ForgetRow::forget, &ForgetRow::what, forgetOwners, "cache clearing");
}

void runFrameSteps(int64_t sysTick) {
    for (const FrameStep step : coreFrameSteps)
        step(sysTick);
    for (const Feature* feature : features) {
        for (const FrameStep step : feature->frameSteps)
            step(sysTick);
    }
    // A separate pass, so that the last steps see what all ordinary steps of this frame have done,
    // including those of features further down the list.
    for (const Feature* feature : features) {
        if (feature->lastFrameStep)
            feature->lastFrameStep(sysTick);
    }
}

const FeatureEntry* featureEntryOf(int id) {
    for (const Feature* feature : features) {
        // The first feature with the id wins, so an id used twice would hide the later entry. The
        // result points at the feature's own entry, not at a copy.
        if (const auto entry = std::ranges::find(feature->entries, id, &FeatureEntry::id);
            entry != feature->entries.end())
            return &*entry;
    }
    return nullptr;
}

bool openSideDoor(std::string_view name, int number) {
    for (const Feature* feature : features) {
        // Only the first door of that name is opened, with the number passed on as it is. False
        // means that no feature has such a door, and says nothing of how an opened one fared.
        if (const auto door = std::ranges::find(feature->sideDoors, name, &SideDoor::name);
            door != feature->sideDoors.end()) {
            door->open(number);
            return true;
        }
    }
    return false;
}
