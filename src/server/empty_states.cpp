#include "protocol/messages/invasion.h"
#include "server/features.h"

namespace server {
namespace {

template <ProtMessage Request, ProtMessage Reply>
void answer(Rules& rules, Reply reply) {
    rules.add(Request::protId, {.run = [reply](Exchange& exchange, MessageView) { exchange.push(reply); },
                                .refusalType = &messageTypeOf<Reply>()});
}

} // namespace

void addEmptyStateRules(Rules& rules) {
    answer<BossListRequest>(rules, BossListReply{});
    answer<InvasionStateRequest>(
        rules, InvasionStateReply{.jingli = 0, .jingli_updatetime = 0, .zhanji = 0, .renhun = 0, .isinvited = 0});
    answer<InvasionTopRequest>(rules, InvasionTopReply{});
}

} // namespace server
