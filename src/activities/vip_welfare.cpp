#include "activities/vip_welfare.h"

#include <algorithm>

#include "core/network.h"
#include "core/scheduler.h"
#include "host/bridge/clock.h"
#include "protocol/messages/vip_welfare.h"
#include "ui/requests.h"

namespace {

/// One run of the scheduler at each time that lies ahead; entries of an earlier reply stay.
void get_vip_reward_query_time_sc(const VipWelfareNextChangeReply& reply) {
    const int64_t now = CQZUtilGetServerTime();
    for (const int at : {reply.week, reply.month}) {
        const int64_t delayMs = std::max<int64_t>(at - now, 0) * 1000;
        if (delayMs > 0)
            QZScheduleRegister(static_cast<double>(delayMs), 1, [] { activity_func::send_query_vip_reward(); });
    }
}

} // namespace

void initVipWelfare() {
    onReply(get_vip_reward_query_time_sc);
    QZProtRegHandler<VipWelfareChangedReply>([](const VipWelfareChangedReply&) {});
}

void QZGetVipRewardQueryTime() {
    request(VipWelfareNextChangeRequest{});
}

namespace activity_func {

void send_query_vip_reward() {
    // raw send: a timed note to the server, whose reply changes nothing
    QZNetSendProt(VipWelfareChangedRequest{});
}

} // namespace activity_func
