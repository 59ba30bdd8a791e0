#pragma once

#include <string>

#include "base/game_state.h"
#include "host/bridge/system.h"

/// Who is playing, and over which connection.
struct LoginGlobals {
    /// The socket of the game connection; -1 when there is none.
    int globalFd = -1;
    int globalUserId = -1;
    int globalCharId = -1;
    std::string globalCharName;
    /// 1 for a bound account, 0 for a guest.
    int globalBind = 1;
    /// True from a disconnect until the next game start.
    bool IfReconnectioning = false;
    /// Set by character creation: the opening story plays before the game starts.
    bool globalIsNeedplayBeginBack = false;
    /// Set by the account screens just before they connect to another server.
    bool globalChangeSrvFlag = false;
    std::string CONF_GATEWAY_IP;
    int CONF_GATEWAY_PORT = 0;
};

extern GameState<LoginGlobals> loginGlobals;

/// The socket of the game connection, for the host; -1 when there is none.
inline int QZGetGlobalFd() {
    return loginGlobals->globalFd;
}

/// The account login record: the account screens fill it, the handshake and the reconnect read it.
struct LoginRegister {
    /// The account server's base address.
    std::string target = accountServerAddress();
    std::string name;
    /// The password digest. A credential: never logged, never shown.
    std::string psw;
    int userid = -1;
    /// The result code of the account server's last reply.
    int result = 0;
    /// The kind of account request in flight.
    int nowConnecttype = 0;
    std::string servername = "zenro_s0";
    std::string ip;
    int port = 0;
    std::string serverDesc;
};

extern GameState<LoginRegister> login_register;

/// Hands the login to the host, which gives it back when the game starts afresh for a reconnect.
void saveLoginData();

/// Fills `login_register` from what the host kept.
void restoreLoginData();
