#pragma once

#include "host/bridge/types.h"

#include <string>
#include <string_view>

// Handlers and listeners given to the host last until resetGameState().

/// The text to show for a game text. The game ships in one language, so this is the text itself.
std::string CQZNSLocalizedString(std::string_view text, std::string_view context = {});

/// What the sensitive-word filter made of a text.
struct ShieldedText {
    bool found = false;
    std::string masked; ///< The text with a '*' for each character of a sensitive word.
};
ShieldedText CQZishaveandShield(std::string_view text);

std::string CQZGetGameVersion();
std::string CQZGetGameName();
/// The store channel's id.
int CQZGetMarketCid();
/// Whether the game runs on iOS, whose store rules some offers follow.
bool CQZJudgePlatform();
/// A random identity made on first use and kept. It signs a device account in, so it is a credential.
std::string CQZgetDeviceIdentification();

/// Base addresses from the settings, such as "http://127.0.0.1:12920", without a closing slash.
std::string accountServerAddress();
std::string noticeServerAddress();
std::string paymentServerAddress();

/// Opens an http(s) link in the player's browser; any other link is refused.
void CQZGameOpenLinks(const std::string& url);
/// Opens the page that offers the game's newest version.
void CQZOpenLinks();

/// End the game after this frame.
void CQZExitGame();
void CQZAndroidExitGameHandle();

/// Has the game started afresh after this frame, to reconnect with the saved login data.
void CQZReConnectHandle();
/// Has the game started afresh after this frame, at the login screen and with the account-switch flag set.
void switchAccount();

/// What the back key calls: QZOpenAndroidExitgame.
void setBackKeyHandler(Callback handler);

/// Adds a name to those of the functions that hear every received message.
void addProtListener(std::string name);
/// Calls `visit` with each listener's name, in the order of adding, before it returns.
void CQZGetAllProtListener(const std::function<void(const std::string& name)>& visit);
