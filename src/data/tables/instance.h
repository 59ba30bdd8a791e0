#pragma once

#include "data/sheet.h"

struct StarBox {
    int stars = 0; ///< needed in the chapter
    int dropId = 0;
    FIELDS(stars, dropId)
};

/// Keyed by chapter id, consecutive from 4001.
struct ChapterRow : SheetRow {
    static constexpr int firstId = 4001;

    std::string name;
    int intoLevel = 1;
    std::vector<int> instance;       ///< stage ids in play order
    std::vector<StarBox> starReward; ///< empty in the introductory chapters
    FIELDS(name, intoLevel, instance, starReward)
};

/// Keyed by stage id, consecutive within a chapter.
struct StageRow : SheetRow {
    static constexpr int firstId = 40001;

    std::string name;
    std::vector<int> levels; ///< difficulty ids, easiest first
    int power = 0;           ///< stamina cost
    int instanceGroup = 0;   ///< chapter id
    FIELDS(name, levels, power, instanceGroup)
};

/// Keyed by difficulty id.
struct DifficultyRow : SheetRow {
    int instance = 0; ///< stage id
    int expReward = 0;
    int moneyReward = 0;
    int battlePower = 0;           ///< suggested team power
    std::vector<int> monsterGroup; ///< one battle per group
    int dropID = 0;                ///< rolled on every win, besides the monsters' own drops
    int firstDropID = 0;           ///< rolled as well on the first win
    FIELDS(instance, expReward, moneyReward, battlePower, monsterGroup, dropID, firstDropID)
};

struct InstanceTable {
    Sheet<ChapterRow> instancegroup;
    Sheet<StageRow> instance;
    Sheet<DifficultyRow> levels;
    FIELDS(instancegroup, instance, levels)
    void check() const;
};

extern const InstanceTable& meskar_instance;
