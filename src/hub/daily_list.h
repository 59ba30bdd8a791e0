#pragma once

#include <functional>
#include <vector>

#include "protocol/messages/activity_instance.h"

// The daily activities that are running, and which of them have a reward waiting.

/// Registers the handler of the list.
void initDailyList();

/// The entries of the last reply, in display order.
const std::vector<ProtOpenActivity>& dailyActivities();

namespace DailyListLogicFunc {

/// Asks for the list, with touch locked; the reply runs `call`, or opens the list without one.
void sGetData(std::function<void()> call = {});

/// Notes whether an activity has a reward waiting (1) or not (0), and sets the list's badge to match.
void setFlag(int id, int state);

} // namespace DailyListLogicFunc
