/*
 * Gives goods to a player, charges for them and rolls drops. Cards and equipment are added one by
 * one, experience goes through the level-up loop, and other goods are counts in one of three maps.
 * grant and charge both find the count through slotOf, so what one adds the other can take.
 * Level-ups call grant again for stamina.
 */
#include "server/model/economy.h"

#include <algorithm>

#include "base/numbers.h"
#include "data/tables/dropdb.h"
#include "data/tables/item.h"
#include "data/tables/playerlv.h"
#include "server/frame/world.h"

namespace server {
namespace {

enum class Store { Wallet, Items, Fragments };

/// Where countable goods are kept.
struct Slot {
    Store store;
    // The goods type in the wallet, the goods id in the other two stores.
    int key;
};

// An id without a table row is no fragment, so slotOf files it under items.
bool isFragment(const ItemRow* item) {
    return item && (item->type == ItemType::cardFragment || item->type == ItemType::equipFragment);
}

Slot slotOf(const Goods& goods) {
    if (!isItemId(goods.id))
        return {Store::Wallet, goods.type};
    return {isFragment(meskar_item.item.find(goods.id)) ? Store::Fragments : Store::Items, goods.id};
}

std::map<int, int>& countsOf(Player& player, Store store) {
    if (store == Store::Wallet)
        return player.profile().wallet;
    Belongings& owned = player.section<Belongings>();
    return store == Store::Items ? owned.items : owned.fragments;
}

int shortageCode(const Slot& slot) {
    // Comes before the switch because a fragment's key is an id, not one of the reward types
    // compared there.
    if (slot.store == Store::Fragments)
        return errcode::Chip_ChipIsNotEnough;
    switch (slot.key) {
    case rewardsType::money:
        return errcode::ZENRO_MEMORYISNOTENOUGH;
    case rewardsType::diamond:
        return errcode::ZENRO_DIAMOND_NOT_ENOUGH;
    case rewardsType::calibration:
        return errcode::ZENRO_POWERISNOTENOUGH;
    default:
        return errcode::ZENRO_ITEM_NOT_ENOUGH;
    }
}

void addExperience(Context& context, int amount) {
    const auto& levels = meskar_playerlv.playerlv;
    Profile& profile = context.player.profile();
    profile.exp = clampToInt(int64_t{profile.exp} + amount);
    // One gain can pass several levels: with 100 and then 150 needed, 260 from zero leaves 10 two
    // levels higher. The last level ends the loop.
    while (profile.level < levels.back().id && profile.exp >= levels.at(profile.level).exp) {
        // The row is that of the level being left. Level and experience are both updated before
        // the grant and the hooks, so these see the new level.
        const PlayerLevelRow& left = levels.at(profile.level++);
        profile.exp -= left.exp;
        grant(context, stamina(left.giftPower));
        for (const auto& hook : context.world.rules.levelUpHooks)
            hook(context);
    }
    // Takes effect at the last level, where experience beyond that row's figure is dropped.
    profile.exp = std::min(profile.exp, levels.at(profile.level).exp);
}

} // namespace

Goods goodsOf(int templateId, int count) {
    if (isRoleCardId(templateId))
        return {rewardsType::card, templateId, count};
    if (isEquipId(templateId) || isPetId(templateId))
        return {rewardsType::equip, templateId, count};
    return {isFragment(meskar_item.item.find(templateId)) ? rewardsType::fragment : rewardsType::item, templateId,
            count};
}

void grant(Context& context, const Goods& goods) {
    if (goods.count <= 0)
        return;
    if (isRoleCardId(goods.id)) {
        for (int i = 0; i < goods.count; ++i)
            context.player.addCard(goods.id);
        // Raised once for the whole count, after the cards have been added.
        context.raise({GameEvent::Kind::CardGained, goods.id, goods.count});
    } else if (isEquipId(goods.id) || isPetId(goods.id)) {
        for (int i = 0; i < goods.count; ++i)
            context.player.addEquip(goods.id);
    } else if (goods.type == rewardsType::playerExp) {
        addExperience(context, goods.count);
    } else {
        const Slot slot = slotOf(goods);
        int& held = countsOf(context.player, slot.store)[slot.key];
        // The sum is made in 64 bits so that it cannot overflow before it is clamped.
        held = clampToInt(int64_t{held} + goods.count);
    }
}

void grant(Context& context, const std::vector<Goods>& goods) {
    for (const Goods& each : goods)
        grant(context, each);
}

void charge(Context& context, const Goods& goods, std::optional<int> codeWhenShort) {
    // A negative charge would add to the count below.
    require(goods.count >= 0, errcode::ZENRO_SYS_PARAM_ERROR);
    const Slot slot = slotOf(goods);
    std::map<int, int>& counts = countsOf(context.player, slot.store);
    int& held = counts[slot.key];
    require(held >= goods.count, codeWhenShort.value_or(shortageCode(slot)));
    held -= goods.count;
    // A spent count leaves the map. Charging 5 of 5 passes the check above and erases the entry.
    if (held == 0)
        counts.erase(slot.key);
}

std::vector<Goods> rollDrop(Random& random, int dropId) {
    std::vector<Goods> rolled;
    const DropRow* drop = DropDB.find(dropId);
    if (!drop)
        return rolled;
    for (const auto& group : drop->ids) {
        // The weights are running upper bounds, so the last one is the group's total.
        const int total = group.back().weight.high;
        // With notNull the roll stays within the total and something is won. Otherwise it may go
        // up to fullRoll: with bounds 1000 and 3000, a roll of 2500 wins the second entry, and one
        // above 3000 wins nothing.
        const int roll = random.between(1, drop->notNull ? total : std::max(total, DropRow::fullRoll));
        const auto won = std::ranges::find_if(group, [&](const auto& each) { return roll <= each.weight.high; });
        if (won != group.end())
            rolled.push_back({won->type, won->matID.value_or(0), won->amount()});
    }
    return rolled;
}

// Returns the goods as rolled, even where grant clamped a count.
std::vector<Goods> grantDrop(Context& context, int dropId) {
    std::vector<Goods> rolled = rollDrop(context.random, dropId);
    grant(context, rolled);
    return rolled;
}

} // namespace server
