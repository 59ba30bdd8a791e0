/*
 * Runs the one game connection, step by step, from `QZNetLoop`. `QZNetStart` begins a connect,
 * which the loop polls until it completes; from then on each pass receives, checks the reply timer
 * and flushes. A send starts the wait for a reply and received data ends it, through the flags in
 * `net`. Failures found here go through `lose`, which may drop the connection, so `isConnected`
 * must be checked again after each step.
 */
#include "core/net_client.h"

#include <memory>

#include "base/game_state.h"
#include "base/log.h"
#include "core/connection.h"
#include "core/dispatch.h"
#include "core/handshake.h"
#include "core/login_state.h"
#include "core/network.h"
#include "core/reconnect.h"
#include "core/saved_requests.h"
#include "host/bridge/boxes.h"
#include "host/bridge/clock.h"
#include "host/bridge/layers.h"
#include "host/bridge/loading.h"
#include "host/bridge/sockets.h"

namespace {

constexpr int64_t QZNetConnectTimeout = 15000;
constexpr int64_t waitingBoxAfter = 999;
constexpr int64_t giveUpAfter = 15000;

struct NetClient {
    /// Shared with the receive step, whose handlers may replace it.
    std::shared_ptr<Connection> connection;
    bool isConnected = false;
    std::string remoteIp;
    int remotePort = 0;
    // Counts started connects and is not reset by `QZChangeServer`, so it tells two connections
    // apart even when the system reuses a socket number.
    int connectionNumber = 0;
    int64_t connectStartTick = 0;

    bool reconnect_bWaitingRecv = false;
    bool heardSinceSend = false;
    int64_t reconnect_sendTime = 0;
    int64_t sendCount = 0;
};

GameState<NetClient> net;

// With the reconnect notice already up, a further loss only closes the connection; otherwise
// `kind` decides how the reconnect begins.
void lose(Disconnect kind) {
    if (isReconnectNoticeUp())
        QZChangeServer();
    else
        QZDisconnectionHandler(kind);
}

void checkConnect() {
    const int fd = net->connection->fd();
    const int event = CQZNetCheckEventConnect(fd);
    // The result is looked at before the time, so a connect that completes late still counts. A
    // pending one is given up only past the limit: 15000 still waits, 15001 does not.
    const int64_t connectTimeUsed = CQZUtilGetSysTick() - net->connectStartTick;
    if (event == 1) {
        logInfo("连接成功 ip:{} port:{} 连接花费时间:{}", net->remoteIp, net->remotePort, connectTimeUsed);
        // Must be set before the handshake starts, because `encodeForSending` turns down every
        // message until then.
        net->isConnected = true;
        MsgNetOnConnect(fd);
    } else if (event != 0) {
        if (event < 0)
            MsgNetOnConnectFailed(fd);
        else
            logWarning("connect事件逻辑错误");
        lose(Disconnect::showNotice);
    } else if (connectTimeUsed > QZNetConnectTimeout) {
        logWarning("连接超时({}ms):关闭fd={}", connectTimeUsed, fd);
        lose(Disconnect::showNotice);
    } else {
        logDebug("等待连接超时中(检查一下网络或者conf配置吧，亲)");
    }
}

void receive() {
    const std::shared_ptr<Connection> connection = net->connection;
    const int64_t sendsBefore = net->sendCount;
    const Connection::Receipt receipt = connection->receive(MsgNetOnRecv);
    // A handler may have closed or replaced the connection. The receipt then belongs to the old
    // one and must not touch the state of the new one.
    if (connection != net->connection || receipt == Connection::Receipt::Nothing)
        return;
    if (receipt == Connection::Receipt::Error) {
        lose(Disconnect::reconnectAtOnce);
        return;
    }
    // The handshake sends its next step from a handler: that step is still awaited. The waiting box may have taken
    // the busy indicator's place.
    const bool isLoggingIn = CQZIsRequestRunning() || loginGlobals->IfReconnectioning;
    // If `sendCount` was 7 and a handler sent one message, it is now 8: during a login the reply
    // to that message is still due. Outside a login, whatever came in ends the wait.
    const bool handshakeGoesOn = net->sendCount != sendsBefore && isLoggingIn;
    net->heardSinceSend = !handshakeGoesOn;
}

void runReplyTimer() {
    // A reply may come while an animation holds the touch lock; the wait then ends with that lock.
    if (net->heardSinceSend && CQZGetLayerTouchEnabled())
        net->reconnect_bWaitingRecv = false;
    if (!net->reconnect_bWaitingRecv) {
        removeWaitingBox();
        return;
    }
    // Counted from the latest send. A wait of 1000 brings the waiting box in place of the busy
    // indicator, and the count runs on beneath it; 15001 gives the connection up.
    const int64_t waited = CQZUtilGetSysWholeTick() - net->reconnect_sendTime;
    if (waited > giveUpAfter) {
        lose(Disconnect::showNotice);
    } else if (waited > waitingBoxAfter && !isWaitingBoxUp() && !isReconnectNoticeUp()) {
        QZReconnectDelay();
        CQZStopRequestRunning();
        CQZcloseLoadingView();
    }
}

/// The bytes of a message that can go out now.
std::optional<std::string> encodeForSending(MessageView prot, int connectionField) {
    // Such a message is dropped, not queued; the caller learns of it only through the empty
    // result.
    if (!net->isConnected || isTooEarlyToSend(prot.protId())) {
        logInfo("不存在接收和发送队列中 {}", prot.protId());
        return std::nullopt;
    }
    std::optional<std::string> bytes = encodeMessage(prot, connectionField);
    if (!bytes) {
        logError("message {} takes {} bytes, too many to send", prot.protId(), encodedSize(prot));
        // Nothing goes out, so no reply can be relied on to lift a touch lock that is already set.
        unlockTouch();
        CQZMsgTextCreateWithString("内容过长，发送失败", NoticeKind::Error);
    }
    return bytes;
}

} // namespace

