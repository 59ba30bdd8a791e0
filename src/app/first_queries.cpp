#include "app/wiring.h"

#include "app/feature_headers.h"
#include "core/not_built_yet.h"
#include "core/player.h"
#include "core/saved_requests.h"
#include "core/unlock_gate.h"
#include "host/bridge/kits.h"

namespace {

constexpr Step steps[] = {
    // Account binding: 21700
    QZQuerycharbind_C2S,
    // Fragments: 31001
    QZRequestFragInfo,
    // Open features and menu switches: 9101, 9106
    QZGetLoginOpenfunction,
    // Cards, equipment, teams, items, guild chat: 20200, 20502, 20219, 20212, 5703
    QZGetCardAllDataLogin,
    // Login reward: 6000
    [] { loginRewardLogicFunc::sGetData(); },
    // Invasion rank leaders: 915
    [] { notBuiltYet("invasion"); },
    // Invasion state: 905
    [] { notBuiltYet("invasion"); },
    // Invasion bosses: 901
    [] { notBuiltYet("invasion"); },
    // Activity points: 23001
    [] { notBuiltYet("activities"); },
    // Open activities: 707
    [] { notBuiltYet("activities"); },
    // Icon flags: 2500
    QZSendGetIconFlagLogin,
    // Double rewards: 724
    [] { notBuiltYet("activities"); },
    // Recharge products: 9002
    [] { notBuiltYet("shop"); },
    // Pets: 23501
    PetNetFunc::sGetData,
    // Furnace shop refreshes: 23211
    FurnaceNetFunc::sRefreshCountShop,
    // Invite code, then friends and offline requests: 1827
    [] { notBuiltYet("social"); },
    // Assist friends: 21001
    QZSilenceQueryHelperInfo,
    // Stories: 22001
    QZSilenceQueryStoryInfo,
    // Activity dungeons: 700
    [] { notBuiltYet("activities"); },
    // Campaign progress: 30001
    QZSilenceQueryInstanceInfo,
    // Next VIP welfare time: 20834
    [] { notBuiltYet("activities"); },
    // Tasks and VIP rewards: 10035, 20004, 20000
    QZRequestTaskInfo,
    // Achievements: 32001
    [] { notBuiltYet("social"); },
    // Mail: 33001
    [] { notBuiltYet("social"); },
    // Tutorial progress: 3500
    QZGuideInitData,
    // Strengthening stones: 20516
    QZRequestStrongStone,
    // The saved requests: 101, 709, 30007, 35111, 35121
    QZReSendNecessaryProt,
    // The sweep that is on screen, if any: 35125
    resumeSweep,
    // Feedback questions: 2800
    [] { notBuiltYet("social"); },
    // The platform's store
    CQZMarketInitMarket,
    // Chip collection: 20880
    [] { notBuiltYet("activities"); },
    // Chips in the bag: 20888
    [] { notBuiltYet("activities"); },
    // Empties the chip pop-up data
    [] { notBuiltYet("activities"); },
    // The next player record goes to the channel kit
    QZCharInitInfoFlag,
    // Guild raid badge: 1274
    [] { notBuiltYet("guild"); },
};

} // namespace

std::span<const Step> firstQueries() {
    return steps;
}
