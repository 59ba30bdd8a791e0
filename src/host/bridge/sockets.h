#pragma once

#include <cstdint>
#include <span>
#include <string>

// Non-blocking TCP client sockets. Ids are above 0 and never reused; resetGameState() closes every socket.

/// A new socket's id, or 0 or less on failure.
int CQZClientSockCreate();

/// Starts connecting to a host name or address. Gives the socket's id, or -1 (and closes it) when refused at once.
int CQZClientSockConnect(int socket, const std::string& address, int port);

/// 0 while connecting, 1 when connected, -1 when the connect failed.
int CQZNetCheckEventConnect(int socket);

/// 0 when there is nothing to read, 1 when CQZSocketRecv has bytes or the connection's end to report, -1 on error.
int CQZNetCheckEventRecv(int socket);

/// Reads into `room`: the count of bytes, 0 for none, -1 when the connection has failed or closed.
int CQZSocketRecv(int socket, std::span<uint8_t> room);

/// Sends from the front of `bytes`: the count that the socket took (the caller drops them), or -1 on a socket error.
int CQZSocketSend(int socket, std::span<const uint8_t> bytes);

/// Closes a socket. An unknown id does nothing.
void CQZSocketClose(int socket);
