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

GameState<EquipSignals> equipSignals;

namespace {

constexpr int criticalSuccess = 1;

struct Fetch {
    int batchesReceived = 0;
    bool finished = false;
};

/// What the requests in flight change. Their replies only say yes or no, so this outlives the screen that sent them.
struct Pending {
    std::vector<ProtWearChange> wearingList;
    std::vector<ProtWearChange> removeWearList;
    std::optional<int> cardToStrip;
    std::vector<int> sellingList;
    std::vector<int> upgradeEatList;
};

GameState<Fetch> fetch;
GameState<Pending> pending;
GameState<int> globalStrongStone;

/// Whether a reply reports success; if not, floats its text.
bool accepted(int result) {
    if (result != 0)
        QZMsgTextCreateWithString(QZGetErrstr(result), NoticeKind::Error);
    return result == 0;
}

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
    if (++fetch->batchesReceived >= reply.batchCount)
        fetch->finished = true;
}

void NSMsgCardEquipAdd(const EquipAddedPush& push) {
    addAll(push.equipInWearList);
}

void NSMsgCardEquipDelete(const EquipRemovedPush& push) {
    for (const std::string_view piece : splitText(push.equipInDel, '_')) {
        if (const std::optional<int> dynamicId = parseInt(piece))
            QZEquipCacheDeleteEquipOnId(*dynamicId);
    }
}

void NSMsgCardEquipWear(std::vector<ProtWearChange> list) {
    pending->wearingList = std::move(list);
    lockTouchAndSend(EquipWearRequest{.equipWearList = pending->wearingList});
}

void NRMsgCardEquipWear(const EquipWearReply& reply) {
    unlockTouch();
    const std::vector<ProtWearChange> changes = std::exchange(pending->wearingList, {});
    if (!accepted(reply.result))
        return;
    for (const ProtWearChange& change : changes)
        putEquipOn(change);
    equipSignals->wearChanged.emit();
}

void NRMsgCardEquipRemoveWear(const EquipTakeOffReply& reply) {
    const std::vector<ProtWearChange> changes = std::exchange(pending->removeWearList, {});
    if (!accepted(reply.result))
        return;
    for (const ProtWearChange& change : changes)
        takeEquipOff(change.dynamicId);
    equipSignals->wearChanged.emit();
}

void NRMsgCardEquipRemoveOneCardAllWears(const EquipTakeOffAllReply& reply) {
    unlockTouch();
    const std::optional<int> card = std::exchange(pending->cardToStrip, std::nullopt);
    if (!accepted(reply.result) || !card)
        return;
    for (const WornEquip& worn : QZGetHasWearEquip(*card))
        takeEquipOff(worn.equipId);
    equipSignals->wearChanged.emit();
}

void NRMsgCardEquipSell(const EquipSellReply& reply) {
    unlockTouch();
    const std::vector<int> sold = std::exchange(pending->sellingList, {});
    if (!accepted(reply.result))
        return;
    deleteAll(sold);
    equipSignals->sold.emit();
}

void NRMsgCardEquipUpgradeLv(const EquipLevelUpReply& reply) {
    unlockTouch();
    const std::vector<int> eaten = std::exchange(pending->upgradeEatList, {});
    const bool critical = reply.result == criticalSuccess;
    if (!critical && !accepted(reply.result)) {
        equipSignals->strengthenRefused.emit();
        return;
    }
    if (ProtEquip* record = QZEquipCacheGetEquip(reply.upEquipDynamicId)) {
        record->lv = reply.lv;
        record->exp = reply.exp;
    }
    deleteAll(eaten);
    equipSignals->strengthened.emit(critical);
}

void QZResponesStrongStone(const StrongStoneReply& reply) {
    *globalStrongStone = reply.strongStone;
}

void QZStrongStoneChangeSC(const StrongStonePush& push) {
    *globalStrongStone = push.strongStone;
}

/// The requests in flight have been refused, or will get no reply.
void QZEquipCacheInit() {
    pending.clear();
}

