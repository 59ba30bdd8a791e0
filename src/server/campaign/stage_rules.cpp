/*
 * Runs an attempt at a stage from the start request to its payment, with the Attempt section as
 * the state shared by the steps. startStage checks and charges the player and stores the army;
 * meetGroup then hands out one monster group after another, and noteOutcome writes back survivors,
 * drops and the win count. Nothing is granted while the battles go on. The result query pays
 * through settleAttempt and keeps the reply. A win left without that query is paid at a fresh
 * start or before the next attempt replaces it.
 */
#include <algorithm>

#include "base/text.h"
#include "data/card_formulas.h"
#include "data/tables/vip.h"
#include "protocol/messages/instance.h"
#include "server/battle/battle.h"
#include "server/campaign/assist.h"
#include "server/campaign/progress.h"
#include "server/features.h"
#include "server/model/figures.h"

// An attempt at a stage: the start charges, a battle is fought for each monster group, and the result query pays.
// Paying any sooner would hide a level-up from the result screen, which compares the player before and after its query.

namespace server {
namespace {

constexpr int fightAgainFeature = 62;
constexpr int bestGrade = 3;

struct Attempt {
    static constexpr std::string_view sectionName = "stageAttempt";

    int hardId = 0; ///< 0: there is none
    int friendId = -1;
    bool skipped = false;
    /// Those who are still standing, with their wounds.
    Army army;
    int groupsWon = 0;
    int fallen = 0;
    bool lost = false;
    std::vector<Goods> drops;
    /// Kept until the player leaves, so that a resent query is answered without paying again.
    bool paid = false;
    StageResultReply result;
    FIELDS(hardId, friendId, skipped, army, groupsWon, fallen, lost, drops, paid, result)

