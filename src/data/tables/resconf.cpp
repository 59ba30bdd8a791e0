/*
 * Owns the one object that holds the game's names, texts and pictures, and hands out each of its
 * sheets as a separate constant reference. The storage is private to this file, so readers include
 * a row header and use a name in meskar_resconf:: without seeing the whole table. Once the data is
 * loaded, check() tests the fallback ids first and then the links to cards, animations, monsters
 * and drops. It reads meskar_monster, while MonsterTable::check() reads meskar_resconf::monster,
 * so both tables have to be loaded before either is checked.
 */
#include "data/loader/define.h"
#include "data/tables/animconf.h"
#include "data/tables/cardlv.h"
#include "data/tables/dropdb.h"
#include "data/tables/monster.h"
#include "data/tables/resconf/activity.h"
#include "data/tables/resconf/attribute.h"
#include "data/tables/resconf/battle.h"
#include "data/tables/resconf/buff.h"
#include "data/tables/resconf/campaign.h"
#include "data/tables/resconf/card.h"
#include "data/tables/resconf/chip_activity.h"
#include "data/tables/resconf/draw.h"
#include "data/tables/resconf/duel_title.h"
#include "data/tables/resconf/equip.h"
#include "data/tables/resconf/goods_type.h"
#include "data/tables/resconf/holy_beast.h"
#include "data/tables/resconf/item.h"
#include "data/tables/resconf/monster.h"
#include "data/tables/resconf/named_text.h"
#include "data/tables/resconf/open_box.h"
#include "data/tables/resconf/pet_region.h"
#include "data/tables/resconf/present.h"
#include "data/tables/resconf/raid.h"
#include "data/tables/resconf/recharge.h"
#include "data/tables/resconf/skill.h"
#include "data/tables/resconf/task.h"
#include "data/tables/resconf/tower_floor.h"
#include "data/tables/resconf/tutor.h"
#include "data/tables/resconf/vip.h"

// How things look: names, texts and pictures, keyed like the rule tables. Each sheet's rows are declared in a
// header of their own under resconf/, so that a change to one sheet rebuilds only the files that read it; the
// table is whole only here, where it is loaded and checked.

struct DisplayTable {
    // A new sheet needs a member here, its name in FIELDS, a reference in namespace meskar_resconf
    // below, and an extern declaration in its header under resconf/.
    Sheet<ActivityLook> activity;
    Sheet<CardLook> card;
    Sheet<MonsterLook> monster;
    Sheet<EquipLook> equip;
    Sheet<ItemLook> item;
    Sheet<SkillLook> skill;
    Sheet<BuffLook> buff;
    Sheet<NamedText> specialBuff;
    Sheet<AttributeLook> attribute;
    Sheet<NamedText> fetter;
    Sheet<DifficultyLook> levels;
    Sheet<SceneLook> scene;
    Sheet<MonsterGroupLook> monstergroup;
    Sheet<ChapterLook> instancegroup;
    Sheet<StageLook> instance;
    Sheet<TowerFloorLook> maze;
    Sheet<RaidGroupLook> secretGroup;
    Sheet<RaidStageLook> secretInstance;
    Sheet<DuelTitleLook> duelname;
    Sheet<TaskLook> task;
    Sheet<VipLook> vip;
    Sheet<TutorLook> studies;
    Sheet<DrawLook> draw;
    Sheet<RechargeLook> recharge;
    // Keyed by reward type, not by shop entry; the mid-autumn materials are checked against these
    // keys.
    Sheet<GoodsTypeLook> shop;
    Sheet<PetRegionLook> pet;
    Sheet<HolyBeastLook> holyBeast;
    Sheet<PresentLook> present;
    Sheet<OpenBoxLook> openBox;
    Sheet<ChipActivityLook> teskChip;
    Sheet<NamedText> dawninvade;
    FIELDS(activity, card, monster, equip, item, skill, buff, specialBuff, attribute, fetter, levels, scene,
           monstergroup, instancegroup, instance, maze, secretGroup, secretInstance, duelname, task, vip, studies, draw,
           recharge, shop, pet, holyBeast, present, openBox, teskChip, dawninvade)
    void check() const;
};

// The storage and the loader's entry, named as DEFINE_TABLE(DisplayTable, meskar_resconf) names them; the readers
// reach the sheets one by one through meskar_resconf::.
static DisplayTable meskar_resconf_storage;
// Written out by hand because meskar_resconf is a namespace here, and a table variable of the same
// name could not stand beside it. The extern is needed: a const object at namespace scope is
// otherwise local to its file, and the entry could not be linked from outside.
extern const TableEntry meskar_resconf_entry = tableEntry<meskar_resconf_storage>("meskar_resconf");

