#pragma once

#include "host/bridge/types.h"

/// Draws the form for the game's own accounts on the login screen, in place of an earlier one.
void QZDrawNewLogin(NodeId root);
void QZCleanNewLogin();
/// Makes the form's two text fields anew, filled with the newest stored account.
void QZLogInEditbox();
/// Takes the keyboard from the form's two text fields and removes them.
void removeFormFields();

/// The login action without a form, for the newest stored account.
void logInWithStoredAccount();
