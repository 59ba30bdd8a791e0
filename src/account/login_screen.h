#pragma once

#include <string>

#include "host/bridge/types.h"

/// Opens the login screen, in place of an earlier one, and signs in by itself where it can.
void QZCreateLogIn();
void removeLoginScreen();
bool isLoginScreenShown();
/// The screen's root, on which the server card lies.
NodeId SceneLoginId();

/// Hides the screen for the registration or password form, or shows it again with its fields filled anew.
void QZLogInGoback(bool shown);
/// Removes the login form and brings the buttons back.
void QZBackToLogin();

/// Turns the top right corner into the logout button and the name box, as far as the channel shows them.
void QZLoginsuccess(const std::string& name);
/// Replaces the name in the name box, if there is one.
void QZShowUserName(const std::string& name);
/// Brings the login button back and removes the name box and the server card.
void showSignedOut();

/// Offers a kit channel's player to sign in again after a failed request. True when that offer is on screen.
bool QZReacquireServer();
