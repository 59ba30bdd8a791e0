#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/format.h"
#include "data/tables/dawninvade.h"
#include "invasion/invasion_model.h"
#include "ui/drops.h"

// What the invasion's screens read of the shipped data, and the invasion's numbered texts.

/// A merit threshold still open today.
struct MeritExchangeEntry {
    int index = 0; ///< the row of `exzhanji`
    int limit = 0; ///< merit needed
    int dropid = 0;
};

namespace boss_data_func {
/// The quality word followed by the boss's name; "" for an unknown row or quality.
std::string bossName(int row, int quality);
/// The boss's full life, in 64 bits; 0 for an unknown row or quality.
int64_t bossMaxHp(int row, int quality, int level);
/// The card drawn for the boss; 0 for an unknown row or quality.
int getBossId(int row, int quality);
/// The vigor packs, fewest points first.
std::vector<VigorPack> buyVigorData();
/// The goods of the drop's first group, in order; none for an unknown drop.
std::optional<std::vector<Goods>> getRewardData(int dropId);
/// The featured card of the player's level band; none outside every band.
std::optional<int> getExchangeCardId();
/// The band (boss row) of the player's level; 1 outside every band.
int rewadIndex();
const Sheet<InvasionRankRow>& scoreReward();
const Sheet<InvasionRankRow>& hurtReward();
/// The praise reward of a top-list place; none without a row.
std::optional<int> praiseReward(int place);
/// Writes the merit thresholds still open, lowest first; true when one lies strictly below the merit.
bool getResultRewadList();
/// The list that getResultRewadList wrote.
const std::vector<MeritExchangeEntry>& resultRewadList();
/// Takes a claimed row out of that list.
void removeResultRewad(int index);
/// Empties the merit-exchange list, as a reconnect does.
void forgetResultRewadList();
} // namespace boss_data_func

/// The invasion's texts, by their number.
std::string bossStringRaw(int key);
template <class... Args>
std::string bossString(int key, const Args&... args) {
    return formatText(bossStringRaw(key), args...);
}
/// One of the five place words of text 12; "" for any other place.
std::string bossPlaceWord(int rank);

/// The first goods of a drop's first group, as its goods kind's name, "*" and its count; "" for an unknown drop.
std::string firstRewardText(int dropId);
