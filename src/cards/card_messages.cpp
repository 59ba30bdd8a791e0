#include "cards/card_messages.h"

#include "core/localisation.h"
#include "core/network.h"
#include "model/cards/card_store.h"
#include "model/cards/item_store.h"
#include "protocol/messages/cards.h"
#include "ui/message_boxes.h"
#include "ui/requests.h"

GameState<CardSignals> cardSignals;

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

/// The store already holds the new flag: its push comes before the reply.
void QZCardProtectResult() {
    cardSignals->lockFlipped.emit();
}

/// The store has already lost what was sold: its pushes come before the reply.
void QZSellCardResult() {
    cardSignals->sold.emit();
}

void QZSellCardRefused(const SellCardsReply&) {
    QZMsgBoxCreateWithString(NSLocalizedString("出售失败", "卡牌出售"));
}

} // namespace

// None of these requests locks touch. A refused list or lock shows nothing, a refused sale its own words.
void initCardMessages() {
    onReply(rGetAllCard, {.refusal = Refusal::silent, .unlocks = false});
    QZProtRegHandler(rGetAddRoleCard);
    QZProtRegHandler(rGetDelRoleCard);
    onReply(rGetAllItemCard, {.refusal = Refusal::silent, .unlocks = false});
    QZProtRegHandler(rGetAddItemCard);
    onReply<LockCardReply>(QZCardProtectResult, {.refusal = Refusal::silent, .unlocks = false});
    onReply<SellCardsReply>(QZSellCardResult,
                            {.refusal = Refusal::silent, .unlocks = false, .onRefused = QZSellCardRefused});
}

void cardMessage::sGetAllCard() {
    clearCardData();
    cardBatches.clear();
    // raw send: a first query of the game start, which leaves touch free
    QZNetSendProt(RoleCardsRequest{});
}

void cardMessage::sGetAllItemCard() {
    clearItemCardData();
    itemBatches.clear();
    // raw send: a first query of the game start, which leaves touch free
    QZNetSendProt(ItemsRequest{});
}
