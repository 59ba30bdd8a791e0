/*
 * Raises cards in level and in star. Levelling melts cards and pills into one sum of experience,
 * charges silver for it and adds it to the card. A star swaps the template for the next one; an
 * owned card and a card held as an item both pay through payForStar, which says what the new
 * template is.
 */
#include <algorithm>
#include <tuple>

#include "base/numbers.h"
#include "base/text.h"
#include "data/card_formulas.h"
#include "data/errcode.h"
#include "data/star_up.h"
#include "data/tables/card.h"
#include "data/tables/cardlv.h"
#include "data/tables/item.h"
#include "protocol/messages/cards.h"
#include "server/features.h"
#include "server/model/economy.h"

namespace server {
namespace {

/// Removes the cards of "dynamicId|..." and tells their experience.
int64_t consumeCards(Player& player, std::string_view text, int mainCard) {
    int64_t exp = 0;
    for (const std::string_view field : splitText(text, '|')) {
        const Card& card = required(player.findCard(parseInt(field).value_or(0)), errcode::CardSys_Error);
        // The raised card cannot feed itself; levelUpCard still holds a reference to it and writes
        // to it afterwards.
        require(card.id != mainCard, errcode::CardSys_Error);
        exp += cardSwallowExp(card.templateId, card.level, card.exp);
        // Removed last, because the experience is read through the reference. Removing inside the
        // loop also means an id listed twice is no longer there the second time.
        player.removeCard(card.id);
    }
    return exp;
}

/// The same for the pills of "templateId_count|...".
int64_t consumePills(Context& context, std::string_view text) {
    int64_t exp = 0;
    for (const std::vector<int>& record : splitIntRecords(text, 2)) {
        const ItemRow& pill = required(meskar_item.item.find(record[0]), errcode::CardSys_ErrorFindPellan);
        const int count = record[1];
        // A count of 0 or less is refused before it can reach the charge or lower the sum.
        require(pill.type == ItemType::expPill && count > 0, errcode::CardSys_ErrorFindPellan);
        charge(context, goodsOf(pill.id, count), errcode::CardSys_ErrorFindPellan);
        // Widened before multiplying, so a large count cannot overflow int.
        exp += int64_t{pill.effect} * count;
    }
    return exp;
}

/// At the cap, what would make a further level is lost.
void addExperience(Card& card, int64_t gained) {
    const int tier = meskar_card.card.at(QZGetCardIndex(card.templateId)).tier;
    // Reads card.level at each call, so it follows the loop below from level to level.
    const auto step = [&] { return meskar_cardlv.cardlv.at(card.level).nextExp(tier); };
    int64_t exp = card.exp + gained;
    // The level reached is found from the whole sum first, then each level's need is taken off.
    // With 320 points, needs of 100 and 150 and two levels gained, 70 remain.
    for (const int reached = QZGetCardLvByExpToDesLv(card.level, exp, card.templateId); card.level < reached;
         ++card.level)
        exp -= step();
    // Holds the rest one point short of the next level: at the cap, 900 points against a need of
    // 200 become 199. The inner max keeps a need of 0 from giving -1.
    card.exp = clampToInt(std::min<int64_t>(exp, std::max(step() - 1, 0)));
}

CardLevelUpReply levelUpCard(Context& context, const CardLevelUpRequest& request) {
    Card& card = required(context.player.findCard(request.upCardDynamicId), errcode::CardSys_Error);
    require(card.level < QZGetCardDataLevelLimit(card.templateId), errcode::CardSys_LVLimit);
    const int64_t exp =
        consumeCards(context.player, request.roleCardStr, card.id) + consumePills(context, request.funcCardStr);
    // Cards alone or pills alone will do, as only the sum is tested.
    require(exp > 0, errcode::CardSys_UpLvNoMateral);
    // One silver is charged for each point of experience, so 1,500 points cost 1,500 silver.
    charge(context, silver(clampToInt(exp)), errcode::CardSys_NoGold);
    addExperience(card, exp);
    context.raise({GameEvent::Kind::CardLevelled, card.templateId, card.level});
    return {.result = 0};
}

/// The least grown free card of a template.
int spareCard(const Player& player, int templateId, int raisedCard) {
    // Compared in this order: a card of skill 1 and level 30 is given up before one of skill 2 and
    // level 1.
    const auto growth = [](const Card& card) { return std::tuple(card.skillLevel, card.level, card.exp); };
    const Card* spare = nullptr;
    for (const auto& [cardId, card] : player.cards()) {
        const bool isFree = cardId != raisedCard && !card.locked && player.teamOrderOf(cardId) == 0;
        if (card.templateId == templateId && isFree && (!spare || growth(card) < growth(*spare)))
            spare = &card;
    }
    return required(spare, errcode::CardSys_UpStarNoMateral).id;
}

/// Takes the materials and the silver, and tells the template that they pay for.
int payForStar(Context& context, int templateId, int raisedCard = 0) {
    const std::optional<int> next = QZGetCardNextTMId(templateId);
    require(next.has_value(), errcode::CardSys_NoUpStarAnyMore);
    // Each spare card is removed before the next is sought, so two materials of one template take
    // two different cards.
    for (const GoodsPair material : starUpMaterials(templateId)) {
        if (material.type == rewardsType::card)
            context.player.removeCard(spareCard(context.player, material.id, raisedCard));
        else
            charge(context, goodsOf(material.id), errcode::CardSys_UpStarNoMateral);
    }
    charge(context, silver(starUpCost(templateId)), errcode::CardSys_NoGold);
    return *next;
}

/// The team's leadership is no bar: the client warns of it, and the player may go on.
CardStarUpReply starUpCard(Context& context, const CardStarUpRequest& request) {
    Card& card = required(context.player.findCard(request.cardDynamicId), errcode::CardSys_Error);
    require(card.level >= QZGetCardDataLevelLimit(card.templateId), errcode::CardSys_NotEnoughLv);
    // Passing the card's own id keeps it from being picked as its own material.
    card.templateId = payForStar(context, card.templateId, card.id);
    context.raise({GameEvent::Kind::CardStarRaised, card.templateId});
    return {.result = 0};
}

ItemStarUpReply starUpItem(Context& context, const ItemStarUpRequest& request) {
    require(context.player.itemCount(request.cardTmdId) > 0, errcode::CardSys_UpStarNoMateral);
    // Taken before the materials, so this same item cannot also pay as one of them.
    charge(context, goodsOf(request.cardTmdId));
    grant(context, goodsOf(payForStar(context, request.cardTmdId)));
    return {.result = 0};
}

} // namespace

void addUpgradeRules(Rules& rules) {
    rules.on(levelUpCard);
    rules.on(starUpCard);
    rules.on(starUpItem);
}

} // namespace server
