#pragma once

#include "data/sheet.h"
#include "data/tables/cells.h"
#include "data/tables/holy_beast.h"

enum class SecretArea { Daily = 1, Abyss = 2 };
enum class BuffIcon { None = 0, Attack = 1, Defence = 2, Life = 3, Soul = 4 };
enum class OfferSide { Goods = 1, Buff = 2 };

/// A position of the trap's wheel.
struct TrapRow : SheetRow {
    int skillId = 0;
    int weight = 0;
    BuffIcon iconType = BuffIcon::None;
    int state = 0;  ///< 1 a gain, -1 a loss
    double num = 0; ///< the amount as a fraction
    FIELDS(skillId, weight, iconType, state, num)
};

struct WineRow : SheetRow {
    int skillId = 0;
    FIELDS(skillId)
};

/// What a statue takes and gives.
struct StatueOfferRow : SheetRow {
    OfferSide type = OfferSide::Goods;
    int needType = 0; ///< a reward type or a buff id
    int needNum = 0;
    BuffIcon needIconType = BuffIcon::None;
    OfferSide getType = OfferSide::Goods;
    int getProperty = 0; ///< a reward type or a buff id
    int getNum = 0;
    BuffIcon getIconType = BuffIcon::None;
    int weight = 0;
    int layers = 0;
    std::optional<int> iconType;
    FIELDS(type, needType, needNum, needIconType, getType, getProperty, getNum, getIconType, weight, layers, iconType)
};

/// What an assisting friend gives.
struct AssistBuffRow : SheetRow {
    int skillId = 0;         ///< -1 is the life buff
    std::vector<double> num; ///< life buff: the share restored to a fallen member, and the share healed otherwise
    PriceCell replaceNum;
    FIELDS(skillId, num, replaceNum)
};

struct DailyFloorRow : SheetRow {
    int box = 0;
    int clearanceReward = 0;
    int additionalReward = 0;
    int bossGroup = 0;
    int monsterGroup = 0;
    int showBoss = 0;
    std::vector<int> bossBoxReward;
    FIELDS(box, clearanceReward, additionalReward, bossGroup, monsterGroup, showBoss, bossBoxReward)
};

struct BeastLayerRow : SheetRow {
    int layers = 0;
    double num = 0;
    FIELDS(layers, num)
};

struct DailyAreaSettingsRow : SheetRow {
    int dailyFreeTimes = 0;
    int dailyMaxTimes = 0; ///< resets that may be bought
    std::vector<int> dailyPrice;
    int layer = 0; ///< its first clear speeds up growth
    double speed = 0;
    FIELDS(dailyFreeTimes, dailyMaxTimes, dailyPrice, layer, speed)
};

/// The chest of the deep floors from `layers` on.
struct AbyssChestRow : SheetRow {
    int layers = 0;
    int reward = 0;
    FIELDS(layers, reward)
};

struct AbyssSettingsRow : SheetRow {
    int abyssMaxTimes = 0; ///< resets that may be bought
    std::vector<int> abyssPrice;
    FIELDS(abyssMaxTimes, abyssPrice)
};

/// The sheets that both areas have.
struct SecretAreaSheets {
    Sheet<SecretEventRow> eventDef;
    Sheet<TrapRow> trap;
    Sheet<WineRow> gain;
    Sheet<StatueOfferRow> exchange;
    Sheet<AssistBuffRow> assistFriends;
    Sheet<PriceRow> bossBox;
};

struct DailyAreaTable : SecretAreaSheets {
    Sheet<DailyFloorRow> dailyFam;
    Sheet<BeastLayerRow> openLayers;
    Sheet<DailyAreaSettingsRow> def;
    FIELDS(eventDef, trap, gain, exchange, assistFriends, bossBox, dailyFam, openLayers, def)
    void check() const;
};

extern const DailyAreaTable& meskar_holyDailyFam;

struct AbyssAreaTable : SecretAreaSheets {
    Sheet<AbyssChestRow> abyssFamBox;
    Sheet<AbyssSettingsRow> def;
    FIELDS(eventDef, trap, gain, exchange, assistFriends, bossBox, abyssFamBox, def)
    void check() const;
};

extern const AbyssAreaTable& meskar_holyAbyssFam;

/// The shared sheets of one area's table.
const SecretAreaSheets& secretAreaSheets(SecretArea area);

/// Where the trap's wheel stops for a buff; the first position when none has it.
const TrapRow& trapPosition(SecretArea area, int skillId);

/// The share of life that an assisting friend's life buff gives.
double assistLifeShare(SecretArea area, bool hasFallenMember);

/// The drop of a floor's chest.
int secretChestDrop(SecretArea area, int floor);

/// What opening a boss chest costs: a key, diamonds or nothing.
struct BossChestCost {
    bool takesKey = false;
    int diamonds = 0;
};

/// The cost of the next opening. A player without the key pays its price.
BossChestCost bossChestCost(SecretArea area, int openings, bool hasKey);

/// The diamonds for the next reset, 0 while free ones remain; nothing when no more may be bought.
std::optional<int> secretAreaResetPrice(SecretArea area, int freeResets, int boughtResets);
