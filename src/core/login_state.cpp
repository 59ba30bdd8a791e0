/*
 * Keeps the login state in memory and copies the login record to and from the host.
 */
#include "core/login_state.h"

#include "base/numbers.h"
#include "host/bridge/storage.h"

GameState<LoginGlobals> loginGlobals;
GameState<LoginRegister> login_register;

void saveLoginData() {
    const LoginRegister& login = *login_register;
    CQZSetLoginData({
        .servername = login.servername,
        .ip = login.ip,
        .port = login.port,
        .userid = login.userid,
        .name = login.name,
        .psw = login.psw,
        .serverDesc = login.serverDesc,
    });
}

// `target`, `result` and `nowConnecttype` are not part of the saved login and keep what they held.
// The description comes from a host call of its own, not from `saved`.
void restoreLoginData() {
    const LoginData saved = CQZGetReconnectData();
    LoginRegister& login = *login_register;
    login.servername = saved.servername;
    login.name = saved.name;
    login.psw = saved.psw;
    login.ip = saved.ip;
    login.port = saved.port;
    login.userid = clampToInt(saved.userid);
    login.serverDesc = CQZGetServerRealName();
}
