#include "cards/card_messages.h"

#include "cards/team_messages.h"
#include "core/network.h"
#include "model/cards/card_store.h"
#include "model/cards/item_store.h"
#include "protocol/messages/cards.h"

namespace {

/// The replies so far to a request for a whole list. A record may straddle two of them.
struct BatchedText {
    int received = 0;
    std::string text;
};

GameState<BatchedText> cardBatches;
GameState<BatchedText> itemBatches;

template <class Reply>
void receiveBatch(const Reply& reply, BatchedText& batches, void (*clearStore)(), void (*fillStore)(std::string_view)) {
    if (reply.result != 0)
        return;
    if (reply.batchCount == 1) {
        clearStore();
        batches = {};
    }
    batches.text += reply.cardStr;
    if (++batches.received == reply.batchCount)
        fillStore(batches.text);
}

void rGetAllCard(const RoleCardsReply& reply) {
    receiveBatch(reply, *cardBatches, clearCardData, getRoleCard);
}

void rGetAddRoleCard(const RoleCardsAddedPush& push) {
    getRoleCard(push.cardStr);
}

void rGetDelRoleCard(const RoleCardsRemovedPush& push) {
    delRoleCard(push.cardDynamicIdStr);
}

void rGetAllItemCard(const ItemsReply& reply) {
    receiveBatch(reply, *itemBatches, clearItemCardData, getItemCard);
}

void rGetAddItemCard(const ItemCountsPush& push) {
    modifyItemCard(push.cardStr);
}

} // namespace

void initCardMessages() {
    QZProtRegHandler(rGetAllCard);
    QZProtRegHandler(rGetAddRoleCard);
    QZProtRegHandler(rGetDelRoleCard);
    QZProtRegHandler(rGetAllItemCard);
    QZProtRegHandler(rGetAddItemCard);
}

void cardMessage::sGetAllCard() {
    clearCardData();
    cardBatches.clear();
    QZNetSendProt(RoleCardsRequest{});
}

void cardMessage::sGetAllItemCard() {
    clearItemCardData();
    itemBatches.clear();
    QZNetSendProt(ItemsRequest{});
}