namespace meskar_resconf {
// Each reference is bound to a member of the static storage, whose address stays the same, so it
// shows whatever that sheet currently holds and needs no rebinding after a load. Being references
// to const, they let readers look but not write.
const Sheet<ActivityLook>& activity = meskar_resconf_storage.activity;
const Sheet<CardLook>& card = meskar_resconf_storage.card;
const Sheet<MonsterLook>& monster = meskar_resconf_storage.monster;
const Sheet<EquipLook>& equip = meskar_resconf_storage.equip;
const Sheet<ItemLook>& item = meskar_resconf_storage.item;
const Sheet<SkillLook>& skill = meskar_resconf_storage.skill;
const Sheet<BuffLook>& buff = meskar_resconf_storage.buff;
const Sheet<NamedText>& specialBuff = meskar_resconf_storage.specialBuff;
const Sheet<AttributeLook>& attribute = meskar_resconf_storage.attribute;
const Sheet<NamedText>& fetter = meskar_resconf_storage.fetter;
const Sheet<DifficultyLook>& levels = meskar_resconf_storage.levels;
const Sheet<SceneLook>& scene = meskar_resconf_storage.scene;
const Sheet<MonsterGroupLook>& monstergroup = meskar_resconf_storage.monstergroup;
const Sheet<ChapterLook>& instancegroup = meskar_resconf_storage.instancegroup;
const Sheet<StageLook>& instance = meskar_resconf_storage.instance;
const Sheet<TowerFloorLook>& maze = meskar_resconf_storage.maze;
const Sheet<RaidGroupLook>& secretGroup = meskar_resconf_storage.secretGroup;
const Sheet<RaidStageLook>& secretInstance = meskar_resconf_storage.secretInstance;
const Sheet<DuelTitleLook>& duelname = meskar_resconf_storage.duelname;
const Sheet<TaskLook>& task = meskar_resconf_storage.task;
const Sheet<VipLook>& vip = meskar_resconf_storage.vip;
const Sheet<TutorLook>& studies = meskar_resconf_storage.studies;
const Sheet<DrawLook>& draw = meskar_resconf_storage.draw;
const Sheet<RechargeLook>& recharge = meskar_resconf_storage.recharge;
const Sheet<GoodsTypeLook>& shop = meskar_resconf_storage.shop;
const Sheet<PetRegionLook>& pet = meskar_resconf_storage.pet;
const Sheet<HolyBeastLook>& holyBeast = meskar_resconf_storage.holyBeast;
const Sheet<PresentLook>& present = meskar_resconf_storage.present;
const Sheet<OpenBoxLook>& openBox = meskar_resconf_storage.openBox;
const Sheet<ChipActivityLook>& teskChip = meskar_resconf_storage.teskChip;
const Sheet<NamedText>& dawninvade = meskar_resconf_storage.dawninvade;
} // namespace meskar_resconf

// Unqualified names here are this table's own sheets: monster is the display sheet,
// meskar_monster.monster the one with the figures.
void DisplayTable::check() const {
    // These card ids are constants in the row types, so no column check is sure to reach them.
    // 10001 is also the default of MonsterLook::card, so a monster row left at its default depends
    // on it.
    for (const int id : {CardLook::fallbackId, MonsterLook::towerFallbackCard, EquipLook::petFallbackCard})
        checkHasRow(card, id);
    // Each sheet from here on must hold the id that its own row type names, such as 7001 for skill
    // and 400011 for levels.
    checkHasRow(item, ItemLook::fallbackId);
    checkHasRow(skill, SkillLook::fallbackId);
    checkHasRow(buff, BuffLook::fallbackId);
    checkHasRow(levels, DifficultyLook::fallbackId);
    // Row 1 is also the default of DifficultyLook::scene, so the scene check further down relies
    // on it for rows left at that default.
    checkHasRow(scene, SceneLook::fallbackId);
    checkHasRow(monstergroup, MonsterGroupLook::fallbackId);
    checkHasRow(maze, TowerFloorLook::fallbackId);
    checkHasRow(holyBeast, HolyBeastLook::fallbackId);

    checkKeys(card, meskar_cardlv.cardextend);
    // Both columns are keys of the same animation sheet and both default to 5, so a card left at
    // its defaults needs key 5 there.
    checkColumn(card, "normalAnim", &CardLook::normalAnim, meskar_animconf.skillAnim);
    checkColumn(card, "skillAnim", &CardLook::skillAnim, meskar_animconf.skillAnim);
    // A skill without an animation leaves the choice to the caster's card, whose two animations
    // are checked just above.
    checkColumn(skill, "skillAnim", &SkillLook::skillAnim, meskar_animconf.skillAnim);
    checkColumn(buff, "buffAnim", &BuffLook::buffAnim, meskar_animconf.baseAnim);
    checkColumn(monster, "card", &MonsterLook::card, card);
    checkColumn(equip, "card", &EquipLook::card, card);
    // Masks name goods by template id rather than rows of one fixed sheet, so each id is checked
    // by itself instead of through checkColumn.
    for (const ItemLook& row : item)
        for (const int id : row.mask)
            checkTemplateId(item, row.id, "mask", id);
    checkColumn(levels, "scene", &DifficultyLook::scene, scene);
    checkColumn(monstergroup, "boss", &MonsterGroupLook::boss, meskar_monster.monster);
    checkColumn(instance, "showCard", &StageLook::showCard, card);
    checkColumn(maze, "cardImage", &TowerFloorLook::cardImage, card);
    // Unlike the icon columns that hold picture paths, this one is a card id.
    checkColumn(secretInstance, "icon", &RaidStageLook::icon, card);
    checkColumn(secretInstance, "showBox", &RaidStageLook::showBox, DropDB);
}
