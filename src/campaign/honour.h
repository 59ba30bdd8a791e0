#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/game_state.h"
#include "core/signal.h"

// The players who passed the chosen difficulty first, or best.

enum class HonourType { firstPass = 1, bestPass = 2 };

struct HonourRecord {
    int id = 0;
    std::string name;
    int cardlv = 0;
    int power = 0;
    int cardsid = 0;
};

struct HonourData {
    HonourType honour_type = HonourType::firstPass;
    std::vector<HonourRecord> honour_list;
    /// The card template at each position of the team asked for last.
    std::map<int, int> honour_team;
    /// Told once a ranking, or the team at one of its places, has arrived.
    Signal<> rankingArrived;
    Signal<> teamArrived;
};

extern GameState<HonourData> honourData;

/// Registers the handlers of the rankings and their teams.
void initHonour();

namespace instance_pro {

/// Asks for a ranking.
void get_honour_ranking_cs(HonourType type);

/// Asks for the team at a place of that ranking, from 1.
void get_honour_team_cs(int place);

} // namespace instance_pro
