/*
 * Prepares and concludes the fights of the secret area as one battle mode, and lets skipFight run
 * both steps at once. Both find their cell through fightOf, from the area and the index noted when
 * the enemy was met, so a fight counts only while that cell is pending and holds the group named.
 * The fighters take their life from the run's own team record, and what is left of it goes back
 * there by card id.
 */
#include <algorithm>
#include <cmath>

#include "server/battle/battle.h"
#include "server/dungeon/area_save.h"
#include "server/model/economy.h"

// A fight of the secret area: the fixed team with the life that it has left and the buffs that it holds, against the
// cell's monster group. Wounds stay after it; a win pays souls, a loss of the whole team ends the run.

namespace server {
namespace {

constexpr int soulType = 29;
constexpr int attackSlot = 1;
constexpr int defenceSlot = 2;
constexpr int stunSlot = 4;
constexpr int soulSlot = 3;
constexpr int bossSoulFactor = 3;

// The fight under way. The pointers lead into the player's save and own nothing.
struct Fight {
    int area = dailyArea;
    AreaRun* run = nullptr;
    AreaCell* cell = nullptr;
};

Fight fightOf(Context& context, int groupId) {
    AreaSave& save = areasOf(context);
    AreaRun& run = areaOf(context, save.fightingArea);
    require(run.state == AreaState::running && run.cells.size() == floorCells, errcode::TheBeast_UnknowStatus);
    AreaCell& cell = cellOf(run, run.fighting);
    require((cell.eventId == CellEvent::monster || cell.eventId == CellEvent::boss) && cell.result == eventPending &&
                cell.cardTMId == groupId,
            errcode::TheBeast_UnknowEvent);
    return {save.fightingArea, &run, &cell};
}

// Slots count from 1, the buffs from 0.
double shareOf(const AreaRun& run, int slot) {
    return run.buffs[static_cast<size_t>(slot - 1)].share;
}

Encounter meetGroup(Context& context, int groupId) {
    const Fight fight = fightOf(context, groupId);
    const AreaRun& run = *fight.run;
    Wave own;
    for (const ProtAreaMember& member : run.team) {
        const Card* card = context.player.findCard(member.cardDyncId);
        // Members who have fallen, or whose card the player no longer has, stay out of the fight.
        if (!card || member.curHp <= 0)
            continue;
        Fighter fighter = cardFighter(context.player, *card, member.pos);
        // The record's life replaces the card's own. A total of at least 1 keeps the bounds of the
        // clamp in order.
        fighter.maxLife = std::max(member.totalHp, 1);
        fighter.life = std::clamp(member.curHp, 1, fighter.maxLife);
        fighter.attack = static_cast<int>(fighter.attack * (1 + shareOf(run, attackSlot)));
        own.push_back(fighter);
    }
    require(!own.empty(), errcode::TheBeast_HpNotEnough);
    Army enemy = monsterArmy(groupId);
    // The defence buff works by weakening the enemy: a share of 0.25 turns an attack of 1000 into
    // 750, and a share above 1 gives 0, not a negative attack.
    for (Wave& wave : enemy)
        for (Fighter& fighter : wave)
            fighter.attack = static_cast<int>(fighter.attack * std::max(0.0, 1 - shareOf(run, defenceSlot)));
    // The friend's stun holds those who face the team first.
    if (!enemy.empty())
        for (Fighter& fighter : enemy.front())
            fighter.enteringSkill = run.buffs[static_cast<size_t>(stunSlot - 1)].skillId;
    return {{own}, enemy};
}

// Goods travel here either by id or by type, with -1 for the other: souls go as type 29 and id -1.
ProtAreaGoods wireGoods(const Goods& goods) {
    if (goods.id != 0)
        return {.thingsType = -1, .thingsId = goods.id, .thingsCnt = goods.count};
    return {.thingsType = goods.type, .thingsId = -1, .thingsCnt = goods.count};
}

void keepWounds(AreaRun& run, const BattleOutcome& outcome) {
    for (ProtAreaMember& member : run.team) {
        if (member.curHp <= 0)
            continue;
        // Set to 0 first, so a member who is missing from the outcome counts as fallen.
        member.curHp = 0;
        for (const Wave& wave : outcome.after.own)
            for (const Fighter& fighter : wave)
                if (fighter.cardId == member.cardDyncId)
                    member.curHp = std::max(fighter.life, 0);
    }
}

void concludeFight(Context& context, int groupId, const BattleOutcome& outcome) {
    const Fight fight = fightOf(context, groupId);
    AreaRun& run = *fight.run;
    keepWounds(run, outcome);
    // The soul multiplier in percent: a share of 0.5 gives 150. It must be read before the next
    // line empties the slots, which happens after a loss as well as a win.
    const int bonus = static_cast<int>(std::lround(100 * (1 + shareOf(run, soulSlot))));
    run.buffs = std::vector<AreaBuff>(areaBuffSlots);
    pushTeamAndBuffs(context, fight.area, run);
    AreaBattleRewardPush reward{.soul = 0, .double_ = bonus, .exp = 0, .result = outcome.won ? 1 : 0};
    if (outcome.won) {
        fight.cell->result = eventDone;
        // On floor 3 a monster is worth 26 souls and the boss 78; with a bonus of 150 the boss
        // pays 117.
        const int base = (20 + 2 * run.floor) * (fight.cell->eventId == CellEvent::boss ? bossSoulFactor : 1);
        reward.soul = base * bonus / 100;
        grant(context, currency(soulType, reward.soul));
        run.soulsByEvents += reward.soul;
        reward.exp = 5 * run.floor;
        grant(context, playerExp(reward.exp));
        grant(context, outcome.drops);
        for (const Goods& goods : outcome.drops)
            reward.reward.push_back(wireGoods(goods));
    }
    context.push(reward);
    // After a loss with someone still standing, the cell stays pending and can be fought again
    // with those who are left.
    if (outcome.won)
        rewardClearedFloor(context, fight.area, run);
    else if (std::ranges::all_of(run.team, [](const ProtAreaMember& member) { return member.curHp <= 0; }))
        endRun(context, fight.area, run);
}

AreaSkipBattleReply skipFight(Context& context, const AreaSkipBattleRequest& request) {
    AreaRun& run = areaOf(context, request.secretAreaType);
    require(run.fighting == request.index, errcode::TheBeast_UnknowIndex);
    // Must be set before the two steps below, since fightOf looks up the area there.
    areasOf(context).fightingArea = request.secretAreaType;
    const int groupId = cellOf(run, request.index).cardTMId;
    concludeFight(context, groupId, fightUnseen(context, meetGroup(context, groupId)));
    return {.result = 0};
}

} // namespace

void addAreaBattles(Rules& rules) {
    addBattleMode(rules, BattleModule::secretArea, {.prepare = meetGroup, .conclude = concludeFight});
    rules.on(skipFight);
}

} // namespace server
