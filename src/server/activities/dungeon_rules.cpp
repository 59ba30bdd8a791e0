/*
 * Takes one attempt at a time through DungeonSave: startStage sets it up, meetGroup and
 * noteOutcome stand before and after each battle, and settle pays it and stores the reply. The
 * stages ever won and the day's spent tries live in the same save and outlast the attempt.
 * Handlers that check or spend tries reach the save through dungeonsOf, which first clears the
 * tries of an earlier day.
 */
#include <algorithm>

#include "base/text.h"
#include "data/errcode.h"
#include "server/activities/activity_rules.h"
#include "server/activities/dungeons.h"
#include "server/battle/battle.h"
#include "server/battle/fighters.h"
#include "server/campaign/assist.h"
#include "server/features.h"
#include "server/model/figures.h"

// An activity battle: the start spends stamina, a battle is fought for each monster group of the stage, and the result
// query pays and spends one of the day's tries. A sweep pays each stage of a passed group for every try that is left.

namespace server {
namespace {

constexpr int weeklyRefresh = 2;
constexpr int daysInWeek = 7;
/// Day 0 of the server's clock was a Thursday, the fifth day of a week that starts on Sunday.
constexpr int firstWeekday = 4;

// Needs an attempt: the callers test that stage is not 0 before they look up its row.
const std::vector<int>& groupsOf(const DungeonSave& save) {
    return meskar_activity.activityinstance.at(save.stage).monsterGroup;
}

// groupsWon counts up from 0, so a stage of two groups is won when it reaches 2. A stage without
// groups would count as won at once, which is why startStage refuses one.
bool isWon(const DungeonSave& save) {
    return save.stage != 0 && save.groupsWon == std::ssize(groupsOf(save));
}

bool isUnderWay(const DungeonSave& save) {
    return save.stage != 0 && !save.lost && !save.paid && !isWon(save);
}

// Only the spent tries belong to a day. The stages won and an attempt under way are kept over
// midnight.
DungeonSave& dungeonsOf(Context& context) {
    DungeonSave& save = context.player.section<DungeonSave>();
    if (save.day != context.today) {
        save.day = context.today;
        save.spent.clear();
    }
    return save;
}

/// Sunday is 1 and Saturday 7, as the activity sheet counts them.
int weekdayOf(int day) {
    // Day 0 gives (0 + 4) % 7 + 1 = 5, Thursday, and day 3 gives 7 % 7 + 1 = 1, Sunday.
    return (day + firstWeekday) % daysInWeek + 1;
}

/// The first day from today on which the group runs.
int nextDayOf(const ActivityRow* row, int today) {
    // A group without a row, without a weekly refresh or without listed weekdays runs every day.
    if (!row || row->refresh_type != weeklyRefresh || row->refresh_date.numbers.empty())
        return today;
    // Seven days meet each weekday once. If today is 6 and the list holds 1 and 3, the days count
    // 6, 7, 1 and the result is today + 2.
    for (int day = today; day < today + daysInWeek; ++day) {
        if (std::ranges::find(row->refresh_date.numbers, weekdayOf(day)) != row->refresh_date.numbers.end())
            return day;
    }
    return today;
}

Encounter meetGroup(Context& context, int groupId) {
    const DungeonSave& save = context.player.read<DungeonSave>();
    // The number of groups won is also the index of the next one, so groups can be fought only in
    // the order of the sheet. isUnderWay comes first because it ensures that this index exists.
    require(isUnderWay(save) && groupsOf(save)[save.groupsWon] == groupId, errcode::BattleStart_Error);
    return {save.army, monsterArmy(groupId)};
}

void noteOutcome(Context& context, int, const BattleOutcome& outcome) {
    DungeonSave& save = context.player.section<DungeonSave>();
    // Adds 1 for a win and 0 for a loss; a single loss ends the attempt.
    save.groupsWon += outcome.won;
    save.lost = !outcome.won;
    // The army goes into the next group as this battle left it.
    save.army = outcome.after.own;
    std::ranges::copy(outcome.drops, std::back_inserter(save.drops));
}

/// Experience, silver and the stage's drop, with the goods as the template ids that the result texts list.
struct Pay {
    int exp = 0;
    int silver = 0;
    std::vector<int> templates;
};

// Pays one completion of a stage and adds it to the running totals, so a sweep can call it
// repeatedly with the same Pay. The loot is taken by value because the stage's own drop is
// appended to it.
void payStage(Context& context, const ActivityDungeonRow& stage, std::vector<Goods> loot, Pay& pay) {
    if (stage.dropID)
        std::ranges::copy(rollDrop(context.random, *stage.dropID), std::back_inserter(loot));
    // A stage of open level 10 pays 120 experience and 3000 silver.
    const int exp = 12 * stage.openLevel;
    const int money = 300 * stage.openLevel;
    for (const Goods& goods : loot) {
        if (goods.id != 0)
            pay.templates.insert(pay.templates.end(), static_cast<size_t>(goods.count), goods.id);
        else if (goods.type == rewardsType::money)
            pay.silver += goods.count;
    }
    pay.exp += exp;
    pay.silver += money;
    grant(context, loot);
    grant(context, silver(money));
    grant(context, playerExp(exp));
}

ActivityDungeonsReply listGroups(Context& context, const ActivityDungeonsRequest&) {
    return {.activity_list = openActivityGroups(context)};
}

ActivityStageStartReply startStage(Context& context, const ActivityStageStartRequest& request) {
    const ActivityDungeonRow& stage = required(meskar_activity.activityinstance.find(request.activity_sub_id),
                                               errcode::activityinstance_enter_instance);
    const ActivityGroupRow& group = meskar_activity.activityinstancegroup.at(stage.activityinstancegroup);
    Player& player = context.player;
    require(!stage.monsterGroup.empty(), errcode::activityinstance_enter_instance);
    require(player.level() >= group.intoLevel && player.level() >= stage.openLevel,
            errcode::activityinstance_player_level_not_enough);
    require(isGroupRunning(context, group.id), errcode::activityinstance_not_opened);
    DungeonSave& save = dungeonsOf(context);
    // Only checks that a try is left. It is spent in settle, and only after a win.
    require(save.triesLeft(stage.id) > 0, errcode::activityinstance_times_not_enough);
    require(!player.isCardBagFull() && !player.isEquipBagFull(), errcode::ZENRO_BAGISFULL);
    // Stands after the other checks, so a start refused by one of them costs no stamina.
    charge(context, stamina(stage.power), errcode::activityinstance_player_vp_not_enough);
    // Runs before the save is replaced, so that nothing it writes for the old attempt can land in
    // the new one.
    settleBattle(context);
    const std::set<int> won = save.won;
    const std::map<int, int> spent = save.spent;
    // Fields not named here return to their defaults: no groups won, not lost, not paid, no drops
    // and an empty result.
    save = {.day = save.day,
            .spent = spent,
            .won = won,
            .stage = stage.id,
            .friendId = request.friendid,
            .army = playerArmy(player)};
    if (request.friendid > 0 && group.assist == 1)
        addAssistFriend(context, save.army, request.friendid);
    return {.result = 0};
}

// Ends the attempt in whatever state it is. Asked for before all groups are beaten, the result is
// a defeat, and the paid mark keeps further groups from being fought.
void settle(Context& context) {
    settleBattle(context);
    DungeonSave& save = dungeonsOf(context);
    // tellResult settles only an unpaid attempt, so this mark makes the reward come once; later
    // queries get the stored reply.
    save.paid = true;
    ActivityStageResultReply& reply = save.result;
    reply = {.friendid = save.friendId,
             .friendname = "",
             .friendspot = 0,
             .friendtemplateid = -1,
             .friendmailcardlevel = -1,
             .isfriend = 0,
             .battleres = isWon(save) ? 1 : 0,
             .total_exp = 0,
             .total_gold = 0,
             .total_card = ""};
    if (isWon(save)) {
        // The try counts for the day of this query, even if the attempt began before midnight. A
        // lost attempt keeps its try, though its stamina is gone.
        ++save.spent[save.stage];
        save.won.insert(save.stage);
        Pay pay;
        payStage(context, meskar_activity.activityinstance.at(save.stage), save.drops, pay);
        reply.total_exp = pay.exp;
        reply.total_gold = pay.silver;
        reply.total_card = joinInts(pay.templates, "_");
        dropChipAfterWin(context);
    }
    if (save.friendId > 0) {
        // If the friend's player is not found, the reply keeps the empty name and the -1 values
        // set above.
        if (const Player* owner = context.findPlayer(save.friendId)) {
            const Card& card = leaderCard(*owner);
            reply.friendname = owner->name();
            reply.friendspot = assistPoints;
            reply.friendtemplateid = card.templateId;
            reply.friendmailcardlevel = card.level;
            thankAssistFriend(context, save.friendId);
        }
    }
}

ActivityStageResultReply tellResult(Context& context, const ActivityStageResultRequest&) {
    require(context.player.read<DungeonSave>().stage != 0, errcode::activityinstance_not_start);
    if (!context.player.read<DungeonSave>().paid)
        settle(context);
    return context.player.read<DungeonSave>().result;
}

// Setting the stage to 0 is what ends the attempt; afterwards the result can no longer be asked
// for. Tries and stages won stay, and the stamina is not returned.
ActivityStageQuitReply quitStage(Context& context, const ActivityStageQuitRequest&) {
    DungeonSave& save = dungeonsOf(context);
    save.stage = 0;
    save.army.clear();
    save.drops.clear();
    return {.result = 0};
}

ActivitySweepReply sweepGroup(Context& context, const ActivitySweepRequest& request) {
    const ActivityGroupRow& group =
        required(meskar_activity.activityinstancegroup.find(request.activity_id), errcode::activityinstance_not_auto);
    require(request.activity_id >= 4 && request.activity_id <= 9, errcode::activityinstance_not_auto);
    require(isGroupRunning(context, group.id), errcode::activityinstance_not_opened);
    DungeonSave& save = dungeonsOf(context);
    require(save.hasPassed(group.id), errcode::activityinstance_not_pass);
    Pay pay;
    bool any = false;
    for (const int stageId : group.instance) {
        const ActivityDungeonRow& stage = meskar_activity.activityinstance.at(stageId);
        // The tries are counted once at the start of each stage's loop. Stages with 3, 1 and 0
        // tries left are paid four times in all, each time for the stage's stamina.
        for (int left = save.triesLeft(stageId); left > 0; --left) {
            charge(context, stamina(stage.power), errcode::activityinstance_player_vp_not_enough);
            // No battle was fought, so there are no monster drops to pass on; the stage's own drop
            // is still rolled. A sweep brings no chip either.
            payStage(context, stage, {}, pay);
            ++save.spent[stageId];
            any = true;
        }
    }
    // With no try left in the whole group, the sweep is refused instead of answered with zeros.
    require(any, errcode::activityinstance_not_lefttimes);
    return {.total_exp = pay.exp, .total_gold = pay.silver, .total_card = joinInts(pay.templates, "_")};
}

/// A long-time player has passed the first of the biographies.
void passFirstBiography(Context& context, StartingSave startingSave) {
    if (!isSeasoned(startingSave))
        return;
    DungeonSave& save = dungeonsOf(context);
    // With all these stages won, hasPassed holds for group 4, which opens it to sweepGroup.
    for (const int stageId : meskar_activity.activityinstancegroup.at(4).instance)
        save.won.insert(stageId);
}

} // namespace

// Reads the count as stored and does not look at the day, so the save should come from dungeonsOf.
// Two spent tries leave 3 - 2 = 1, and the result does not fall below 0.
int DungeonSave::triesLeft(int stageId) const {
    const auto found = spent.find(stageId);
    return std::max(0, dailyTries - (found == spent.end() ? 0 : found->second));
}

// An unknown group has not been passed.
bool DungeonSave::hasPassed(int groupId) const {
    const ActivityGroupRow* group = meskar_activity.activityinstancegroup.find(groupId);
    return group && std::ranges::all_of(group->instance, [this](int stageId) { return won.contains(stageId); });
}

std::vector<ProtActivityGroup> openActivityGroups(Context& context) {
    const DungeonSave& save = dungeonsOf(context);
    std::vector<ProtActivityGroup> groups;
    for (const ActivityGroupRow& group : meskar_activity.activityinstancegroup) {
        // Groups that do not run today are listed too, with the window of their next day, from its
        // start to the start of the day after.
        const int day = nextDayOf(meskar_activity.activity.find(group.id), context.today);
        ProtActivityGroup listed{.activity_id = group.id,
                                 .activity_start_time = context.startOfDay(day),
                                 .activity_end_time = context.startOfDay(day + 1),
                                 .activity_ispass = save.hasPassed(group.id) ? 1 : 0};
        for (const int stageId : group.instance)
            listed.activity_sub_list.push_back(
                {.activity_sub_id = stageId, .activity_left_times = save.triesLeft(stageId)});
        groups.push_back(std::move(listed));
    }
    return groups;
}

bool isGroupRunning(Context& context, int groupId) {
    // The search begins with today, so it returns today exactly when the group runs today or has
    // no usable weekdays.
    return nextDayOf(meskar_activity.activity.find(groupId), context.today) == context.today;
}

void addActivityDungeonRules(Rules& rules) {
    rules.on(listGroups);
    rules.on(startStage);
    rules.on(tellResult);
    rules.on(quitStage);
    rules.on(sweepGroup);
    rules.onStartingSave(passFirstBiography);
    // The battle module calls meetGroup for the two armies and noteOutcome with the outcome.
    addBattleMode(rules, BattleModule::activity, {.prepare = meetGroup, .conclude = noteOutcome});
}

} // namespace server
