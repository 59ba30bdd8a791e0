#pragma once

#include "base/game_state.h"
#include "core/signal.h"

/// What the screens hear of once a reply has been applied.
struct CardSignals {
    /// A card's lock has been flipped in the store; it carries the card's dynamic id.
    Signal<int> lockFlipped;
    /// A sale has gone through; the store's changes have come before it as pushes.
    Signal<> sold;
};

extern GameState<CardSignals> cardSignals;

/// Registers the handlers that fill the card and item stores and keep them current, and those of the lock's and the
/// sale's replies.
void initCardMessages();

/// Asks to lock a card, or to release it when it is locked; touch stays free. The reply flips its flag in the store.
void QZCardProtect(int dID);

namespace cardMessage {

/// Each empties its store and asks for the whole list.
void sGetAllCard();
void sGetAllItemCard();

} // namespace cardMessage
