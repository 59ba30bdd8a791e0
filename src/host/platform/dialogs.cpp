/*
 * Shows the platform's message boxes. For each text it remembers the box last made, and makes
 * another only once that one is gone.
 */
#include "host/platform/dialogs.h"

#include "base/game_state.h"
#include "host/bridge/boxes.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"

#include <map>

namespace host::platform {

namespace {

GameState<std::map<std::string, NodeId>> noticeBoxes;

} // namespace

void showNotice(const std::string& text) {
    // A new text gets a default entry, which the new box's id then fills.
    NodeId& box = (*noticeBoxes)[text];
    if (!CQZSpriteExists(box))
        box = CQZMsgBoxCreateWithString(text);
}

void askToConfirm(const std::string& question, Callback onConfirmed) {
    CQZMsgBoxCreateWithString(question, BoxKind::OkCancel, onOk(std::move(onConfirmed)));
}

void stopBusyIndicator() {
    CQZStopRequestRunning();
}

} // namespace host::platform
