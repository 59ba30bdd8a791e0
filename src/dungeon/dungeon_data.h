#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/format.h"
#include "model/dungeon/beast_texts.h"
#include "ui/drops.h"

// What the dungeon reads of the tables, for the daily area (1) or the deep one (2), and its numbered texts.

namespace DungeonArea {
inline constexpr int daily = 1;
inline constexpr int deep = 2;
} // namespace DungeonArea

/// Goods types that the dungeon names.
namespace DungeonGoods {
inline constexpr int silver = 1;
inline constexpr int diamonds = 2;
inline constexpr int souls = 29;
inline constexpr int chestKey = 30;
} // namespace DungeonGoods

/// The same text, its `%d` and `%s` filled in.
template <class... Args>
std::string QZBeastText(int number, const Args&... args) {
    return formatText(QZBeastString(number), args...);
}

/// The next beast that a deep floor unlocks, and how many floors remain to it.
struct NextBeast {
    int floorsToGo = 0;
    int beastId = 0;
};

/// The beast with the lowest unlock floor above `floor`; none when every unlock floor is at or below it.
std::optional<NextBeast> QZGetNextBeastFloor(int floor = 0);

/// A buff's name, else that of a special buff, else "".
std::string QZGetBeastBuffName(int buffId);

/// A buff's description, else that of a special buff, else "".
std::string QZGetBeastBuffDesc(int buffId);

/// The two sides of a statue's trade.
struct StatueTrade {
    std::string askedName, givenName, askedPicture, givenPicture;
};

/// What the statue of an exchange row asks and gives; four empty texts for a row that the area lacks.
StatueTrade QZGetBeastStatueDataName(int row, int area);

/// The resets (daily) or revives (deep) that may be bought in a day.
int QZGetResetBeastAreaBuyLimitCount(int area);

/// The diamonds of the n-th purchase of the day; the last price past the end of the list.
int QZGetResetBeastAreaPrice(int area, int purchase = 1);

/// The diamonds for one chest key, the same in both areas.
int QZGetBeastBoxKeyPrice();

/// The drop of the chests of a floor; 50001 when no row gives one.
int QZBeastDataBoxDropID(int area, int floor);

/// The share of life that the friend's life buff gives to a revived card, and to the whole team.
struct LifeShares {
    double revive = 0;
    double heal = 0;
};
LifeShares QZGetBeastRoleAddHpEffect(int area);

/// The trap wheel's rows: the row at which a buff stops it (row 1 when none has the buff), and its figures.
int QZGetBeastGetDialDataStopId(int area, int buffId);
double QZGetBeastGetDialDataValue(int area, int row);
int QZGetBeastGetDialDataType(int area, int row);
int QZGetBeastGetDialDataState(int area, int row);
std::vector<double> QZGetBeastGetDialDataValueList(int area);

/// The whole-number mean life of a monster group's members; 0 for a group that the tables lack.
int QZGetBeastEnemyHp(int groupId);

/// The monster that shows a group: its boss, else its first member; none for a group that the tables lack.
std::optional<int> QZGetBeastEnemyCardId(int groupId);

/// What the n-th opening of a boss chest costs: goods type and amount.
struct BossChestPrice {
    int type = DungeonGoods::diamonds;
    int amount = 0;
};
BossChestPrice QZGetBeastBossBoxPrice(int area, int opening);

/// The fixed amount of a reward buff, as a fraction; 0 when it has none.
double QZGetBeastRewardFixedBuffValue(int buffId);

/// Goods as the dungeon's messages give them: a type, a template or -1 for none, and a count.
Goods QZBeastGoods(int type, int templateId, int count);

/// The picture of a buff icon kind 1-4 (attack, defence, life, souls); "" for another.
std::string beastBuffIcon(int iconKind);

/// A share as a percent: 0.25 reads 25%, 0.125 reads 12.5%.
std::string beastPercent(double share);
