#pragma once

#include "data/shared_list.h"
#include "data/sheet.h"
#include "data/tables/cells.h"

/// A cell [bet tier, reward type, stake].
struct BetStake {
    int tier = 0;
    int currency = 0;
    int stake = 0;
    FIELDS(tier, currency, stake)
    bool operator==(const BetStake&) const = default;
};

struct CupMatchRow : SheetRow {
    int countryA = 0;     ///< 0 while undecided
    int countryB = 0;     ///< 0 while undecided
    int64_t gameTime = 0; ///< kick-off, in seconds of the server clock
    int gameType = 0;     ///< 1 is a group match
    // Each of the thousands of matches has the same stakes and rewards.
    SharedList<BetStake> betNum;
    SharedList<KeyedDrop> failReward; ///< by bet tier
    SharedList<KeyedDrop> winReward;  ///< by bet tier
    FIELDS(countryA, countryB, gameTime, gameType, betNum, failReward, winReward)

    bool isListed(int64_t now) const;
    bool takesBets(int64_t now) const;
};

struct CupTeamRow : SheetRow {
    std::string countryName;
    std::string imageResources; ///< under res/
    FIELDS(countryName, imageResources)
};

/// Keyed by game type.
struct CupStageRow : SheetRow {
    std::string name;
    FIELDS(name)
};

struct CupRankRow : SheetRow {
    int minrank = 0;
    int maxrank = 0;
    int reward = 0;
    FIELDS(minrank, maxrank, reward)
};

struct WorldCupTable {
    Sheet<CupMatchRow> match;
    Sheet<CupTeamRow> res;
    Sheet<CupStageRow> groupName;
    Sheet<CupRankRow> rank;
    FIELDS(match, res, groupName, rank)
    void check() const;
};

extern const WorldCupTable& meskar_activityWorldCup;

/// The name of a team; "" for an unknown one.
std::string cupTeamName(int teamId);

/// The picture of a team; a question mark for an unknown one.
std::string cupTeamPicture(int teamId);
