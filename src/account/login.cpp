/*
 * Sends the sign-in, registration and password requests to the account server and acts on the
 * replies. Requests that carry an account queue their credentials in awaited, and QZHandleLogIn
 * sorts a reply by its kind and hands the matching entry to its handler. The handlers write
 * login_register, the shared record of the current account, and a successful sign-in goes on to
 * the server choice. initLogin hooks this up to the account server, the channel kit and the
 * version reply.
 */
#include "account/login.h"

#include <algorithm>

#include "account/account_forms.h"
#include "account/account_requests.h"
#include "account/creation_screen.h"
#include "account/form_fields.h"
#include "account/login_form.h"
#include "account/login_screen.h"
#include "account/login_texts.h"
#include "account/notice_board.h"
#include "account/opening_story.h"
#include "account/server_card.h"
#include "account/server_list.h"
#include "account/server_pages.h"
#include "core/channel.h"
#include "core/login_state.h"
#include "core/net_client.h"
#include "core/network.h"
#include "host/bridge/http.h"
#include "host/bridge/kits.h"
#include "host/bridge/layers.h"
#include "protocol/messages/version.h"
#include "ui/message_boxes.h"
#include "ui/requests.h"

namespace {

constexpr int accepted = 0;
constexpr int badAccount = -2;
constexpr int accountTaken = -3;
// The same number as accountTaken: a result has a meaning only together with the kind of request
// it answers.
constexpr int wrongPassword = -3;

// The positions of the fields that follow a reply's result.
namespace LoginField {
enum : size_t { accountId = 1, kitUser = 3, bound = 4 };
}
namespace DeviceField {
enum : size_t { accountId = 1, bound = 2, accountCode = 3 };
}
namespace AutoRegisterField {
enum : size_t { account = 1, password = 2 };
}

struct AwaitedReply {
    ConnectType kind;
    Credentials credentials;
};

/// What each unanswered request is about, oldest first: its form may be edited or closed before the reply comes.
GameState<std::vector<AwaitedReply>> awaited;

Credentials recordedCredentials() {
    return {login_register->name, login_register->psw};
}

// Replaces the name and password digest only; userid and the last result stay as they were.
void setRecord(const Credentials& credentials) {
    login_register->name = credentials.account;
    login_register->psw = credentials.psw;
}

// Takes the oldest entry of the kind, so if logins for A and then B are pending, the first login
// reply gets A. This relies on replies of one kind coming in the order of their requests. Without
// an entry, the current record stands in.
Credentials takeAwaited(ConnectType kind) {
    const auto found = std::ranges::find(*awaited, kind, &AwaitedReply::kind);
    if (found == awaited->end())
        return recordedCredentials();
    Credentials credentials = std::move(found->credentials);
    awaited->erase(found);
    return credentials;
}

// The record is set before the reply comes, so that repeatLogin can send the same login again. The
// queue holds its own copy, because the form may change the record in the meantime.
void sendLogin(const Credentials& credentials) {
    setRecord(credentials);
    awaited->push_back({ConnectType::login, credentials});
    requestFromAccountServer(ConnectType::login, {credentials.account, credentials.psw},
                             {{"account", credentials.account},
                              {"password", credentials.psw},
                              clientType(),
                              channelValue(),
                              signatureOf(credentials.account + credentials.psw)});
}

// The form goes and the start controls return before the corner is redrawn for the signed-in
// player.
void showSignedIn(const std::string& shownName) {
    QZBackToLogin();
    QZLoginsuccess(shownName);
}

// The common end of an account login and a device login. Both must have set the record's name and
// userid by now, since the name is passed on from here.
void proceedToServerChoice() {
    allowServerCard();
    QZLoginNoticeFunc::open();
    QZGetSetverL();
    if (usesOwnAccounts())
        CQZMarketSetUserInfo(login_register->name, login_register->name);
    CQZGameAnalyticsSetAccount();
    CQZGameAnalyticsSetAccountName(login_register->name);
}

// A reply without a readable result holds no number, which is unequal to every code, so it ends in
// the general failure text.
void onRegistered(const ReplyFields& reply, const Credentials& credentials) {
    const std::optional<int> result = reply.number(0);
    if (result != accepted) {
        QZMsgBoxCreateWithString(result == accountTaken ? TextRegister::accountTaken
                                 : result == badAccount ? TextRegister::accountMalformed
                                                        : TextRegister::registerFailed);
        return;
    }
    // Registering does not sign the player in. The form is closed, and a separate login goes out
    // with the credentials that were queued with the registration.
    QZRegisterBackbtn();
    QZPrettyLogin(credentials);
}

void onLoggedIn(const ReplyFields& reply, const Credentials& credentials) {
    const std::optional<int> result = reply.number(0);
    const std::optional<int> accountId = reply.number(LoginField::accountId);
    const std::optional<int> bound = reply.number(LoginField::bound);
    // An accepted reply that lacks the id or the bound field is refused too. Its result 0 matches
    // neither error code, so the player reads the general failure text.
    if (result != accepted || !accountId || !bound) {
        QZMsgBoxCreateWithString(result == badAccount      ? TextRegister::noSuchAccount
                                 : result == wrongPassword ? TextRegister::wrongPassword
                                                           : TextRegister::loginFailed);
        return;
    }
    // Written again from the queued copy: filling the form's password field also overwrites the
    // record's digest, so the record may no longer match the login being answered.
    setRecord(credentials);
    login_register->userid = *accountId;
    loginGlobals->globalBind = *bound;
    // A login sent without an account name takes its name from the reply, and a name box already
    // on the screen is redrawn with it.
    if (credentials.account.empty() && !reply.text(LoginField::kitUser).empty()) {
        login_register->name = reply.text(LoginField::kitUser);
        QZShowUserName(login_register->name);
    }
    // The account is stored only here, after the server accepted it, so a mistyped login never
    // enters the stored list. On other channels QZPrettyLogin has already updated the screen.
    if (usesOwnAccounts()) {
        QZRecordAP(recordedCredentials());
        showSignedIn(login_register->name);
    }
    proceedToServerChoice();
}

// The credentials passed in hold the new digest. Until this point the record still has the old
// one, so a refused change leaves it usable.
void onPasswordChanged(const ReplyFields& reply, const Credentials& changed) {
    if (reply.number(0) != accepted) {
        QZMsgBoxCreateWithString(TextRegister::passwordChangeFailed);
        return;
    }
    setRecord(changed);
    QZRecordAP(changed);
    showFormSuccess(TextRegister::passwordChanged.localised(), QZResetBackbtn);
}

void onAutoRegistered(const ReplyFields& reply) {
    const Credentials made{reply.text(AutoRegisterField::account), reply.text(AutoRegisterField::password)};
    // The password is field 2, so the reply needs at least 3 fields. A failure here is silent, and
    // the two texts read above are then dropped.
    if (reply.number(0) != accepted || reply.size() <= AutoRegisterField::password)
        return;
    removeLoginScreen();
    sendLogin(made);
}

void onDeviceLoggedIn(const ReplyFields& reply) {
    const std::optional<int> accountId = reply.number(DeviceField::accountId);
    const std::optional<int> bound = reply.number(DeviceField::bound);
    if (reply.number(0) != accepted || !accountId || !bound) {
        QZMsgBoxCreateWithString(TextRegister::loginFailed);
        return;
    }
    login_register->userid = *accountId;
    loginGlobals->globalBind = *bound;
    rememberDeviceAccount();
    const std::string code = reply.text(DeviceField::accountCode);
    // Without an account code the id serves as the name: id 4711 and an empty code give the
    // account "4711". No password goes with a device login.
    setRecord({.account = code.empty() ? std::to_string(*accountId) : code});
    showSignedIn(usesOwnAccounts() ? login_register->name : CQZGetUserName());
    proceedToServerChoice();
}

/// True when the host need not tell the player.
bool onTransferFailed(const std::string& kindName) {
    const ConnectType kind = connectTypeNamed(kindName).value_or(ConnectType::none);
    // The result is dropped on purpose: the failed request's entry must leave the queue, or the
    // next reply of that kind would be paired with it. A kind without a known name becomes none,
    // under which nothing is queued.
    takeAwaited(kind);
    return QZReacquireServer();
}

void GameVersionReconnectHandle() {
    CQZOpenLinks();
    CQZExitGame();
}

void S2C_Prot_VersionMSG_ID(const VersionReply&) {
    CQZResetMsgBoxLayer();
    CQZStopRequestRunning();
    QZMsgBoxCreateWithString("版本低 请更新", BoxKind::Ok, onOk(GameVersionReconnectHandle));
}

} // namespace

