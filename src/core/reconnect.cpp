#include "core/reconnect.h"

#include "base/game_state.h"
#include "base/log.h"
#include "core/channel.h"
#include "core/feature.h"
#include "core/handshake.h"
#include "core/hooks.h"
#include "core/login_state.h"
#include "core/metrics.h"
#include "core/net_client.h"
#include "core/network.h"
#include "core/popup_queue.h"
#include "core/saved_requests.h"
#include "core/scenes.h"
#include "host/bridge/boxes.h"
#include "host/bridge/buttons.h"
#include "host/bridge/kits.h"
#include "host/bridge/labels.h"
#include "host/bridge/layers.h"
#include "host/bridge/loading.h"
#include "host/bridge/nodes.h"
#include "host/bridge/storage.h"
#include "host/bridge/system.h"
#include "protocol/messages/heartbeat.h"

#include <utility>

namespace {

constexpr int delay_Tag = -123456;
constexpr Size waitingPanelSize{470, 150};
constexpr Size waitingTextSize{240, 35};
constexpr Point waitingTextAt{140, 70};
constexpr Point waitingWheelAt{100, 70};
constexpr double waitingFontSize = 26;
constexpr Point ownBoxButtonOffset{0, -35};
constexpr double errorFontSize = 24;

struct ReconnectBoxes {
    NodeId reconnect_delay;
    NodeId globalReconnectBoxId;
};

GameState<ReconnectBoxes> boxes;

void reconnectInGame() {
    boxes->globalReconnectBoxId = {};
    CQZStartRequestRunning();
    coreHooks->CQZGuideRemoveOnSprite();
    coreHooks->QZReconnectClear();
    QZReconnectUnreloadHandler();
    // The login ends by rebuilding the screens: what its replies queue before that opens over them.
    holdPopupQueue();
    loginGlobals->CONF_GATEWAY_IP = login_register->ip;
    loginGlobals->CONF_GATEWAY_PORT = login_register->port;
    CQZReconnectDetectUpdate();
    QZNetStart(loginGlobals->CONF_GATEWAY_IP, loginGlobals->CONF_GATEWAY_PORT);
}

void QZReconnectHandler() {
    if (CQZGetSceneTypeFlag() > 0) {
        reconnectInGame();
        return;
    }
    coreHooks->returnToLoginScreen();
    if (platform_info->pType == LoginKind::ChannelKit)
        CQZMarketLogout();
}

void QZReconnectDo() {
    for (const Layer layer : {Layer::Scene, Layer::Char, Layer::Effect, Layer::UI, Layer::Menu, Layer::MsgBox})
        CQZResetLayer(layer);
    CQZReConnectHandle();
}

void QZErrorBackHandler() {
    QZErrorBacktoHomeHandler();
    // Before the first hub, a refused first query leaves no city to go back to (its teams or cards never came): the
    // sign-in has failed, and the player starts it again from the login screen over a new link.
    if (awaitsFirstHub()) {
        firstHubBuilt();
        QZChangeServer();
        coreHooks->returnToLoginScreen();
        return;
    }
    QZgameOpenOneFunction(QZgameFunctionType::openMenu);
}

} // namespace

NodeId QZCreateReconnectNoti(std::string_view message) {
    return CQZCreateReconnectNotiBox(message);
}

void QZDisconnectionHandler(Disconnect type) {
    loginGlobals->IfReconnectioning = true;
    saveLoginData();
    CQZStopRequestRunning();
    CQZcloseLoadingView();
    QZChangeServer();
    // A battle whose result the player has left stays on screen until the answer that leads on; that answer will not
    // come now, and the battle has no way out, so the sign-in that follows rebuilds the city as it would elsewhere.
    // A battle start or result query that the sign-in sends again does lead on: its battle stays.
    if (QZGameSceneIsBattle() && !CQZGetLayerTouchEnabled() && !hasSavedRequests())
        QZGameSetNowSceneType();
    // The reply that would have ended the lock will not come now.
    unlockTouch();
    if (type == Disconnect::showNotice)
        boxes->globalReconnectBoxId = QZCreateReconnectNoti();
    else
        QZReconnectHandler();
}

void QZReconnectDelay() {
    CQZRemoveMsgDelayBytag(delay_Tag);
    const NodeId panel = CQZCreateNineSlice(globalWinCenter, Anchor::centre, waitingPanelSize, "newRes/np/trans_4.png");
    CQZSpriteSetTag(panel, delay_Tag);
    CQZAddSpriteToMsgBoxLayer(panel);
    boxes->reconnect_delay = panel;

    const std::string text = CQZNSLocalizedString("正在尝试连接村庄...", "断线重连相关");
    const NodeId label = CQZCreateQZLabelTTFWithRect(text, waitingFontSize, waitingTextSize, TextAlign::Centre,
                                                     TextAlign::Centre, RGBColorWhite, waitingTextAt, Anchor::left);
    // Made straight through the host, the waiting text keeps the shadow that the toolkit's labels never carry.
    CQZQZLabelTFFEnableInvertedShadow(label);
    CQZAddSpriteToSprite(panel, label);
    const NodeId wheel = CQZDelayLoad("newRes/np/loading.png");
    CQZSetSpritePosition(wheel, waitingWheelAt);
    CQZAddSpriteToSprite(panel, wheel);
}

void QZReconnectDestructor() {
    boxes->reconnect_delay = {};
}

bool isWaitingBoxUp() {
    return CQZSpriteExists(boxes->reconnect_delay);
}

void removeWaitingBox() {
    CQZSpriteDelete(std::exchange(boxes->reconnect_delay, {}));
}

bool isReconnectNoticeUp() {
    return static_cast<bool>(boxes->globalReconnectBoxId);
}

void keepReconnectNoticeReachable() {
    if (!isReconnectNoticeUp())
        return;
    unlockTouch();
    if (!CQZSpriteExists(boxes->globalReconnectBoxId))
        boxes->globalReconnectBoxId = QZCreateReconnectNoti();
}

void QZReconnectShowbox() {
    CQZStopRequestRunning();
    const NodeId box = CQZSpritePictureCreate("reconnect/reconnect_box.png");
    CQZSetSpritePosition(box, globalWinCenter);
    CQZAddSpriteToMsgBoxLayer(box);
    boxes->globalReconnectBoxId = box;

    const NodeId ok = CQZButtonNew("res/button/btn_OK_000%d.png", 1, QZReconnectDo);
    CQZSetSpritePosition(ok, CQZGetSpriteConSize(box).centre() + ownBoxButtonOffset);
    CQZAddSpriteToSprite(box, ok);
}

void CS_judgeConnect() {
    if (loginGlobals->globalCharId == -1)
        return;
    QZNetSendProt(HeartbeatRequest{});
    logInfo("send to test connect {}", HeartbeatRequest::protId);
}

NodeId QZErrorBackNotiBox(std::string_view message) {
    return CQZMsgBoxCreateWithStringExtra(message, BoxKind::Ok, onOk(QZErrorBackHandler),
                                          {.fontSize = errorFontSize, .colour = RGBColorWhite});
}

void QZErrorBacktoHomeHandler() {
    clearSavedRequests();
    coreHooks->QZBatResetAllData();
}
