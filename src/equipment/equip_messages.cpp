/*
 * Sends the equipment requests and applies their results to the cache, with signals for the
 * screens when wearing, selling or strengthening is done. A request captures the change it asks
 * for in a continuation that runs on its reply; the level-up reply also brings the new level and
 * experience. The full list arrives in batches that are counted until the last. Removals of single
 * pieces are gathered in a pending list, as they may overlap.
 */
#include "equipment/equip_messages.h"

#include <utility>

#include "base/numbers.h"
#include "base/text.h"
#include "core/network.h"
#include "data/card_formulas.h"
#include "data/equip_formulas.h"
#include "data/errcode.h"
#include "model/equipment/equip_cache.h"
#include "model/equipment/equip_lookups.h"
#include "ui/hooks.h"
#include "ui/message_boxes.h"
#include "ui/requests.h"

GameState<EquipSignals> equipSignals;

namespace {

constexpr int criticalSuccess = 1;
constexpr LocalText starsTooFew{"无法装备,装备星级不得超过卡牌星级", "装备系统"};

/// The counter names the batch that the next reply should be; the flag rises on the reply whose count it equals, so a
/// count below 1 never raises it.
struct Fetch {
    int batch = 1;
    bool finished = false;
};

/// The removals in flight: each request repeats those that are not answered yet.
struct Pending {
    std::vector<ProtWearChange> removeWearList;
};

GameState<Fetch> fetch;
GameState<Pending> pending;
GameState<int> globalStrongStone;

// The replies only say yes or no; what they change comes with each request as its continuation, which outlives the
// screen that sent it. A refusal floats its text.
constexpr Refusal floats = Refusal::floatingText;

// Ids 12 and 34 become "12|34|", with a separator after the last one too.
std::string idList(const std::vector<int>& dynamicIds) {
    return joinInts(dynamicIds, "|") + "|";
}

void addAll(const std::vector<ProtEquip>& records) {
    for (const ProtEquip& record : records)
        QZEquipCacheAddEquip(record);
}

void deleteAll(const std::vector<int>& dynamicIds) {
    for (const int dynamicId : dynamicIds)
        QZEquipCacheDeleteEquipOnId(dynamicId);
}

void NRMsgEquipGetAllData(const EquipListReply& reply) {
    addAll(reply.equipInWearList);
    // With a batchCount of 3 the counter runs 1, 2, 3: the first two replies raise it and the
    // third finds it equal and sets the flag. A list of one batch finishes on its first reply.
    if (fetch->batch == reply.batchCount)
        fetch->finished = true;
    else
        ++fetch->batch;
}

void NSMsgCardEquipAdd(const EquipAddedPush& push) {
    addAll(push.equipInWearList);
}

void NSMsgCardEquipDelete(const EquipRemovedPush& push) {
    // This push separates its ids with an underscore, unlike the bar used in the requests. A part
    // that does not parse as a number is skipped, and the rest are still deleted.
    for (const std::string_view piece : splitText(push.equipInDel, '_')) {
        if (const std::optional<int> dynamicId = parseInt(piece))
            QZEquipCacheDeleteEquipOnId(*dynamicId);
    }
}

/// Each piece of the list takes the place of what its card wore at its position.
void QZEquipCacheWearSuccess(const std::vector<ProtWearChange>& list) {
    for (const ProtWearChange& change : list)
        putEquipOn(change);
    equipSignals->wearChanged.emit();
}

void NSMsgCardEquipWear(const std::vector<ProtWearChange>& list) {
    request<EquipWearReply>(EquipWearRequest{.equipWearList = list},
                            [list](const EquipWearReply&) { QZEquipCacheWearSuccess(list); });
}

/// A removal's reply applies the list that its request carried, so that it holds after the screen has gone and
/// emptied the pending list.
void takeOffRemoved(const std::vector<ProtWearChange>& list) {
    pending->removeWearList.clear();
    for (const ProtWearChange& change : list)
        takeEquipOff(change.dynamicId);
    equipSignals->wearChanged.emit();
}

void onUpgraded(const EquipLevelUpReply& reply) {
    // A piece that has left the cache by now is passed over.
    if (ProtEquip* record = QZEquipCacheGetEquip(reply.upEquipDynamicId)) {
        record->lv = reply.lv;
        record->exp = reply.exp;
    }
}

void QZResponesStrongStone(const StrongStoneReply& reply) {
    *globalStrongStone = reply.strongStone;
}

void QZStrongStoneChangeSC(const StrongStonePush& push) {
    *globalStrongStone = push.strongStone;
}

void onGeneralRefusal() {
    // The general error names no request, so one of the pending removals may be what was refused;
    // dropping them keeps the next removal from repeating it.
    QZEquipCacheInit();
    equipSignals->strengthenRefused.emit();
}

void onRefusedRemoval(const EquipTakeOffReply&) {
    // The next removal resends everything pending, so a refused one must not stay in the list.
    pending->removeWearList.clear();
}

// An equipId equal to that of a default WornEquip marks an empty slot, which any candidate may
// fill. Otherwise the potential must be strictly higher: 80 replaces 70 but not another 80, so
// equal pieces are not swapped.
bool isBetterThanWorn(const ProtEquip& candidate, const WornEquip& worn) {
    return worn.equipId == WornEquip{}.equipId ||
           QZGetCardDataEquipPotential(worn.TMId) < QZGetCardDataEquipPotential(candidate.TMId);
}

} // namespace