void initLogin() {
    setAccountHandlers({.onReply = QZHandleLogIn, .onFailure = onTransferFailed});
    setChannelLoginHandlers({.onSignIn =
                                 [](const std::string& name, const std::string& psw, int) {
                                     QZPrettyLogin({name, psw});
                                 },
                             .onLoggedOut = QZCancelsuccess});
    // The check leaves touch free; a refused version asks for an update in its own words.
    onReply<VersionReply>({.refusal = Refusal::silent, .unlocks = false, .onRefused = S2C_Prot_VersionMSG_ID});
}

bool usesOwnAccounts() {
    return meskar_platform.loginKind(channelId()) == LoginKind::OwnAccounts;
}

// On channels with their own login kit the player is shown as signed in at once, under the kit's
// user name. With the game's own accounts the screen waits for onLoggedIn.
void QZPrettyLogin(const Credentials& credentials) {
    sendLogin(credentials);
    if (!usesOwnAccounts())
        QZLoginsuccess(CQZGetUserName());
}

// Nothing is queued, because onDeviceLoggedIn builds the record from the reply alone.
void QZQuickLand() {
    const std::string device = CQZgetDeviceIdentification();
    requestFromAccountServer(ConnectType::deviceLogin, {},
                             {{"idfa", device}, clientType(), channelValue(), signatureOf(device)});
}

