/*
 * Registers the activity table, checks its references to drops, monsters, tasks and its own
 * sheets, and answers two questions about activities. The check runs once all tables are filled,
 * so it may follow a reference into any of them.
 */
#include "data/tables/activity.h"

#include "data/loader/define.h"
#include "data/tables/dropdb.h"
#include "data/tables/monster.h"
#include "data/tables/resconf/task.h"

#include <algorithm>

DEFINE_TABLE(ActivityTable, meskar_activity);

namespace {

// Works for any row type with reward and taskId columns, which lets five sheets of different rows
// share it.
template <class Row>
void checkMilestones(const Sheet<Row>& sheet) {
    checkColumn(sheet, "reward", &Row::reward, DropDB);
    checkColumn(sheet, "taskId", &Row::taskId, meskar_resconf::task);
}

template <class Row>
void checkWheels(const Sheet<Row>& sheet) {
    // Goes row by row because each cell holds a list of keyed drops, not a plain drop id; the
    // row's key goes along to place an error.
    for (const Row& row : sheet) {
        checkKeyedDrops(sheet, row.id, "reward", row.reward);
        checkKeyedDrops(sheet, row.id, "specialAward", row.specialAward);
    }
}

} // namespace

void ActivityTable::check() const {
    // Groups and dungeons name each other, so both directions are checked.
    checkColumn(activityinstancegroup, "instance", &ActivityGroupRow::instance, activityinstance);
    checkColumn(activityinstance, "activityinstancegroup", &ActivityDungeonRow::activityinstancegroup,
                activityinstancegroup);
    checkColumn(activityinstance, "monsterGroup", &ActivityDungeonRow::monsterGroup, meskar_monster.monstergroup);
    checkColumn(activityinstance, "dropID", &ActivityDungeonRow::dropID, DropDB);
    checkMilestones(groupon);
    checkMilestones(combatup);
    checkMilestones(levelup);
    checkMilestones(weekcard);
    checkMilestones(monthcard);
    checkWheels(onlineReward);
    checkWheels(rechargeLuck);
    checkColumn(loginreward, "one", &LoginRewardRow::one, DropDB);
    checkColumn(loginreward, "other", &LoginRewardRow::other, DropDB);
    checkColumn(present, "dropidOneself", &PresentRow::dropidOneself, DropDB);
    checkColumn(present, "dropidOthers", &PresentRow::dropidOthers, DropDB);
    checkColumn(rechargeEveryDay, "reward", &DailyRechargeRow::reward, DropDB);
    checkColumn(rechargeIntegral, "dropidOneself", &TotalRechargeRow::dropidOneself, DropDB);
    checkColumn(rechargeRank, "reward", &RechargeRankRow::reward, DropDB);
    // Only the first number of each entry is checked as a template; an empty entry is passed on as
    // 0 instead of being read.
    for (const ChipCollectionRow& row : teskChip)
        for (const auto& chip : row.chipNum)
            checkTemplateId(teskChip, row.id, "chipNum", chip.empty() ? 0 : chip.front());
}

bool isHubActivity(int activityId) {
    const ActivityRow* row = meskar_activity.activity.find(activityId);
    return row && row->type == ActivityKind::Hub;
}

int activityTabOpenLevel() {
    // The lowest entry level of any group wins: 30 and 45 give 30. The result never exceeds 100,
    // which is also the answer without groups.
    int level = 100;
    for (const ActivityGroupRow& group : meskar_activity.activityinstancegroup)
        level = std::min(level, group.intoLevel);
    return level;
}
