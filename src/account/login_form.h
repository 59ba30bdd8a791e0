#pragma once

#include "host/bridge/types.h"

/// Draws the form for the game's own accounts on the login screen, in place of an earlier one.
void QZDrawNewLogin(NodeId root);
void QZCleanNewLogin();
/// Fills the form's fields with the newest stored account.
void QZLogInEditbox();

/// The login action without a form, for the newest stored account.
void logInWithStoredAccount();
