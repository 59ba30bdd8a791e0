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

struct Continuation {
    int connection = 0;
    std::function<void(MessageView)> then;
};

GameState<std::map<int, std::deque<Continuation>>> continuations;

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

std::function<void(MessageView)> requests_detail::takeContinuation(int replyId) {
    const auto queue = continuations->find(replyId);
    if (queue == continuations->end())
        return {};
    // Those of an earlier connection wait for replies that will not come.
    while (!queue->second.empty() && queue->second.front().connection != connectionNumber())
        queue->second.pop_front();
    if (queue->second.empty())
        return {};
    std::function<void(MessageView)> then = std::move(queue->second.front().then);
    queue->second.pop_front();
    return then;
}

void requests_detail::keepContinuation(int replyId, std::function<void(MessageView)> then) {
    (*continuations)[replyId].push_back({.connection = connectionNumber(), .then = std::move(then)});
}

void forgetContinuations() {
    continuations->clear();
}