void onGeneralRefusal() {
    QZEquipCacheInit();
    equipSignals->strengthenRefused.emit();
}

bool isBetterThanWorn(const ProtEquip& candidate, const WornEquip& worn) {
    return worn.equipId == WornEquip{}.equipId ||
           QZGetCardDataEquipPotential(worn.TMId) < QZGetCardDataEquipPotential(candidate.TMId);
}

} // namespace

void initEquipMessages() {
    QZProtRegHandler(NRMsgEquipGetAllData);
    QZProtRegHandler(NSMsgCardEquipAdd);
    QZProtRegHandler(NSMsgCardEquipDelete);
    QZProtRegHandler(NRMsgCardEquipWear);
    QZProtRegHandler(NRMsgCardEquipRemoveWear);
    QZProtRegHandler(NRMsgCardEquipRemoveOneCardAllWears);
    QZProtRegHandler(NRMsgCardEquipSell);
    QZProtRegHandler(NRMsgCardEquipUpgradeLv);
    QZProtRegHandler(QZResponesStrongStone);
    QZProtRegHandler(QZStrongStoneChangeSC);
    toolkitHooks->refusalListeners.push_back(onGeneralRefusal);
}

void NSMsgEquipGetAllData() {
    fetch.clear();
    equipArray_equipCaches.clear();
    QZEquipCacheInit();
    QZNetSendProt(EquipListRequest{});
}

bool globalEquipFinishedRecvAllData() {
    return fetch->finished;
}

void QZEquipCacheWear(const ProtEquip& record, int cardDynamicId) {
    const RoleCard* card = findRoleCard(cardDynamicId);
    if (!card)
        return;
    if (record.roleCardDynamicId == cardDynamicId)
        equipSignals->wearChanged.emit();
    else if (QZGetCardDataStar(card->id) < QZGetEquipStar(record.TMId))
        QZMsgBoxCreateWithString("无法装备,装备星级不得超过卡牌星级");
    else
        NSMsgCardEquipWear({{record.dynamicId, cardDynamicId, QZGetCardDataEquipWearPart(record.TMId)}});
}

void QZEquipCacheAutoWear(int cardDynamicId) {
    std::vector<ProtWearChange> list;
    for (const int part : {EquipPart::head, EquipPart::weapon, EquipPart::amulet, EquipPart::clothes}) {
        const auto best = QZEquipCacheGetMaxPotEquipInList(QZEquipCacheGetUsefulEquips(part, cardDynamicId));
        if (best && isBetterThanWorn(*best, QZGetCardDataEquipByWearpos(cardDynamicId, part)))
            list.push_back({best->dynamicId, cardDynamicId, part});
    }
    if (!list.empty())
        NSMsgCardEquipWear(std::move(list));
}

void QZEquipCacheRemoveWear(const ProtEquip& record) {
    if (!QZEquipIsWear(record))
        return;
    pending->removeWearList.push_back({record.dynamicId, record.roleCardDynamicId, record.wearPos});
    QZNetSendProt(EquipTakeOffRequest{.equipWearList = pending->removeWearList});
}

void QZEquipCacheRemoveOneCardAllWears(int cardDynamicId) {
    pending->cardToStrip = cardDynamicId;
    lockTouchAndSend(EquipTakeOffAllRequest{.roleCardDynamicId = cardDynamicId});
}

void QZEquipCacheSell(const std::vector<int>& dynamicIds) {
    if (dynamicIds.empty())
        return;
    pending->sellingList = dynamicIds;
    lockTouchAndSend(EquipSellRequest{.sellStr = idList(dynamicIds)});
}

void QZEquipCacheUpgrade(int upDynamicId, const std::vector<int>& materialIds) {
    if (materialIds.empty())
        return;
    pending->upgradeEatList = materialIds;
    lockTouchAndSend(EquipLevelUpRequest{.upEquipDynamicId = upDynamicId, .equipCardStr = idList(materialIds)});
}

void QZRequestStrongStone() {
    QZNetSendProt(StrongStoneRequest{});
}

int QZGetStrongStoneCount() {
    return *globalStrongStone;
}
