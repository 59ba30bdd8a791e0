/*
 * Holds what requests leave to run on their reply, in one queue per reply id, and shows refusals.
 * The senders in the header add an entry once the message has gone out, and the handler that
 * onReply() registers takes the front one, so entries of one id are used in the order they were
 * kept.
 */
#include "ui/requests.h"

#include <deque>
#include <map>

#include "base/game_state.h"
#include "core/net_client.h"
#include "data/errcode.h"
#include "ui/common_popups.h"
#include "ui/errors.h"
#include "ui/message_boxes.h"

namespace {

struct Kept {
    int connection = 0;
    requests_detail::Continuation continuation;
};

GameState<std::map<int, std::deque<Kept>>> continuations;

} // namespace

void showRefusal(int code, Refusal refusal) {
    switch (refusal) {
    case Refusal::box:
        if (isDiamondShortage(code))
            showRechargeOffer();
        else
            showErrorText(code);
        break;
    case Refusal::floatingText:
        QZMsgTextCreateWithString(QZGetErrstr(code), NoticeKind::Error);
        break;
    case Refusal::silent:
        break;
    }
}

requests_detail::Continuation requests_detail::takeContinuation(int replyId) {
    const auto queue = continuations->find(replyId);
    if (queue == continuations->end())
        return {};
    // Those of an earlier connection wait for replies that will not come.
    while (!queue->second.empty() && queue->second.front().connection != connectionNumber())
        queue->second.pop_front();
    if (queue->second.empty())
        return {};
    // Moved out before pop_front(), which destroys the entry it lived in.
    Continuation continuation = std::move(queue->second.front().continuation);
    queue->second.pop_front();
    return continuation;
}

void requests_detail::keepContinuation(int replyId, Continuation continuation) {
    (*continuations)[replyId].push_back({.connection = connectionNumber(), .continuation = std::move(continuation)});
}

void forgetContinuations() {
    // The notes of locked touch go too, so a later reply unlocks touch only if its own rules say
    // so.
    continuations->clear();
}