int QZNetStart(const std::string& ip, int port) {
    QZChangeServer();
    const int socket = CQZClientSockCreate();
    const int fd = socket > 0 ? CQZClientSockConnect(socket, ip, port) : -1;
    if (fd <= 0) {
        if (socket <= 0)
            logError("创建select的客户端失败");
        else
            logWarning("连接远端失败 {}:{}", ip, port);
        lose(Disconnect::showNotice);
        return -1;
    }
    // `isConnected` is still false here, which sends the next `QZNetLoop` pass to `checkConnect`.
    net->connection = std::make_shared<Connection>(fd);
    ++net->connectionNumber;
    net->remoteIp = ip;
    net->remotePort = port;
    net->connectStartTick = CQZUtilGetSysTick();
    return fd;
}

int connectionNumber() {
    return net->connectionNumber;
}

void connectToGateway() {
    loginGlobals->CONF_GATEWAY_IP = login_register->ip;
    loginGlobals->CONF_GATEWAY_PORT = login_register->port;
    QZNetStart(loginGlobals->CONF_GATEWAY_IP, loginGlobals->CONF_GATEWAY_PORT);
}

void MsgOnSocketDisconnect() {
    loginGlobals->globalFd = -1;
    logInfo("network down");
}

void QZChangeServer() {
    if (net->connection)
        net->connection->close();
    // If this is called from a message handler, the copy held in `receive` keeps the old object
    // alive until its receive step returns.
    net->connection.reset();
    net->isConnected = false;
    net->reconnect_bWaitingRecv = false;
    loginGlobals->globalFd = -1;
    removeWaitingBox();
}

void QZNetLoop() {
    if (net->connection && !net->isConnected)
        checkConnect();
    // Each of these may lose the connection.
    if (net->isConnected)
        receive();
    if (net->isConnected)
        runReplyTimer();
    if (net->isConnected && !net->connection->flush())
        lose(Disconnect::reconnectAtOnce);
    keepReconnectNoticeReachable();
}

bool QZNetSendProt(MessageView prot) {
    if (isLogged(LogLevel::Debug))
        logDebug("send on {}: {}", loginGlobals->globalFd, describeMessage(prot));
    // Comes before the checks, so a message that cannot go out now is handed over for recording as
    // well.
    QZRecordResendProt(prot);
    const std::optional<std::string> bytes = encodeForSending(prot, loginGlobals->globalFd);
    if (!bytes)
        return false;
    if (!net->connection->send(*bytes)) {
        lose(Disconnect::reconnectAtOnce);
        return false;
    }
    // Each send starts the wait afresh, so an earlier message still unanswered gets the full time
    // again.
    net->reconnect_bWaitingRecv = true;
    net->heardSinceSend = false;
    net->reconnect_sendTime = CQZUtilGetSysWholeTick();
    ++net->sendCount;
    return true;
}

// `fd` goes only into the encoded message; the bytes leave on the current connection. Unlike
// `QZNetSendProt`, this neither records the message nor starts the reply timer.
void QZNetSendProtToClient(int fd, MessageView prot) {
    if (const std::optional<std::string> bytes = encodeForSending(prot, fd))
        net->connection->send(*bytes);
}

bool lockTouchAndSend(MessageView prot) {
    const bool sent = QZNetSendProt(prot);
    // Touch is locked only once the message is accepted; after a failed send no reply would come
    // to unlock it.
    if (sent)
        CQZSetLayerTouchEnabled(false);
    return sent;
}

void unlockTouch() {
    CQZSetLayerTouchEnabled(true);
}
