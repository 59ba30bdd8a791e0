#pragma once

#include "data/sheet.h"

struct DialogueLine {
    int speaker = 0; ///< card or monster template id
    std::string text;
    FIELDS(speaker, text)
};

struct DialogueRow : SheetRow {
    std::vector<DialogueLine> dialogue;
    FIELDS(dialogue)
};

/// The values of a stage story's `trigger`.
namespace StoryPlace {
constexpr int beforeHelper = 1;
constexpr int beforeBattle = 2;
constexpr int afterVictory = 3;
} // namespace StoryPlace

/// A stage's story, keyed by the id of its dialogue.
struct StoryRow : SheetRow {
    int instance = 0; ///< stage id
    int trigger = 0;
    int dialogue = 0;
    int guide = 0; ///< 1: a tutorial story, which is never reported as seen
    FIELDS(instance, trigger, dialogue, guide)
};

/// Played when a wave of a monster group has entered.
struct WaveStoryRow : SheetRow {
    int monsterGroup = 0;
    int number = 1; ///< the wave
    int dialogue = 0;
    FIELDS(monsterGroup, number, dialogue)
};

/// Played around the fight of a monster group.
struct GroupStoryRow : SheetRow {
    int monsterGroup = 0;
    int trigger = 2; ///< 1 before, 2 after
    int dialogue = 0;
    FIELDS(monsterGroup, trigger, dialogue)
};

struct StoryTable {
    Sheet<DialogueRow> dialogue;
    Sheet<StoryRow> story;
    Sheet<WaveStoryRow> batStory;
    Sheet<GroupStoryRow> assistStory;
    FIELDS(dialogue, story, batStory, assistStory)
    void check() const;
};

extern const StoryTable& meskar_story;
