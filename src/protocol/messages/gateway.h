#pragma once

#include "protocol/message.h"

// The gateway and the choice of a game server (protMyClient).

/// The first message on every new connection; it has no reply.
struct ClientInfoRequest : Message<100> {
    std::string device = "ios";
    std::string name = "1服 桃园结义";
    FIELDS(device, name)
};

/// Asks the gateway for its game servers.
struct ServerListRequest : Message<5> {};

/// `srvList` is "number|name;...".
struct ServerListReply : Message<6> {
    std::string srvList = "empty";
    FIELDS(srvList)
};

/// Chooses the game server whose number is `sfd`; it has no reply.
struct SelectServerRequest : Message<7> {
    int sfd = -1;
    FIELDS(sfd)
};

/// Closes the gateway link. Unused by the client.
struct CloseGatewayMessage : Message<100001> {};