    const std::vector<int>& groups() const { return meskar_instance.levels.at(hardId).monsterGroup; }
    // groups() looks up the row of hardId, so this must not be asked while hardId is 0. isUnderWay
    // and settleAbandonedWin test hardId first for that reason.
    bool isWon() const { return groupsWon == std::ssize(groups()); }
    bool isUnderWay() const { return hardId != 0 && !lost && !paid && !isWon(); }
};

void requireReached(const Player& player, const StageRow& stage, int hardId) {
    const CampaignSave& campaign = player.read<CampaignSave>();
    require(player.level() >= meskar_instance.instancegroup.at(stage.instanceGroup).intoLevel,
            errcode::Instance_PlayerLevelNotReach);
    // The stage before is the preceding row of the table, so the order of rows is the order of
    // play. The pointer arithmetic needs a reference into the table itself; a copy of the row
    // would break it. The first row has no predecessor and is open from the start.
    require(&stage == meskar_instance.instance.begin() || campaign.hasPassedStage((&stage - 1)->id),
            errcode::Instance_LastInstanceNotPass);
    // The difficulties listed before the wanted one must have been passed. With levels 11, 12, 13,
    // a request for 13 needs 11 and 12, and a request for 11 needs none.
    require(std::all_of(stage.levels.begin(), std::ranges::find(stage.levels, hardId),
                        [&](int easier) { return campaign.passed.contains(easier); }),
            errcode::Instance_InstancePassLevelNotEnough);
}

// Runs before the stamina is charged. A flag of 1 asks for the battles to be skipped, which needs
// the VIP gate and an earlier pass of this same difficulty, not just of the stage.
void requireFit(const Context& context, const StageStartRequest& request) {
    const Player& player = context.player;
    require(!player.isCardBagFull() && !player.isEquipBagFull(), errcode::Instance_PackageHaveEnough);
    require(teamCost(player, player.team(1)) <= player.leadership(), errcode::Instance_CharPowerExceedLimit);
    require(request.isAgain != 1 || player.isOpen(fightAgainFeature), errcode::Instance_BattleAgainLevelNotReach);
    if (request.flag != 1)
        return;
    require(isVipGateOpen(VipGate::skipBattle, player.level(), player.vipBits(context.now)),
            errcode::Instance_LevelNotReachOrNotVip);
    require(player.read<CampaignSave>().passed.contains(request.fbId), errcode::Instance_InstanceFirstPass);
}

// Works on its own copy of the army. The dead go first, so that waves emptied by this are dropped
// as well and the next group meets no empty wave.
Army survivorsOf(Army army) {
    for (Wave& wave : army) {
        std::erase_if(wave, [](const Fighter& fighter) { return fighter.life <= 0; });
        // Fetters are announced, and entrances made, before the first group only.
        for (Fighter& fighter : wave) {
            fighter.fetterBonuses.clear();
            fighter.heldForStory = false;
        }
    }
    std::erase_if(army, [](const Wave& wave) { return wave.empty(); });
    return army;
}

// Groups must be fought in the order of the table: after two wins only the third id is accepted.
// The army comes from the attempt, so wounds carry over from group to group.
Encounter meetGroup(Context& context, int groupId) {
    const Attempt& attempt = context.player.read<Attempt>();
    require(attempt.isUnderWay() && attempt.groups()[attempt.groupsWon] == groupId, errcode::BattleStart_Error);
    return {attempt.army, monsterArmy(groupId)};
}

// Drops are collected here but not granted. A win raises groupsWon by one and a loss sets lost, so
// either way isUnderWay moves towards false.
void noteOutcome(Context& context, int, const BattleOutcome& outcome) {
    Attempt& attempt = context.player.section<Attempt>();
    attempt.groupsWon += outcome.won;
    attempt.lost = !outcome.won;
    attempt.fallen += outcome.ownFallen;
    attempt.army = survivorsOf(outcome.after.own);
    attempt.drops.insert(attempt.drops.end(), outcome.drops.begin(), outcome.drops.end());
}

void payWin(Context& context, const Attempt& attempt, StageResultReply& reply) {
    const DifficultyRow& hard = meskar_instance.levels.at(attempt.hardId);
    // The insertion records the pass and also tells whether it is the first, which decides on the
    // extra drop below.
    const bool isFirstWin = context.player.section<CampaignSave>().passed.insert(hard.id).second;
    std::vector<Goods> loot = attempt.drops;
    for (const int dropId : {hard.dropID, isFirstWin ? hard.firstDropID : 0})
        std::ranges::copy(rollDrop(context.random, dropId), std::back_inserter(loot));
    loot.push_back(silver(hard.moneyReward));

    // The reply lists an id once for each piece, so 3 pieces of id 7 put 7 in the list three
    // times. Goods without an id are left out of the list, and those of the money type are summed
    // as gold.
    std::vector<int> templates;
    for (const Goods& goods : loot) {
        if (goods.id != 0)
            templates.insert(templates.end(), static_cast<size_t>(goods.count), goods.id);
        else if (goods.type == rewardsType::money)
            reply.total_gold += goods.count;
    }
    reply.total_card = joinInts(templates, "_");
    reply.total_exp = hard.expReward;
    // Each fallen fighter over the whole attempt costs one grade, down to 1: none gives 3, one
    // gives 2, two or more give 1.
    reply.battlelevel = std::max(1, bestGrade - attempt.fallen);
    grant(context, loot);
    grant(context, playerExp(hard.expReward));
    context.raise({GameEvent::Kind::StageCleared, hard.id});
}

// Fills in the friend's part of the reply and thanks the friend. It runs after a lost attempt too,
// since settleAttempt asks only for a friend id above 0.
void payAssist(Context& context, int friendId, StageResultReply& reply) {
    const Player& owner = required(context.findPlayer(friendId), errcode::Instance_PlayerNotFound);
    const Card& card = leaderCard(owner);
    reply.friendId = friendId;
    reply.friendName = owner.name();
    reply.friendSpot = assistPoints;
    reply.staticCardId = card.templateId;
    reply.cardStar = QZGetCardDataStar(card.templateId);
    reply.cardLevel = card.level;
    thankAssistFriend(context, friendId);
}

/// An attempt that was broken off counts as lost.
void settleAttempt(Context& context) {
    settleBattle(context);
    Attempt& attempt = context.player.section<Attempt>();
    attempt.paid = true;
    // The reply starts with zero rewards, which is what a lost attempt reports. payWin and
    // payAssist then fill in the stored reply itself, so a repeated query gives the same figures.
    attempt.result = {.fbId = attempt.hardId,
                      .isFriend = 0,
                      .battleRes = attempt.isWon(),
                      .battlelevel = 0,
                      .flag = attempt.skipped,
                      .total_exp = 0,
                      .total_gold = 0,
                      .result = 0};
    if (attempt.isWon())
        payWin(context, attempt, attempt.result);
    if (attempt.friendId > 0)
        payAssist(context, attempt.friendId, attempt.result);
}

/// Pays a win whose result the client never asked for.
void settleAbandonedWin(Context& context) {
    const Attempt& attempt = context.player.read<Attempt>();
    if (attempt.hardId != 0 && !attempt.paid && attempt.isWon())
        settleAttempt(context);
}

StageStartReply startStage(Context& context, const StageStartRequest& request) {
    const DifficultyRow& hard = required(meskar_instance.levels.find(request.fbId), errcode::Instance_GetInstanceError);
    const StageRow& stage = meskar_instance.instance.at(hard.instance);
    requireReached(context.player, stage, hard.id);
    requireFit(context, request);
    charge(context, stamina(stage.power), errcode::Instance_VpNotEnough);
    // Must come before the attempt is overwritten below, or the unpaid win would vanish with it.
    settleAbandonedWin(context);
    settleBattle(context);

    Attempt& attempt = context.player.section<Attempt>();
    attempt = {.hardId = hard.id,
               .friendId = request.friendId,
               .skipped = request.flag == 1,
               .army = playerArmy(context.player)};
    if (request.friendId > 0)
        addAssistFriend(context, attempt.army, request.friendId);
    // A skipped stage is fought to its end within the request, through the same two steps as a
    // watched one. The loop stops at the first loss or after the last group, and the payment still
    // waits for the result query.
    while (attempt.skipped && attempt.isUnderWay()) {
        const int groupId = attempt.groups()[attempt.groupsWon];
        noteOutcome(context, groupId, fightUnseen(context, meetGroup(context, groupId)));
    }
    return {.fbId = hard.id, .flag = attempt.skipped, .isAgain = request.isAgain, .result = 0};
}

// The first query settles the attempt and later ones repeat the stored reply. After quitStage
// there is no attempt, and the query is refused.
StageResultReply tellResult(Context& context, const StageResultRequest&) {
    require(context.player.read<Attempt>().hardId != 0, errcode::Instance_GetInstanceError);
    if (!context.player.read<Attempt>().paid)
        settleAttempt(context);
    return context.player.read<Attempt>().result;
}

StageQuitReply quitStage(Context& context, const StageQuitRequest&) {
    context.player.section<Attempt>() = {};
    return {.result = 0};
}

} // namespace

void addStageRules(Rules& rules) {
    rules.on(startStage);
    rules.on(tellResult);
    rules.on(quitStage);
    rules.onFreshStart(settleAbandonedWin);
    addBattleMode(rules, BattleModule::campaign, {.prepare = meetGroup, .conclude = noteOutcome});
}

} // namespace server
