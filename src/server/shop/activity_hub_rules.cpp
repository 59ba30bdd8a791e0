#include "data/tables/activity.h"
#include "protocol/messages/activity_instance.h"
#include "server/activities/activity_rules.h"
#include "server/features.h"
#include "server/shop/recharge.h"

namespace server {
namespace {

constexpr int firstHubActivity = 31;
constexpr int lastHubActivity = 50;
constexpr int firstRechargeWheel = 40;
constexpr int onlineWheel = 41;
constexpr int totalRecharge = 45;
constexpr int dailyRecharge = 46;
constexpr int unlimited = -1;
/// The chip collection runs for a while from each day on.
constexpr int chipCollection = 39;
constexpr int chipCollectionDays = 15;

/// Every activity of the hub is open for good but the chip collection, which always has days to run; the recharge
/// rewards flag a tier that waits, the wheels a spin or a gift.
OpenActivitiesReply listOpenActivities(Context& context, const OpenActivitiesRequest&) {
    OpenActivitiesReply reply;
    for (int id = firstHubActivity; id <= lastHubActivity; ++id) {
        const ActivityRow* row = meskar_activity.activity.find(id);
        if (!row || row->type != ActivityKind::Hub)
            continue;
        ProtOpenActivity activity{.activity_id = id, .activity_start_time = unlimited, .activity_end_time = unlimited};
        if (id == chipCollection) {
            activity.activity_start_time = context.startOfDay(context.today);
            activity.activity_end_time = context.startOfDay(context.today + chipCollectionDays);
        } else if (id == dailyRecharge) {
            activity.reward_flag = hasDailyRechargeClaim(context) ? 1 : 0;
        } else if (id == totalRecharge) {
            activity.reward_flag = hasTotalRechargeClaim(context) ? 1 : 0;
        } else if (id == firstRechargeWheel) {
            activity.reward_flag = hasRechargeWheelSpin(context) ? 1 : 0;
        } else if (id == onlineWheel) {
            activity.reward_flag = hasOnlineGift(context) ? 1 : 0;
        }
        if (activityRewardWaits(context, id))
            activity.reward_flag = 1;
        reply.activity_id_list.push_back(activity);
    }
    return reply;
}

} // namespace

void addActivityHubRules(Rules& rules) {
    rules.on(listOpenActivities);
}

} // namespace server