void repeatLogin() {
    sendLogin(recordedCredentials());
}

void registerAccount(const Credentials& credentials) {
    setRecord(credentials);
    awaited->push_back({ConnectType::registerAccount, credentials});
    requestFromAccountServer(
        ConnectType::registerAccount, {credentials.account, credentials.psw},
        {{"account", credentials.account}, {"password", credentials.psw}, clientType(), channelValue()});
}

// The queue entry pairs the account with the new digest, while the request and its signature use
// the present one. The record is left alone until the server accepts.
void changePassword(const Credentials& present, const std::string& newDigest) {
    awaited->push_back({ConnectType::modifyPassword, {present.account, newDigest}});
    requestFromAccountServer(ConnectType::modifyPassword, {{"account", present.account},
                                                           {"password", present.psw},
                                                           {"newpassword", newDigest},
                                                           channelValue(),
                                                           signatureOf(present.account + present.psw),
                                                           clientType()});
}

void QZHandleLogIn(const std::string& text, const std::string& kindName) {
    // The kind found here also becomes the kind in flight, which QZReacquireServer reads later to
    // tell whether a sign-in was under way.
    const ConnectType kind = connectTypeNamed(kindName).value_or(kindInFlight());
    setKindInFlight(kind);
    // The older server list separates its fields with a bar, the other kinds with a semicolon.
    const ReplyFields reply(text, kind == ConnectType::olderServerList ? '|' : ';');
    // Replies about the server list and server status must not overwrite the last result. For the
    // other kinds an unreadable first field keeps the previous value.
    if (kind != ConnectType::serverList && kind != ConnectType::serverStatus)
        login_register->result = reply.number(0).value_or(login_register->result);

    // takeAwaited is called for exactly the three kinds that queue an entry. A new kind that
    // queues credentials must take them here as well, or its entries pile up.
    switch (kind) {
    case ConnectType::registerAccount:
        return onRegistered(reply, takeAwaited(kind));
    case ConnectType::login:
        return onLoggedIn(reply, takeAwaited(kind));
    case ConnectType::modifyPassword:
        return onPasswordChanged(reply, takeAwaited(kind));
    case ConnectType::autoRegister:
        return onAutoRegistered(reply);
    case ConnectType::deviceLogin:
        return onDeviceLoggedIn(reply);
    case ConnectType::serverList:
        return onServerListReply(text);
    case ConnectType::serverStatus:
        return onServerStatusReply(reply);
    case ConnectType::changeServer:
        return onServerChanged(reply);
    case ConnectType::olderServerList:
        if (reply.number(0) == accepted)
            QZCreateSelectServer(text);
        return;
    case ConnectType::recordLoginLog:
    case ConnectType::none:
        return;
    }
}

// A login screen that is still up is turned back in place; from anywhere later in the flow it has
// to be built anew.
void QZCancelsuccess() {
    loginGlobals->globalIsNeedplayBeginBack = false;
    // A refused character choice leaves the link open, and the next account would get no server list over it.
    QZChangeServer();
    if (isLoginScreenShown())
        showSignedOut();
    else
        returnToLoginScreen();
}

void returnToLoginScreen() {
    QZRemoveOpenAnim();
    removeCreationScreen();
    QZCreateDeleMask();
    QZCreateLogIn();
}
