/*
 * Answers the client's secret area requests by moving each area's run through a fixed cycle:
 * needsReset, needsTeam once a reset is taken, running once a team is chosen, and needsReset again
 * through endRun. Resetting, choosing, entering and placing refuse a run in any other state, so
 * they work only in that order. Both runs live in one AreaSave section of the player, and the
 * handlers reach it through areasOf, which first renews the day's resets. The functions after the
 * unnamed namespace are declared in area_save.h for use by other code.
 */
#include <algorithm>
#include <set>

#include "data/card_formulas.h"
#include "data/tables/holy_beast.h"
#include "data/tables/secret_area.h"
#include "server/battle/battle.h"
#include "server/dungeon/area_save.h"
#include "server/features.h"
#include "server/model/economy.h"
#include "server/model/figures.h"
#include "server/model/generated_players.h"
#include "server/starting_save.h"

// The secret area's runs: the overview, resets and revives, the team, entering a floor, the formation, and the deep
// area's ranking among the generated players.

namespace server {
namespace {

constexpr int dailyFloors = 25;
constexpr int teamLimit = 5;
constexpr int soulType = 29;
constexpr int rankedPlayers = 20;
constexpr int bestRankedFloor = 150;
// Place 0 stands at floor 150, place 1 at 145 and the last, place 19, at 150 - 5 * 19 = 55.
constexpr int rankedFloorStep = 5;
/// Every run starts with its souls raised by half, until the first fight uses it up.
constexpr double openingSoulShare = 0.5;
// Counted from 1 like the ids that shownBuffs sends, so the vector index is one less.
constexpr int soulSlot = 3;
/// The seasoned saves: the daily area passed today, the deep one under way before the floor that unlocks a beast.
constexpr int seasonedDeepFloor = 49;
constexpr int seasonedEventSouls = 620;
constexpr int seasonedEventMoney = 18500;

// Any number other than dailyArea yields the deep run, so a number from a request has to pass the
// check in areaOf first.
AreaRun& runOf(AreaSave& save, int area) {
    return area == dailyArea ? save.daily : save.deep;
}

// Renews only the counters. A run's state, floor, team and cells carry over to the new day, so a
// run under way goes on. Setting the day here is what keeps areasOf from granting the resets again
// on the same day.
void freshResets(AreaSave& save, int today) {
    save.day = today;
    save.daily.freeResets = meskar_holyDailyFam.def.at(1).dailyFreeTimes;
    save.daily.boughtResets = 0;
    save.deep.freeResets = 1;
    save.deep.boughtResets = 0;
}

// Life, level and template are copied at this moment, and the member starts at full life. A card
// that grows later does not change the member already in the run.
ProtAreaMember memberOf(const Player& player, const Card& card, int pos, bool leader) {
    const int life = cardFigures(player, card).hp;
    return {.cardDyncId = card.id,
            .cardTMId = card.templateId,
            .cardLevel = card.level,
            .curHp = life,
            .totalHp = life,
            .pos = pos,
            .isLeader = leader ? 1 : 0};
}

// The caller sets run.floor and the team beforehand: the layout depends on the floor, and neither
// is touched here. The summary's totals are zeroed here and not in endRun.
void startRun(Context& context, int area, AreaRun& run) {
    run.state = AreaState::running;
    run.buffs = std::vector<AreaBuff>(areaBuffSlots);
    // The skill id is 0 because no skill fills the slot. The slot still shows on the bar, since
    // shownBuffs goes by the effect text and not by the id.
    run.buffs[soulSlot - 1] = {.skillId = 0, .effect = "x150%", .share = openingSoulShare};
    run.cells = layFloor(context, area, run.floor);
    run.soulsByFloors = run.soulsByEvents = run.moneyByFloors = run.moneyByEvents = 0;
    run.unlockedBeasts.clear();
}

// Sends a covered cell without its event, card or result, so the client cannot learn what lies
// there before it is opened. Indexes start at 1, as cellOf expects them back.
std::vector<ProtAreaCell> shownCells(const AreaRun& run) {
    std::vector<ProtAreaCell> cells;
    for (int index = 1; index <= static_cast<int>(run.cells.size()); ++index) {
        const AreaCell& cell = run.cells[static_cast<size_t>(index - 1)];
        const bool open = cell.status == openCell;
        cells.push_back({.index = index,
                         .status = cell.status,
                         .eventId = open ? cell.eventId : 0,
                         .cardTMId = open ? cell.cardTMId : 0,
                         .result = open ? cell.result : eventPending});
    }
    return cells;
}

// Asking is enough to get a new day's resets, because areasOf renews them before the counts are
// read.
AreaStateReply tellAreas(Context& context, const AreaStateRequest&) {
    const AreaSave& save = areasOf(context);
    return {.dailyState = save.daily.state,
            .dailyFloor = save.daily.floor,
            .dailyTotalFloor = dailyFloors,
            .dailyCnt = save.daily.freeResets,
            .dailyBuyCnt = save.daily.boughtResets,
            .deepState = save.deep.state,
            .deepFloor = save.deep.floor,
            .deepCnt = save.deep.freeResets,
            .deepBuyCnt = save.deep.boughtResets,
            .result = save.daily.allPassed ? 1 : 0};
}

// Way 1 spends a free reset and way 2 buys one. The run then waits for a team, and nothing is laid
// out until chooseTeam.
AreaResetReply resetArea(Context& context, const AreaResetRequest& request) {
    AreaRun& run = areaOf(context, request.secretAreaType);
    require(run.state == AreaState::needsReset, errcode::TheBeast_UnknowStatus);
    const SecretArea area = request.secretAreaType == dailyArea ? SecretArea::Daily : SecretArea::Abyss;
    if (request.resetWay == 1) {
        require(run.freeResets > 0, errcode::TheBeast_FreeTimeNotEnough);
        --run.freeResets;
    } else {
        require(request.resetWay == 2, errcode::TheBeast_UnknowResetWay);
        // Buying is refused while a free reset is left, so diamonds are never spent too early.
        require(run.freeResets == 0, errcode::TheBeast_FreeTimeEnough);
        // The price goes by the resets already bought today, so the first purchase is looked up
        // with 0 and the next with 1. No price means that the day's limit is reached.
        const std::optional<int> price = secretAreaResetPrice(area, 0, run.boughtResets);
        require(price.has_value(), errcode::TheBeast_BuyTimeLimit);
        charge(context, diamonds(*price));
        ++run.boughtResets;
    }
    // Only the daily area goes back to floor 1. The deep run keeps its floor, so a deep run that
    // ended on floor 30 starts again on floor 30.
    if (request.secretAreaType == dailyArea) {
        run.floor = 1;
        run.allPassed = false;
    }
    run.state = AreaState::needsTeam;
    run.team.clear();
    return {.state = run.state,
            .floor = run.floor,
            .dailyTopFloor = dailyFloors,
            .count = run.freeResets,
            .buyCnt = run.boughtResets,
            .result = 0};
}

// The team is built in a local list and stored only after the last check, so a refused request
// leaves the run as it was.
AreaChooseTeamReply chooseTeam(Context& context, const AreaChooseTeamRequest& request) {
    AreaRun& run = areaOf(context, request.secretAreaType);
    require(run.state == AreaState::needsTeam, errcode::TheBeast_UnknowStatus);
    const auto& chosen = request.tbCardDyncId;
    require(!chosen.empty(), errcode::TheBeast_ChooseNoOne);
    require(static_cast<int>(chosen.size()) <= teamLimit, errcode::TheBeast_WrongCardCount);
    // Exactly one choice must carry isLeader 1; none or two are refused alike.
    require(std::ranges::count(chosen, 1, &ProtAreaChoice::isLeader) == 1, errcode::TheBeast_ChooseNoOne);
    std::set<int> ids, bases;
    int cost = 0;
    std::vector<ProtAreaMember> team;
    for (const ProtAreaChoice& choice : chosen) {
        const Card& card = required(context.player.findCard(choice.cardDyncId), errcode::TheBeast_ChooseNoOne);
        require(ids.insert(card.id).second, errcode::TheBeast_PosRepeat);
        // Two different cards that share a card index are refused too, not just the same card sent
        // twice.
        require(bases.insert(QZGetCardIndex(card.templateId)).second, errcode::TheBeast_PosRepeat);
        cost += cardCost(context.player, card);
        // The position follows the order of the request, 1 for the first card, and the position
        // that the client sent is not read. placeTeam changes it later.
        team.push_back(memberOf(context.player, card, static_cast<int>(team.size()) + 1, choice.isLeader == 1));
    }
    // A cost equal to the leadership still passes.
    require(cost <= context.player.leadership(), errcode::TheBeast_CardCntError);
    run.team = team;
    startRun(context, request.secretAreaType, run);
    std::vector<ProtAreaChoice> placed;
    for (const ProtAreaMember& member : team)
        placed.push_back({.cardDyncId = member.cardDyncId, .pos = member.pos, .isLeader = member.isLeader});
    return {.tbCardTeam = placed, .result = 0};
}

AreaEnterReply enterArea(Context& context, const AreaEnterRequest& request) {
    AreaRun& run = areaOf(context, request.secretAreaType);
    require(run.state == AreaState::running, errcode::TheBeast_UnknowStatus);
    // A floor already laid out is kept, so leaving and entering again neither covers its cells nor
    // draws new ones. Cells are laid only when their number is not 25, as with an empty list.
    if (run.cells.size() != floorCells)
        run.cells = layFloor(context, request.secretAreaType, run.floor);
    return {.tbMap = shownCells(run),
            .tbId = shownBuffs(run),
            .floor = run.floor,
            .tbCardTeam = run.team,
            .boxKey = areasOf(context).keys,
            .soul = soulsHeld(context.player),
            .result = 0};
}

AreaFormationReply placeTeam(Context& context, const AreaFormationRequest& request) {
    AreaRun& run = areaOf(context, request.secretAreaType);
    require(run.state == AreaState::running, errcode::TheBeast_UnknowStatus);
    require(request.tbCardTeam.size() == run.team.size(), errcode::TheBeast_WrongCardCount);
    settleBattle(context);
    std::set<int> positions;
    for (const ProtAreaChoice& choice : request.tbCardTeam) {
        // Six positions serve at most five members, so at least one stays empty. A failed insert
        // means that the position was already taken in this request.
        require(choice.pos >= 1 && choice.pos <= 6 && positions.insert(choice.pos).second, errcode::TheBeast_PosRepeat);
        const auto member = std::ranges::find(run.team, choice.cardDyncId, &ProtAreaMember::cardDyncId);
        require(member != run.team.end(), errcode::TheBeast_ChooseNoOne);
        member->pos = choice.pos;
    }
    return {.result = 0};
}

/// The deep area's list: the generated players hold the deepest floors, the player enters by its own.
AreaRankingReply rankDeepArea(Context& context, const AreaRankingRequest&) {
    AreaRankingReply reply{.myFloor = areasOf(context).deep.topFloor, .myRank = 0, .result = 0};
    // The cap by the number of generated players also keeps the index below from falling under 0.
    const int count = std::min(rankedPlayers, generatedPlayerCount());
    for (int place = 0; place < count; ++place) {
        const int floor = bestRankedFloor - rankedFloorStep * place;
        // The comparison is strict, so a tie goes to the generated player. With floor 100, the
        // eleven places from 150 down to 100 are filled first and the player gets rank 12, before
        // the one at 95. A player who beats no listed floor is left out and keeps rank 0.
        if (reply.myRank == 0 && reply.myFloor > floor) {
            reply.myRank = static_cast<int>(reply.tbRank.size()) + 1;
            const Card& card = leaderCard(context.player);
            reply.tbRank.push_back({.charId = context.player.id(),
                                    .chName = context.player.name(),
                                    .cardTMId = card.templateId,
                                    .cardLevel = card.level,
                                    .rank = reply.myRank,
                                    .floor = reply.myFloor});
        }
        // The player's own entry takes one of the twenty places, so the last generated player
        // drops out when the list is full.
        if (static_cast<int>(reply.tbRank.size()) >= rankedPlayers)
            break;
        // Counts down from the last generated player: with 40 of them, place 0 takes index 39 and
        // place 1 takes 38.
        const Player& other = generatedPlayer(context.world, generatedPlayerId(generatedPlayerCount() - 1 - place));
        const Card& card = leaderCard(other);
        reply.tbRank.push_back({.charId = other.id(),
                                .chName = other.name(),
                                .cardTMId = card.templateId,
                                .cardLevel = card.level,
                                .rank = static_cast<int>(reply.tbRank.size()) + 1,
                                .floor = floor});
    }
    return reply;
}

// Every new save gets the day's resets; only a seasoned one also gets the two runs below.
void seedAreas(Context& context, StartingSave save) {
    AreaSave& areas = context.player.section<AreaSave>();
    freshResets(areas, context.today);
    if (!isSeasoned(save))
        return;
    // This replaces the whole daily run, so freeResets goes back to 0 and another daily run today
    // has to be bought.
    areas.daily = {.state = AreaState::needsReset, .floor = dailyFloors, .topFloor = dailyFloors, .allPassed = true};
    areas.deep.floor = seasonedDeepFloor;
    areas.deep.topFloor = seasonedDeepFloor;
    const Team& team = context.player.team(1);
    for (const TeamMember& member : team.members) {
        if (static_cast<int>(areas.deep.team.size()) >= teamLimit)
            break;
        // A team member whose card is not found is skipped, and the positions close up behind it.
        if (const Card* card = context.player.findCard(member.cardId))
            areas.deep.team.push_back(
                memberOf(context.player, *card, static_cast<int>(areas.deep.team.size()) + 1, card->id == team.leader));
    }
    // The order matters: the floor set above decides the layout, and startRun zeroes the totals
    // that are filled below.
    startRun(context, deepArea, areas.deep);
    // The run has come down the floors above, so its summary counts what they gave: each floor's pass, the clearing
    // of every other one, and a chest or an event now and then.
    for (int floor = 1; floor < seasonedDeepFloor; ++floor) {
        // Covers floors 1 to 48, since floor 49 is still being played; the 24 even ones add the
        // clearing money.
        areas.deep.soulsByFloors += deepPassSouls(floor);
        if (floor % 2 == 0)
            areas.deep.moneyByFloors += clearedFloorMoney(floor);
    }
    areas.deep.soulsByEvents = seasonedEventSouls;
    areas.deep.moneyByEvents = seasonedEventMoney;
    // Fills the list of the whole save. The run's own text of unlocked beasts stays empty, as
    // startRun left it.
    for (const HolyBeastRow& beast : meskar_holyBeast.holy)
        if (beast.abyssFamNum <= seasonedDeepFloor)
            areas.unlockedBeasts.push_back(beast.id);
}

} // namespace

AreaSave& areasOf(Context& context) {
    AreaSave& save = context.player.section<AreaSave>();
    // Any difference counts as a new day. The default day of -1 lets a section that was never
    // seeded get its resets on first use.
    if (save.day != context.today)
        freshResets(save, context.today);
    return save;
}

AreaRun& areaOf(Context& context, int secretAreaType) {
    require(secretAreaType == dailyArea || secretAreaType == deepArea, errcode::TheBeast_UnknowAreaType);
    return runOf(areasOf(context), secretAreaType);
}

// The index counts from 1. After endRun the cells are empty, so every index is refused until a
// floor is laid out again.
AreaCell& cellOf(AreaRun& run, int index) {
    require(index >= 1 && index <= static_cast<int>(run.cells.size()), errcode::TheBeast_UnknowIndex);
    return run.cells[static_cast<size_t>(index - 1)];
}

int soulsHeld(const Player& player) {
    return player.amount(soulType);
}

std::vector<ProtAreaBuff> shownBuffs(const AreaRun& run) {
    std::vector<ProtAreaBuff> buffs;
    for (int slot = 1; slot <= static_cast<int>(run.buffs.size()); ++slot)
        if (!run.buffs[static_cast<size_t>(slot - 1)].effect.empty())
            buffs.push_back({.id = slot, .effect = run.buffs[static_cast<size_t>(slot - 1)].effect});
    return buffs;
}

void pushTeamAndBuffs(Context& context, int area, const AreaRun& run) {
    context.push(AreaTeamPush{.secretAreaType = area, .tbCardTeam = run.team, .result = 0});
    context.push(AreaBuffsPush{.secretAreaType = area, .tbId = shownBuffs(run), .result = 0});
}

// The summary's topFloor is the floor where the run stands, not the record in run.topFloor. That
// floor stays set, because a deep reset continues from it.
void endRun(Context& context, int area, AreaRun& run) {
    context.push(AreaFinishedPush{.secretAreaType = area,
                                  .topFloor = run.floor,
                                  .soulFloor = run.soulsByFloors,
                                  .oneTimeSoul = run.soulsByEvents,
                                  .moneyFloor = run.moneyByFloors,
                                  .oneTimeMoney = run.moneyByEvents,
                                  .strPetTMId = run.unlockedBeasts,
                                  .result = 0});
    run.state = AreaState::needsReset;
    run.team.clear();
    run.cells.clear();
    run.buffs = std::vector<AreaBuff>(areaBuffSlots);
}

void addDungeonRules(Rules& rules) {
    rules.on(tellAreas);
    rules.on(resetArea);
    rules.on(chooseTeam);
    rules.on(enterArea);
    rules.on(placeTeam);
    rules.on(rankDeepArea);
    rules.onStartingSave(seedAreas);
    addAreaEventRules(rules);
    addAreaBattles(rules);
}

} // namespace server
