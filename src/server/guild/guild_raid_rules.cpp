/*
 * Plays the raid entirely out of the character's save, where groupOf creates the groups on first
 * use and also lets generated officers open their evening war. A fight takes three steps that must
 * come in order: startFight marks the group, meetBoss builds both armies from that mark, and
 * noteFight clears it and books the damage. When the boss's life is used up, passStage stores the
 * loot, puts an offer up for auction and moves the group on. No step closes a war that runs out;
 * atWar works it out from the clock and the remaining life whenever it is asked.
 */
#include <algorithm>

#include "data/errcode.h"
#include "data/tables/guild.h"
#include "protocol/messages/guild_raid.h"
#include "server/battle/battle.h"
#include "server/features.h"
#include "server/frame/batches.h"
#include "server/guild/guild_raid.h"
#include "server/guild/guild_world.h"
#include "server/model/generated_players.h"

// The guild raid: three groups of five stages, the first open, the second cleared and the third closed. Officers open
// the war on a group's current stage; each member fights it once a war, and every fight cuts the boss's life, adds a
// line to the stage's report and the member's best blow to the ranking. A kill passes the stage and leaves loot.
// In a guild that a generated player leads, its officers open the war themselves every evening.

namespace server {
namespace {

using namespace errcode;

constexpr int openGroup = 4081;
constexpr int clearedGroup = 4082;
constexpr int closedGroup = 4083;
// Kept in the save and sent as isFinish, so renumbering them would change the meaning of existing
// saves.
constexpr int groupOpen = 1;
constexpr int groupCleared = 0;
constexpr int groupClosed = -1;
// Worked out for showMap and not saved. The numbers overlap with the group states but mean other
// things: 0 is a war under way here and a cleared group there.
constexpr int stageLocked = 2;
constexpr int stageCurrent = -1;
constexpr int stageAtWar = 0;
constexpr int stagePassed = 1;
constexpr int minuteSeconds = 60;
constexpr int hourSeconds = 3600;
constexpr int officersWarHour = 20;
// 604,800 seconds, counted from the kill.
constexpr int lootKeptSeconds = 7 * 24 * 3600;
constexpr int guildCheer = 1;
constexpr int personalCheer = 2;

const RaidGroupRow& groupRow(int groupId) {
    return required(meskar_secretInstance.instanceGroup.find(groupId), GuildInstance_GroupNotExist);
}

/// The id of the group's current stage; 0 once every stage is passed.
int currentStage(const RaidGroupSave& group) {
    const std::vector<int>& stages = groupRow(group.id).instance;
    // With five stages, place 4 gives the last id and place 5 gives 0, which passStage takes as
    // the sign that the group is cleared.
    return group.stage < static_cast<int>(stages.size()) ? stages[static_cast<size_t>(group.stage)] : 0;
}

bool hasFought(const RaidGroupSave& group, int charId) {
    return std::ranges::find(group.fought, charId) != group.fought.end();
}

bool atWar(const Context& context, const RaidGroupSave& group) {
    // Both tests are needed: the end time is not cleared when it passes, and a war is already over
    // at the very second warEnds names.
    return group.warEnds > context.now && group.life > 0;
}

// Adds up the full life of the stage's first monster group, the same one that meetBoss sends into
// battle.
int bossLife(int stageId) {
    const RaidStageRow& row = required(meskar_secretInstance.instance.find(stageId), GuildInstance_NotExist);
    int life = 0;
    for (const Wave& wave : monsterArmy(row.monsterGroup.front()))
        for (const Fighter& fighter : wave)
            life += fighter.maxLife;
    return life;
}

/// How long a war on the group's current stage lasts.
int warSeconds(const RaidGroupSave& group) {
    // Call this only while the group has a current stage; for a cleared group it would look up
    // stage 0.
    return meskar_secretInstance.instance.at(currentStage(group)).limitTime * minuteSeconds;
}

/// Starts a war on the group's current stage from the given moment.
void startWar(RaidGroupSave& group, int from) {
    // The two start equal, and initialLife then stays put as the base from which meetBoss works
    // out the share of life left.
    group.initialLife = group.life = bossLife(currentStage(group));
    group.warEnds = from + warSeconds(group);
    // Clearing both lists gives every member a new turn and lets each cheer be bought again.
    group.fought.clear();
    group.buffs.clear();
    ++group.war;
}

bool ledByGeneratedPlayer(const GuildRecord& guild) {
    return std::ranges::any_of(guild.members, [](const GuildMemberSave& member) {
        return member.post == postLeader && isGeneratedPlayer(member.charId);
    });
}

/// A guild of generated players has its officers open the war on the open group's current stage once a day, at the
/// evening hour, for the stage's own time. A guild that the character leads opens its wars itself.
void openOfficersWar(Context& context, RaidSave& raid) {
    const GuildRecord* guild = findGuild(guildsOf(context), context.player.profile().guildId);
    // A character without a guild has no officers to act for it.
    if (!guild || !ledByGeneratedPlayer(*guild))
        return;
    const int hour = context.startOfDay(context.today) + officersWarHour * hourSeconds;
    for (RaidGroupSave& group : raid.groups) {
        // The state is tested first because warSeconds needs a current stage, which a cleared
        // group lacks. With a limit of 60 minutes the war can be opened from hour 20 until just
        // before hour 21; a first visit after that opens none that day.
        if (group.state != groupOpen || group.officersDay == context.today || context.now < hour ||
            context.now >= hour + warSeconds(group))
            continue;
        // Marked even when a war is already on, so the officers do not open a second one the same
        // evening after a kill or a reset.
        group.officersDay = context.today;
        // The war counts from the evening hour, not from the visit: someone who looks in 20
        // minutes into a 60-minute war finds 40 minutes left.
        if (!atWar(context, group))
            startWar(group, hour);
    }
}

/// The groups of the character's guild, made when first asked for.
RaidGroupSave& groupOf(Context& context, int groupId) {
    RaidSave& raid = context.player.section<RaidSave>();
    if (raid.groups.empty()) {
        for (const auto& [id, state] :
             {std::pair{openGroup, groupOpen}, {clearedGroup, groupCleared}, {closedGroup, groupClosed}}) {
            const RaidGroupRow& row = groupRow(id);
            RaidGroupSave group{.id = id, .state = state};
            group.finishTime = static_cast<int>(context.now) + row.limitTime * minuteSeconds;
            if (state == groupCleared) {
                // One past the last place, so currentStage gives 0 and the map shows every stage
                // as passed.
                group.stage = static_cast<int>(row.instance.size());
                group.firstKill = "赤壁长风";
            }
            // Groups are added only while the list is empty, so a later call does not reallocate
            // it under a reference that an earlier one returned.
            raid.groups.push_back(group);
        }
    }
    // Done on every call and before the lookup, so whoever asks for a group already sees the
    // evening war.
    openOfficersWar(context, raid);
    const auto found = std::ranges::find(raid.groups, groupId, &RaidGroupSave::id);
    require(found != raid.groups.end(), GuildInstance_GroupNotExist);
    return *found;
}

void requireOfficer(Context& context) {
    GuildRecord& guild = ownGuild(context, GuildInstance_NoGuild);
    // Posts are compared by rank: the vice post and anything above it passes.
    require(ownMembership(context, guild).post >= postVice, GuildInstance_NoPermission);
}

// Asks for membership first, then for a group that is neither closed nor cleared, each refusal
// with its own code. The reference leads into the save, so what callers change through it is kept.
RaidGroupSave& openGroupOf(Context& context, int groupId) {
    ownGuild(context, GuildInstance_NoGuild);
    RaidGroupSave& group = groupOf(context, groupId);
    require(group.state != groupClosed, GuildInstance_GroupNoOpen);
    require(group.state != groupCleared, GuildInstance_GroupAlreayPass);
    return group;
}

RaidGroupsReply listGroups(Context& context, const RaidGroupsRequest&) {
    ownGuild(context, GuildInstance_NoGuild);
    // Called for its effects alone: it fills the list read below and may open the evening war.
    groupOf(context, openGroup);
    RaidGroupsReply reply{.result = 0};
    for (const RaidGroupSave& group : context.player.read<RaidSave>().groups) {
        const int stages = static_cast<int>(groupRow(group.id).instance.size());
        // Progress counts from 1. The minimum holds a cleared group of five stages at 5, since its
        // place is already one past the end.
        reply.instanceList.push_back({.instanceGroupId = group.id,
                                      .instanceProgress = std::min(group.stage + 1, stages),
                                      .isFinish = group.state,
                                      .isFighting = atWar(context, group) ? 1 : 0});
    }
    return reply;
}

RaidMapReply showMap(Context& context, const RaidMapRequest& request) {
    ownGuild(context, GuildInstance_NoGuild);
    RaidGroupSave& group = groupOf(context, request.instanceGroupId);
    RaidMapReply reply{.instanceProgress = group.stage + 1,
                       .dead = group.deaths,
                       .finishTime = group.finishTime,
                       .firstDownGuildName = group.firstKill};
    const std::vector<int>& stages = groupRow(group.id).instance;
    for (size_t place = 0; place < stages.size(); ++place) {
        // In an open group at place 2, places 0 and 1 are passed, 2 is current or at war, and the
        // rest stay locked. A closed group also stands at place 0 but fails the state test, so all
        // its stages stay locked.
        int status = stageLocked;
        if (static_cast<int>(place) < group.stage)
            status = stagePassed;
        else if (static_cast<int>(place) == group.stage && group.state == groupOpen)
            status = atWar(context, group) ? stageAtWar : stageCurrent;
        reply.instanceStatus.push_back({.status = status, .instanceId = stages[place]});
    }
    if (atWar(context, group)) {
        // Carries the moment at which the war ends, not the number of seconds left.
        reply.leftTime = group.warEnds;
        reply.leftHP = group.life;
        reply.initHP = group.initialLife;
    }
    return reply;
}

RaidDeclareWarReply declareWar(Context& context, const RaidDeclareWarRequest& request) {
    requireOfficer(context);
    RaidGroupSave& group = openGroupOf(context, request.instanceGroupId);
    // Starting over a running war would restore the boss's life and wipe the list of who fought.
    // Once a war has run out, the stage can be declared again, with full life.
    require(!atWar(context, group), GuildInstance_Opening);
    startWar(group, context.now);
    return {.result = 0};
}

// Calls off the war and drops the damage done in it, while the stage reached, the reports and the
// count of fights stay. It also works when no war is on.
RaidResetReply resetStage(Context& context, const RaidResetRequest& request) {
    requireOfficer(context);
    RaidGroupSave& group = openGroupOf(context, request.instanceGroupId);
    group.warEnds = 0;
    group.life = group.initialLife = 0;
    group.fought.clear();
    group.buffs.clear();
    return {.result = 0};
}

RaidStartReply startFight(Context& context, const RaidStartRequest& request) {
    RaidGroupSave& group = openGroupOf(context, request.instanceGroupId);
    require(atWar(context, group), GuildInstance_NoOpen);
    // The turn is used up in noteFight, not here, so a fight that was let start but never
    // concluded can be started again.
    require(!hasFought(group, context.player.id()), GuildInstance_AlreayBattle);
    // The two battle steps receive no group id and find the group through this mark.
    context.player.section<RaidSave>().fightingGroup = group.id;
    return {.result = 0};
}

RaidGroupSave& fightingGroup(Context& context) {
    const int groupId = context.player.read<RaidSave>().fightingGroup;
    // 0 means that no fight was let start, or that the last one has been concluded.
    require(groupId > 0, GuildInstance_NoOpen);
    return openGroupOf(context, groupId);
}

/// The boss's army with the life that earlier fights left it, shared out over its fighters.
Encounter meetBoss(Context& context, int targetId) {
    RaidGroupSave& group = fightingGroup(context);
    // The war may have run out since startFight. The test also protects the division below,
    // because a war with life left has an initialLife above 0.
    require(atWar(context, group), GuildInstance_BossHasKilled);
    const RaidStageRow& stage = meskar_secretInstance.instance.at(currentStage(group));
    // The client names its target, and only the current stage's own monsters are accepted.
    require(targetId == stage.monsterGroup.front(), GuildInstance_NotExist);
    Army boss = monsterArmy(targetId);
    // Each fighter keeps the same share: with 30,000 of 120,000 left, one with a full life of
    // 8,000 enters with 2,000. The product is taken in 64 bits, and the floor of 1 keeps a nearly
    // beaten boss from entering with dead fighters.
    for (Wave& wave : boss)
        for (Fighter& fighter : wave)
            fighter.life = std::max(1, static_cast<int>(int64_t{fighter.maxLife} * group.life / group.initialLife));
    return {playerArmy(context.player), boss};
}

// A fighter below 0 counts as 0, so overkill on one does not hide life that the others still have.
int lifeOf(const Army& army) {
    int life = 0;
    for (const Wave& wave : army)
        for (const Fighter& fighter : wave)
            life += std::max(0, fighter.life);
    return life;
}

void passStage(Context& context, RaidGroupSave& group, int stageId) {
    RaidSave& raid = context.player.section<RaidSave>();
    const RaidStageRow& stage = meskar_secretInstance.instance.at(stageId);
    // The goods are rolled at the kill and stored, so the list shows exactly what a later claim
    // pays out.
    raid.loot.push_back({.id = ++raid.lastLootId,
                         .instanceId = stageId,
                         .goods = rollDrop(context.random, stage.personalReward),
                         .since = static_cast<int>(context.now)});
    addRaidOffer(context, stage.publicReward, stage.auctionPrice, stage.auctionTime);
    group.warEnds = 0;
    group.life = group.initialLife = 0;
    group.fought.clear();
    group.buffs.clear();
    // The place moves on before the test below, so currentStage already speaks of the next stage.
    ++group.stage;
    if (currentStage(group) == 0) {
        group.state = groupCleared;
        // A name set earlier stays; only a group without one takes the guild's.
        if (group.firstKill.empty())
            group.firstKill = ownGuild(context, GuildInstance_NoGuild).name;
    }
}

void noteFight(Context& context, int, const BattleOutcome& outcome) {
    RaidGroupSave& group = fightingGroup(context);
    RaidSave& raid = context.player.section<RaidSave>();
    // Cleared as soon as the group is known, so the same fight cannot be concluded twice: a second
    // call finds no mark and is refused.
    raid.fightingGroup = 0;
    // Taken before passStage can move the group on, so the report is filed under the stage that
    // was fought.
    const int stageId = currentStage(group);
    const int before = group.life;
    // A win takes all the life that was left. Otherwise the damage is the difference: 30,000
    // before and 22,000 after make 8,000. The clamp is needed because the floor of 1 in meetBoss
    // can give the army more life than the group has: 1 point over three fighters enters as 3, and
    // the difference could fall below 0.
    const int damage = outcome.won ? before : std::clamp(before - lifeOf(outcome.after.enemy), 0, before);
    group.life = before - damage;
    group.fought.push_back(context.player.id());
    // Goes up by one for each fight, won or lost.
    ++group.deaths;
    GuildRecord& guild = ownGuild(context, GuildInstance_NoGuild);
    group.reports[stageId].push_back({.charName = context.player.profile().name,
                                      .jobId = ownMembership(context, guild).post,
                                      .damage = damage,
                                      .time = static_cast<int>(context.now)});
    // One best blow is kept across all groups and wars.
    raid.bestDamage = std::max(raid.bestDamage, damage);
    if (group.life <= 0)
        passStage(context, group, stageId);
}

std::vector<RaidReportReply> showReports(Context& context, const RaidReportRequest& request) {
    ownGuild(context, GuildInstance_NoGuild);
    const RaidStageRow& stage =
        required(meskar_secretInstance.instance.find(request.instanceId), GuildInstance_NotExist);
    // The request names only a stage; its row tells which group holds the report.
    const RaidGroupSave& group = groupOf(context, stage.instanceGroup);
    const auto found = group.reports.find(request.instanceId);
    // A stage that was never fought has no entry, and this empty list is passed on instead of a
    // refusal.
    static const std::vector<ProtRaidFight> none;
    return inBatches(RaidReportReply{.result = 0}, &RaidReportReply::battleLog,
                     found == group.reports.end() ? none : found->second);
}

bool lootKept(const Context& context, const RaidLootSave& loot) {
    // Loot won at second 1,000 is kept through second 605,799 and is gone at 605,800.
    return loot.since + lootKeptSeconds > context.now;
}

int leaderTemplate(const Player& player) {
    const Card* leader = player.findCard(player.team(1).leader);
    // 0 is sent when the first team's leader is not among the cards.
    return leader ? leader->templateId : 0;
}

/// The character is the one ranked player of its world, on both views.
RaidRankingReply showRanking(Context& context, const RaidRankingRequest&) {
    const RaidSave& raid = context.player.read<RaidSave>();
    RaidRankingReply reply{.result = 0};
    if (raid.bestDamage <= 0)
        return reply;
    // Looked up without a demand for membership, so a player who has left the guild still sees the
    // blow, with an empty guild name.
    const GuildRecord* guild = findGuild(guildsOf(context), context.player.profile().guildId);
    reply.damageRank.push_back({.cardTmpId = leaderTemplate(context.player),
                                .charName = context.player.profile().name,
                                .guildName = guild ? guild->name : "",
                                .rank = 1,
                                .damage = raid.bestDamage});
    return reply;
}

// Writes each reward as type_id_count with a closing bar, the last one too: type 1, id 20, count 3
// becomes "1_20_3|".
std::string lootText(const std::vector<Goods>& goods) {
    std::string text;
    for (const Goods& one : goods)
        text += std::to_string(one.type) + "_" + std::to_string(one.id) + "_" + std::to_string(one.count) + "|";
    return text;
}

RaidLootReply listLoot(Context& context, const RaidLootRequest&) {
    RaidSave& raid = context.player.section<RaidSave>();
    // Overdue loot leaves the save here, when the list is asked for, so this handler changes
    // state.
    std::erase_if(raid.loot, [&](const RaidLootSave& loot) { return !lootKept(context, loot); });
    RaidLootReply reply{.result = 0};
    for (const RaidLootSave& loot : raid.loot)
        reply.rewardInfo.push_back({.id = loot.id,
                                    .instanceId = loot.instanceId,
                                    .rewardList = lootText(loot.goods),
                                    .rewardTime = loot.since});
    return reply;
}

RaidLootClaimReply claimLoot(Context& context, const RaidLootClaimRequest& request) {
    RaidSave& raid = context.player.section<RaidSave>();
    const auto found = std::ranges::find(raid.loot, request.id, &RaidLootSave::id);
    require(found != raid.loot.end(), GuildInstance_RewardHasGet);
    // Tested again because loot may have run out since it was last listed and still lie in the
    // save.
    require(lootKept(context, *found), GuildInstance_RewardOverTime);
    GuildRecord& guild = ownGuild(context, GuildInstance_NoGuild);
    grantToMember(context, ownMembership(context, guild), found->goods);
    // Erased only after the grant, which still reads the goods through the iterator.
    raid.loot.erase(found);
    return {.result = 0};
}

RaidCheerStateReply cheerState(Context& context, const RaidCheerStateRequest& request) {
    const GuildRecord& guild = ownGuild(context, GuildInstance_NoGuild);
    const RaidGroupSave& group = groupOf(context, request.instanceGroupId);
    std::string bought;
    // Cheers of a war that ran out stay in the group until the next war or a reset, so they are
    // shown only while one is on. Rows 3 and 7 give "3_7".
    if (atWar(context, group))
        for (const int row : group.buffs)
            bought += (bought.empty() ? "" : "_") + std::to_string(row);
    return {.treasure = guild.wealth, .buffBuyStatus = bought, .result = 0};
}

RaidCheerReply buyCheer(Context& context, const RaidCheerRequest& request) {
    GuildRecord& guild = ownGuild(context, GuildInstance_NoGuild);
    GuildMemberSave& member = ownMembership(context, guild);
    const RaidCheerRow& row = required(meskar_secretInstance.buff.find(request.buyBuffId), GuildInstance_NoBuff);
    RaidGroupSave& group = openGroupOf(context, request.instanceGroupId);
    require(atWar(context, group), GuildInstance_NoOpen);
    // A row can be bought once in a war, whichever of the two ways paid for it.
    require(std::ranges::find(group.buffs, row.id) == group.buffs.end(), GuildInstance_HaveBuff);
    if (request.buyBuffType == guildCheer) {
        // A guild cheer is an officer's purchase from the guild's wealth; a personal one costs the
        // member's diamonds and earns contribution in return.
        require(member.post >= postVice, GuildInstance_NoPermission);
        require(guild.wealth >= row.needWealth, GuildInstance_NotEnoughTreasure);
        guild.wealth -= row.needWealth;
    } else {
        // An unknown type is refused before any diamonds are charged.
        require(request.buyBuffType == personalCheer, GuildInstance_NoBuff);
        charge(context, diamonds(row.needIngot.diamonds));
        member.contribution += row.needIngot.contribution;
    }
    group.buffs.push_back(row.id);
    // This record is separate from the group's buffs and outlives the war; cheerRecord sends it
    // whole.
    context.player.section<RaidSave>().cheers.push_back({.charName = context.player.profile().name,
                                                         .jobId = member.post,
                                                         .buyBuffType = request.buyBuffType,
                                                         .buyBuffId = row.id,
                                                         .buyBuffTime = static_cast<int>(context.now)});
    return {.result = 0};
}

RaidCheerRecordReply cheerRecord(Context& context, const RaidCheerRecordRequest&) {
    ownGuild(context, GuildInstance_NoGuild);
    return {.buyBuffRecord = context.player.read<RaidSave>().cheers, .result = 0};
}

} // namespace

RaidBadges raidBadges(Context& context) {
    RaidBadges badges;
    // Asking for the badge also settles offers that have closed, so the goods may be mailed from
    // here.
    badges.auction = hasOpenOffers(context);
    // Called directly and not through groupOf, so a badge check does not create the groups; before
    // they exist, no war can show.
    openOfficersWar(context, context.player.section<RaidSave>());
    const RaidSave& raid = context.player.read<RaidSave>();
    for (const RaidGroupSave& group : raid.groups)
        if (atWar(context, group) && !hasFought(group, context.player.id()))
            badges.stage = true;
    // Overdue loot is passed over but not erased; that is left to listLoot.
    badges.loot = std::ranges::any_of(raid.loot, [&](const RaidLootSave& loot) { return lootKept(context, loot); });
    return badges;
}

void addGuildRaidRules(Rules& rules) {
    rules.on(listGroups);
    rules.on(showMap);
    rules.on(declareWar);
    rules.on(resetStage);
    rules.on(startFight);
    rules.on(showReports);
    rules.on(showRanking);
    rules.on(listLoot);
    rules.on(claimLoot);
    rules.on(cheerState);
    rules.on(buyCheer);
    rules.on(cheerRecord);
    // Hooks the raid into the shared battle flow: meetBoss supplies the armies beforehand and
    // noteFight receives the outcome.
    addBattleMode(rules, BattleModule::guildRaid, {.prepare = meetBoss, .conclude = noteFight});
}

} // namespace server
