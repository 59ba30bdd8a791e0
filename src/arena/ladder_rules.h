#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/format.h"
#include "core/localisation.h"
#include "data/goods.h"
#include "data/tables/duel.h"
#include "ui/drops.h"

// The hero ladder's fixed rules, read from its table, and its texts. The server applies the rules; the client shows
// them.

/// The ladder's texts, by their number from 1.
namespace LadderText {
enum Id : int {
    costNote = 1,
    level,
    rank,
    attackLost,
    attackWonRose,
    attackWonStayed,
    defenceHeld,
    defenceLost,
    titleBonusLead,
    bandOne,
    bandRange,
    bandOpen,
    resetQuestion,
    noResetNeeded,
    salaryNote,
    recoveryLead,
};
} // namespace LadderText

/// The text of that number, localised, and filled in.
std::string QZHeroStringRaw(int index);
template <class... Args>
std::string QZHeroString(int index, const Args&... args) {
    return formatText(QZHeroStringRaw(index), args...);
}

/// The ladder's vigor cap.
inline constexpr int ladderVigorCap = 12;
/// The seconds in which one point of vigor comes back.
inline constexpr int64_t vigorRecoverySeconds = 3600;

/// The cooldown after a challenge, in seconds; 0 without a refresh row.
int64_t QZHeroDataGetReftime();
/// The price in diamonds of ending the cooldown; 0 without a refresh row.
int QZHeroDataGetRefPrice();
/// The word picture of a title; none when the title has no row.
std::optional<std::string> QZHeroDataGetTitleTextPath(int title);
/// The badge of a title; "" (and a log line) when it has no row.
std::string QZHeroDataGetTitleIconPath(int title);
/// The name of a title; "" (and a log line) when it has no row.
std::string QZHeroDataGetTitleName(int title);

/// A daily salary band and the goods that it pays.
struct LadderSalaryBand {
    RankRewardRow row;
    std::vector<Goods> dropData;
};

/// A title, its bonuses and the ranks that hold it; 0 to 0 when the band is missing.
struct LadderTitleReward {
    DuelTitleRow row;
    int minrank = 0;
    int maxrank = 0;
};

/// The title of a rank, as the ladder's table would give it: the table gives none, so it answers nothing.
void QZHeroDataGetTitle(int rank);

std::vector<LadderSalaryBand> QZHeroDataGetDayReward();
std::vector<LadderTitleReward> QZHeroDataGetTitleReward();

/// The title rewards as the reward screen lists them: built as the ladder loads, from the table, and kept for the run.
extern std::vector<LadderTitleReward> HeroRewardTitleReward;

/// The text of a rank band: one rank, a range, or open upwards.
std::string ladderBandText(int minrank, int maxrank);
