#pragma once

#include "data/sheet.h"
#include "data/tables/card.h"

/// An enemy with fixed figures. The attributes after `at` are in thousandths.
struct MonsterRow : SheetRow {
    std::string name;
    std::vector<int> skill; ///< normal attack, then its active skill if it has one
    int camp = Camp::qun;
    int class_ = CardClass::warrior;
    int gender = 1;
    int dropID = 0; ///< rolled when it is defeated
    HurtType hurtType = HurtType::Physical;
    int hp = 0;
    int at = 0;
    int pd = 0, md = 0, hit = 0, dodge = 0, crit = 0, deadly = 0, fragile = 0;
    FIELDS(name, skill, camp, class_, gender, dropID, hurtType, hp, at, pd, md, hit, dodge, crit, deadly, fragile)
};

struct PlacedMonster {
    int position = 1; ///< 1 to 3 the front row, 4 to 6 the back row
    int monster = 0;
    FIELDS(position, monster)
};

struct MonsterGroupRow : SheetRow {
    static constexpr int formationSize = 6;

    std::vector<PlacedMonster> battleMonster; ///< each further six entries are a wave of reinforcements
    std::vector<int> boss;                    ///< first the position of the boss; empty without one
    bool hasGiant = false;                    ///< the boss fills its whole column, and makes an entrance of its own
    FIELDS(battleMonster, boss, hasGiant)
};

struct MonsterTable {
    Sheet<MonsterRow> monster;
    Sheet<MonsterGroupRow> monstergroup;
    FIELDS(monster, monstergroup)
    void check() const;
};

extern const MonsterTable& meskar_monster;
