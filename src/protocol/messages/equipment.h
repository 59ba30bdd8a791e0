#pragma once

#include "protocol/message.h"

// Equipment (protEquipCard). `wearPos` is 1 head, 2 weapon, 3 amulet, 4 clothes, 6 pet, or 0 when taken off.

/// An owned piece of equipment or pet; `roleCardDynamicId` is its wearer, or 0.
struct ProtEquip {
    int TMId = -1;
    int dynamicId = -1;
    int roleCardDynamicId = 0;
    int wearPos = 1;
    int lv = 1;
    int exp = 0;
    FIELDS(TMId, dynamicId, roleCardDynamicId, wearPos, lv, exp)
};

/// A piece to put on or take off a card.
struct ProtWearChange {
    int dynamicId = -1;
    int roleCardDynamicId = 0;
    int wearPos = 1;
    FIELDS(dynamicId, roleCardDynamicId, wearPos)
};

/// Equipment added or changed.
struct EquipAddedPush : Message<20500> {
    std::vector<ProtEquip> equipInWearList;
    FIELDS(equipInWearList)
};

/// `equipInDel` is "dynamicId_dynamicId...".
struct EquipRemovedPush : Message<20501> {
    std::string equipInDel;
    FIELDS(equipInDel)
};

/// Asks for all equipment.
struct EquipListRequest : Message<20502> {};

/// Batched. All owned equipment.
struct EquipListReply : Message<20503> {
    int batchCount = 1;
    std::vector<ProtEquip> equipInWearList;
    int result = 0;
    FIELDS(batchCount, equipInWearList, result)
};

/// Puts pieces on cards.
struct EquipWearRequest : Message<20504> {
    std::vector<ProtWearChange> equipWearList;
    FIELDS(equipWearList)
};

/// `result` 0: they are worn.
struct EquipWearReply : Message<20505> {
    int result = 0;
    FIELDS(result)
};

/// Takes pieces off.
struct EquipTakeOffRequest : Message<20506> {
    std::vector<ProtWearChange> equipWearList;
    FIELDS(equipWearList)
};

/// `result` 0: they are off.
struct EquipTakeOffReply : Message<20507> {
    int result = 0;
    FIELDS(result)
};

/// Takes every piece off one card.
struct EquipTakeOffAllRequest : Message<20508> {
    int roleCardDynamicId = -1;
    FIELDS(roleCardDynamicId)
};

/// `result` 0: they are off.
struct EquipTakeOffAllReply : Message<20509> {
    int result = 0;
    FIELDS(result)
};

/// `sellStr` is "dynamicId|...".
struct EquipSellRequest : Message<20510> {
    std::string sellStr;
    FIELDS(sellStr)
};

/// `result` 0: sold.
struct EquipSellReply : Message<20511> {
    int result = 0;
    FIELDS(result)
};

/// Levels a piece by consuming `equipCardStr`, "dynamicId|...".
struct EquipLevelUpRequest : Message<20512> {
    int upEquipDynamicId = 0;
    std::string equipCardStr;
    FIELDS(upEquipDynamicId, equipCardStr)
};

/// Also answers both strengthening requests. `result` 1 is a success too: a critical one.
struct EquipLevelUpReply : Message<20513> {
    int upEquipDynamicId = 0;
    int result = 0;
    int lv = 0;
    int exp = 0;
    FIELDS(upEquipDynamicId, result, lv, exp)
};

/// Strengthens a piece by one level for `strongStone` stones; answered by EquipLevelUpReply.
struct EquipStrengthenRequest : Message<20514> {
    int upEquipDynamicId = 0;
    int strongStone = 0;
    FIELDS(upEquipDynamicId, strongStone)
};

/// Asks for the count of strengthening stones.
struct StrongStoneRequest : Message<20516> {};

/// The stones owned.
struct StrongStoneReply : Message<20517> {
    int strongStone = 0;
    FIELDS(strongStone)
};

/// The new count of stones.
struct StrongStonePush : Message<20518> {
    int strongStone = 0;
    FIELDS(strongStone)
};

/// Strengthens a pet by one level for `stone` souls; answered by EquipLevelUpReply.
struct PetStrengthenRequest : Message<20519> {
    int upEquipDynamicId = 0;
    int stone = 0;
    FIELDS(upEquipDynamicId, stone)
};

/// Ranks a piece up to its next template.
struct EquipRankUpRequest : Message<20520> {
    int upEquipDynamicId = -1;
    FIELDS(upEquipDynamicId)
};

/// The piece's new template.
struct EquipRankUpReply : Message<20521> {
    int newEquipTmdId = -1;
    int upEquipDynamicId = -1;
    int result = -1;
    FIELDS(newEquipTmdId, upEquipDynamicId, result)
};
