/*
 * Binds the daily goal sheets, checks that their drop and text ids resolve, and adds up the points
 * on offer.
 */
#include "data/tables/activitylive.h"

#include "data/loader/define.h"
#include "data/tables/dropdb.h"
#include "data/tables/resconf/task.h"

DEFINE_TABLE(LivenessTable, meskar_activitylive);

void LivenessTable::check() const {
    checkColumn(reward, "dropid", &LivenessRewardRow::dropid, DropDB);
    checkColumn(activity, "taskid", &LivenessTaskRow::taskid, meskar_resconf::task);
}

// Summed afresh on each call; an empty sheet gives 0.
int maxLivenessPoints() {
    int sum = 0;
    for (const LivenessTaskRow& row : meskar_activitylive.activity)
        sum += row.live;
    return sum;
}
