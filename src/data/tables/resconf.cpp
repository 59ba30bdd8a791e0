#include "data/tables/resconf.h"

#include "data/loader/define.h"
#include "data/tables/animconf.h"
#include "data/tables/cardlv.h"
#include "data/tables/dropdb.h"
#include "data/tables/monster.h"

DEFINE_TABLE(DisplayTable, meskar_resconf);

void DisplayTable::check() const {
    for (const int id : {CardLook::fallbackId, MonsterLook::towerFallbackCard, EquipLook::petFallbackCard})
        checkHasRow(card, id);
    checkHasRow(item, ItemLook::fallbackId);
    checkHasRow(skill, SkillLook::fallbackId);
    checkHasRow(buff, BuffLook::fallbackId);
    checkHasRow(levels, DifficultyLook::fallbackId);
    checkHasRow(scene, SceneLook::fallbackId);
    checkHasRow(monstergroup, MonsterGroupLook::fallbackId);
    checkHasRow(maze, TowerFloorLook::fallbackId);
    checkHasRow(holyBeast, HolyBeastLook::fallbackId);

    checkKeys(card, meskar_cardlv.cardextend);
    checkColumn(card, "normalAnim", &CardLook::normalAnim, meskar_animconf.skillAnim);
    checkColumn(card, "skillAnim", &CardLook::skillAnim, meskar_animconf.skillAnim);
    checkColumn(skill, "skillAnim", &SkillLook::skillAnim, meskar_animconf.skillAnim);
    checkColumn(buff, "buffAnim", &BuffLook::buffAnim, meskar_animconf.baseAnim);
    checkColumn(monster, "card", &MonsterLook::card, card);
    checkColumn(equip, "card", &EquipLook::card, card);
    for (const ItemLook& row : item)
        for (const int id : row.mask)
            checkTemplateId(item, row.id, "mask", id);
    checkColumn(levels, "scene", &DifficultyLook::scene, scene);
    checkColumn(monstergroup, "boss", &MonsterGroupLook::boss, meskar_monster.monster);
    checkColumn(instance, "showCard", &StageLook::showCard, card);
    checkColumn(maze, "cardImage", &TowerFloorLook::cardImage, card);
    checkColumn(secretInstance, "icon", &RaidStageLook::icon, card);
    checkColumn(secretInstance, "showBox", &RaidStageLook::showBox, DropDB);
}
