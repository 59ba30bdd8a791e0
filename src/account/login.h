#pragma once

#include <string>

#include "account/stored_accounts.h"

/// Takes the account server's replies, the channel kit's calls and the version reply.
void initLogin();

/// Whether this channel's players have accounts of the game's own; otherwise its login kit signs them in.
bool usesOwnAccounts();

/// Signs in with an account and its password digest.
void QZPrettyLogin(const Credentials& credentials);
/// Signs in as this device's guest.
void QZQuickLand();
/// Sends the latest login again.
void repeatLogin();
/// Makes a new account, and signs in with it once it is accepted.
void registerAccount(const Credentials& credentials);
/// Changes an account's password; once that is accepted, the account is stored with the new digest.
void changePassword(const Credentials& present, const std::string& newDigest);

/// Acts on a reply of the account server. One whose kind has no known name counts as the kind in flight.
void QZHandleLogIn(const std::string& text, const std::string& kind);

/// Returns to the signed-out login screen, also from character creation and the opening story.
void QZCancelsuccess();
/// Takes down all that comes before the game start and opens the login screen anew.
void returnToLoginScreen();
