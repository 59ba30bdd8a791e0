#pragma once

#include "base/game_state.h"
#include "core/popup_queue.h"
#include "core/signal.h"

// Giving a guest account a name and a password.

/// Tells the screens that the account has just been bound.
extern GameState<Signal<>> accountBound;

/// Registers the handlers of the two replies.
void initBinding();

/// Asks whether the account is bound. A guest who has recharged is then made to bind.
void QZQuerycharbind_C2S();

/// Opens the dialog. The settings screen passes no key and asks for the close button: `QZCreateBinding({}, true)`.
void QZCreateBinding(PopupKey closekey, bool close);
