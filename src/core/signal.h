#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "host/bridge/nodes.h"
#include "host/bridge/types.h"

/// How a model tells its screens of a change. A screen subscribes with a node that it draws, and hears of each
/// change for as long as that node lives; the model keeps the signal in its GameState, so a restart forgets every
/// subscription with it.
///
///     Signal<int> equipmentChanged;                            // in the model's state
///     equipmentChanged.subscribe(root, [](int cardId) { ... }); // in the screen
///     equipmentChanged.emit(cardId);                           // in the model's handler
template <class... Args>
class Signal {
public:
    /// Calls `listener` on each later change, until `owner` is removed.
    void subscribe(NodeId owner, std::function<void(Args...)> listener) {
        forgetTheDead();
        listeners_.push_back({owner, std::move(listener)});
    }

    /// Tells every listener whose node lives, in the order of subscription. A listener may remove any node, its own
    /// included, and subscribe anew: those that subscribe during a change hear of the next one.
    void emit(Args... args) {
        forgetTheDead();
        const std::vector<Listener> told = listeners_;
        for (const Listener& listener : told) {
            if (CQZSpriteExists(listener.owner))
                listener.call(args...);
        }
    }

    /// Whether a living node listens.
    bool isHeard() const {
        return std::ranges::any_of(listeners_,
                                   [](const Listener& listener) { return CQZSpriteExists(listener.owner); });
    }

private:
    struct Listener {
        NodeId owner;
        std::function<void(Args...)> call;
    };

    /// Keeps a signal that is rarely emitted from growing with every screen that subscribed to it and is gone.
    void forgetTheDead() {
        std::erase_if(listeners_, [](const Listener& listener) { return !CQZSpriteExists(listener.owner); });
    }

    std::vector<Listener> listeners_;
};
