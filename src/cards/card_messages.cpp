#include "cards/card_messages.h"

#include <optional>
#include <utility>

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
/// The lock request in flight: its reply names no card.
GameState<std::optional<LockCardRequest>> lockAsked;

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

/// The store holds the new flag already: the card's push comes before the reply. The reply is told to the card that was
/// asked about, so that a pop-up of another card opened meanwhile does not flip that card's mark in the bag; a reply
/// that answers no request has no card to tell.
void QZCardProtectResult() {
    if (const std::optional<LockCardRequest> asked = std::exchange(*lockAsked, std::nullopt))
        cardSignals->lockFlipped.emit(asked->cardDynamicId);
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
    onReply<LockCardReply>(QZCardProtectResult, {.refusal = Refusal::silent,
                                                 .unlocks = false,
                                                 .onRefused = [](const LockCardReply&) { *lockAsked = std::nullopt; }});
    onReply<SellCardsReply>(QZSellCardResult,
                            {.refusal = Refusal::silent, .unlocks = false, .onRefused = QZSellCardRefused});
}

void QZCardProtect(int dID) {
    const LockCardRequest request{.cardDynamicId = dID, .isLock = QZGetCardByDynamicId(dID).isLock ? 0 : 1};
    *lockAsked = request;
    // raw send: the lock toggle leaves touch free
    QZNetSendProt(request);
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
