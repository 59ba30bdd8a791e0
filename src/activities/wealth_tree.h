#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/game_state.h"
#include "core/signal.h"

// The wealth tree, activity 43 of the hub: a level fund that is planted once for diamonds and then pays a rebate at
// each of its levels.

enum class RebateState { pending = 0, harvestable = 1, harvested = 2, expired = 3 };

/// How the tree is shown.
enum class TreeState { notOpen = 1, canPlant = 2, planted = 3, harvestable = 4, allHarvested = 5 };

struct RebateLevel {
    int level = 0;
    int returnNum = 0;
    int page = 0;
    RebateState state = RebateState::pending;
};

struct BankState {
    std::vector<RebateLevel> bank_data;
    int nowPage = 1;
    int showLv = 25;
    int allPage = 1;
    int allIngot = 0;
    int totalIngot = 0;
    int maxLv = 0;
    TreeState treeType = TreeState::notOpen;
    /// The level of the harvest under way, which the reply does not name.
    std::optional<int> harvesting;
};

extern GameState<BankState> bank_state;

/// Registers the replies.
void initWealthTree();

namespace bank_func {
/// Builds the level table for a player of that level.
void buildLevels(int playerLevel);
/// Applies an open reply's state and levels "level_state|...".
void applyState(int wtState, std::string_view levels);
/// Shows the first harvestable page, or the lowest pending one, or the single all-harvested page.
void choosePage();
/// After a plant: levels below the player's expire, the player's own becomes harvestable.
void applyPlanted(int playerLevel);
/// After a harvest of a level.
void applyHarvested(int level);
/// The level of a page; none for a page that has none.
const RebateLevel* levelOfPage(int page);
/// The fund's texts.
std::string bankText(int index);

/// The screens: the tree tab and the description tab.
void create();
void createDesc();
/// Sends the plant and the harvest of the page shown.
void grow();
void gain();
} // namespace bank_func

/// What the tree tab hears of.
struct FundSignals {
    /// The fund's state came in: the tab draws its panel and tree.
    Signal<> opened;
    /// The fund was planted.
    Signal<> planted;
    /// A rebate was harvested, or its harvest came back without one.
    Signal<> harvested;
};

extern GameState<FundSignals> fundSignals;

/// What the screen redraws on a reply; they draw nothing once the frame has gone.
void drawWealthTreeAfterOpen();
void drawWealthTreeAfterPlant();
void drawWealthTreeAfterHarvest();
/// Binds the callbacks of the tree's sequences.
void bindWealthTreeCallbacks();
