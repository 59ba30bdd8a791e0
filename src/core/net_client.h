#pragma once

#include <string>

#include "protocol/any_message.h"

// The life of the one connection to the game server. To send and receive, see core/network.h.

/// Starts connecting, in place of any earlier connection; the handshake follows by itself. Gives the socket id, or
/// -1 after it has shown the reconnect notice.
int QZNetStart(const std::string& ip, int port);

/// How many connections have been made since the game started: a reply belongs to the requests of its connection.
int connectionNumber();

/// Connects to the gateway that `login_register` names.
void connectToGateway();

/// What the host may call when it finds the game connection down: forgets its socket id.
void MsgOnSocketDisconnect();

/// Closes the game connection and sets `globalFd` to -1.
void QZChangeServer();

/// The network step of a frame: connects, reads and dispatches, runs the reply timer, flushes.
void QZNetLoop();

/// Relays a message with `fd` as its connection field. It is not saved, and it does not arm the reply timer.
void QZNetSendProtToClient(int fd, MessageView prot);
