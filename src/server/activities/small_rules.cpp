/*
 * Answers the double-reward list with no events, gives a stamina bun once a day, and decides for
 * an activity id whether a reward is waiting. That last check hands most ids on to the features
 * that own them and answers for the bun itself.
 */
#include "data/errcode.h"
#include "protocol/messages/character.h"
#include "protocol/messages/double_reward.h"
#include "server/activities/activity_rules.h"
#include "server/features.h"
#include "server/model/economy.h"

// The double-reward events, which the stand-in never runs, and the daily stamina bun.

namespace server {
namespace {

constexpr int bunStamina = 60;

struct BunSave {
    static constexpr std::string_view sectionName = "staminaBun";

    // Starts at a value that matches no real day, so the first bun can be eaten at once.
    int eatenDay = -1;
    FIELDS(eatenDay)
};

DoubleRewardReply listDoubleRewards(Context&, const DoubleRewardRequest&) {
    return {.actIdStr = ""};
}

StaminaGiftReply eatBun(Context& context, const StaminaGiftRequest&) {
    BunSave& save = context.player.section<BunSave>();
    require(save.eatenDay != context.today, errcode::ZENRO_NOGIFTVP);
    save.eatenDay = context.today;
    grant(context, stamina(bunStamina));
    return {.vp = bunStamina, .result = 0};
}

} // namespace

// The same test that eatBun makes, but through a read that leaves the save unmarked.
bool isBunWaiting(const Player& player, int today) {
    return player.read<BunSave>().eatenDay != today;
}

// The ids 31 and 32 ask about the week card and the month card, whose kinds are 1 and 2. An id
// without a case reports nothing waiting.
bool activityRewardWaits(Context& context, int activityId) {
    switch (activityId) {
    case 31:
        return hasWelfareClaim(context, 1);
    case 32:
        return hasWelfareClaim(context, 2);
    case 33:
    case 34:
    case 35:
        return hasMilestoneClaim(context, activityId);
    case 38:
        return hasLivenessClaim(context);
    case 43:
        return hasFundHarvest(context);
    case 49:
        return isBunWaiting(context.player, context.today);
    default:
        return false;
    }
}

void addDoubleRewardRules(Rules& rules) {
    rules.on(listDoubleRewards);
}

void addStaminaGiftRules(Rules& rules) {
    rules.on(eatBun);
}

} // namespace server
