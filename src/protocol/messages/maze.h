#pragma once

#include "protocol/message.h"

// The tower, its timed sweep and the occupation of floors (protMaze).

/// `rewardType` 1 is silver, -1 the goods of template `rewardId`, any other value a reward type.
struct ProtTowerReward {
    int rewardType = -1;
    int rewardId = -1;
    int rewardCount = -1;
    FIELDS(rewardType, rewardId, rewardCount)
};

/// The rewards of one floor.
struct ProtFloorRewards {
    int floor = -1;
    std::vector<ProtTowerReward> reward;
    FIELDS(floor, reward)
};

/// Who has held a floor since the server time `captureTime`; `imageId` is the card template of the head.
struct ProtFloorOccupant {
    int floor = -1;
    int charId = -1;
    std::string charName;
    int captureTime = -1;
    int imageId = -1;
    int battleEff = -1;
    int isInCapture = -1;
    FIELDS(floor, charId, charName, captureTime, imageId, battleEff, isInCapture)
};

/// Asks for the tower's state.
struct TowerStateRequest : Message<35101> {};

/// The free and paid resets left, the floor reached and the highest floor passed.
struct TowerStateReply : Message<35102> {
    int freeResetCount = -1;
    int resetCount = -1;
    int maxResetCount = -1;
    int currentFloor = -1;
    int maxFloor = -1;
    FIELDS(freeResetCount, resetCount, maxResetCount, currentFloor, maxFloor)
};

/// Resets the climb to floor 0.
struct TowerResetRequest : Message<35103> {};

/// The resets left.
struct TowerResetReply : Message<35104> {
    int result = -1;
    int freeResetCount = -1;
    int resetCount = -1;
    FIELDS(result, freeResetCount, resetCount)
};

/// Starts a timed sweep of the passed floors.
struct SweepStartRequest : Message<35105> {};

/// `result` 0: the sweep has started.
struct SweepStartReply : Message<35106> {
    int result = -1;
    FIELDS(result)
};

/// Asks for the sweep's state.
struct SweepStateRequest : Message<35125> {};

/// Batched. `result` 0 is no sweep, 1 or 2 a sweep up to `maxFloor` whose `nextFloor` is due at the server time `time`.
struct SweepStateReply : Message<35126> {
    static constexpr int none = 0;
    static constexpr int running = 1;
    static constexpr int ended = 2;

    int result = -1;
    std::vector<ProtFloorRewards> rewardList;
    int maxFloor = -1;
    int nextFloor = -1;
    int time = -1;
    int freeResetCount = -1;
    int resetCount = -1;
    int maxResetCount = -1;
    int batchCount = 0;
    FIELDS(result, rewardList, maxFloor, nextFloor, time, freeResetCount, resetCount, maxResetCount, batchCount)
};

/// Sweeps the next floor once it is due.
struct SweepFloorRequest : Message<35123> {};

/// `result` 0: the first record has the floor's rewards; 1: not yet, try again.
struct SweepFloorReply : Message<35124> {
    static constexpr int notDue = 1;

    int result = -1;
    std::vector<ProtFloorRewards> rewardList;
    FIELDS(result, rewardList)
};

/// Stops the sweep.
struct SweepStopRequest : Message<35127> {};

/// `result` 0: stopped.
struct SweepStopReply : Message<35128> {
    int result = -1;
    FIELDS(result)
};

/// Challenges the next floor.
struct TowerStartRequest : Message<35107> {
    int floorId = -1;
    FIELDS(floorId)
};

/// `result` 0: the battle may start.
struct TowerStartReply : Message<35108> {
    int result = -1;
    FIELDS(result)
};

/// Leaves the floor reached.
struct TowerQuitRequest : Message<35109> {
    int floorId = -1;
    FIELDS(floorId)
};

/// Acknowledges leaving the floor.
struct TowerQuitReply : Message<35110> {
    int result = -1;
    FIELDS(result)
};

/// Asks for the result of the floor battle.
struct TowerResultRequest : Message<35111> {
    int floorId = -1;
    FIELDS(floorId)
};

/// `result` is no error code here: 1 won, 0 lost.
struct TowerResultReply : Message<35112> {
    int result = -1;
    std::vector<ProtFloorRewards> rewardList;
    int currentFloor = -1;
    FIELDS(result, rewardList, currentFloor)
};

/// Asks for the occupants of all floors.
struct TowerOccupantsRequest : Message<35113> {};

/// Batched. The occupants of all floors.
struct TowerOccupantsReply : Message<35114> {
    int result = -1;
    std::vector<ProtFloorOccupant> captureList;
    int batchCount = 0;
    FIELDS(result, captureList, batchCount)
};

/// Asks for one floor's occupant.
struct FloorOccupantRequest : Message<35115> {
    int floorId = -1;
    FIELDS(floorId)
};

/// The first record is the occupant; the list is empty for a free floor.
struct FloorOccupantReply : Message<35116> {
    int result = -1;
    std::vector<ProtFloorOccupant> captureList;
    FIELDS(result, captureList)
};

/// Attacks a floor's occupant.
struct OccupyStartRequest : Message<35117> {
    int targetCharId = -1;
    int floorId = -1;
    FIELDS(targetCharId, floorId)
};

/// `result` is one of the four below, or an error code.
struct OccupyStartReply : Message<35118> {
    static constexpr int fight = 0;
    static constexpr int contested = 1; ///< another player is attacking
    static constexpr int holderChanged = 2;
    static constexpr int claimed = 3; ///< taken without a fight

    int result = -1;
    FIELDS(result)
};

/// Leaves the occupation battle.
struct OccupyQuitRequest : Message<35119> {
    int floorId = -1;
    FIELDS(floorId)
};

/// Acknowledges leaving that battle.
struct OccupyQuitReply : Message<35120> {
    int result = -1;
    FIELDS(result)
};

/// Asks for the result of the occupation battle.
struct OccupyResultRequest : Message<35121> {
    int floorId = -1;
    FIELDS(floorId)
};

/// `result` is no error code here: 1 won and occupied, 0 lost.
struct OccupyResultReply : Message<35122> {
    int result = -1;
    std::vector<ProtFloorRewards> rewardList;
    int currentFloor = -1;
    FIELDS(result, rewardList, currentFloor)
};
