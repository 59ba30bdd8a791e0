#pragma once

#include "protocol/message.h"

// Activity points and the hub's resource panel (protactivitylive).

/// A row of the panel; `cellType` is a feature id (0 for the player's own row) and gives the parameters their meaning.
struct ProtResourceRow {
    int cellType = -1;
    int param1 = -1;
    int param2 = -1;
    int param3 = -1;
    int param4 = -1;
    int param5 = -1;
    int param6 = -1;
    FIELDS(cellType, param1, param2, param3, param4, param5, param6)
};

/// Asks for the activity points.
struct LivenessRequest : Message<23001> {};

/// `rewardList` has the claimed rewards as "id_id..."; `activityList` is "taskId_count|...".
struct LivenessReply : Message<23002> {
    int isOpen = 0;
    std::string rewardList;
    std::string activityList;
    int totalLive = -1;
    FIELDS(isOpen, rewardList, activityList, totalLive)
};

/// Asks for the claimable rewards. Unused by the client.
struct LivenessClaimableRequest : Message<23003> {};

/// The claimable rewards; only logged.
struct LivenessClaimablePush : Message<23004> {
    std::string rewardList;
    FIELDS(rewardList)
};

/// Claims a point reward.
struct LivenessClaimRequest : Message<23005> {
    int rewardId = -1;
    FIELDS(rewardId)
};

/// The reward is claimed.
struct LivenessClaimReply : Message<23006> {
    int rewardId = -1;
    FIELDS(rewardId)
};

/// Asks for the resource panel.
struct ResourcePanelRequest : Message<23007> {};

/// Batched. The panel's rows.
struct ResourcePanelReply : Message<23008> {
    int batchCount = -1;
    std::vector<ProtResourceRow> panalCellTblList;
    FIELDS(batchCount, panalCellTblList)
};
