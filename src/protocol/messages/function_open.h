#pragma once

#include "protocol/message.h"

// Feature unlocks and menu switches (protFunctionOpen).

/// A feature id with its state.
struct ProtFeatureState {
    int id = -1;
    int state = 0;
    FIELDS(id, state)
};

/// Asks for the open features.
struct OpenFeaturesRequest : Message<9101> {};

/// Every open feature; `state` is 1 once its opening effect has been shown.
struct OpenFeaturesReply : Message<9102> {
    std::vector<ProtFeatureState> openList;
    FIELDS(openList)
};

/// A feature has just opened.
struct FeatureOpenedPush : Message<9103> {
    int id = -1;
    FIELDS(id)
};

/// Records that a feature's opening effect has been shown.
struct FeatureShownRequest : Message<9104> {
    int id = -1;
    FIELDS(id)
};

/// Echoes the feature id.
struct FeatureShownReply : Message<9105> {
    int id = -1;
    FIELDS(id)
};

/// Asks for the server's menu switches.
struct MenuSwitchesRequest : Message<9106> {};

/// Per feature, `state` 1 shows its menu button and any other value hides it.
struct MenuSwitchesReply : Message<9107> {
    std::vector<ProtFeatureState> openList;
    FIELDS(openList)
};

/// One menu switch has changed.
struct MenuSwitchPush : Message<9108> {
    int id = -1;
    int state = 0;
    FIELDS(id, state)
};
