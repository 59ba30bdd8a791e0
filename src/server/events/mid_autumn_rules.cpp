/*
 * Runs a festival boss that opens in daily time slots, along with the materials it drops and the
 * cakes crafted from them. slotNow works out from the clock which slot counts. eventOf renews the
 * daily tries and bossOf renews the slot's life and damage, both lazily when a handler asks, so
 * handlers go through them and not straight to the section. A fight passes through meetBoss, which
 * checks and takes a try, and then noteBossOutcome, which books damage and drops. Those materials
 * are later spent in craft.
 */
#include <algorithm>
#include <map>

#include "base/numbers.h"
#include "base/text.h"
#include "data/tables/mid_autumn.h"
#include "protocol/messages/mid_autumn.h"
#include "server/battle/battle.h"
#include "server/events/mid_autumn.h"
#include "server/features.h"
#include "server/model/economy.h"
#include "server/model/generated_players.h"

// The boss comes out in the daily slots of the table. Its life is shared by everyone: the character's save keeps its
// own copy of it, which the generated players wear down too, and the ranking places the character among them.

namespace server {
namespace {

constexpr int secondsPerDay = 86400;
constexpr int bossOut = 0;
// Also sent for a boss that is out but already beaten, so the client sees one status for
// everything that can't be fought.
constexpr int bossWaiting = -1;
constexpr int bought = 1;
constexpr int notBought = 0;
constexpr int crafted = 1;
constexpr int notCrafted = 0;
constexpr int rankedOthers = 11;
/// The damage share of the best of the generated players, in hundredths of a percent, and how it falls.
constexpr int topShare = 1250;
constexpr int shareStep = 95;

struct MidAutumnSave {
    static constexpr std::string_view sectionName = "midAutumn";
    // -1 matches no real day, so the first call of eventOf hands out the free tries.
    int day = -1;
    int triesLeft = 0;
    /// The slot whose boss is fought, on that day, its life and the character's damage to it.
    int slot = 0;
    int slotDay = -1;
    int64_t remainHP = 0;
    int64_t damage = 0;
    // Counts by material id. The daily reset leaves them alone, so they add up from day to day.
    std::map<int, int> materials;
    FIELDS(day, triesLeft, slot, slotDay, remainHP, damage, materials)
};

/// Seconds from midnight at which a slot opens, and its length.
struct SlotTimes {
    int start = 0;
    int length = 0;
};

SlotTimes timesOf(const FestivalBossRow& row) {
    if (row.openTime.empty())
        return {};
    // The start is written as hours and minutes: "12:30" gives 12 * 3600 + 30 * 60 = 45000. A part
    // that is missing or not a number counts as 0, and just the first opening time of the row is
    // used.
    const std::vector<std::string_view> parts = splitText(row.openTime.front().start, ':');
    const int hours = parts.empty() ? 0 : parseInt(parts[0]).value_or(0);
    const int minutes = parts.size() > 1 ? parseInt(parts[1]).value_or(0) : 0;
    return {.start = hours * 3600 + minutes * 60, .length = row.openTime.front().minutes * 60};
}

int64_t fullHP(const FestivalBossRow& row) {
    // Widening the first factor makes the whole product 64-bit; two plain ints could overflow
    // before the result is stored.
    return int64_t{row.hpCoeffcient} * row.startLv;
}

// The character's event save, brought up to today. On the first call of a day the tries go back to
// the free number of the table's first row, so bought tries left over from yesterday are lost.
MidAutumnSave& eventOf(Context& context) {
    MidAutumnSave& save = context.player.section<MidAutumnSave>();
    if (save.day != context.today) {
        save.day = context.today;
        save.triesLeft = meskar_activityMidAutumn.boss.begin()->freeTime;
    }
    return save;
}

/// The slot that is out now, or the next one with the seconds until it opens.
struct SlotNow {
    int slot = 1;
    bool isOut = false;
    int secondsLeft = 0;
};

// Walks the rows in table order and stops at the first slot that has not ended, so the rows have
// to be sorted by start time. A row without an opening time has start and length 0, matches
// neither test and is passed over.
SlotNow slotNow(const Context& context) {
    const int midnight = context.startOfDay(context.today);
    const int sinceMidnight = context.now - midnight;
    for (const FestivalBossRow& row : meskar_activityMidAutumn.boss) {
        const SlotTimes times = timesOf(row);
        if (sinceMidnight < times.start)
            return {.slot = row.id, .isOut = false, .secondsLeft = times.start - sinceMidnight};
        if (sinceMidnight < times.start + times.length)
            return {.slot = row.id, .isOut = true};
    }
    const FestivalBossRow& first = *meskar_activityMidAutumn.boss.begin();
    // After the last slot the wait runs over midnight to the first slot of tomorrow. At 22:00
    // (79200) with a first slot at 12:00 (43200) it is 86400 - 79200 + 43200 = 50400 seconds.
    return {.slot = first.id, .isOut = false, .secondsLeft = secondsPerDay - sinceMidnight + timesOf(first).start};
}

/// The boss of the slot that is out, with its life as the world has left it.
MidAutumnSave& bossOf(Context& context, int slot) {
    MidAutumnSave& save = eventOf(context);
    // The day is compared as well as the slot, because the same slot ids come back every day.
    if (save.slot != slot || save.slotDay != context.today) {
        save.slot = slot;
        save.slotDay = context.today;
        // An eighth is already gone when the slot is first looked at: a full life of 8000 starts
        // at 7000.
        const int64_t full = fullHP(meskar_activityMidAutumn.boss.at(slot));
        // The others have been at it for a while.
        save.remainHP = full - full / 8;
        save.damage = 0;
    }
    return save;
}

MidAutumnBossReply tellBoss(Context& context, const MidAutumnBossRequest&) {
    const SlotNow now = slotNow(context);
    MidAutumnSave& save = eventOf(context);
    const FestivalBossRow& row = meskar_activityMidAutumn.boss.at(now.slot);
    // Before a slot opens the coming boss is shown with full life. bossOf is left out then, so
    // that asking does not start the new slot's record early.
    int64_t remain = fullHP(row);
    if (now.isOut)
        remain = bossOf(context, now.slot).remainHP;
    const bool isDead = now.isOut && remain <= 0;
    return {.bossId = now.slot,
            .remainHP = static_cast<int>(std::max<int64_t>(0, remain)),
            .totalHP = static_cast<int>(fullHP(row)),
            .bossLevel = row.startLv,
            .bossStatus = now.isOut && !isDead ? bossOut : bossWaiting,
            .playTime = save.triesLeft,
            .nextTime = now.isOut ? 0 : now.secondsLeft,
            .flag = 0};
}

MidAutumnBuyTryMessage buyTry(Context& context, const MidAutumnBuyTryMessage&) {
    const SlotNow now = slotNow(context);
    if (!now.isOut)
        return {.result = notBought};
    const FestivalBossRow& row = meskar_activityMidAutumn.boss.at(now.slot);
    // Too few diamonds are answered with a plain "not bought" before charge is reached.
    if (context.player.amount(rewardsType::diamond) < row.priceOfTry())
        return {.result = notBought};
    charge(context, diamonds(row.priceOfTry()));
    // eventOf has to run before the increment: on a new day it sets the free tries first, and the
    // bought one is added on top.
    ++eventOf(context).triesLeft;
    return {.result = bought};
}

// Prepares the battle, or refuses it when no boss is out, the target is not this slot's monster
// group, the boss is dead or no try is left.
Encounter meetBoss(Context& context, int targetId) {
    const SlotNow now = slotNow(context);
    require(now.isOut, errcode::actMidautumnBossNoOpen);
    const FestivalBossRow& row = meskar_activityMidAutumn.boss.at(now.slot);
    require(targetId == row.monsterGroup, errcode::ZENRO_PROTISNOTLEGAL);
    MidAutumnSave& save = bossOf(context, now.slot);
    require(save.remainHP > 0, errcode::actMidautumnBossIsDead);
    require(save.triesLeft > 0, errcode::actMidautumnNotEnoughVP);
    // The try is spent on entering, after all checks have passed, and noteBossOutcome does not
    // give it back, whatever the outcome.
    --save.triesLeft;
    return {playerArmy(context.player), monsterArmy(targetId)};
}

// Writes type_count pairs joined by "|": 5 of type 3 and 1 of type 4 become "3_5|4_1". No goods
// give an empty text.
std::string materialText(const std::vector<Goods>& goods) {
    std::string text;
    for (const Goods& piece : goods)
        text += (text.empty() ? "" : "|") + std::to_string(piece.type) + "_" + std::to_string(piece.count);
    return text;
}

void noteBossOutcome(Context& context, int, const BattleOutcome& outcome) {
    const SlotNow now = slotNow(context);
    MidAutumnSave& save = bossOf(context, now.slot);
    int64_t dealt = 0;
    // Damage is the life missing from all enemy fighters after the battle, summed over every wave,
    // so a lost battle counts too.
    for (const Wave& wave : outcome.after.enemy)
        for (const Fighter& fighter : wave)
            dealt += fighter.maxLife - fighter.life;
    save.damage += dealt;
    // The last blow can deal more than what was left, so the life stops at 0, while the
    // character's damage keeps the full amount.
    save.remainHP = std::max<int64_t>(0, save.remainHP - dealt);
    const FestivalBossRow& row = meskar_activityMidAutumn.boss.at(now.slot);
    std::vector<Goods> dropped;
    // The type of a dropped piece doubles as the material id; pieces that are not in the material
    // table are neither stored nor reported.
    for (const Goods& piece : rollDrop(context.random, row.attackReward))
        if (meskar_activityMidAutumn.material.find(piece.type)) {
            save.materials[piece.type] += static_cast<int>(piece.count);
            dropped.push_back(piece);
        }
    context.push(MooncakeMaterialsPush{.strMaterial = materialText(dropped)});
}

MidAutumnRankingReply tellRanking(Context& context, const MidAutumnRankingRequest&) {
    MidAutumnRankingReply reply;
    // The generated players are taken from the highest id downwards, with shares falling from 1250
    // by 95 a place, so the list starts out sorted.
    const int count = std::min(rankedOthers, generatedPlayerCount());
    for (int place = 0; place < count; ++place) {
        const Player& other = generatedPlayer(context.world, generatedPlayerId(generatedPlayerCount() - 1 - place));
        reply.rankList.push_back(
            {.rank = place + 1, .charName = other.name(), .hurtPer = topShare - place * shareStep});
    }
    const SlotNow now = slotNow(context);
    const MidAutumnSave& save = bossOf(context, now.slot);
    const int64_t full = fullHP(meskar_activityMidAutumn.boss.at(now.slot));
    // In hundredths of a percent, like the others: 500 damage to a boss of 8000 gives 500 * 10000
    // / 8000 = 625, or 6.25%.
    const int own = full > 0 ? static_cast<int>(save.damage * 10000 / full) : 0;
    // The first smaller share marks the character's place, which relies on the descending order.
    // With 625 that is the row of 585, so the character comes eighth; on a tie the other player
    // stays ahead.
    const auto at =
        std::ranges::find_if(reply.rankList, [own](const ProtMidAutumnRank& row) { return row.hurtPer < own; });
    reply.rankList.insert(at, {.charName = context.player.name(), .hurtPer = own});
    // Everyone behind the inserted row has moved down one, so all ranks are written again.
    for (size_t place = 0; place < reply.rankList.size(); ++place)
        reply.rankList[place].rank = static_cast<int>(place) + 1;
    return reply;
}

MooncakeMaterialsReply tellMaterials(Context& context, const MooncakeMaterialsRequest&) {
    std::vector<Goods> owned;
    for (const auto& [id, count] : eventOf(context).materials)
        owned.push_back({.type = id, .count = count});
    return {.material = materialText(owned)};
}

MooncakeCraftReply craft(Context& context, const MooncakeCraftRequest& request) {
    const MooncakeRow* cake = meskar_activityMidAutumn.shop.find(request.mooncakeId);
    if (!cake)
        return {.result = notCrafted};
    MidAutumnSave& save = eventOf(context);
    // All needs are checked before the first is taken, so a failed craft costs nothing.
    for (const MaterialNeed& need : cake->material)
        if (save.materials[need.id] < need.count)
            return {.result = notCrafted};
    // A material that is used up stays in the map with a count of 0 and is still listed by
    // tellMaterials.
    for (const MaterialNeed& need : cake->material)
        save.materials[need.id] -= need.count;
    grantDrop(context, cake->reward);
    return {.result = crafted};
}

} // namespace

void setFestivalTries(Context& context, int tries) {
    // Going through eventOf marks today as begun; otherwise the next call would replace this
    // number with the free tries.
    eventOf(context).triesLeft = tries;
}

void addMidAutumnRules(Rules& rules) {
    rules.on(tellBoss);
    rules.on(buyTry);
    rules.on(tellRanking);
    rules.on(tellMaterials);
    rules.on(craft);
    // The battle code calls meetBoss before a festival fight and noteBossOutcome after it, which
    // is how the two share the save without calling each other.
    addBattleMode(rules, BattleModule::festivalBoss, {.prepare = meetBoss, .conclude = noteBossOutcome});
}

} // namespace server
