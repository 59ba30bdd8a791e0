#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "server/frame/context.h"
#include "server/starting_save.h"

namespace server {

class Visit;
struct BattleMode;

/// The handlers and hooks of every feature.
class Rules {
public:
    struct Handler {
        std::function<void(Exchange&, MessageView)> run;
        bool needsPlayer = true;
        /// The message that carries a refusal; null for message 15.
        const MessageType* refusalType = nullptr;
    };

    /// Answers a request with `Reply handler(Context&, const Request&)`. The handler returns a message, a
    /// `std::vector` of them (see inBatches) or nothing. One that takes a Visit runs before login too. A refusal
    /// travels as the reply's `result` or `errorCode`, or as message 15 where the reply has neither or its `resultIs`
    /// says that it is an outcome.
    template <class Reply, class Scope, ProtMessage Request>
    void on(Reply (*handler)(Scope&, const Request&)) {
        const auto run = [handler](Exchange& exchange, MessageView message) {
            auto& scope = static_cast<Scope&>(exchange);
            if constexpr (std::is_void_v<Reply>) {
                handler(scope, *message.as<Request>());
            } else if constexpr (ProtMessage<Reply>) {
                exchange.push(handler(scope, *message.as<Request>()));
            } else {
                for (const auto& part : handler(scope, *message.as<Request>()))
                    exchange.push(part);
            }
        };
        add(Request::protId, {run, std::is_same_v<Scope, Context>, refusalType<Reply>()});
    }

    /// Runs when a character enters the game, before its first queries.
    void onLogin(std::function<void(Context&)> hook) { loginHooks.push_back(std::move(hook)); }
    /// Runs ahead of those when the client comes from the login screen, and so has nothing under way.
    void onFreshStart(std::function<void(Context&)> hook) { freshStartHooks.push_back(std::move(hook)); }
    /// Runs before a character's first login or request of a day, that of its creation included.
    void onNewDay(std::function<void(Context&)> hook) { newDayHooks.push_back(std::move(hook)); }
    /// Runs for each level gained, with the player at that level.
    void onLevelUp(std::function<void(Context&)> hook) { levelUpHooks.push_back(std::move(hook)); }
    /// Hears every Context::raise.
    void onEvent(std::function<void(Context&, const GameEvent&)> hook) { eventHooks.push_back(std::move(hook)); }
    /// Adds a feature's share to a character that is being made, after level, cards and goods are in place.
    void onStartingSave(std::function<void(Context&, StartingSave)> hook) {
        startingSaveHooks.push_back(std::move(hook));
    }

    /// Answers a request of the payment server, `KIND?charid=...&...`, about the character that it names: as one
    /// transaction, whose changes and pushes reach that character's game connection. Returns the reply's text.
    using PaymentHandler = std::function<std::string(Context&, const std::map<std::string, std::string>& query)>;
    void onPayment(std::string kind, PaymentHandler handler) { paymentHandlers[std::move(kind)] = std::move(handler); }

    /// Throws std::logic_error when the request already has a handler.
    void add(int requestId, Handler handler);
    const Handler* find(int requestId) const;

    std::vector<std::function<void(Context&)>> loginHooks;
    std::vector<std::function<void(Context&)>> freshStartHooks;
    std::vector<std::function<void(Context&)>> newDayHooks;
    std::vector<std::function<void(Context&)>> levelUpHooks;
    std::vector<std::function<void(Context&, const GameEvent&)>> eventHooks;
    std::vector<std::function<void(Context&, StartingSave)>> startingSaveHooks;
    std::map<std::string, PaymentHandler, std::less<>> paymentHandlers;
    /// By module number; see addBattleMode().
    std::map<int, std::shared_ptr<const BattleMode>> battleModes;

private:
    template <class Reply>
    static const MessageType* refusalType() {
        if constexpr (std::is_void_v<Reply>)
            return nullptr;
        else if constexpr (!ProtMessage<Reply>)
            return refusalType<typename Reply::value_type>();
        else if constexpr (Reply::resultIs == ResultIs::outcome)
            return nullptr;
        else
            return &messageTypeOf<Reply>();
    }

    std::map<int, Handler> handlers_;
};

/// The rules of the whole game, from the list of features.
Rules gameRules();

} // namespace server
