#pragma once

#include <string_view>

#include "host/bridge/types.h"

enum class Disconnect {
    /// After a send or receive error.
    reconnectAtOnce,
    /// After a failed connect or an unanswered request.
    showNotice,
};

/// Handles a lost connection: saves the login, closes the socket, frees the input, and reconnects or shows the notice.
void QZDisconnectionHandler(Disconnect type);

/// Shows the host's notice of a lost connection, whose confirmation is the host's; gives its id.
NodeId QZCreateReconnectNoti(std::string_view message = "网络不给力，请尝试重连");

/// Shows the waiting box, in place of one that is up.
void QZReconnectDelay();
/// Forgets the waiting box, for a host that removes it itself: the reply timer then shows a new one when it must.
void QZReconnectDestructor();
bool isWaitingBoxUp();
void removeWaitingBox();

/// While the notice is up, a further loss neither shows another nor reconnects.
bool isReconnectNoticeUp();

/// The notice is the only way on without a connection, so this brings it back when a screen has cleared its layer,
/// and undoes a touch lock that no reply will end.
void keepReconnectNoticeReachable();

/// The game's own form of the notice. Its OK empties the screen and has the host reconnect.
void QZReconnectShowbox();

/// Tests the connection with a heartbeat, once a character has been chosen.
void CS_judgeConnect();

/// The box for a server's data error. Its button runs the back-to-home reset and opens the main menu.
NodeId QZErrorBackNotiBox(std::string_view message = "数据请求失败,点击返回主界面");

/// Forgets the saved requests and resets the battle replay.
void QZErrorBacktoHomeHandler();
