#pragma once

#include "protocol/message.h"

// Pet exploration on five-by-five regions (protPetAnimal).

/// What a cell holds.
enum class PetItemType { player = 100001, trace, pet, box, door, none, self };

/// Whom a region battle was against.
namespace PetOpponent {
inline constexpr int player = 1;
inline constexpr int monster = 2;
} // namespace PetOpponent

/// Asks for the traces and souls owned.
struct PetCountsRequest : Message<23501> {};

/// Both lists are "regionId_count|...".
struct PetCountsReply : Message<23502> {
    std::string traceList;
    std::string soulList;
    FIELDS(traceList, soulList)
};

/// Enters a region.
struct PetEnterRequest : Message<23503> {
    int regionId = -1;
    FIELDS(regionId)
};

/// `exploreList` is "cell_content|..."; `charPlace` is the player's cell.
struct PetEnterReply : Message<23504> {
    std::string exploreList;
    int charPlace = -1;
    FIELDS(exploreList, charPlace)
};

/// Leaves the region.
struct PetLeaveRequest : Message<23505> {
    int regionId = -1;
    FIELDS(regionId)
};

/// Echoes the region left.
struct PetLeaveReply : Message<23506> {
    int regionId = -1;
    FIELDS(regionId)
};

/// Moves to cell `placeId`.
struct PetMoveRequest : Message<23507> {
    int regionId = -1;
    int placeId = -1;
    FIELDS(regionId, placeId)
};

/// What the move met; `isMeeted` is 0 the first time. `meetId` is an activity battle or a character; `meetName` is a
/// player's name, or a box's contents as "goodsType_templateId_count|...".
struct PetMoveReply : Message<23508> {
    int meetType = -1;
    int meetId = -1;
    int cardId = -1;
    std::string meetName;
    int isMeeted = -1;
    int isBattle = -1;
    int battleType = -1;
    int charPlace = -1;
    FIELDS(meetType, meetId, cardId, meetName, isMeeted, isBattle, battleType, charPlace)
};

/// Asks for a pet battle's result. Unused by the client.
struct PetBattleRequest : Message<23509> {};

/// A pet battle's result; `battleObject` is a PetOpponent.
struct PetBattlePush : Message<23510> {
    int regionId = -1;
    int placeId = -1;
    int battleObject = -1;
    int battleId = -1;
    int cardId = -1;
    int battleResult = -1;
    int soulCount = -1;
    FIELDS(regionId, placeId, battleObject, battleId, cardId, battleResult, soulCount)
};

/// Asks for soul changes. Unused by the client.
struct PetSoulChangeRequest : Message<23511> {};

/// Changes to add to one region's souls and traces.
struct PetSoulChangePush : Message<23512> {
    int regionId = -1;
    int changeSoul = -1;
    int changeTrace = -1;
    FIELDS(regionId, changeSoul, changeTrace)
};

/// Takes the door on the player's cell.
struct PetPortalRequest : Message<23513> {
    int regionId = -1;
    int placeId = -1;
    FIELDS(regionId, placeId)
};

/// The new region and cell.
struct PetPortalReply : Message<23514> {
    int regionId = -1;
    int charPlace = -1;
    FIELDS(regionId, charPlace)
};

/// Declines to fight the player met on a cell.
struct PetHidePlayerRequest : Message<23515> {
    int regionId = -1;
    int placeId = -1;
    FIELDS(regionId, placeId)
};

/// The cell is empty now.
struct PetHidePlayerReply : Message<23516> {
    int regionId = -1;
    int placeId = -1;
    FIELDS(regionId, placeId)
};

/// Asks for a pet to be composed. Unused by the client.
struct PetObtainedRequest : Message<23517> {};

/// The player has obtained the pet `cardId`.
struct PetObtainedPush : Message<23518> {
    int cardId = -1;
    FIELDS(cardId)
};
