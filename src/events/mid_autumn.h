#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/game_state.h"
#include "core/signal.h"

// The mid-autumn boss: its life is shared by everyone, it comes out in three daily slots, and each battle against it
// may drop the materials of mooncakes. The server decides everything; this keeps what it last said.

struct FestivalBossRow;

/// The boss as the latest boss reply tells it.
struct MidAutumnBoss {
    int bossId = -1; ///< the daily slot
    int remainHP = -1;
    int totalHP = -1;
    int bossLevel = -1;
    int bossStatus = -2; ///< -1 and 1: no boss to fight now
    int playTime = 0;    ///< tries left
    int nextTime = 0;    ///< seconds until the next slot opens

    /// Whether no boss can be fought now.
    bool isWaiting() const { return bossStatus == -1 || bossStatus == 1; }
};

/// So many of one festival material.
struct MaterialCount {
    int id = 0;
    int count = 0;
};

struct MidAutumnData {
    std::optional<MidAutumnBoss> QZMDayUIData;
    int QZMDayCurrentBoss = 1;
    /// What the latest battle dropped.
    std::vector<MaterialCount> QZMdayRewardData;
    /// What the next boss reply draws; the boss screen drops it when it closes.
    std::function<void()> QZMDaytrunFunc;
    /// What takes its place once a reply says that the boss was reset (its flag 1).
    std::function<void()> QZMDayResetFunc;
    /// A try was bought: the open boss screen fights with it at once.
    Signal<> tryBought;
    /// The buy request carries what its last reply said.
    int lastBuyResult = 0;
};

extern GameState<MidAutumnData> midAutumnData;

/// The row of a slot, or null for a slot that the table does not have.
const FestivalBossRow* festivalBossRow(int slot);

/// Asks for the boss, and names what to draw on the reply, and what to draw from a reply that says the boss was reset.
void QZMDayRequireC2S(std::function<void()> continuation, std::function<void()> onReset);
/// Buys one try; on success the boss screen, if open, fights at once.
void QZMDayRequireBuyC2S();

/// A material list "id_count|id_count", merged by id in the order of first appearance; pieces that are not two
/// numbers are passed over.
std::vector<MaterialCount> QZMDayDataCut(std::string_view text);
/// Merges the pieces by id: each count is added into the first entry of its id, in the order of first appearance.
std::vector<MaterialCount> QZMDayDataAdd(const std::vector<MaterialCount>& pieces);

/// The percent of the boss's life that is left, rounded down; 0 when the full life is not known.
int64_t festivalLifePercent(int64_t remain, int64_t total);

/// Registers the boss's replies and pushes, which arrive whether or not its screens are open.
void loadMidAutumn();
