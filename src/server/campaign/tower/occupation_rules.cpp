/*
 * Decides who holds each tower floor and lets the player take one over for silver. Rivals are not
 * stored: holderOf works them out from the floor and the current watch, and Holding records just
 * the player's own floor and the rivals driven out. startOccupation either takes an empty floor at
 * once or opens a Challenge, which meetHolder turns into a battle and noteOutcome into plunder and
 * a new holding. Income is paid when a holding ends, through endHolding, either for another floor
 * or at the new day.
 */
#include <algorithm>

#include "base/numbers.h"
#include "data/tower_formulas.h"
#include "server/campaign/tower/tower.h"
#include "server/features.h"
#include "server/frame/batches.h"
#include "server/model/figures.h"
#include "server/model/generated_players.h"

// Generated players hold the floors in watches of a few hours, and leave some of them empty. The player holds one
// floor at a time, until taking another or until midnight, and is paid its silver then.

namespace server {
namespace {

constexpr int watchSeconds = 4 * 3600;
/// One floor in so many is empty during a watch.
constexpr int vacancyCycle = 4;
/// How long before its watch a rival may have taken a floor.
constexpr int longestHeadStart = 3600;
constexpr int groundRivalLevel = 40;
// Rival level grows with the floor and is rounded down: floor 10 gives 40 + 8 = 48, floor 11 gives
// 48.8 and so 48 too.
constexpr double rivalLevelsPerFloor = 0.8;
// The id a client must name as its target when it believes the floor to be empty.
constexpr int nobody = -1;

struct Holding {
    static constexpr std::string_view sectionName = "towerHolding";

    int floor = 0; ///< 0: none
    int since = 0;
    int until = 0;
    /// By floor, the watch whose rival the player has driven out.
    std::map<int, int> oustedIn;
    FIELDS(floor, since, until, oustedIn)
};

// Keeps the holder as found at the start, so that the battle and the plunder still refer to that
// rival and capture time if the watch changes meanwhile.
struct Challenge {
    static constexpr std::string_view sectionName = "towerChallenge";

