#pragma once

#include <map>
#include <set>

#include "data/tables/activity.h"
#include "protocol/messages/activity_instance.h"
#include "server/battle/simulator.h"
#include "server/frame/context.h"
#include "server/model/economy.h"

namespace server {

/// The tries of a stage each day.
inline constexpr int dailyTries = 3;

/// The activity battles of a character: the day's tries, the stages ever won, and the attempt under way.
struct DungeonSave {
    static constexpr std::string_view sectionName = "activityDungeons";

    int day = -1;
    /// Stage id to the tries spent today.
    std::map<int, int> spent;
    std::set<int> won;
    int stage = 0; ///< 0: no attempt
    int friendId = -1;
    Army army;
    int groupsWon = 0;
    bool lost = false;
    std::vector<Goods> drops;
    bool paid = false;
    ActivityStageResultReply result;
    FIELDS(day, spent, won, stage, friendId, army, groupsWon, lost, drops, paid, result)

    int triesLeft(int stageId) const;
    /// Whether every stage of the group has been won.
    bool hasPassed(int groupId) const;
};

/// The groups of the list, with the windows of today or of the next day on which each opens.
std::vector<ProtActivityGroup> openActivityGroups(Context& context);

/// Whether a group runs now.
bool isGroupRunning(Context& context, int groupId);

} // namespace server
