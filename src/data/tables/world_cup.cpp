/*
 * Defines the World Cup tables, checks their drops and stages, and decides from the kick-off time
 * when a match is listed and when it takes bets.
 */
#include "data/tables/world_cup.h"

#include "data/loader/define.h"
#include "data/tables/dropdb.h"

DEFINE_TABLE(WorldCupTable, meskar_activityWorldCup);

// Two days against one for betting, so a match is on view for a day before bets open.
constexpr int64_t listedSeconds = 172800;
constexpr int64_t bettingSeconds = 86400;

void WorldCupTable::check() const {
    checkColumn(rank, "reward", &CupRankRow::reward, DropDB);
    checkColumn(match, "gameType", &CupMatchRow::gameType, groupName);
    for (const CupMatchRow& row : match) {
        checkKeyedDrops(match, row.id, "failReward", row.failReward);
        checkKeyedDrops(match, row.id, "winReward", row.winReward);
    }
}

bool CupMatchRow::isListed(int64_t now) const {
    return gameTime > now && gameTime - now <= listedSeconds;
}

// Betting stops at kick-off itself. With a gameTime of 200000, bets are taken from 113600 to
// 199999, while isListed already holds from 27200.
bool CupMatchRow::takesBets(int64_t now) const {
    return gameTime > now && gameTime - now <= bettingSeconds;
}

std::string cupTeamName(int teamId) {
    const CupTeamRow* team = meskar_activityWorldCup.res.find(teamId);
    return team ? team->countryName : "";
}

std::string cupTeamPicture(int teamId) {
    const CupTeamRow* team = meskar_activityWorldCup.res.find(teamId);
    return team ? "res/" + team->imageResources : "res/pic/football/fb_wenhao.png";
}
