#pragma once

#include <string_view>

// From a completed connect to the game start: client info, server list and choice, version check, character list,
// heartbeat, character choice.

/// Registers the handshake's message handlers.
void initHandshake();

/// Starts the handshake on a connection that has just come up.
void MsgNetOnConnect(int fd);

/// Logs a connect that failed while it was pending.
void MsgNetOnConnectFailed(int fd);

/// Asks the gateway for its list of game servers; the account and password that it takes are not sent.
void MsgClientClickLoginButton(std::string_view user = {}, std::string_view pass = {});

/// Whether a reconnect is under way and the message is no part of it. The screens and their timers go on meanwhile,
/// and the server's refusal of their requests would end the login.
bool isTooEarlyToSend(int protId);

/// Gives up a login that has not reached the game start, and tells the player the server's error. False, and nothing
/// is done, once the game has started.
bool abandonHandshake(int errorCode);

/// Asks to play the character `globalCharId`. Character creation calls it too.
void MsgClientClickSelectCharButton();

/// The game start: reports the entry and sends every feature's first query. The opening story ends with it too.
void QZDoSomethingWhenGameStart();

/// Whether a sign-in from the login screen has sent its first queries and the reply that builds the hub has not come.
bool awaitsFirstHub();

/// The reply that builds the hub has come.
void firstHubBuilt();
