#pragma once

#include <array>
#include <string>
#include <vector>

#include "protocol/messages/secret_area.h"
#include "server/frame/context.h"
#include "server/frame/rules.h"

// The secret area as the stand-in keeps it: per area its state, floor, resets, team with its life, buffs and cells.

namespace server {

inline constexpr int dailyArea = 1;
inline constexpr int deepArea = 2;
inline constexpr int floorCells = 25;
inline constexpr int areaBuffSlots = 4;

namespace AreaState {
inline constexpr int needsReset = 1;
inline constexpr int needsTeam = 2;
inline constexpr int running = 3;
} // namespace AreaState

struct AreaCell {
    int status = coveredCell;
    int eventId = CellEvent::none;
    int cardTMId = 0; ///< a monster group, or the assisting friend's card
    int result = eventPending;
    int detail = 0;   ///< a chest's drop (0 empty), a trap's buff, a statue's row, a friend's offer or a helper's id
    int openings = 0; ///< of a boss chest
    FIELDS(status, eventId, cardTMId, result, detail, openings)
};

/// A buff slot: the skill that fills it and the text that the bar shows.
struct AreaBuff {
    int skillId = 0;
    std::string effect;
    double share = 0;
    FIELDS(skillId, effect, share)
};

struct AreaRun {
    int state = AreaState::needsReset;
    int floor = 1;
    int topFloor = 0; ///< the deepest floor reached, for the ranking
    int freeResets = 0;
    int boughtResets = 0;
    bool allPassed = false; ///< the daily area: every floor passed
    std::vector<ProtAreaMember> team;
    std::vector<AreaBuff> buffs = std::vector<AreaBuff>(areaBuffSlots);
    std::vector<AreaCell> cells;
    int fighting = 0; ///< the cell whose monster is being fought
    int soulsByFloors = 0;
    int soulsByEvents = 0;
    int moneyByFloors = 0;
    int moneyByEvents = 0;
    std::string unlockedBeasts; ///< by this run, joined by ","
    FIELDS(state, floor, topFloor, freeResets, boughtResets, allPassed, team, buffs, cells, fighting, soulsByFloors,
           soulsByEvents, moneyByFloors, moneyByEvents, unlockedBeasts)
};

struct AreaSave {
    static constexpr std::string_view sectionName = "secretArea";

    AreaRun daily;
    AreaRun deep;
    int keys = 0;
    int day = -1;
    std::vector<int> unlockedBeasts;
    int fightingArea = dailyArea; ///< the area whose monster is being fought
    FIELDS(daily, deep, keys, day, unlockedBeasts, fightingArea)
};

/// The player's areas, with the day's free resets given on a new day.
AreaSave& areasOf(Context& context);

/// The area that a request names; refuses another number.
AreaRun& areaOf(Context& context, int secretAreaType);

/// The cell of the current floor; refuses an index outside 1-25.
AreaCell& cellOf(AreaRun& run, int index);

/// Lays out a floor: an open start cell, the ten kinds of event, a key and its door.
std::vector<AreaCell> layFloor(Context& context, int area, int floor);

/// The souls that the player holds.
int soulsHeld(const Player& player);

/// What a team member of the run fights as, and its buffs; after a fight the members keep their life.
void addAreaBattles(Rules& rules);

/// The cells' events: explore, chests, traps, wine, statues, friends, keys, doors and boss chests.
void addAreaEventRules(Rules& rules);

/// Ends a run: the summary goes out and the area waits for a reset or a revive.
void endRun(Context& context, int area, AreaRun& run);

/// Puts a buff in its slot, or for a life buff heals or hurts the team at once.
void applyAreaBuff(AreaRun& run, int skillId);

/// Tells the client of the team and the buffs as they now stand.
void pushTeamAndBuffs(Context& context, int area, const AreaRun& run);

/// The buffs of the bar as the client gets them.
std::vector<ProtAreaBuff> shownBuffs(const AreaRun& run);

/// Pushes the clear reward once every enemy of the floor has fallen.
void rewardClearedFloor(Context& context, int area, AreaRun& run);

/// The souls that passing a floor of the deep area gives.
int deepPassSouls(int floor);

/// The silver that clearing every enemy of a floor gives.
int clearedFloorMoney(int floor);

} // namespace server
