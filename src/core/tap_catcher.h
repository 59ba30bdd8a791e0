#pragma once

#include "host/bridge/buttons.h"

/// A node that turns a tap anywhere on its area into a call. Size, place and parent it like any node.
inline NodeId QZStandbyCreate() {
    return CQZStandbyCreate();
}

/// Sets what a tap on the catcher calls, in place of any earlier callback. The callback goes with the node.
inline void QZStandbySetSelector(NodeId objId, NodeHandler callFun) {
    CQZStandbySetSelector(objId, std::move(callFun));
}

/// Attaches the tap-to-continue prompt, which appears after `delay` seconds.
inline void QZStandbySetActionNode(NodeId objId, NodeId nodeObjId, double delay = 1) {
    CQZStandbySetActionNode(objId, nodeObjId, delay);
}
