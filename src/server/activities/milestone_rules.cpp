/*
 * Lists and pays three sets of milestone rows: group buys, battle power and the level rush. Each
 * claim finds its row, checks the row's condition, puts the row's id into the matching set of
 * MilestoneSave and then grants the drop, so those sets are the record of what has been paid. The
 * level rush also needs a starting time, which is stamped by whichever comes first, its list or a
 * claim. The check for waiting rewards repeats the conditions of the claims but changes nothing in
 * the save.
 */
#include <algorithm>

#include "base/text.h"
#include "data/errcode.h"
#include "data/tables/activity.h"
#include "protocol/messages/group_buy.h"
#include "protocol/messages/power_rise.h"
#include "protocol/messages/rush_level.h"
#include "server/activities/activity_rules.h"
#include "server/features.h"
#include "server/model/economy.h"
#include "server/model/figures.h"
#include "server/model/generated_players.h"

// The milestones: the group buy counts the players of the server who have recharged, the power milestones the
// player's battle power and the level rush the player's level, whose rows each stay listed for their time from the
// first look; every row pays once.

namespace server {
namespace {

// The values sent in the level rush's finish list. A row that is neither reached nor claimed has
// no value here, as it is left out of that list.
enum RushFlag { reached = 1, claimed = 3 };

/// The generated players that count as having recharged: one in three.
constexpr int generatedRechargersShare = 3;

// Holds the ids of the rows already paid, one set for each kind of milestone, so equal ids of
// different kinds do not clash.
struct MilestoneSave {
    static constexpr std::string_view sectionName = "milestones";

    std::set<int> groupBuys;
    std::set<int> powers;
    std::set<int> levels;
    /// When the level rush was first opened.
    int rushSince = 0;
    FIELDS(groupBuys, powers, levels, rushSince)
};

std::string joined(const std::set<int>& keys) {
    return joinInts({keys.begin(), keys.end()}, "_");
}

// The division drops the remainder: 100 generated players give 33, and a player who has recharged
// makes it 34.
int rechargers(const Player& player) {
    return generatedPlayerCount() / generatedRechargersShare + (player.profile().rechargedDiamonds > 0 ? 1 : 0);
}

GroupBuyReply listGroupBuy(Context& context, const GroupBuyRequest&) {
    return {.groupBuyNowNum = rechargers(context.player),
            .prizeRecievedId = joined(context.player.read<MilestoneSave>().groupBuys)};
}

GroupBuyClaimReply claimGroupBuy(Context& context, const GroupBuyClaimRequest& request) {
    const GroupBuyRow& row =
        required(meskar_activity.groupon.find(request.prizeRecieveId), errcode::QZActGrpBuyNotExist);
    // The row's id doubles as the number of rechargers it needs, so renumbering the rows would
    // change their conditions.
    require(rechargers(context.player) >= row.id, errcode::QZActGrpBuyNotNumOK);
    require(row.viplv.admits(context.player.vipBits(context.now)), errcode::QZActGrpBuyNotVipOK);
    // The insertion both tests and records the claim, as its second value is false for an id
    // already there. It stands after the other checks so that a refused claim does not use up the
    // row.
    require(context.player.section<MilestoneSave>().groupBuys.insert(row.id).second, errcode::QZActGrpBuyAlreadyGet);
    grantDrop(context, row.reward);
    return {.result = 0, .prizeRecieveId = row.id};
}

PowerRiseReply listPower(Context& context, const PowerRiseRequest&) {
    return {.batEffStr = joined(context.player.read<MilestoneSave>().powers)};
}

PowerRiseClaimReply claimPower(Context& context, const PowerRiseClaimRequest& request) {
    // An id that is not in the sheet is refused with the same code as a row already claimed.
    const PowerMilestoneRow& row = required(meskar_activity.combatup.find(request.batEffId), errcode::QZBatAlreadyGet);
    require(teamPower(context.player) >= row.combatNum, errcode::QZBatEffNotEnough);
    require(context.player.section<MilestoneSave>().powers.insert(row.id).second, errcode::QZBatAlreadyGet);
    grantDrop(context, row.reward);
    return {.batEffId = row.id, .result = 0};
}

// Zero means that the rush has not been opened; the first call replaces it with the present time
// and later calls return that same time.
int rushSince(Context& context) {
    MilestoneSave& save = context.player.section<MilestoneSave>();
    if (save.rushSince == 0)
        save.rushSince = context.now;
    return save.rushSince;
}

LevelRushReply listLevelRush(Context& context, const LevelRushRequest&) {
    const int since = rushSince(context);
    const MilestoneSave& save = context.player.read<MilestoneSave>();
    std::string finished;
    std::string windows;
    for (const LevelMilestoneRow& row : meskar_activity.levelup) {
        // All rows share one start: with a start of 5000, rows 1 and 2 give "1_5000|2_5000".
        windows += (windows.empty() ? "" : "|") + joinInts({row.id, since}, "_");
        // Claimed is tested first because a claimed row usually still meets the level condition.
        // With row 1 paid, row 2 reached and row 3 too high, the finish list is "1_3|2_1".
        const int flag = save.levels.contains(row.id) ? claimed : context.player.level() >= row.maxlv ? reached : 0;
        if (flag != 0)
            finished += (finished.empty() ? "" : "|") + joinInts({row.id, flag}, "_");
    }
    return {.finishList = finished, .unfinish = windows};
}

LevelRushClaimReply claimLevelRush(Context& context, const LevelRushClaimRequest& request) {
    const LevelMilestoneRow& row =
        required(meskar_activity.levelup.find(request.prizeRecieveId), errcode::QZActRushLvNotExist);
    // The row's time is in minutes: a time of 90 leaves the row open for 5400 seconds, the last
    // one included.
    require(context.now <= rushSince(context) + row.time * 60, errcode::QZActRushLvNotFinishOverTime);
    require(context.player.level() >= row.maxlv, errcode::QZActRushLvNotFinish);
    require(context.player.section<MilestoneSave>().levels.insert(row.id).second, errcode::QZActRushLvAlreadyGet);
    grantDrop(context, row.reward);
    return {.result = 0, .prizeRecieveId = row.id};
}

} // namespace

bool hasMilestoneClaim(Context& context, int activityId) {
    const Player& player = context.player;
    const MilestoneSave& save = player.read<MilestoneSave>();
    switch (activityId) {
    case 33:
        return std::ranges::any_of(meskar_activity.combatup, [&](const PowerMilestoneRow& row) {
            return !save.powers.contains(row.id) && teamPower(player) >= row.combatNum;
        });
    // A rush not yet opened counts as being within its time, since claiming would start the clock
    // at that moment. The start is read straight from the save here, so asking does not start it.
    case 34:
        return std::ranges::any_of(meskar_activity.levelup, [&](const LevelMilestoneRow& row) {
            return !save.levels.contains(row.id) && player.level() >= row.maxlv &&
                   (save.rushSince == 0 || context.now <= save.rushSince + row.time * 60);
        });
    case 35:
        return std::ranges::any_of(meskar_activity.groupon, [&](const GroupBuyRow& row) {
            return !save.groupBuys.contains(row.id) && rechargers(player) >= row.id &&
                   row.viplv.admits(player.vipBits(context.now));
        });
    default:
        return false;
    }
}

void addMilestoneRules(Rules& rules) {
    rules.on(listGroupBuy);
    rules.on(claimGroupBuy);
    rules.on(listPower);
    rules.on(claimPower);
    rules.on(listLevelRush);
    rules.on(claimLevelRush);
}

} // namespace server
