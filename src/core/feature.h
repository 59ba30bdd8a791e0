#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/features.h"

// A feature is one record in its own folder, `src/<name>/<name>_feature.cpp`:
//
//     extern const Feature shopFeature = {
//         .name = "shop",
//         .wire = wireShopSlots,
//         .load = loadShop,
//         .entries = shopEntries,
//         .firstQueries = shopQueries,
//     };
//
// and one line of `src/features.txt`, which names it in the start-up order with the features that it uses. The core
// runs every record's rows at the moments below; a moment whose row no feature fills is reported.

/// One row of a table of things to do in order.
using Step = void (*)();

/// A frame's work, given the tick of the frame.
using FrameStep = void (*)(int64_t sysTick);

/// The queries of the game start, in the order in which they go out. A feature fills those that it owns.
enum class FirstQuery {
    accountBinding,      ///< 21700
    fragments,           ///< 31001
    openFeatures,        ///< 9101, 9106
    cards,               ///< 20200
    equipment,           ///< 20502
    teams,               ///< 20219
    items,               ///< 20212
    guildChat,           ///< 5703
    loginReward,         ///< 6000
    invasionRankLeaders, ///< 915
    invasionState,       ///< 905
    invasionBosses,      ///< 901
    activityPoints,      ///< 23001
    openActivities,      ///< 707
    iconFlags,           ///< 2500
    doubleRewards,       ///< 724
    rechargeProducts,    ///< 9002
    pets,                ///< 23501
    furnaceShop,         ///< 23211
    friends,             ///< 1827
    assistFriends,       ///< 21001
    stories,             ///< 22001
    activityDungeons,    ///< 700
    campaign,            ///< 30001
    vipWelfareTime,      ///< 20834
    tasks,               ///< 10035, 20004, 20000
    achievements,        ///< 32001
    mail,                ///< 33001
    tutorial,            ///< 3500
    strengtheningStones, ///< 20516
    savedRequests,       ///< 101, 709, 30007, 35111, 35121
    sweep,               ///< 35125, the sweep that is on screen
    feedback,            ///< 2800
    platformStore,       ///< no message: prepares the store kit
    chipCollection,      ///< 20880
    chipsInBag,          ///< 20888
    chipPopUp,           ///< no message: empties the chip pop-up data
    characterInfoFlag,   ///< no message: the next player record goes to the channel kit
    guildRaidBadge,      ///< 1274
};

/// What a reconnect inside the game forgets, in this order.
enum class Forget {
    redDots,
    menuTouch,
    foldOutBox,
    broadcasts,
    invasion,
    teamScreens,
    openFeatures,
    prizeWheel,
    shopScreens,
    loginReward,
    tasks,
    mail,
    fragments,
    studies,
    popupQueue,
    dungeonRewards,
    battleStart,
    messageTexts,
    /// Last: brings back what the pop-up queue and the message layer held.
    interruptedStories,
};

struct FirstQueryRow {
    FirstQuery query;
    Step send = nullptr;
};

struct ForgetRow {
    Forget what;
    Step forget = nullptr;
};

/// A screen that no button opens, by the name of its entry function, for tests and the monkey. `number` is what the
/// caller names with it (a region, a character), or 0.
struct SideDoor {
    std::string_view name;
    void (*open)(int number) = nullptr;
};

/// All that the game knows of one feature.
struct Feature {
    std::string_view name;
    /// Fills the slots through which lower layers and earlier features call this one. Runs before any load step.
    Step wire = nullptr;
    /// Registers the message handlers and binds the animation callbacks. Runs at every start of the game.
    Step load = nullptr;
    /// What each feature id that it owns opens.
    std::span<const FeatureEntry> entries;
    std::span<const FirstQueryRow> firstQueries;
    std::span<const ForgetRow> cacheClearing;
    /// Run every frame, after the core's own, in the order of the features.
    std::span<const FrameStep> frameSteps;
    /// Runs after every other frame step, so that it sees the screen as it will be drawn.
    FrameStep lastFrameStep = nullptr;
    std::span<const SideDoor> sideDoors;
};

/// Takes the game's features in start-up order; app/ hands them over before the first start.
void setGameFeatures(std::span<const Feature* const> features);

/// The features in start-up order.
std::span<const Feature* const> gameFeatures();

/// Wires every feature's slots and runs every load step.
void loadFeatures();

/// Sends the first queries of the game start in their order.
void sendFirstQueries();

/// Forgets what a reconnect inside the game must not keep.
void QZReconnectUnreloadHandler();

/// Runs the frame steps of the core and of every feature.
void runFrameSteps(int64_t sysTick);

/// The entry of a feature id, or null.
const FeatureEntry* featureEntryOf(int id);

/// Opens a screen by the name of its entry function, with the number that it takes; false when no feature has that
/// side door.
bool openSideDoor(std::string_view name, int number = 0);
