/*
 * Defines the story table and checks that speakers, stages, monster groups and dialogues refer to
 * known ids.
 */
#include "data/tables/story.h"

#include "data/loader/define.h"
#include "data/tables/instance.h"
#include "data/tables/monster.h"

DEFINE_TABLE(StoryTable, meskar_story);

void StoryTable::check() const {
    for (const DialogueRow& row : dialogue)
        for (const DialogueLine& line : row.dialogue)
            checkTemplateId(dialogue, row.id, "dialogue", line.speaker);

    checkColumn(story, "instance", &StoryRow::instance, meskar_instance.instance);
    checkColumn(story, "dialogue", &StoryRow::dialogue, dialogue);
    // A story is keyed by its dialogue's id, so both columns must agree: row 12 with dialogue 13
    // passes the lookup above if dialogue 13 exists, yet is rejected here.
    for (const StoryRow& row : story)
        if (row.dialogue != row.id)
            story.reject(row.id, "dialogue", "must equal the row's id");

    checkColumn(batStory, "monsterGroup", &WaveStoryRow::monsterGroup, meskar_monster.monstergroup);
    checkColumn(batStory, "dialogue", &WaveStoryRow::dialogue, dialogue);
    checkColumn(assistStory, "monsterGroup", &GroupStoryRow::monsterGroup, meskar_monster.monstergroup);
    checkColumn(assistStory, "dialogue", &GroupStoryRow::dialogue, dialogue);
}
