/*
 * Keeps the fund's levels, and what the tree shows of them, in `bank_state`. `buildLevels` must
 * run first, as it fills the list from the table; replies then set the states of those levels,
 * `choosePage` picks the page to show, and a signal is sent. `grow` and `gain` send the requests,
 * whose replies carry on in `onPlanted` and `onHarvested`.
 */
#include "activities/wealth_tree.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "core/localisation.h"
#include "core/login_state.h"
#include "core/network.h"
#include "core/player.h"
#include "data/tables/fund.h"
#include "protocol/messages/wealth_tree.h"
#include "ui/requests.h"

GameState<BankState> bank_state;
GameState<FundSignals> fundSignals;

namespace {

constexpr std::string_view textContext = "摇钱树";
// The order matters: `bankText` counts from 1, so `bankText(1)` is the first entry, and a text
// inserted in the middle shifts all those after it.
constexpr std::string_view texts[] = {
    "累计充值达到%d元宝",
    "即可种植招财树获得丰厚返利",
    "种下%d元宝 ",
    "%d级时可返利%d元宝",
    "%d元宝",
    "需要等级%d",
    "已收获全部元宝",
    "已收获%d元宝",
    "元宝",
    "需要等级",
    "达到相应等级即可领取返利",
    "累计返利可达",
    "仅限%d级之前",
    "已过期",
};

void onOpened(const FundStateReply& reply) {
    bank_func::applyState(reply.WTState, reply.WTList);
    fundSignals->opened.emit();
}

void onPlanted() {
    bank_func::applyPlanted(QZGetGlobalCharLv());
    fundSignals->planted.emit();
}

void onHarvested() {
    // The reply's content is not used, so the level is the one that `gain` noted; the exchange
    // also empties the note, and a reply with none pending changes no level.
    if (const auto level = std::exchange(bank_state->harvesting, std::nullopt))
        bank_func::applyHarvested(*level);
    fundSignals->harvested.emit();
}

} // namespace

void initWealthTree() {
    // A refusal of these shows nothing: the tree keeps its state.
    onReply(onOpened, {.refusal = Refusal::silent, .unlocks = false});
    onReply<FundBuyReply>(onPlanted, {.refusal = Refusal::silent, .unlocks = false});
    onReply<FundHarvestReply>(onHarvested,
                              {.refusal = Refusal::silent, .unlocks = false, .onRefused = [](const FundHarvestReply&) {
                                   // Forgotten on a refusal, so a later reply cannot mark this
                                   // level as harvested.
                                   bank_state->harvesting.reset();
                               }});
    bindWealthTreeCallbacks();
}

namespace bank_func {

void buildLevels(int playerLevel) {
    BankState& bank = *bank_state;
    // Empties the states and a pending harvest too, so the server's state must be applied again
    // afterwards.
    bank = {};
    int page = 0;
    for (const FundReturnRow& row : meskar_fund.returnFund) {
        if (page == 0)
            bank.showLv = row.id;
        bank.bank_data.push_back({.level = row.id, .returnNum = row.returnNum, .page = ++page});
        bank.totalIngot += row.returnNum;
        // Counts what the player can still reach, the present level included: of levels 20, 30 and
        // 40, a player at 30 gets the last two.
        if (playerLevel <= row.id)
            bank.allIngot += row.returnNum;
        bank.maxLv = std::max(bank.maxLv, row.id);
    }
    bank.allPage = page;
}

void applyState(int wtState, std::string_view levels) {
    BankState& bank = *bank_state;
    bank.treeType = wtState == 1 ? TreeState::canPlant : wtState == 2 ? TreeState::planted : TreeState::notOpen;
    if (wtState != 2)
        return;
    for (const std::vector<int>& record : splitIntRecords(levels, 2)) {
        const auto level = std::ranges::find(bank.bank_data, record[0], &RebateLevel::level);
        // Tested before the cast: a record with an unknown level or a state outside 0 to 3 is
        // skipped, and the level keeps its state.
        if (level != bank.bank_data.end() && record[1] >= 0 && record[1] <= 3)
            level->state = static_cast<RebateState>(record[1]);
    }
    choosePage();
}

// A rebate that can be taken comes before one still pending, and the first in table order wins.
// With neither, page 1 of 1 stands for the finished tree.
void choosePage() {
    BankState& bank = *bank_state;
    const auto byState = [&](RebateState state) {
        return std::ranges::find(bank.bank_data, state, &RebateLevel::state);
    };
    if (const auto due = byState(RebateState::harvestable); due != bank.bank_data.end()) {
        bank.nowPage = due->page;
        bank.showLv = due->level;
        bank.treeType = TreeState::harvestable;
    } else if (const auto pending = byState(RebateState::pending); pending != bank.bank_data.end()) {
        bank.nowPage = pending->page;
        bank.showLv = pending->level;
        bank.treeType = TreeState::planted;
    } else {
        bank.treeType = TreeState::allHarvested;
        bank.nowPage = 1;
        bank.allPage = 1;
    }
}

void applyPlanted(int playerLevel) {
    BankState& bank = *bank_state;
    const RebateLevel* first = nullptr;
    for (RebateLevel& level : bank.bank_data) {
        // At player level 30, level 20 expires, 30 can be harvested at once and 40 stays pending.
        if (level.level < playerLevel)
            level.state = RebateState::expired;
        else
            level.state = level.level == playerLevel ? RebateState::harvestable : RebateState::pending;
        if (!first && level.level >= playerLevel)
            first = &level;
    }
    // With every level behind the player, the usual choice of page applies.
    if (!first) {
        choosePage();
        return;
    }
    bank.nowPage = first->page;
    bank.showLv = first->level;
    bank.treeType = TreeState::harvestable;
}

void applyHarvested(int level) {
    BankState& bank = *bank_state;
    const auto found = std::ranges::find(bank.bank_data, level, &RebateLevel::level);
    if (found != bank.bank_data.end())
        found->state = RebateState::harvested;
    bank.treeType = TreeState::planted;
    choosePage();
}

// Null when no level has the page. The pointer goes into `bank_data`, so it must not be kept
// across `buildLevels`.
const RebateLevel* levelOfPage(int page) {
    const auto& levels = bank_state->bank_data;
    const auto found = std::ranges::find(levels, page, &RebateLevel::page);
    return found == levels.end() ? nullptr : &*found;
}

std::string bankText(int index) {
    if (index < 1 || index > static_cast<int>(std::size(texts)))
        return "";
    return NSLocalizedString(texts[index - 1], textContext);
}

void grow() {
    // raw send: the fund leaves touch free
    QZNetSendProt(FundBuyRequest{.CharId = loginGlobals->globalCharId});
}

void gain() {
    // Noted before the request goes out, for `onHarvested` to find.
    bank_state->harvesting = bank_state->showLv;
    // raw send: the fund leaves touch free
    QZNetSendProt(FundHarvestRequest{.CharId = loginGlobals->globalCharId, .WTLevel = bank_state->showLv});
}

} // namespace bank_func
