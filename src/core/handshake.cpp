#include "core/handshake.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "core/channel.h"
#include "core/feature.h"
#include "core/hooks.h"
#include "core/login_state.h"
#include "core/net_client.h"
#include "core/network.h"
#include "core/popup_queue.h"
#include "core/reconnect.h"
#include "core/scenes.h"
#include "core/scheduler.h"
#include "data/errcode.h"
#include "host/bridge/boxes.h"
#include "host/bridge/clock.h"
#include "host/bridge/http.h"
#include "host/bridge/kits.h"
#include "host/bridge/layers.h"
#include "host/bridge/storage.h"
#include "host/bridge/system.h"
#include "protocol/messages/character.h"
#include "protocol/messages/gateway.h"
#include "protocol/messages/heartbeat.h"
#include "protocol/messages/name.h"
#include "protocol/messages/version.h"

namespace {

/// From a completed connect until the game start.
GameState<bool> isHandshaking;
GameState<bool> firstHubAwaited;

/// All that the server takes from a link that has no character yet.
constexpr int handshakeMessages[] = {
    ClientInfoRequest::protId, ServerListRequest::protId, SelectServerRequest::protId,
    VersionRequest::protId,    CharListMessage::protId,   HeartbeatRequest::protId,
    RandNameRequest::protId,   CharCreateMessage::protId, CharSelectMessage::protId,
};

constexpr double firstHubWithinMs = 15000;

/// Only the reply to one of the first queries builds the hub. A refusal in its place ends the reply timer's wait, and
/// would leave the player before the start picture for good.
void awaitFirstHub() {
    QZScheduleRegister(firstHubWithinMs, 1, [fd = loginGlobals->globalFd] {
        if (loginGlobals->globalFd != fd)
            return;
        // A reconnect inside the game whose hub never came back keeps the screens that stand, and its pop-ups. If it
        // let them go (a battle whose result the player had left), nothing stands, and the notice comes as it does
        // before a first hub.
        const bool hubNeverCame = isPopupQueueHeld();
        releasePopupQueue();
        const bool nothingStands = hubNeverCame && QZGameGetNowSceneType() == QZSceneType::none;
        if ((CQZGetSceneTypeFlag() == 0 && !loginGlobals->IfReconnectioning) || nothingStands)
            QZDisconnectionHandler(Disconnect::showNotice);
    });
}

/// The start button does nothing while a link is open, and a reconnect has no login screen at all.
void letPlayerTryAgain() {
    if (coreHooks->isLoginScreenShown())
        QZChangeServer();
    else
        switchAccount();
}

/// The player must answer the box, whatever had touch locked when the link went.
void showLoginFailure(std::string_view text) {
    CQZStopRequestRunning();
    unlockTouch();
    CQZMsgBoxCreateWithString(text, BoxKind::Ok, onOk(letPlayerTryAgain));
}

void showRefusal(int code) {
    showLoginFailure(fmt::format("{}({})", QZGetErrstr(errcode::Login_Faild), code));
}

/// The gateway's number for a server, from "number|name;...".
std::optional<int> findServerNumber(std::string_view srvList, std::string_view servername) {
    for (const std::string_view entry : splitText(srvList, ';')) {
        const auto fields = splitText(entry, '|');
        if (fields.size() >= 2 && fields[1] == servername)
            return parseInt(fields[0]);
    }
    return std::nullopt;
}

void sendVersionCheck() {
    const std::string version = CQZGetGameVersion();
    const int cid = channelId();
    QZNetSendProt(
        VersionRequest{.cid = cid, .version = version, .sign = CQZgameEncryption(fmt::format("{}{}", version, cid))});
}

void MsgOnGetSrvList(const ServerListReply& reply) {
    const std::optional<int> number = findServerNumber(reply.srvList, login_register->servername);
    if (!number) {
        logWarning("the gateway does not list the server {}", login_register->servername);
        QZChangeServer();
        showLoginFailure("该服务器暂未开启，请稍后再试");
        return;
    }
    QZNetSendProt(SelectServerRequest{.sfd = *number});
    loginGlobals->globalUserId = login_register->userid;
    if (const std::optional<std::string> desc = coreHooks->defaultServerDesc())
        login_register->serverDesc = *desc;
    saveLoginData();
    sendVersionCheck();
    QZNetSendProt(CharListMessage{.userid = loginGlobals->globalUserId});
}

void MsgOnCharList(const CharListMessage& reply) {
    QZNetSendProt(HeartbeatRequest{});
    if (reply.result != 0 || reply.charList.empty()) {
        coreHooks->removeLoginScreen();
        CQZStopRequestRunning();
        QZgameOpenOneFunction(QZgameFunctionType::openCreateChar);
        return;
    }
    const auto fields = splitText(reply.charList, ',');
    const std::optional<int> charId = fields.size() >= 2 ? parseInt(fields[0]) : std::nullopt;
    if (!charId) {
        logWarning("the server's character list is malformed");
        showLoginFailure(QZGetErrstr(errcode::Login_Faild));
        return;
    }
    loginGlobals->globalCharId = *charId;
    loginGlobals->globalCharName = fields[1];
    MsgClientClickSelectCharButton();
}

void SC_judgeConnect(const HeartbeatReply& reply) {
    CQZUtilSetServerTime(reply.systemtime);
    logDebug("recv 3401 {}", reply.systemtime);
}

void MsgOnCharSelected(const CharSelectMessage& reply) {
    switch (reply.result) {
    case 0:
        if (std::exchange(loginGlobals->globalIsNeedplayBeginBack, false))
            coreHooks->QZCreateBeginBack();
        else
            QZDoSomethingWhenGameStart();
        break;
    case errcode::Login_Faild:
    case errcode::Login_Stop:
        showLoginFailure(QZGetErrstr(reply.result));
        break;
    case errcode::Login_OverMaxPlayer:
        showLoginFailure(QZGetErrstr(reply.result));
        QZChangeServer();
        break;
    default:
        showRefusal(reply.result);
    }
}

} // namespace

