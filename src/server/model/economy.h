#pragma once

#include <optional>
#include <vector>

#include "server/frame/context.h"

namespace server {

/// Some amount of a currency (`id` is 0) or of a template.
struct Goods {
    int type = 0;
    int id = 0;
    int count = 1;
    FIELDS(type, id, count)
};

inline Goods currency(int type, int amount) {
    return {type, 0, amount};
}
inline Goods silver(int amount) {
    return currency(rewardsType::money, amount);
}
inline Goods diamonds(int amount) {
    return currency(rewardsType::diamond, amount);
}
inline Goods stamina(int amount) {
    return currency(rewardsType::calibration, amount);
}
inline Goods playerExp(int amount) {
    return currency(rewardsType::playerExp, amount);
}

/// A card, equipment, pet, item or fragment, told apart by its template id.
Goods goodsOf(int templateId, int count = 1);

/// Gives the player goods of any kind. Experience raises the level; bag limits are the caller's to check first.
void grant(Context& context, const Goods& goods);
void grant(Context& context, const std::vector<Goods>& goods);

/// Takes a currency, items or fragments; refuses when the player has too few, with the usual code for that kind of
/// goods unless one is given. Cards and equipment go by Player::removeCard and removeEquip.
void charge(Context& context, const Goods& goods, std::optional<int> codeWhenShort = {});

/// One roll of a drop: a candidate of each group. An id without a row gives nothing.
std::vector<Goods> rollDrop(Random& random, int dropId);

/// Rolls a drop, grants it, and tells what it gave.
std::vector<Goods> grantDrop(Context& context, int dropId);

} // namespace server
