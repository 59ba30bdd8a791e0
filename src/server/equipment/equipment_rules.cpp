/*
 * Handles the requests on a player's equipment, pets included: listing, wearing, selling,
 * strengthening and raising in rank. Handlers that work on a piece find it by id through
 * ownedEquip, which refuses an id the player does not own, and then edit it in place in the
 * player's model. What is worn is recorded on the piece itself, as wearer and wearPos, with wearer
 * 0 for an unworn one. Both kinds of strengthening spend the piece's stored experience first, then
 * take stones or pet souls for the rest, and finish in raiseLevel.
 */
#include <algorithm>

#include "base/text.h"
#include "data/card_formulas.h"
#include "data/equip_formulas.h"
#include "data/errcode.h"
#include "data/tables/equip.h"
#include "protocol/messages/equipment.h"
#include "server/equipment/pet_souls.h"
#include "server/features.h"
#include "server/frame/batches.h"
#include "server/model/economy.h"
#include "server/model/figures.h"
#include "server/model/wire_forms.h"

namespace server {
namespace {

/// A critical strengthening gives a second level for nothing.
constexpr double criticalChance = 0.1;
constexpr int criticalResult = 1;
constexpr int seasonedSouls = 120;

// The reference points into the player's model, so it must not be used after the piece has been
// removed.
Equip& ownedEquip(Context& context, int equipId) {
    return required(context.player.findEquip(equipId), errcode::CardEquip_Error);
}

const Card& ownedCard(const Player& player, int cardId) {
    return required(player.findCard(cardId), errcode::CardEquip_Error);
}

// Two lookups: the template leads to its extended row, and that row's equip field to the base row
// with the part, the level limit and the capacity.
const EquipRow& baseRow(const Equip& equip) {
    return meskar_equip.equip.at(meskar_equip.equipextend.at(equip.templateId).equip);
}

void takeOff(Equip& equip) {
    equip.wearer = 0;
    equip.wearPos = 0;
}

std::vector<EquipListReply> listEquipment(Context& context, const EquipListRequest&) {
    std::vector<ProtEquip> records;
    for (const auto& [equipId, equip] : context.player.equips())
        records.push_back(equipRecord(equip));
    return inBatches(EquipListReply{}, &EquipListReply::equipInWearList, records);
}

StrongStoneReply countStones(Context& context, const StrongStoneRequest&) {
    return {.strongStone = context.player.amount(Currency::strongStone)};
}

// Order 0 means that the card is in no team, and then there is nothing to check. Otherwise the
// whole team's cost must fit the player's leadership.
void requireLeadership(const Player& player, const Card& card) {
    if (const int order = player.teamOrderOf(card.id))
        require(teamCost(player, player.team(order)) <= player.leadership(), errcode::CardSys_TeamCapacityOver);
}

// A piece on another card is refused and has to be taken off first; one that this card wears
// already passes and is simply put on again. The place asked for must be the one part that the
// piece fits.
void putOn(Context& context, const ProtWearChange& change) {
    Equip& equip = ownedEquip(context, change.dynamicId);
    const Card& card = ownedCard(context.player, change.roleCardDynamicId);
    const EquipRow& base = baseRow(equip);
    require(equip.wearer == 0 || equip.wearer == card.id, errcode::CardEquip_Error);
    require(change.wearPos == base.part, errcode::CardEquip_PosNo);
    require(card.level >= base.lvLimit, errcode::CardEquip_RoleCardLvNo);
    require(QZGetCardDataStar(card.templateId) >= QZGetEquipStar(equip.templateId), errcode::CardEquip_NoStar);
    // One piece per part: whatever the card wears there comes off before the new piece goes on.
    // With two entries for the same part in one request, the later one stays on.
    for (const Equip* worn : context.player.wornBy(card.id)) {
        if (worn->wearPos == base.part)
            takeOff(ownedEquip(context, worn->id));
    }
    equip.wearer = card.id;
    equip.wearPos = base.part;
    // Checked after the change, so that the team's cost is taken with the new piece on and the
    // replaced one off.
    if (base.capacity > 0)
        requireLeadership(context.player, card);
}

EquipWearReply wear(Context& context, const EquipWearRequest& request) {
    for (const ProtWearChange& change : request.equipWearList)
        putOn(context, change);
    context.raise({GameEvent::Kind::TeamChanged});
    context.replyCarriesEquipment = true;
    return {.result = 0};
}

/// A piece that is off already is no error: the client repeats the entries that have had no reply yet.
EquipTakeOffReply takeOffPieces(Context& context, const EquipTakeOffRequest& request) {
    for (const ProtWearChange& change : request.equipWearList)
        takeOff(ownedEquip(context, change.dynamicId));
    context.replyCarriesEquipment = true;
    return {.result = 0};
}

EquipTakeOffAllReply takeOffAll(Context& context, const EquipTakeOffAllRequest& request) {
    for (const Equip* worn : context.player.wornBy(ownedCard(context.player, request.roleCardDynamicId).id))
        takeOff(ownedEquip(context, worn->id));
    context.replyCarriesEquipment = true;
    return {.result = 0};
}

// The list is ids joined by '|', such as "12|15". Text that does not parse and an empty list are
// refused. An id given twice is refused at its second turn, because the piece is gone by then.
EquipSellReply sell(Context& context, const EquipSellRequest& request) {
    const std::optional<std::vector<int>> equipIds = splitInts(request.sellStr, '|');
    require(equipIds && !equipIds->empty(), errcode::CardEquip_Error);
    for (const int equipId : *equipIds) {
        // The price is read before the removal, as the piece can't be looked up afterwards.
        const int price = QZGetCardDataPrice(ownedEquip(context, equipId).templateId);
        require(price > 0, errcode::CardEquip_CanNotSell);
        context.player.removeEquip(equipId);
        grant(context, silver(price));
    }
    context.replyCarriesEquipment = true;
    return {.result = 0};
}

/// The cost of the next level once the stored experience has been spent on it.
int spendStoredExp(Equip& equip, int wholeCost) {
    // With 30 stored and a cost of 50, all 30 go and 20 are left to pay. With 80 stored, nothing
    // is left to pay and 30 stay on the piece.
    const int spent = std::min(equip.exp, wholeCost);
    equip.exp -= spent;
    return wholeCost - spent;
}

// The callers check the level limit and take the payment first. Both the reply and the event carry
// the new level, not the number of levels gained.
EquipLevelUpReply raiseLevel(Context& context, Equip& equip, bool critical) {
    equip.level += critical ? 2 : 1;
    const EquipLevelUpReply reply{
        .upEquipDynamicId = equip.id, .result = critical ? criticalResult : 0, .lv = equip.level, .exp = equip.exp};
    context.raise({.kind = GameEvent::Kind::EquipStrengthened, .subject = equip.templateId, .amount = equip.level});
    return reply;
}

// A piece can't rise above its player's level. The price is that of one level even when the
// strengthening turns out critical.
EquipLevelUpReply strengthen(Context& context, const EquipStrengthenRequest& request) {
    Equip& equip = ownedEquip(context, request.upEquipDynamicId);
    const int levelsLeft = context.player.level() - equip.level;
    require(isEquipId(equip.templateId), errcode::CardEquip_Error);
    require(levelsLeft > 0, errcode::ZENRO_LEVELISNOTENOUGH);
    const int stones = spendStoredExp(equip, stonesBetweenLevels(equip.templateId, equip.level, equip.level + 1));
    charge(context, currency(Currency::strongStone, stones), errcode::CardEquip_UpStarNoMateral);
    // A critical result needs room for two levels. For a player of level 20, a piece at 18 may
    // jump to 20, while one at 19 goes to 20 without a roll.
    return raiseLevel(context, equip, levelsLeft > 1 && context.random.chance(criticalChance));
}

// Pets are bounded by maxPetLevel instead of the player's level, are paid for with the souls of
// their own region, and never strengthen critically.
EquipLevelUpReply strengthenPet(Context& context, const PetStrengthenRequest& request) {
    Equip& pet = ownedEquip(context, request.upEquipDynamicId);
    const std::optional<int> region = regionOfPet(pet.templateId);
    require(region && pet.level < maxPetLevel, errcode::CardEquip_Error);
    // The change is negative, and changePetSouls refuses it when the region has fewer souls than
    // that.
    changePetSouls(context, *region, -spendStoredExp(pet, soulsBetweenLevels(pet.level, pet.level + 1)));
    return raiseLevel(context, pet, false);
}

/// Of the unworn pieces of a template, the least strengthened goes.
void consumePiece(Player& player, int templateId, int exceptId) {
    const Equip* weakest = nullptr;
    for (const auto& [equipId, equip] : player.equips()) {
        // Worn pieces are passed over, and so is exceptId, the piece being raised, which could
        // otherwise be consumed as its own material. Among equal levels the first one met is
        // taken.
        const bool fits = equip.templateId == templateId && equip.wearer == 0 && equipId != exceptId;
        if (fits && (!weakest || equip.level < weakest->level))
            weakest = &equip;
    }
    player.removeEquip(required(weakest, errcode::CardEquip_UpStarNoMateral).id);
}

// Swaps the template in place, so the piece keeps its id, level, stored experience and wearer.
EquipRankUpReply rankUp(Context& context, const EquipRankUpRequest& request) {
    Equip& equip = ownedEquip(context, request.upEquipDynamicId);
    const std::optional<int> next = QZGetEquipNextTMId(equip.templateId);
    require(next.has_value(), errcode::CardEquip_NoUpStarAnyMore);
    // A worn piece must still suit its wearer afterwards, so the card's stars are compared with
    // those of the next template, not the present one.
    if (const Card* wearer = context.player.findCard(equip.wearer))
        require(QZGetCardDataStar(wearer->templateId) >= QZGetEquipStar(*next), errcode::CardEquip_StarOver);
    for (const GoodsPair& material : QZGetEquipShengjieMaterial(equip.templateId)) {
        // Pieces of equipment used as material are single records with levels of their own, so one
        // has to be chosen; other materials are charged as goods.
        if (isEquipId(material.id))
            consumePiece(context.player, material.id, equip.id);
        else
            charge(context, goodsOf(material.id), errcode::CardEquip_UpStarNoMateral);
    }
    equip.templateId = *next;
    context.raise({.kind = GameEvent::Kind::EquipRankRaised, .subject = *next});
    return {.newEquipTmdId = *next, .upEquipDynamicId = request.upEquipDynamicId, .result = 0};
}

// Other starting saves get nothing. The souls are written straight into the section, so no change
// is pushed to the client as changePetSouls would do.
void giveFirstPet(Context& context, StartingSave save) {
    if (!isSeasoned(save))
        return;
    context.player.addEquip(pet_card_min_id);
    context.player.section<PetFinds>().souls[regionOfPet(pet_card_min_id).value()] = seasonedSouls;
}

} // namespace

// Nothing but the handler is passed, so the request type in its signature is what ties it to its
// message.
void addEquipmentRules(Rules& rules) {
    rules.on(listEquipment);
    rules.on(countStones);
    rules.on(wear);
    rules.on(takeOffPieces);
    rules.on(takeOffAll);
    rules.on(sell);
    rules.on(strengthen);
    rules.on(strengthenPet);
    rules.on(rankUp);
    rules.onStartingSave(giveFirstPet);
}

} // namespace server
