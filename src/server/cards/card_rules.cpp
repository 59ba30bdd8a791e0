/*
 * Answers the requests of the card bag: listing role cards and items, locking a card, and selling
 * both kinds for silver. The lists go out as text records in batches. A sale walks two texts of
 * records parted by '|', takes away each thing named while adding up its price, and grants the
 * silver in one sum at the end.
 */
#include "base/numbers.h"
#include "base/text.h"
#include "data/card_formulas.h"
#include "data/errcode.h"
#include "data/tables/item.h"
#include "protocol/messages/cards.h"
#include "server/features.h"
#include "server/frame/batches.h"
#include "server/model/economy.h"
#include "server/model/wire_forms.h"

namespace server {
namespace {

std::vector<RoleCardsReply> listCards(Context& context, const RoleCardsRequest&) {
    std::vector<std::string> records;
    for (const auto& [cardId, card] : context.player.cards())
        records.push_back(cardRecord(context.player, card));
    return inBatches(RoleCardsReply{}, &RoleCardsReply::cardStr, records);
}

std::vector<ItemsReply> listItems(Context& context, const ItemsRequest&) {
    return inBatches(ItemsReply{}, &ItemsReply::cardStr, itemRecords(context.player.read<Belongings>().items));
}

LockCardReply lockCard(Context& context, const LockCardRequest& request) {
    required(context.player.findCard(request.cardDynamicId), errcode::CardSys_Error).locked = request.isLock != 0;
    return {};
}

/// Each takes the goods of a request's text away, and gives the silver that they fetch.
int64_t sellRoleCards(Player& player, std::string_view text) {
    int64_t price = 0;
    for (const std::string_view record : splitText(text, '|')) {
        const Card& card = required(player.findCard(parseInt(record).value_or(0)), errcode::CardSys_Error);
        // The price is read first, as card refers to the player's own card, which is gone after
        // the removal.
        price += QZGetCardDataPrice(card.templateId);
        player.removeCard(card.id);
    }
    return price;
}

int64_t sellItems(Context& context, std::string_view text) {
    int64_t price = 0;
    for (const std::string_view record : splitText(text, '|')) {
        // A record is two numbers joined by '_'. Text that does not split becomes an empty list,
        // which the count check refuses.
        const std::vector<int> fields = splitInts(record, '_').value_or(std::vector<int>{});
        require(fields.size() == 2, errcode::CardSys_Error);
        const Goods goods = goodsOf(fields[0], fields[1]);
        const ItemRow& item = required(meskar_item.item.find(goods.id), errcode::CardSys_Error);
        require(goods.type == rewardsType::item && item.isBag == 1 && goods.count > 0, errcode::CardSys_Error);
        charge(context, goods);
        // Multiplied in 64 bits: 50000 pieces at 50000 silver make 2500000000, which an int cannot
        // hold.
        price += int64_t{item.sell} * goods.count;
    }
    return price;
}

SellCardsReply sellCards(Context& context, const SellCardsRequest& request) {
    const int64_t price = sellRoleCards(context.player, request.roleCardStr) + sellItems(context, request.funcCardStr);
    grant(context, silver(clampToInt(price)));
    return {};
}

} // namespace

void addCardRules(Rules& rules) {
    rules.on(listCards);
    rules.on(listItems);
    rules.on(lockCard);
    rules.on(sellCards);
}

} // namespace server
