#pragma once

#include "protocol/message.h"

// Binding a device account to a real account (protaccountbind).

/// Asks whether the account is bound.
struct BindStateRequest : Message<21700> {};

/// `accountbind` is 1 when bound, `isrecharge` 1 when the character has recharged.
struct BindStateReply : Message<21701> {
    int isrecharge = 0;
    int accountbind = 0;
    FIELDS(isrecharge, accountbind)
};

/// `passwd` is the password's MD5; `sign` is the MD5 of the account id, `accountcode`, `passwd`, character id, channel
/// id and device identifier joined as text.
struct BindAccountRequest : Message<21702> {
    std::string accountcode;
    std::string passwd;
    std::string sign;
    FIELDS(accountcode, passwd, sign)
};

/// `result` 0: the account is bound.
struct BindAccountReply : Message<21703> {
    int result = 0;
    FIELDS(result)
};

/// From the game server to the central server. Unused by the client.
struct CentralBindRequest : Message<21704> {
    int accountid = -1;
    std::string accountcode;
    std::string passwd;
    std::string idfa;
    FIELDS(accountid, accountcode, passwd, idfa)
};

/// From the central server to the game server. Unused by the client.
struct CentralBindReply : Message<21705> {
    int accountid = -1;
    int result = 0;
    FIELDS(accountid, result)
};

/// Between servers. Unused by the client.
struct BindBroadcast : Message<21706> {
    int accountid = -1;
    int accountbind = 0;
    FIELDS(accountid, accountbind)
};
