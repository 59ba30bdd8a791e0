#include "protocol/messages/cards.h"
#include "server/features.h"
#include "server/frame/batches.h"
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

} // namespace

void addCardRules(Rules& rules) {
    rules.on(listCards);
    rules.on(listItems);
}

} // namespace server
