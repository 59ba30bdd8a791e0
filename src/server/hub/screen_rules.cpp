/*
 * Answers three requests of the hub's screens: the settings menu, the daily activities and the
 * resource panel. Replies are put together afresh from the tables, the profile and the wallet,
 * with the shop's refreshes and the beasts' growth asked from their own modules.
 */
#include <algorithm>

#include "base/text.h"
#include "data/tables/activity.h"
#include "data/tables/systemset.h"
#include "protocol/messages/activity_instance.h"
#include "protocol/messages/activity_live.h"
#include "protocol/messages/system_set.h"
#include "server/dungeon/beast_rules.h"
#include "server/equipment/mystery_shop.h"
#include "server/features.h"
#include "server/hub/rewards.h"

namespace server {
namespace {

/// The rows of the resource panel, which are feature ids.
enum ResourceRow { character = 0, campaign = 2, arena = 3, invasion = 21, equipment = 26, furnace = 27, beasts = 32 };

/// The channel whose settings serve for one without a row.
constexpr int defaultChannel = 100;

SettingsMenuReply listSettings(Context&, const SettingsMenuRequest& request) {
    const int channel = request.SysPlatformCode;
    const ForumRow* forum = meskar_systemset.gamesForum.find(channel);
    // A channel without a settings row gets those of channel 100, but one without a forum row gets
    // an empty link.
    return {.SystemSet1 = joinInts(meskar_systemset.systemset.findOr(channel, defaultChannel).slots, "|"),
            .SystemSet2 = forum ? forum->link : "",
            .result = 0};
}

DailyActivitiesReply listDailyActivities(Context& context, const DailyActivitiesRequest&) {
    // The same test drives the daily list's badge, which also needs its feature to be open.
    return {.activity_id_list = {
                {.activity_id = LoginRewardRow::activityId, .reward_flag = loginRewardWaits(context.player)}}};
}

/// When the last of the VIP cards runs out; 0 without one.
int vipExpiry(const Profile& profile, int now) {
    int expiry = 0;
    // Active cards do not add up; the latest end counts, so two that end at 500 and 800 give 800.
    for (const VipCard& card : {profile.weekCard, profile.monthCard, profile.hourCard}) {
        if (card.isActive(now))
            expiry = std::max(expiry, card.boughtAt + card.seconds);
    }
    return expiry;
}

ResourcePanelReply listResources(Context& context, const ResourcePanelRequest&) {
    const FreeRefreshes refreshes = freeShopRefreshes(context);
    const Player& player = context.player;
    const Profile& profile = player.profile();
    // The numbers after the feature id change meaning from row to row: the furnace has jade, free
    // refreshes and the time of the next one, while the beasts have three zeros before their
    // growth percent.
    return {.batchCount = 1,
            .panalCellTblList = {
                {character, profile.level, profile.exp, vipExpiry(profile, context.now)},
                {campaign, player.amount(rewardsType::calibration), profile.staminaSince},
                {arena, player.amount(rewardsType::magatama), 0, 0},
                {invasion, player.amount(rewardsType::rijiaSoul), player.amount(rewardsType::energy), context.now},
                {equipment, player.amount(Currency::strongStone)},
                {furnace, player.amount(Currency::jade), refreshes.count, refreshes.nextAt},
                {beasts, 0, 0, 0, beastGrowthPercent(player, context.now)},
            }};
}

} // namespace

void addHubScreenRules(Rules& rules) {
    rules.on(listSettings);
    rules.on(listDailyActivities);
    rules.on(listResources);
}

} // namespace server
