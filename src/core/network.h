#pragma once

#include <functional>
#include <string>

#include "protocol/any_message.h"

// What a feature needs to talk to the game server:
//
//     QZProtRegHandler(onRandName);                    // void onRandName(const RandNameReply& reply)
//     QZNetSendProt(RandNameRequest{.sex = 0});

/// Sends a message and arms the reply timer. False when it did not go out; the requests that a reconnect resends
/// are saved even then.
bool QZNetSendProt(MessageView prot);

/// Sends a request and, when it went out, locks touch input. The reply's handler calls unlockTouch().
bool lockTouchAndSend(MessageView prot);

/// Lets touches through again.
void unlockTouch();

using ProtHandler = std::function<void(MessageView)>;

/// Sets the one handler of an id, in place of an earlier one.
void QZProtRegHandler(int protId, ProtHandler func);

/// Sets the handler of the message `Reply`; it may take the message or nothing. The message is the id's shared
/// record, which the next receipt overwrites: copy what you keep.
template <ProtMessage Reply, class Handler>
void QZProtRegHandler(Handler func) {
    QZProtRegHandler(Reply::protId, [func = std::move(func)]([[maybe_unused]] MessageView message) {
        if constexpr (std::invocable<const Handler&, const Reply&>)
            func(*message.as<Reply>());
        else
            func();
    });
}

/// The message that a handler takes; only for use in decltype.
template <class Reply>
Reply messageOfHandler(std::function<void(const Reply&)>);

/// Sets the handler of the message that its parameter, a `const Reply&`, names.
template <class Handler>
void QZProtRegHandler(Handler func) {
    QZProtRegHandler<decltype(messageOfHandler(std::function(func)))>(std::move(func));
}

/// The handler of an id; empty when it has none.
ProtHandler QZProtGetHandler(int protId);

/// Gives a name to a function that the host may list as a listener, to hear every message after its handler.
void registerProtListener(std::string name, ProtHandler listener);
