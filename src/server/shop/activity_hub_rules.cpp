/*
 * Answers which hub activities are open by walking a fixed range of ids and keeping those that the
 * activity table marks as belonging to the hub. For four of them it asks the recharge and wheel
 * features whether something waits, and it changes no state itself.
 */
#include "data/tables/activity.h"
#include "protocol/messages/activity_instance.h"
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

/// Every activity of the hub is open for good; the recharge rewards flag a tier that waits, the wheels a spin or a
/// gift.
OpenActivitiesReply listOpenActivities(Context& context, const OpenActivitiesRequest&) {
    OpenActivitiesReply reply;
    // Both ends are included, and the reply lists the activities by rising id.
    for (int id = firstHubActivity; id <= lastHubActivity; ++id) {
        const ActivityRow* row = meskar_activity.activity.find(id);
        // An id without a row, or with a row of another kind, is passed over, so the range may
        // have gaps.
        if (!row || row->type != ActivityKind::Hub)
            continue;
        ProtOpenActivity activity{.activity_id = id, .activity_start_time = unlimited, .activity_end_time = unlimited};
        if (id == dailyRecharge) {
            activity.reward_flag = hasDailyRechargeClaim(context) ? 1 : 0;
        } else if (id == totalRecharge) {
            activity.reward_flag = hasTotalRechargeClaim(context) ? 1 : 0;
        } else if (id == firstRechargeWheel) {
            activity.reward_flag = hasRechargeWheelSpin(context) ? 1 : 0;
        } else if (id == onlineWheel) {
            activity.reward_flag = hasOnlineGift(context) ? 1 : 0;
        }
        // Activities outside the four cases above go out with the flag's default.
        reply.activity_id_list.push_back(activity);
    }
    return reply;
}

} // namespace

void addActivityHubRules(Rules& rules) {
    rules.on(listOpenActivities);
}

} // namespace server
