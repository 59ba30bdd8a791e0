#pragma once

#include "protocol/message.h"

// Binding a device account to a real account (protaccountbind).

/// Asks whether the account is bound.
struct BindStateRequest : Message<21700> {};
inline constexpr int protquerycharbind_c2s_id = BindStateRequest::protId;

/// `accountbind` is 1 when bound, `isrecharge` 1 when the character has recharged.
struct BindStateReply : Message<21701> {
    int isrecharge = 0;
    int accountbind = 0;
    FIELDS(isrecharge, accountbind)
};
inline constexpr int protquerycharbind_s2c_id = BindStateReply::protId;

/// `passwd` is the password's MD5; `sign` is the MD5 of the account id, `accountcode`, `passwd`, character id, channel
/// id and device identifier joined as text.
struct BindAccountRequest : Message<21702> {
    std::string accountcode;
    std::string passwd;
    std::string sign;
    FIELDS(accountcode, passwd, sign)
};
inline constexpr int protcharbind_c2s_id = BindAccountRequest::protId;

/// `result` 0: the account is bound.
struct BindAccountReply : Message<21703> {
    int result = 0;
    FIELDS(result)
};
inline constexpr int protcharbind_s2c_id = BindAccountReply::protId;

/// From the game server to the central server. Unused by the client.
struct CentralBindRequest : Message<21704> {
    int accountid = -1;
    std::string accountcode;
    std::string passwd;
    std::string idfa;
    FIELDS(accountid, accountcode, passwd, idfa)
};
inline constexpr int protaccountbind_s2cs_id = CentralBindRequest::protId;

/// From the central server to the game server. Unused by the client.
struct CentralBindReply : Message<21705> {
    int accountid = -1;
    int result = 0;
    FIELDS(accountid, result)
};
inline constexpr int protaccountbind_cs2s_id = CentralBindReply::protId;

/// Between servers. Unused by the client.
struct BindBroadcast : Message<21706> {
    int accountid = -1;
    int accountbind = 0;
    FIELDS(accountid, accountbind)
};
inline constexpr int protaccountbind_bc_id = BindBroadcast::protId;
