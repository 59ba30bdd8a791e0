#pragma once

#include "data/sheet.h"

/// What a goal asks of its card.
enum class AchieveGoal { CardLevel = 1, OwnCard = 2, SkillLevel = 3 };

/// A goal, keyed from 1 without gaps; the goals of a chapter follow each other.
struct AchieveRow : SheetRow {
    int volume = 1; ///< the chapter
    AchieveGoal type = AchieveGoal::CardLevel;
    int card = 0; ///< the card template
    int cardLv = -1;
    int skillLv = -1;
    int dropID = 0;
    FIELDS(volume, type, card, cardLv, skillLv, dropID)
};

/// A chapter: how many of its goals pay its reward, and what the reward adds to every card.
struct AchieveGroupRow : SheetRow {
    int finishNum = 0;
    int hpReward = 0;
    int atReward = 0;
    FIELDS(finishNum, hpReward, atReward)
};

struct AchieveTable {
    Sheet<AchieveRow> achieve;
    Sheet<AchieveGroupRow> achievegroup;
    FIELDS(achieve, achievegroup)
    void check() const;
};

extern const AchieveTable& meskar_achieve;

/// The chapter count: the chapter of the last goal, 0 with none.
int achieveChapterCount();
