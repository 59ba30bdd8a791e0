#include "data/conf_getters.h"

#include "base/localise.h"
#include "base/log.h"
#include "data/card_formulas.h"
#include "data/tables/animconf.h"
#include "data/tables/card.h"
#include "data/tables/cardlv.h"
#include "data/tables/equip.h"
#include "data/tables/holy_beast.h"
#include "data/tables/item.h"
#include "data/tables/monster.h"
#include "data/tables/resconf/card.h"
#include "data/tables/resconf/equip.h"
#include "data/tables/resconf/goods_type.h"
#include "data/tables/resconf/holy_beast.h"
#include "data/tables/resconf/item.h"
#include "data/tables/resconf/monster.h"
#include "data/tables/resconf/pet_region.h"
#include "data/tables/resconf/skill.h"
#include "data/text_styles.h"

namespace {

// Starts with a slash because the root is joined on without one: "res" gives
// "res/icon/head/AH001.png".
constexpr const char* defaultIcon = "/icon/head/AH001.png";
constexpr int yellowNamedTypes[] = {13, 15};

// A monster has no picture of its own here: its row names a card, and that card's look is used.
// Null means that either link of this chain is missing.
const CardLook* cardLookOf(int id) {
    if (!isMonsterId(id))
        return meskar_resconf::card.find(id);
    const MonsterLook* monster = meskar_resconf::monster.find(id);
    return monster ? meskar_resconf::card.find(monster->card) : nullptr;
}

// The column is a pointer to member, so one null check serves every table. The result is a copy,
// and a missing row cannot be told from an empty cell.
template <class Row>
std::string textOf(const Row* row, std::string Row::*column) {
    return row ? row->*column : "";
}

template <class Row>
int qualityOf(const Row* row) {
    return row ? row->quality : Quality::white;
}

// Gives the path without the root, or an empty string. Monsters need no branch, since cardLookOf
// resolves them to a card.
std::string iconOf(int id) {
    if (isItemId(id))
        return textOf(meskar_resconf::item.find(id), &ItemLook::icon);
    if (isEquipId(id))
        return textOf(meskar_resconf::equip.find(id), &EquipLook::icon);
    if (isPetId(id))
        return textOf(meskar_resconf::holyBeast.find(id), &HolyBeastLook::icon);
    return textOf(cardLookOf(id), &CardLook::head);
}

// Unlike the icon, a monster's name comes from its own row, so it can differ from the name of the
// card whose look it borrows.
std::string nameOf(int id) {
    if (isItemId(id))
        return textOf(meskar_resconf::item.find(id), &ItemLook::name);
    if (isEquipId(id))
        return textOf(meskar_resconf::equip.find(id), &EquipLook::name);
    if (isPetId(id))
        return textOf(meskar_resconf::holyBeast.find(id), &HolyBeastLook::name);
    if (isMonsterId(id))
        return textOf(meskar_resconf::monster.find(id), &MonsterLook::name);
    return textOf(meskar_resconf::card.find(id), &CardLook::name);
}

/// A card's row for its star; a monster borrows a card's.
const CardExtendRow* extensionOf(int id) {
    return meskar_cardlv.cardextend.find(isMonsterId(id) ? QZGetCardMonsterCardExtendId(id) : id);
}

} // namespace

std::string QZGetResConfPrePath() {
    return "res";
}

const CardLook& QZGetResConfCharCard(int id) {
    if (const CardLook* look = cardLookOf(id))
        return *look;
    logWarning("No card look for {}", id);
    return meskar_resconf::card.at(CardLook::fallbackId);
}

const CardLook* QZFindResConfCharCard(int id) {
    return cardLookOf(id);
}

const SkillLook* QZGetResConfSkill(int id) {
    return meskar_resconf::skill.find(id);
}

std::string QZGetResConfIconPath(int id) {
    std::string icon = iconOf(id);
    // Catches both a missing row and a row with an empty icon, before the root is added and the
    // text can no longer be empty.
    if (icon.empty()) {
        logWarning("No icon for {}", id);
        icon = defaultIcon;
    }
    return QZGetResConfPrePath() + icon;
}