void initEquipMessages() {
    QZProtRegHandler(NRMsgEquipGetAllData);
    QZProtRegHandler(NSMsgCardEquipAdd);
    QZProtRegHandler(NSMsgCardEquipDelete);
    onReply<EquipWearReply>({.refusal = floats});
    // A single removal is sent without locking touch, so its reply must not release a lock that
    // another request may hold.
    onReply<EquipTakeOffReply>({.refusal = floats, .unlocks = false, .onRefused = onRefusedRemoval});
    onReply<EquipTakeOffAllReply>({.refusal = floats});
    onReply<EquipSellReply>({.refusal = floats});
    onReply(onUpgraded, {.refusal = floats, .oneIsSuccess = true, .onRefused = [](const EquipLevelUpReply&) {
                             equipSignals->strengthenRefused.emit();
                         }});
    QZProtRegHandler(QZResponesStrongStone);
    QZProtRegHandler(QZStrongStoneChangeSC);
    toolkitHooks->refusalListeners.push_back(onGeneralRefusal);
}

void QZEquipCacheInit() {
    pending.clear();
}

void NSMsgEquipGetAllData() {
    // The counter and the flag are reset together with the cache. A counter left at 3 would let
    // the first reply of a new list of three batches finish it, and a flag left set would open the
    // screens over a partial cache.
    fetch.clear();
    equipArray_equipCaches.clear();
    QZEquipCacheInit();
    // raw send: a first query of the game start, which leaves touch free
    QZNetSendProt(EquipListRequest{});
}

bool globalEquipFinishedRecvAllData() {
    return fetch->finished;
}

// Sends nothing if the piece has more stars than the card: a card of 3 stars may wear a piece of 3
// but not of 4. An id that finds no card is ignored.
void QZEquipCacheWear(const ProtEquip& record, int cardDynamicId) {
    const RoleCard* card = findRoleCard(cardDynamicId);
    if (!card)
        return;
    // The piece is already on this card. The empty list changes no record but still emits
    // wearChanged, which shows the wear screen anew.
    if (record.roleCardDynamicId == cardDynamicId)
        QZEquipCacheWearSuccess({});
    else if (QZGetCardDataStar(card->id) < QZGetEquipStar(record.TMId))
        QZMsgBoxCreateWithString(starsTooFew);
    else
        NSMsgCardEquipWear({{record.dynamicId, cardDynamicId, QZGetCardDataEquipWearPart(record.TMId)}});
}

void QZEquipCacheAutoWear(int cardDynamicId) {
    // Gathers at most one change for each of the four parts and sends them as a single request. A
    // part with no candidate, or none better than what is worn, is left out.
    std::vector<ProtWearChange> list;
    for (const int part : {EquipPart::head, EquipPart::weapon, EquipPart::amulet, EquipPart::clothes}) {
        const auto best = QZEquipCacheGetMaxPotEquipInList(QZEquipCacheGetUsefulEquips(part, cardDynamicId));
        if (best && isBetterThanWorn(*best, QZGetCardDataEquipByWearpos(cardDynamicId, part)))
            list.push_back({best->dynamicId, cardDynamicId, part});
    }
    if (!list.empty())
        NSMsgCardEquipWear(list);
}

void QZEquipCacheRemoveWear(const ProtEquip& record) {
    if (!QZEquipIsWear(record))
        return;
    // Removing A and then B before a reply sends {A}, then {A, B}. The first reply takes A off and
    // empties the pending list; the second, holding its own copy, calls takeEquipOff for A again
    // and then for B. That call must therefore tolerate a piece that is already off.
    pending->removeWearList.push_back({record.dynamicId, record.roleCardDynamicId, record.wearPos});
    requestWithoutLock<EquipTakeOffReply>(
        EquipTakeOffRequest{.equipWearList = pending->removeWearList},
        [list = pending->removeWearList](const EquipTakeOffReply&) { takeOffRemoved(list); });
}

void QZEquipCacheRemoveOneCardAllWears(int cardDynamicId) {
    request<EquipTakeOffAllReply>(EquipTakeOffAllRequest{.roleCardDynamicId = cardDynamicId},
                                  [cardDynamicId](const EquipTakeOffAllReply&) {
                                      // What the card wears is read when the reply arrives, not
                                      // captured with the request.
                                      for (const WornEquip& worn : QZGetHasWearEquip(cardDynamicId))
                                          takeEquipOff(worn.equipId);
                                      equipSignals->wearChanged.emit();
                                  });
}

void QZEquipCacheSell(const std::vector<int>& dynamicIds) {
    if (dynamicIds.empty())
        return;
    request<EquipSellReply>(EquipSellRequest{.sellStr = idList(dynamicIds)}, [dynamicIds](const EquipSellReply&) {
        // Deleted before the signal, so that a screen redrawing on `sold` no longer finds the
        // pieces in the cache.
        deleteAll(dynamicIds);
        equipSignals->sold.emit();
    });
}

void QZEquipCacheUpgrade(int upDynamicId, const std::vector<int>& materialIds) {
    if (materialIds.empty())
        return;
    request<EquipLevelUpReply>(
        EquipLevelUpRequest{.upEquipDynamicId = upDynamicId, .equipCardStr = idList(materialIds)},
        [materialIds](const EquipLevelUpReply& reply) {
            // Only the consumed pieces are dealt with here; onUpgraded, registered for the same
            // reply, writes the new level and experience.
            deleteAll(materialIds);
            announceStrengthening(reply);
        });
}

void announceStrengthening(const EquipLevelUpReply& reply) {
    equipSignals->strengthened.emit(reply.result == criticalSuccess);
}

void QZRequestStrongStone() {
    // raw send: a first query of the game start, which leaves touch free
    QZNetSendProt(StrongStoneRequest{});
}

int QZGetStrongStoneCount() {
    return *globalStrongStone;
}
