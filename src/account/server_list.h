#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "account/account_requests.h"
#include "base/game_state.h"

enum class ServerIconFlag { busy = 0, hot = 1, recommended = 2 };

/// A game server as the account server lists it.
struct ServerEntry {
    /// The key by which the handshake selects it.
    std::string sname;
    /// The name that the player sees.
    std::string sdesc;
    std::string sip;
    int sport = 0;
    /// 0 is maintenance.
    int status = 0;
    bool isbusy = false;
    /// What a closed server tells the player.
    std::string opentime;
    std::optional<ServerIconFlag> iconflag;

    bool isOpen() const { return status != 0; }
};

/// A server on which the account has a character.
struct OwnServerEntry {
    ServerEntry server;
    std::string cname;
    int cjob = 0;
    int csex = 0;
    int clevel = 0;
};

struct ServerLists {
    std::vector<OwnServerEntry> serverL1;
    /// Every server.
    std::vector<ServerEntry> serverL2;
    /// The server that the start button enters.
    std::optional<ServerEntry> defaultServer;
};

extern GameState<ServerLists> serverLists;

/// Asks for the lists, unless a game connection is open.
void QZGetSetverL();
/// Replaces both lists, skipping entries that are too short, and redraws the server card.
void onServerListReply(std::string_view text);
/// Settles the default: the one chosen before, the account's own, the recommended one or the last.
void QZFilterServer();
/// Forgets the lists and the default.
void QZCleanDataServer();
/// The default's description, when there is a default.
std::optional<std::string> defaultServerDesc();

/// Enters the default server; one under maintenance is first asked about once more.
void QZChooseServerConnect();
void onServerStatusReply(const ReplyFields& reply);
/// Makes a server the login's and connects to its gateway, unless a game connection is open.
void connectToServer(const ServerEntry& server);
/// Shows when a closed server opens again, if the list says so.
void showOpenTime(std::string_view serverName);

/// Reports the entry into the game to the account server and to the kits.
void QZNoticeSelectServer();
