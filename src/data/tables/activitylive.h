#pragma once

#include "data/sheet.h"

/// A daily goal that earns activity points.
struct LivenessTaskRow : SheetRow {
    int type = 0;
    int count = 0;      ///< completions needed
    int live = 0;       ///< points
    int functionId = 0; ///< the feature that its button opens, 0 for none
    int taskid = 0;     ///< its texts in the display table
    std::string des;
    FIELDS(type, count, live, functionId, taskid, des)
};

struct LivenessRewardRow : SheetRow {
    int live = 0; ///< points needed
    int dropid = 0;
    FIELDS(live, dropid)
};

/// A cell of the resource panel.
struct ResourceCellRow : SheetRow {
    int systemOpen = 0; ///< its feature, 0 for the player's own
    int order = 0;
    int taskid = 0;
    std::string des;
    FIELDS(systemOpen, order, taskid, des)
};

struct LivenessTable {
    Sheet<LivenessTaskRow> activity;
    Sheet<LivenessRewardRow> reward;
    Sheet<ResourceCellRow> resources;
    FIELDS(activity, reward, resources)
    void check() const;
};

extern const LivenessTable& meskar_activitylive;

/// The points of all daily goals together.
int maxLivenessPoints();
