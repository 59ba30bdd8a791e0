#pragma once

// How goods are numbered: kinds of reward, template id ranges, qualities and attributes.

#include "base/fields.h"

/// Kinds of reward. They are plain numbers, since shops and the server use further ones.
namespace rewardsType {
constexpr int money = 1; ///< silver
constexpr int diamond = 2;
constexpr int honour = 3;
constexpr int magatama = 4;
constexpr int calibration = 5; ///< stamina
constexpr int energy = 6;
constexpr int score = 7;
constexpr int playerExp = 8;
constexpr int cardExp = 9;
constexpr int friendShip = 10;
constexpr int rijiaSoul = 11;
constexpr int card = 21;
constexpr int equip = 22;
constexpr int item = 23;
constexpr int fragment = 24;
constexpr int nameOnly = 28; ///< shown by name, without a count
} // namespace rewardsType

// Template id ranges, both ends included.
constexpr int item_card_min_id = 2001;
constexpr int item_card_max_id = 2999;
constexpr int equip_card_min_id = 3001;
constexpr int equip_card_max_id = 3999;
constexpr int pet_card_min_id = 5001;
constexpr int pet_card_max_id = 5999;
constexpr int const_skill_normal_min_id = 7001;
constexpr int const_skill_normal_max_id = 7009;
constexpr int card_skill_min_id = 7011;
constexpr int card_skill_max_id = 7599;
constexpr int role_card_min_id = 10001;
constexpr int role_card_max_id = 19999;
constexpr int monster_card_min_id = 20001;
constexpr int monster_card_max_id = 29999;

constexpr bool isItemId(int id) {
    return id >= item_card_min_id && id <= item_card_max_id;
}
constexpr bool isEquipId(int id) {
    return id >= equip_card_min_id && id <= equip_card_max_id;
}
constexpr bool isPetId(int id) {
    return id >= pet_card_min_id && id <= pet_card_max_id;
}
constexpr bool isNormalAttackId(int id) {
    return id >= const_skill_normal_min_id && id <= const_skill_normal_max_id;
}
constexpr bool isCardSkillId(int id) {
    return id >= card_skill_min_id && id <= card_skill_max_id;
}
constexpr bool isRoleCardId(int id) {
    return id >= role_card_min_id && id <= role_card_max_id;
}
constexpr bool isMonsterId(int id) {
    return id >= monster_card_min_id && id <= monster_card_max_id;
}

/// The codes of `quality` columns.
namespace Quality {
constexpr int white = 1;
constexpr int green = 2;
constexpr int blue = 3;
constexpr int purple = 4;
constexpr int yellow = 5;
constexpr int red = 6;
} // namespace Quality

/// The attributes of cards and equipment.
namespace AttributeId {
constexpr int life = 301;
constexpr int attack = 302;
constexpr int physicalImmunity = 303;
constexpr int magicImmunity = 304;
constexpr int hit = 305;
constexpr int dodge = 306;
constexpr int critical = 307;
constexpr int fatal = 308;
constexpr int vulnerability = 309;
} // namespace AttributeId

/// A cell [attribute id, value].
struct AttributePair {
    int attribute = 0;
    int value = 0;
    FIELDS(attribute, value)
};

/// A cell [reward type, template id]. With a currency as the type, `id` is the amount.
struct GoodsPair {
    int type = 0;
    int id = 0;
    FIELDS(type, id)
};
