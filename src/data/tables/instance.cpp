/*
 * Defines the campaign table, where chapters list stages, stages list difficulties, and
 * difficulties name monsters and drops. The check follows these links downwards and also the ids
 * that point back up.
 */
#include "data/tables/instance.h"

#include "data/loader/define.h"
#include "data/tables/dropdb.h"
#include "data/tables/monster.h"
#include "data/tables/resconf/battle.h"
#include "data/tables/resconf/campaign.h"

DEFINE_TABLE(InstanceTable, meskar_instance);

void InstanceTable::check() const {
    // The first chapter and first stage must exist under their fixed ids.
    checkHasRow(instancegroup, ChapterRow::firstId);
    checkKeys(instancegroup, meskar_resconf::instancegroup);
    checkColumn(instancegroup, "instance", &ChapterRow::instance, instance);
    // Box drops are nested in structs, so they are checked one by one.
    for (const ChapterRow& chapter : instancegroup)
        for (const StarBox& box : chapter.starReward)
            checkId(instancegroup, chapter.id, "starReward", box.dropId, DropDB);

    checkHasRow(instance, StageRow::firstId);
    checkKeys(instance, meskar_resconf::instance);
    checkColumn(instance, "levels", &StageRow::levels, levels);
    // The upward link to the chapter is stored separately from the chapter's own stage list.
    checkColumn(instance, "instanceGroup", &StageRow::instanceGroup, instancegroup);

    checkKeys(levels, meskar_resconf::levels);
    checkColumn(levels, "instance", &DifficultyRow::instance, instance);
    checkColumn(levels, "monsterGroup", &DifficultyRow::monsterGroup, meskar_monster.monstergroup);
    checkColumn(levels, "dropID", &DifficultyRow::dropID, DropDB);
    checkColumn(levels, "firstDropID", &DifficultyRow::firstDropID, DropDB);
}