void initHandshake() {
    QZProtRegHandler(MsgOnGetSrvList);
    QZProtRegHandler(MsgOnCharList);
    QZProtRegHandler(SC_judgeConnect);
    QZProtRegHandler(MsgOnCharSelected);
}

void MsgNetOnConnect(int fd) {
    *isHandshaking = true;
    loginGlobals->globalFd = fd;
    loginGlobals->globalChangeSrvFlag = false;
    QZNetSendProt(ClientInfoRequest{.device = "ios"});
    MsgClientClickLoginButton();
}

void MsgNetOnConnectFailed(int fd) {
    logWarning("【网络】连接服务器失败 fd={}", fd);
}

void MsgClientClickLoginButton(std::string_view /*user*/, std::string_view /*pass*/) {
    QZNetSendProt(ServerListRequest{});
}

bool isTooEarlyToSend(int protId) {
    return loginGlobals->IfReconnectioning && std::ranges::count(handshakeMessages, protId) == 0;
}

bool abandonHandshake(int errorCode) {
    if (!*isHandshaking)
        return false;
    // Several steps go out together, so more refusals may have come in with the one that closed the link.
    if (loginGlobals->globalFd != -1) {
        QZChangeServer();
        showRefusal(errorCode);
    }
    return true;
}

void MsgClientClickSelectCharButton() {
    CharSelectMessage choice{
        .charid = loginGlobals->globalCharId, .accountid = login_register->userid, .cid = channelId()};
    choice.sign = CQZgameEncryption(fmt::format("{}{}{}", choice.charid, choice.accountid, choice.cid));
    if (QZNetSendProt(choice))
        CQZStartRequestRunning();
}

void QZDoSomethingWhenGameStart() {
    *isHandshaking = false;
    CQZStopRequestRunning();
    coreHooks->removeLoginScreen();
    *firstHubAwaited = !loginGlobals->IfReconnectioning;
    loginGlobals->IfReconnectioning = false;
    coreHooks->QZNoticeSelectServer();
    const std::string& servername = login_register->servername;
    CQZSendServerSelected(servername);
    CQZSendEnterGame(servername, servername, loginGlobals->globalCharId, loginGlobals->globalCharName);
    sendFirstQueries();
    awaitFirstHub();
}

bool awaitsFirstHub() {
    return *firstHubAwaited;
}

void firstHubBuilt() {
    *firstHubAwaited = false;
}
