/*
 * Saves only the level at planting and the levels harvested, and works out the state of each
 * rebate level from these and the player's present level. The list, the harvest and the hub's flag
 * all use stateOf, so they agree on what is due. Planting comes first: until then nothing can be
 * harvested.
 */
#include <algorithm>

#include "base/text.h"
#include "data/errcode.h"
#include "data/tables/fund.h"
#include "protocol/messages/wealth_tree.h"
#include "server/activities/activity_rules.h"
#include "server/features.h"
#include "server/model/economy.h"

// The wealth tree: planted once for diamonds by a player who has recharged enough and is below its level limit, it
// pays each rebate level that the player reaches after planting; the levels already behind the player expire.

namespace server {
namespace {

// Both enums are sent to the client as numbers, in WTState and in the second number of each WTList
// record.
enum TreeState { closed = 0, onSale = 1, planted = 2 };
enum LevelState { pending = 0, due = 1, harvested = 2, expired = 3 };

struct FundSave {
    static constexpr std::string_view sectionName = "wealthTree";

    int plantedAt = 0; ///< the player's level when planting; 0 before
    std::set<int> harvested;
    FIELDS(plantedAt, harvested)
};

const FundTermsRow& terms() {
    return meskar_fund.buyFund.at(1);
}

// Planted at level 20 and now at 30, with nothing harvested, level 15 is expired, 20 and 30 are
// due and 35 is pending. Before planting, plantedAt is 0 and reached levels would look due, so
// callers test it first.
int stateOf(const Player& player, const FundSave& save, int level) {
    if (save.harvested.contains(level))
        return harvested;
    if (level < save.plantedAt)
        return expired;
    return player.level() >= level ? due : pending;
}

FundStateReply openFund(Context& context, const FundStateRequest&) {
    const Player& player = context.player;
    const FundSave& save = player.read<FundSave>();
    if (save.plantedAt == 0) {
        const bool mayPlant =
            player.profile().rechargedDiamonds >= terms().rechargeNum && player.level() < terms().buyLv;
        return {.WTState = mayPlant ? onSale : closed, .WTList = "", .result = 0};
    }
    std::string levels;
    for (const FundReturnRow& row : meskar_fund.returnFund)
        levels += (levels.empty() ? "" : "|") + joinInts({row.id, stateOf(player, save, row.id)}, "_");
    return {.WTState = planted, .WTList = levels, .result = 0};
}

FundBuyReply plant(Context& context, const FundBuyRequest&) {
    FundSave& save = context.player.section<FundSave>();
    require(save.plantedAt == 0, errcode::WTGrowState);
    require(context.player.level() < terms().buyLv, errcode::WealthTreeBiggerLv);
    require(context.player.profile().rechargedDiamonds >= terms().rechargeNum, errcode::WealthTreeGrow);
    // The charge follows the other checks, so a refused planting costs nothing.
    charge(context, diamonds(terms().price), errcode::WTAllDiamondNot);
    // Also marks the tree as planted, which blocks a second purchase.
    save.plantedAt = context.player.level();
    return {.result = 0};
}

FundHarvestReply harvest(Context& context, const FundHarvestRequest& request) {
    const FundReturnRow& row = required(meskar_fund.returnFund.find(request.WTLevel), errcode::WealthTreeHarvesTime);
    FundSave& save = context.player.section<FundSave>();
    // An unplanted tree and a level that is pending, harvested or expired are all refused with the
    // same code.
    require(save.plantedAt != 0 && stateOf(context.player, save, row.id) == due, errcode::WealthTreeHarvesTime);
    // Turns the level from due to harvested, so it pays only once.
    save.harvested.insert(row.id);
    grant(context, diamonds(row.returnNum));
    return {.result = 0};
}

} // namespace

// Applies the same test as harvest to each level, so the flag shows only when a harvest would
// succeed.
bool hasFundHarvest(Context& context) {
    const FundSave& save = context.player.read<FundSave>();
    return save.plantedAt != 0 && std::ranges::any_of(meskar_fund.returnFund, [&](const FundReturnRow& row) {
               return stateOf(context.player, save, row.id) == due;
           });
}

void addFundRules(Rules& rules) {
    rules.on(openFund);
    rules.on(plant);
    rules.on(harvest);
}

} // namespace server