    ProtFloorOccupant holder;
    bool fought = false;
    bool won = false;
    std::vector<ProtFloorRewards> plunder;
    FIELDS(holder, fought, won, plunder)
};

// Watches are numbered from time 0 in steps of 14400 seconds, so time 30000 falls in watch 2.
int watchOf(int time) {
    return time / watchSeconds;
}

ProtFloorOccupant occupantRecord(int floor, const Player& holder, int since) {
    return {.floor = floor,
            .charId = holder.id(),
            .charName = holder.name(),
            .captureTime = since,
            .imageId = leaderCard(holder).templateId,
            .battleEff = teamPower(holder),
            .isInCapture = 0};
}

std::optional<ProtFloorOccupant> holderOf(Context& context, const TowerFloorRow& row) {
    const Holding& holding = context.player.read<Holding>();
    // The player's own floor is tested first. It is also marked as ousted and may be due for a
    // vacancy, and would otherwise be shown as empty.
    if (holding.floor == row.id)
        return occupantRecord(row.id, context.player, holding.since);
    const int watch = watchOf(context.now);
    const auto ousted = holding.oustedIn.find(row.id);
    const bool isOusted = ousted != holding.oustedIn.end() && ousted->second == watch;
    // The empty floors shift by one with each watch: in watch 2 floor 6 is empty, as 6 + 2 divides
    // by 4, and in watch 3 it is floor 5. Floors without an occupation reward have no holder at
    // all.
    if (!row.occupiedReward || isOusted || (row.id + watch) % vacancyCycle == 0)
        return std::nullopt;
    // The seed depends on nothing but watch and floor, so the draws repeat for as long as the
    // watch lasts. With 50 rows, floor 7 in watch 3 gets 157. The order of the draws matters too:
    // the rival comes first, then the head start.
    Random sameAllWatch(static_cast<uint64_t>(watch) * meskar_maze.bat.size() + static_cast<uint64_t>(row.id));
    const int level = groundRivalLevel + floorToInt(rivalLevelsPerFloor * row.id);
    const Player& rival = *playersNear(context.world, sameAllWatch, level, 1).front();
    return occupantRecord(row.id, rival, watch * watchSeconds - sameAllWatch.between(0, longestHeadStart));
}

void endHolding(Context& context) {
    if (context.player.read<Holding>().floor == 0)
        return;
    Holding& holding = context.player.section<Holding>();
    // Time after the end of the holding earns nothing. Held from 79200 until 86400 and settled at
    // 90000, it pays for 7200 seconds.
    const int secondsHeld = std::min(context.now, holding.until) - holding.since;
    grant(context, silver(clampToInt(occupationIncome(holding.floor, secondsHeld))));
    // Cleared after the income has been worked out from it; a second call then returns early and
    // pays nothing more.
    holding.floor = 0;
}

// The former holding must be paid first, because its floor and times are overwritten here.
void takeFloor(Context& context, int floor) {
    endHolding(context);
    Holding& holding = context.player.section<Holding>();
    holding.floor = floor;
    holding.since = context.now;
    holding.until = context.startOfDay(context.today + 1);
    // Keeps the rival from coming back during this watch once the player moves on. Marks from
    // earlier watches need no removal, since holderOf compares them with the current one.
    holding.oustedIn[floor] = watchOf(context.now);
}

FloorOccupantReply tellHolder(Context& context, const FloorOccupantRequest& request) {
    FloorOccupantReply reply{.result = 0};
    if (const auto holder =
            holderOf(context, required(meskar_maze.bat.find(request.floorId), errcode::Maze_FloorError)))
        reply.captureList.push_back(*holder);
    return reply;
}

std::vector<TowerOccupantsReply> listHolders(Context& context, const TowerOccupantsRequest&) {
    std::vector<ProtFloorOccupant> holders;
    for (const TowerFloorRow& row : meskar_maze.bat) {
        if (const auto holder = holderOf(context, row))
            holders.push_back(*holder);
    }
    return inBatches(TowerOccupantsReply{.result = 0}, &TowerOccupantsReply::captureList, holders);
}

OccupyStartReply startOccupation(Context& context, const OccupyStartRequest& request) {
    const TowerFloorRow& row = requireNextFloor(context.player, request.floorId);
    require(row.occupiedReward.has_value(), errcode::Maze_CaptureWrongFloor);
    require(context.player.read<Holding>().floor != row.id, errcode::Maze_AlreadyCaptureFloor);
    const std::optional<ProtFloorOccupant> holder = holderOf(context, row);
    // The client names the holder it saw. If a new watch has put someone else there, or nobody, it
    // is told so and no battle starts.
    if (request.targetCharId != (holder ? holder->charId : nobody))
        return {.result = OccupyStartReply::holderChanged};
    // An empty floor is taken without a battle, so leadership is not checked.
    if (!holder) {
        takeFloor(context, row.id);
        return {.result = OccupyStartReply::claimed};
    }
    requireLeadership(context.player);
    settleBattle(context);
    context.player.section<Challenge>() = {.holder = *holder};
    return {.result = OccupyStartReply::fight};
}

// A challenge allows one battle, won or lost, and only against the holder it was opened for.
Encounter meetHolder(Context& context, int charId) {
    const Challenge& challenge = context.player.read<Challenge>();
    require(!challenge.fought, errcode::Maze_ChallengeIsOver);
    require(challenge.holder.charId == charId, errcode::Maze_TargetError);
    return {playerArmy(context.player), playerArmy(required(context.findPlayer(charId), errcode::Maze_TargetError))};
}

void noteOutcome(Context& context, int, const BattleOutcome& outcome) {
    Challenge& challenge = context.player.section<Challenge>();
    challenge.fought = true;
    challenge.won = outcome.won;
    if (!outcome.won)
        return;
    const int floor = challenge.holder.floor;
    // The plunder is a share of what the rival earned since capture, a time that may lie up to an
    // hour before the watch. It is granted apart from the income of the player's former floor,
    // which takeFloor pays afterwards.
    const int64_t gathered = occupationIncome(floor, context.now - challenge.holder.captureTime);
    const Goods plunder = silver(floorToInt(static_cast<double>(gathered) * meskar_maze.rules().plunder));
    grant(context, plunder);
    challenge.plunder = {floorRewards(floor, {plunder})};
    takeFloor(context, floor);
}

OccupyResultReply tellResult(Context& context, const OccupyResultRequest& request) {
    settleBattle(context);
    const Challenge& challenge = context.player.read<Challenge>();
    return {.result = challenge.won, .rewardList = challenge.plunder, .currentFloor = request.floorId};
}

OccupyQuitReply quitChallenge(Context& context, const OccupyQuitRequest&) {
    context.player.section<Challenge>() = {};
    return {.result = 0};
}

} // namespace

void addOccupationRules(Rules& rules) {
    rules.on(tellHolder);
    rules.on(listHolders);
    rules.on(startOccupation);
    rules.on(tellResult);
    rules.on(quitChallenge);
    // The new day ends the holding, in step with the midnight limit set by takeFloor.
    rules.onNewDay(endHolding);
    addBattleMode(rules, BattleModule::towerOccupation, {.prepare = meetHolder, .conclude = noteOutcome});
}

} // namespace server
