/*
 * Tells a playing client whether its account is bound, and turns a guest account into a named one.
 * Both handlers get the account through playingAccount, which demands a player in the session
 * first.
 */
#include <fmt/core.h>

#include "protocol/messages/account_bind.h"
#include "server/features.h"
#include "server/frame/crypto.h"
#include "server/frame/session.h"
#include "server/frame/world.h"

namespace server {
namespace {

Account playingAccount(Visit& visit) {
    require(visit.session.player, errcode::Login_Faild);
    return visit.world.accounts.find(visit.session.accountId).value();
}

BindStateReply tellBindState(Visit& visit, const BindStateRequest&) {
    const Account account = playingAccount(visit);
    return {.isrecharge = visit.session.player->read<Profile>().rechargedDiamonds > 0,
            .accountbind = account.isBound()};
}

BindAccountReply bindAccount(Visit& visit, const BindAccountRequest& request) {
    Accounts& accounts = visit.world.accounts;
    const Account account = playingAccount(visit);
    require(!account.isBound(), errcode::accountbind_binded);

    // Known only if the device signed in since the server started; otherwise the signature cannot
    // be recomputed.
    const auto device = accounts.deviceOf(account.id);
    require(device.has_value(), errcode::accountbind_idfaerror);
    // The order of the six parts is fixed by the signature: account id, new name, password digest,
    // player id, channel id, device.
    const std::string signedText = fmt::format("{}{}{}{}{}{}", account.id, request.accountcode, request.passwd,
                                               visit.session.player->id(), visit.session.channelId, *device);
    require(secretsMatch(md5Hex(signedText), request.sign), errcode::accountbind_idfaerror);

    require(isAccountName(request.accountcode) && isPasswordDigest(request.passwd), errcode::accountbind_invalid);
    // Looked up just before bind(), which does not check for a taken name itself.
    require(!accounts.findByName(request.accountcode), errcode::accountbind_accountexists);
    accounts.bind(account.id, request.accountcode, request.passwd);
    return {.result = 0};
}

} // namespace

void addBindingRules(Rules& rules) {
    rules.on(tellBindState);
    rules.on(bindAccount);
}

} // namespace server
