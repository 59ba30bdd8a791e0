#pragma once

#include <concepts>
#include <functional>

#include "core/network.h"

// The one way to ask the server something and to take its answer. A feature registers each reply once, in its load
// step, and sends its requests with request():
//
//     onReply(onBuy);                                   // void onBuy(const BuyReply& reply): runs only on success
//     onReply(onList, {.refusal = Refusal::silent});    // a refusal that shows nothing
//     request(BuyRequest{.id = id});                    // locks touch until the reply
//     request<BuyReply>(BuyRequest{.id = id}, [id](const BuyReply&) { markBought(id); });
//
// On the reply, touch is unlocked, `result` (or `errorCode`) is checked, a refusal shows the text registered for its
// code (the recharge offer for a shortage of diamonds), and only then do the handler and the request's continuation
// run. A reply whose `resultIs` (protocol/message.h) says that its handler reads the code gets no check: the handler
// and the continuation always run. Pushes, which answer no request, keep QZProtRegHandler. A feature that sends past
// these, with QZNetSendProt, says why at the call: `// raw send: ...` (tools/check_sends.py).

/// How a refused reply is shown.
enum class Refusal {
    box,          ///< the code's text in a message box; the recharge offer for a shortage of diamonds
    floatingText, ///< the code's text floats up and fades
    silent,       ///< nothing: the handler of the refusal, if any, speaks for itself
};

/// What sets a reply apart from most.
template <class Reply>
struct ReplyRules {
    /// How a refusal that the reply carries is shown; the rest of the rules on refusals are its `resultIs`.
    Refusal refusal = Refusal::box;
    /// Whether its requests lock touch, so that the reply unlocks it. A reply that answers requests of both kinds says
    /// false: it then unlocks after those sent with request(), which say so for themselves.
    bool unlocks = true;
    /// Whether a `result` of 1 reports success too.
    bool oneIsSuccess = false;
    /// Runs after a refusal has been shown.
    std::function<void(const Reply&)> onRefused;
};

/// The code that a reply reports: its `result`, else its `errorCode`, else 0 for a reply that reports none.
template <class Reply>
int resultOf(const Reply& reply) {
    if constexpr (requires { reply.result; })
        return reply.result;
    else if constexpr (requires { reply.errorCode; })
        return reply.errorCode;
    else
        return 0;
}

/// Shows a refusal's code as the rules ask.
void showRefusal(int code, Refusal refusal);

namespace requests_detail {

/// What a request leaves for its reply.
struct Continuation {
    std::function<void(MessageView)> then;
    /// Whether the request locked touch.
    bool locked = false;
};

/// That of the oldest request on this connection that awaits this reply, taken off its queue; empty when none waits.
Continuation takeContinuation(int replyId);
void keepContinuation(int replyId, Continuation continuation);

template <class Reply>
std::function<void(MessageView)> continuation(std::function<void(const Reply&)> then) {
    return [then = std::move(then)](MessageView reply) {
        if (const Reply* answer = reply.as<Reply>())
            then(*answer);
    };
}

template <class Handler>
using ReplyOf = decltype(messageOfHandler(std::function(std::declval<Handler>())));

} // namespace requests_detail

/// Registers what a reply does, in place of an earlier handler of it. `handler` takes the reply, or nothing, and runs
/// only on success: `onReply<BuyReply>(drawShop)`.
template <ProtMessage Reply, class Handler>
void onReply(Handler handler, ReplyRules<Reply> rules = {}) {
    QZProtRegHandler<Reply>([handler = std::move(handler), rules = std::move(rules)](const Reply& reply) {
        const requests_detail::Continuation pending = requests_detail::takeContinuation(Reply::protId);
        if (rules.unlocks || pending.locked)
            unlockTouch();
        const int code = Reply::resultIs == ResultIs::refusal ? resultOf(reply) : 0;
        if (code != 0 && !(rules.oneIsSuccess && code == 1)) {
            showRefusal(code, rules.refusal);
            if (rules.onRefused)
                rules.onRefused(reply);
            return;
        }
        if constexpr (std::invocable<const Handler&, const Reply&>)
            handler(reply);
        else
            handler();
        if (pending.then)
            pending.then(reply);
    });
}

/// The same for a handler that takes its reply: `onReply(onBuy)`.
template <class Handler>
void onReply(Handler handler, ReplyRules<requests_detail::ReplyOf<Handler>> rules = {}) {
    onReply<requests_detail::ReplyOf<Handler>>(std::move(handler), std::move(rules));
}

/// The same for a reply whose requests bring their own continuations.
template <ProtMessage Reply>
void onReply(ReplyRules<Reply> rules = {}) {
    onReply<Reply>([] {}, std::move(rules));
}

/// Locks touch and sends a request; its reply unlocks it. False when it did not go out.
inline bool request(MessageView message) {
    return lockTouchAndSend(message);
}

/// The same, and once the reply `Reply` has succeeded and its handler has run, `then` continues with it. A refusal,
/// or a connection lost before the reply, drops `then`.
template <ProtMessage Reply>
bool request(MessageView message, std::function<void(const Reply&)> then) {
    if (!lockTouchAndSend(message))
        return false;
    requests_detail::keepContinuation(Reply::protId, {requests_detail::continuation(std::move(then)), true});
    return true;
}

/// Sends a request that leaves touch free, with a continuation as above. Its reply's rules say `.unlocks = false`.
template <ProtMessage Reply>
bool requestWithoutLock(MessageView message, std::function<void(const Reply&)> then) {
    if (!QZNetSendProt(message))
        return false;
    requests_detail::keepContinuation(Reply::protId, {requests_detail::continuation(std::move(then)), false});
    return true;
}

/// Forgets every continuation: the general error has come in place of a reply, and says not which.
void forgetContinuations();
