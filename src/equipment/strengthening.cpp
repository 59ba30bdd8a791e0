/*
 * Works out what the next levels of a piece or pet cost and how far the player's stock reaches,
 * and sends the request to strengthen. Pets and equipment share one path: the small helpers choose
 * souls or stones, the matching stock and the matching cap by the record's TMId.
 */
#include "equipment/strengthening.h"

#include <algorithm>

#include "base/numbers.h"
#include "core/network.h"
#include "core/player.h"
#include "data/equip_formulas.h"
#include "equipment/equip_messages.h"
#include "equipment/pets/pet_state.h"
#include "model/equipment/equip_lookups.h"
#include "model/equipment/equip_records.h"
#include "ui/requests.h"

namespace {

int levelAfter(int lv) {
    return clampToInt(int64_t{lv} + 1);
}

int costToLevel(const ProtEquip& record, int desLv) {
    // What is already stored in the piece counts as paid. If the levels cost 100 and 30 are
    // stored, 70 remain; with 120 stored the result is -20, so callers must expect values below 0.
    const int whole = isPetId(record.TMId) ? soulsBetweenLevels(record.lv, desLv)
                                           : stonesBetweenLevels(record.TMId, record.lv, desLv);
    return clampToInt(int64_t{whole} - record.exp);
}

int ownedFor(const ProtEquip& record) {
    return isPetId(record.TMId) ? QZGetPetSoulCountWithEquipDyId(record.dynamicId) : QZGetStrongStoneCount();
}

int levelCapOf(const ProtEquip& record) {
    // Equipment may not pass the player's level, so its cap moves as the player rises; a pet's is
    // fixed.
    return isPetId(record.TMId) ? maxPetLevel : QZGetGlobalCharLv();
}

} // namespace

int QZGetEquipStrongToLvNeedStone(int dynamicId, int desLv, bool wholeHistory) {
    const ProtEquip* record = QZEquipCacheGetEquip(dynamicId);
    if (!record)
        return 0;
    // Ignores desLv: if the levels since the first took 500 and 30 are stored, the answer is 530.
    if (wholeHistory)
        return clampToInt(int64_t{stonesBetweenLevels(record->TMId, 1, record->lv)} + record->exp);
    return costToLevel(*record, desLv);
}

int QZGetBeastRiseNeedStoneByDynamicId(int dynamicId, int desLv) {
    const ProtEquip* pet = QZEquipCacheGetEquip(dynamicId);
    return pet ? costToLevel(*pet, desLv) : 0;
}

int QZGetBeastRiseNeedStoneByTMId(int desLv) {
    return soulsBetweenLevels(1, desLv);
}

NextLevel nextLevelOf(const ProtEquip& record) {
    // Held at 0 or more, so a step already covered by the stored part is possible even with
    // nothing owned.
    return {.cost = std::max(costToLevel(record, levelAfter(record.lv)), 0),
            .owned = ownedFor(record),
            .isAtCap = record.lv >= levelCapOf(record)};
}

StrengthenReach QZEquipStrongMax(int dynamicId) {
    const ProtEquip* record = QZEquipCacheGetEquip(dynamicId);
    if (!record)
        return {};
    int level = record->lv;
    // Each try compares the whole cost from the present level, not that of one step. If one level
    // costs 50 and two cost 120, an owned 100 reaches one level, at a cost of 50.
    while (level < levelCapOf(*record) && costToLevel(*record, level + 1) <= ownedFor(*record))
        ++level;
    return {.cost = costToLevel(*record, level), .level = level};
}

StrengthenReach QZGetBeastRiseNeedStoneMax(int dynamicId) {
    return QZEquipStrongMax(dynamicId);
}

void requestStrengthening(const ProtEquip& record) {
    const int cost = costToLevel(record, levelAfter(record.lv));
    // Both kinds of request get the same reply type, so one handler announces either result to the
    // screens.
    const auto tellScreens = [](const EquipLevelUpReply& reply) { announceStrengthening(reply); };
    if (isPetId(record.TMId))
        request<EquipLevelUpReply>(PetStrengthenRequest{.upEquipDynamicId = record.dynamicId, .stone = cost},
                                   tellScreens);
    else
        request<EquipLevelUpReply>(EquipStrengthenRequest{.upEquipDynamicId = record.dynamicId, .strongStone = cost},
                                   tellScreens);
}

std::vector<AttributePair> QZGetEquipAttrPropertyAndValue(int dynamicId) {
    std::vector<AttributePair> pairs;
    // Keeps the order in which the attributes come, on which the success animation relies when it
    // pairs old values with new ones.
    for (const EquipAttribute& attribute : QZGetCardDataEquipMainAttrNameAndValue(dynamicId))
        pairs.push_back({attribute.id, attribute.value});
    return pairs;
}
