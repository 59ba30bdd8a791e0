/*
 * Works out the pushes for a client by comparing a kept snapshot of its player with the player's
 * present state. The profile is compared on each update, while cards, equipment, counts and level
 * are compared only once the player's revision has moved. The tell methods append to one Outbox in
 * a fixed order, and the fresh snapshot replaces the old one after they have read both.
 */
#include "server/model/client_mirror.h"

#include "data/tables/functionopen.h"
#include "protocol/messages/cards.h"
#include "protocol/messages/character.h"
#include "protocol/messages/chip.h"
#include "protocol/messages/function_open.h"
#include "server/frame/batches.h"
#include "server/model/figures.h"
#include "server/model/wire_forms.h"

namespace server {
namespace {

// Of these fields only vipBits takes the time, so the push can change while the player's revision
// stays the same.
CharDetailPush profilePush(const Player& player, int now) {
    const Profile& profile = player.profile();
    return {.charId = player.id(),
            .charName = profile.name,
            .charLevel = profile.level,
            .BattleEff = teamPower(player),
            .charcontrol = player.leadership(),
            .charExp = profile.exp,
            .charGold = player.amount(rewardsType::money),
            .charDiamond = player.amount(rewardsType::diamond),
            .charVP = player.amount(rewardsType::calibration),
            .friendPoint = player.amount(rewardsType::friendShip),
            .bagCount = player.cardBagSize(),
            .battleSpeed = profile.battleSpeed,
            .charisvip = player.vipBits(now),
            .charWeekVipBuyTime = profile.weekCard.reckonedPurchase(weekCardSeconds),
            .charMonthVipBuyTime = profile.monthCard.reckonedPurchase(monthCardSeconds),
            .charHourVipBuyTime = profile.hourCard.boughtAt,
            .charHourVipHaveTime = profile.hourCard.seconds,
            .charTitle = profile.title,
            .charGuildId = profile.guildId};
}

/// Adds the pushes that carry the records; none when there are none.
template <class Push, class Field, class Records, class... Separator>
void addPushes(Outbox& out, const Push& blank, Field Push::*field, const Records& records, Separator... separator) {
    if (records.empty())
        return;
    for (const Push& part : inBatches(blank, field, records, separator...))
        out.push_back(encodeOrThrow(part));
}

// Looks at ids alone: from {1, 2, 3} to {2, 4} it gives "1" and "3", in the map's ascending order.
template <class Value>
std::vector<std::string> removedIds(const std::map<int, Value>& before, const std::map<int, Value>& after) {
    std::vector<std::string> ids;
    for (const auto& [id, value] : before) {
        if (!after.contains(id))
            ids.push_back(std::to_string(id));
    }
    return ids;
}

// A changed entry comes back whole, just like a new one, so the receiver gets the full value and
// not a difference.
template <class Value>
std::vector<Value> addedOrChanged(const std::map<int, Value>& before, const std::map<int, Value>& after) {
    std::vector<Value> values;
    for (const auto& [id, value] : after) {
        const auto old = before.find(id);
        if (old == before.end() || old->second != value)
            values.push_back(value);
    }
    return values;
}

// Takes after by value as its working copy. From {5: 3, 6: 2, 7: 1} to {5: 4, 7: 1} it gives {5:
// 1, 6: -2}: the subscript makes a zero entry for the vanished 6, and the unchanged 7 is erased.
std::map<int, int> countChanges(const std::map<int, int>& before, std::map<int, int> after) {
    for (const auto& [id, count] : before)
        after[id] -= count;
    std::erase_if(after, [](const auto& change) { return change.second == 0; });
    return after;
}

} // namespace

// Cards are kept as their encoded records, so a card counts as changed when anything that goes
// into its record changes, including what cardRecord takes from the player.
ClientMirror::Known::Known(const Player& player)
    : revision(player.revision()), level(player.level()), strongStones(player.amount(Currency::strongStone)),
      universalFragments(player.amount(Currency::universalFragment)), equips(player.equips()),
      items(player.read<Belongings>().items), fragments(player.read<Belongings>().fragments) {
    for (const auto& [cardId, card] : player.cards())
        cards.emplace(cardId, cardRecord(player, card));
}

// profilePush_ and staminaSince_ start empty, so the first update sends the profile and the
// stamina clock even if the revision has not moved.
ClientMirror::ClientMirror(const Player& player) : known_(player) {}

Outbox ClientMirror::update(const Player& player, int now, bool withEquipment) {
    Outbox out;
    tellProfile(out, player, now);
    // This stands after tellProfile because the profile can change with time alone. It spares the
    // snapshot, which copies the maps and encodes each card.
    if (player.revision() == known_.revision)
        return out;
    Known fresh(player);
    tellCards(out, fresh);
    // Without equipment the fresh snapshot still replaces the old one below, so equipment changes
    // skipped here are not sent by a later update either.
    if (withEquipment)
        tellEquipment(out, fresh);
    tellCounts(out, fresh);
    tellOpenedFeatures(out, fresh);
    known_ = std::move(fresh);
    return out;
}

void ClientMirror::tellProfile(Outbox& out, const Player& player, int now) {
    // Comparing the encoded text covers each field of the push at once. The text is copied into
    // profilePush_ before it is moved to the outbox.
    if (std::string push = encodeOrThrow(profilePush(player, now)); push != profilePush_) {
        profilePush_ = push;
        out.push_back(std::move(push));
    }
    if (staminaSince_ != player.profile().staminaSince) {
        staminaSince_ = player.profile().staminaSince;
        out.push_back(encodeOrThrow(StaminaClockPush{.cdtime = *staminaSince_}));
    }
}

void ClientMirror::tellCards(Outbox& out, const Known& fresh) const {
    // A changed card has its id in both snapshots, so it is not removed first but goes out once,
    // in the second push.
    addPushes(out, RoleCardsRemovedPush{}, &RoleCardsRemovedPush::cardDynamicIdStr,
              removedIds(known_.cards, fresh.cards));
    addPushes(out, RoleCardsAddedPush{}, &RoleCardsAddedPush::cardStr, addedOrChanged(known_.cards, fresh.cards));
}

void ClientMirror::tellEquipment(Outbox& out, const Known& fresh) const {
    addPushes(out, EquipRemovedPush{}, &EquipRemovedPush::equipInDel, removedIds(known_.equips, fresh.equips), '_');
    std::vector<ProtEquip> changed;
    // Equipment is compared in its model form, and just the entries that differ are turned into
    // wire records.
    for (const Equip& equip : addedOrChanged(known_.equips, fresh.equips))
        changed.push_back(equipRecord(equip));
    addPushes(out, EquipAddedPush{}, &EquipAddedPush::equipInWearList, changed);
}

void ClientMirror::tellCounts(Outbox& out, const Known& fresh) const {
    addPushes(out, ItemCountsPush{}, &ItemCountsPush::cardStr, itemRecords(countChanges(known_.items, fresh.items)));
    addPushes(out, ChipChangePush{.anyChip = 0, .result = 0}, &ChipChangePush::ChipList,
              fragmentRecords(countChanges(known_.fragments, fresh.fragments)));
    // Universal fragments and items travel as differences, strong stones as the new total: a fall
    // from 10 to 7 sends -3 here but 7 for the stones.
    if (const int change = fresh.universalFragments - known_.universalFragments; change != 0)
        out.push_back(encodeOrThrow(ChipChangePush{.anyChip = change, .result = 0}));
    if (fresh.strongStones != known_.strongStones)
        out.push_back(encodeOrThrow(StrongStonePush{.strongStone = fresh.strongStones}));
}

void ClientMirror::tellOpenedFeatures(Outbox& out, const Known& fresh) const {
    // Starts above the known level so that features already told are not repeated. A rise from 4
    // to 6 tells those of level 5, then those of level 6; without a rise the loop does not run.
    for (int level = known_.level + 1; level <= fresh.level; ++level) {
        for (const FunctionOpenRow& feature : meskar_functionopen.func) {
            if (featureOpeningLevel(feature.id) == level)
                out.push_back(encodeOrThrow(FeatureOpenedPush{.id = feature.id}));
        }
    }
}

} // namespace server
