#pragma once

#include "data/goods.h"
#include "data/sheet.h"

/// What the server may put on a cell of the secret area.
struct SecretEventRow : SheetRow {
    std::string name;
    int probability = 0; ///< per 10000
    int MinNum = 0;
    int maxNum = 0;
    std::string des;
    FIELDS(name, probability, MinNum, maxNum, des)
};

/// A cell [beast level, skill id].
struct BeastSkillStep {
    int level = 0;
    int skillId = 0;
    FIELDS(level, skillId)
};

struct HolyBeastRow : SheetRow {
    int abyssFamNum = 0;               ///< the deep floor that unlocks it
    std::vector<BeastSkillStep> skill; ///< by rising level
    int quality = 0;
    int star = 0;
    int sell = 0;
    std::string des;
    FIELDS(abyssFamNum, skill, quality, star, sell, des)

    /// The skill that the beast has at a level, or null.
    const BeastSkillStep* skillAt(int level) const;
    /// The first skill that it has yet to learn, or null.
    const BeastSkillStep* skillAfter(int level) const;
};

struct BeastLevelRow : SheetRow {
    int expPet = 0; ///< from level 1 to the level after this
    int nextExp = 0;
    std::vector<AttributePair> property5001;
    std::vector<AttributePair> property5002;
    std::vector<AttributePair> property5003;
    std::vector<AttributePair> property5004;
    FIELDS(expPet, nextExp, property5001, property5002, property5003, property5004)

    /// What the level gives with the beast of that template; nothing for another id.
    const std::vector<AttributePair>& propertyOf(int beastId) const;
};

/// A paid growth boost.
struct BeastBoostRow : SheetRow {
    std::string name;
    int time = 0; ///< hours
    int price = 0;
    double num = 0; ///< the growth speed added
    FIELDS(name, time, price, num)
};

struct BeastSettingsRow : SheetRow {
    int soul = 0;
    int boxPrice = 0; ///< diamonds for a chest key
    FIELDS(soul, boxPrice)
};

struct HolyBeastTable {
    Sheet<SecretEventRow> eventDef;
    Sheet<HolyBeastRow> holy;
    Sheet<BeastLevelRow> holylv;
    Sheet<BeastBoostRow> hasteRating;
    Sheet<BeastSettingsRow> def;
    FIELDS(eventDef, holy, holylv, hasteRating, def)
    void check() const;
};

extern const HolyBeastTable& meskar_holyBeast;

struct OldBeastRow : SheetRow {
    std::string name;
    std::vector<AttributePair> mainProperty;
    std::vector<AttributePair> coeffcient;
    int star = 0;
    int quality = 0;
    int sell = 0;
    std::string des;
    FIELDS(name, mainProperty, coeffcient, star, quality, sell, des)
};

struct OldBeastLevelRow : SheetRow {
    int expPet = 0;
    int nextExp = 0;
    FIELDS(expPet, nextExp)
};

/// An older beast table that nothing reads.
struct OldBeastTable {
    Sheet<OldBeastRow> holyBeast;
    Sheet<OldBeastLevelRow> holylv;
    FIELDS(holyBeast, holylv)
};

extern const OldBeastTable& meskar_holyBeastUp;

/// The beast that unlocks next below the deepest floor reached, or null.
const HolyBeastRow* nextHolyBeast(int deepestFloor);

/// The deep floor that unlocks a beast; 100 for an unknown one.
int beastUnlockFloor(int beastId);

/// The experience from a level to the next; 0 at the highest.
int beastExpToNextLevel(int level);

/// What a beast gives at a level. An unknown level reads as level 1, an unknown beast gives nothing.
std::vector<AttributePair> beastAttributes(int beastId, int level);
