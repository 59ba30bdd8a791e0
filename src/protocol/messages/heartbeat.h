#pragma once

#include "protocol/message.h"

// The heartbeat (protheart).

/// Tests the connection and asks for the server's clock.
struct HeartbeatRequest : Message<3400> {};
inline constexpr int Prot_CS_heart = HeartbeatRequest::protId;

/// The server's clock in seconds.
struct HeartbeatReply : Message<3401> {
    int systemtime = -1;
    FIELDS(systemtime)
};
