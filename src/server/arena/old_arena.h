#pragma once

#include <map>
#include <string_view>

#include "base/fields.h"

namespace server {

/// The challenges that the older ranked arena gives each day.
inline constexpr int oldArenaDailyChallenges = 10;

/// The older ranked arena's share of a save; its ranks are the ladder's.
struct OldArenaSave {
    static constexpr std::string_view sectionName = "oldArena";

    int timesLeft = oldArenaDailyChallenges;
    int boughtToday = 0;
    int honourFrom = 0;
    FIELDS(timesLeft, boughtToday, honourFrom)
};

class Context;

/// Shop row id to the exchanges that the player has made, in both arenas' shops and the soul shop.
std::map<int, int>& arenaExchangeCounts(Context& context);

/// The player's rank on the ladder, which is the older arena's too; a new player enters it below everyone.
int ladderRank(Context& context);

/// The start of the ten minutes of honour that run now.
int honourPeriodStart(const OldArenaSave& arena, int now);

/// The ladder's challenge is the older arena's fight as well, the one request of both: it spends one of the day's
/// challenges while any are left, and needs none, since the ladder knows no such count.
void spendOldArenaChallenge(Context& context);

} // namespace server