std::string QZGetResConfArticleName(int id) {
    std::string name = nameOf(id);
    if (name.empty()) {
        logWarning("No name for {}", id);
        name = "名字nil";
    }
    return name;
}

// Tells a real white from the white that QZGetCardDataQuality gives for a missing row. Both must
// test the same kinds against the same tables, so change them together.
bool hasQualityRow(int id) {
    if (isItemId(id))
        return meskar_item.item.find(id) != nullptr;
    if (isEquipId(id))
        return meskar_equip.equipextend.find(id) != nullptr;
    if (isPetId(id))
        return meskar_holyBeast.holy.find(id) != nullptr;
    return extensionOf(id) != nullptr;
}

int QZGetCardDataQuality(int id) {
    if (isItemId(id))
        return qualityOf(meskar_item.item.find(id));
    if (isEquipId(id))
        return qualityOf(meskar_equip.equipextend.find(id));
    if (isPetId(id))
        return qualityOf(meskar_holyBeast.holy.find(id));
    return qualityOf(extensionOf(id));
}

uint32_t QZGetQualityColor(int quality) {
    switch (quality) {
    case Quality::white:
        return 0xFFFFFF;
    case Quality::green:
        return 0x06F400;
    case Quality::blue:
        return 0x33EFCE;
    case Quality::purple:
        return 0xF96FDD;
    case Quality::yellow:
        return 0xFFBA00;
    // Any number outside the named qualities gets this red.
    default:
        return 0xFF1C25;
    }
}

uint32_t QZGetNameColorOnQuality(int id) {
    return QZGetQualityColor(QZGetCardDataQuality(id));
}

uint32_t QZGetDropTypeColor(int type) {
    if (type == rewardsType::diamond)
        return QZGetPurpleFont(1).color;
    for (const int yellowType : yellowNamedTypes)
        if (type == yellowType)
            return QZGetYellowFont(1).color;
    return QZGetBlueFont(1).color;
}

std::vector<int> QZGetItemMaskTable(int id) {
    const ItemLook* item = meskar_resconf::item.find(id);
    return item ? item->mask : std::vector<int>{};
}

const BaseAnimRow* QZGetAnimsConfBaseAnim(int id) {
    return meskar_animconf.baseAnim.find(id);
}

const SkillAnimRow* QZGetAnimsConfSkillAnim(int id) {
    return meskar_animconf.skillAnim.find(id);
}

std::string QZGetDropGoodsName(int type) {
    return textOf(meskar_resconf::shop.find(type), &GoodsTypeLook::des);
}

std::string QZGetDropGoodsImage(int type) {
    const GoodsTypeLook* look = meskar_resconf::shop.find(type);
    // The fallback path already carries the root, so only the row's own icon gets it here.
    return look ? QZGetResConfPrePath() + look->icon : QZGetResConfIconPath(CardLook::fallbackId);
}

std::string QZGetDropGoodsNamePet(int type, int regionId) {
    return textOf(meskar_resconf::pet.find(regionId), &PetRegionLook::petName) + QZGetDropGoodsName(type);
}

std::string QZGetDropGoodsImagePet(int regionId) {
    const PetRegionLook* region = meskar_resconf::pet.find(regionId);
    // The root is left off for an unknown region, so that a caller can test the result for
    // emptiness.
    return region ? QZGetResConfPrePath() + region->petPic : "";
}

std::string QZGetAtrributeName(int attribute) {
    constexpr const char* names[] = {"生命", "攻击", "物免", "法免", "命中", "闪避", "暴击", "致命", "易伤"};
    // The names stand in the order of AttributeId, counted from life: life reads entry 0 and
    // vulnerability entry 8. A new attribute between them needs its name at the same place.
    if (attribute >= AttributeId::life && attribute <= AttributeId::vulnerability)
        return lookedUp(names[attribute - AttributeId::life], "属性名称");
    logWarning("No name for attribute {}", attribute);
    return "未找到";
}

std::optional<DropItemType> QZGetDropItemType(int id) {
    if (isItemId(id))
        return DropItemType::Item;
    if (isRoleCardId(id))
        return DropItemType::Card;
    if (isEquipId(id))
        return DropItemType::Equip;
    // An id that passes none of the three tests, such as a monster's, has no drop kind.
    return std::nullopt;
}
