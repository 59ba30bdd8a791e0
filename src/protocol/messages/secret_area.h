#pragma once

#include "protocol/message.h"

// The secret-area dungeon (protNewPet). `secretAreaType` is 1 the daily area or 2 the deep one; `index` is a cell, 1-25
// row by row from the top left; `eventRes` is the state of a cell's content, 1 pending or 2 done.

/// What a cell of a floor holds, as the floor's records give it.
namespace CellEvent {
inline constexpr int none = 0;
inline constexpr int monster = 1;
inline constexpr int chest = 2;
inline constexpr int trap = 3;
inline constexpr int wine = 4;
inline constexpr int statue = 5;
inline constexpr int assistFriend = 6;
inline constexpr int boss = 7;
inline constexpr int door = 8;
inline constexpr int key = 9;
inline constexpr int bossChest = 10;
} // namespace CellEvent

/// A cell's state and its event's.
inline constexpr int coveredCell = 1;
inline constexpr int openCell = 2;
inline constexpr int eventPending = 1;
inline constexpr int eventDone = 2;

/// `status` is 1 covered, 2 open; `result` is the content's state. `eventId` is 1 monster, 2 chest, 3 trap, 4 wine, 5
/// statue, 6 player, 7 boss, 8 door, 9 key or 10 boss chest.
struct ProtAreaCell {
    int index = -1;
    int status = -1;
    int eventId = -1;
    int cardTMId = -1;
    int result = -1;
    FIELDS(index, status, eventId, cardTMId, result)
};

/// The buff in slot `id` (1-4).
struct ProtAreaBuff {
    int id = -1;
    std::string effect;
    FIELDS(id, effect)
};

/// A member of the fixed team with its life.
struct ProtAreaMember {
    int cardDyncId = -1;
    int cardTMId = -1;
    int cardLevel = -1;
    int curHp = -1;
    int totalHp = -1;
    int pos = -1;
    int isLeader = -1;
    FIELDS(cardDyncId, cardTMId, cardLevel, curHp, totalHp, pos, isLeader)
};

/// A card chosen for the fixed team.
struct ProtAreaChoice {
    int cardDyncId = -1;
    int pos = -1;
    int isLeader = -1;
    FIELDS(cardDyncId, pos, isLeader)
};

/// A player with the deepest floor reached.
struct ProtAreaRank {
    int charId = -1;
    std::string chName;
    int cardTMId = -1;
    int cardLevel = -1;
    int rank = -1;
    int floor = -1;
    FIELDS(charId, chName, cardTMId, cardLevel, rank, floor)
};

/// Goods by type, template (-1 for none) and count.
struct ProtAreaGoods {
    int thingsType = -1;
    int thingsId = -1;
    int thingsCnt = -1;
    FIELDS(thingsType, thingsId, thingsCnt)
};

/// Asks for the state of both areas.
struct AreaStateRequest : Message<24032> {};

/// A state is 1 needs a reset, 2 needs a team or 3 can continue. `result` 1 is a success too.
struct AreaStateReply : Message<24033> {
    int dailyState = -1;
    int dailyFloor = -1;
    int dailyTotalFloor = -1;
    int dailyCnt = -1;
    int dailyBuyCnt = -1;
    int deepState = -1;
    int deepFloor = -1;
    int deepCnt = -1;
    int deepBuyCnt = -1;
    int result = -1;
    FIELDS(dailyState, dailyFloor, dailyTotalFloor, dailyCnt, dailyBuyCnt, deepState, deepFloor, deepCnt, deepBuyCnt,
           result)
};

/// Resets the daily area or revives in the deep one: `resetWay` 1 free, 2 bought.
struct AreaResetRequest : Message<24048> {
    int secretAreaType = -1;
    int resetWay = -1;
    FIELDS(secretAreaType, resetWay)
};

/// The area's new state and floor, the free resets left and the resets bought.
struct AreaResetReply : Message<24049> {
    int state = -1;
    int floor = -1;
    int dailyTopFloor = -1;
    int count = -1;
    int buyCnt = -1;
    int result = -1;
    FIELDS(state, floor, dailyTopFloor, count, buyCnt, result)
};

/// Fixes the area's team.
struct AreaChooseTeamRequest : Message<24034> {
    int secretAreaType = -1;
    std::vector<ProtAreaChoice> tbCardDyncId;
    FIELDS(secretAreaType, tbCardDyncId)
};

/// The team as fixed.
struct AreaChooseTeamReply : Message<24035> {
    std::vector<ProtAreaChoice> tbCardTeam;
    int result = -1;
    FIELDS(tbCardTeam, result)
};

/// Sets the fixed team's formation before a fight.
struct AreaFormationRequest : Message<24036> {
    int secretAreaType = -1;
    std::vector<ProtAreaChoice> tbCardTeam;
    FIELDS(secretAreaType, tbCardTeam)
};

/// `result` 0: the fight may start.
struct AreaFormationReply : Message<24037> {
    int result = -1;
    FIELDS(result)
};

/// Enters the area or its next floor.
struct AreaEnterRequest : Message<24012> {
    int secretAreaType = -1;
    FIELDS(secretAreaType)
};

/// The floor with its cells, buffs, team, keys and souls. `result` 1 is a success too.
struct AreaEnterReply : Message<24013> {
    std::vector<ProtAreaCell> tbMap;
    std::vector<ProtAreaBuff> tbId;
    int floor = -1;
    std::vector<ProtAreaMember> tbCardTeam;
    int boxKey = -1;
    int soul = -1;
    int result = -1;
    FIELDS(tbMap, tbId, floor, tbCardTeam, boxKey, soul, result)
};

/// Uncovers a cell.
struct AreaExploreRequest : Message<24014> {
    int secretAreaType = -1;
    int index = -1;
    FIELDS(secretAreaType, index)
};

/// What the cell holds.
struct AreaExploreReply : Message<24015> {
    int status = -1;
    int eventId = -1;
    int cardTMId = -1;
    int eventRes = -1;
    int result = -1;
    FIELDS(status, eventId, cardTMId, eventRes, result)
};

/// Attacks the monster on a cell.
struct AreaMonsterRequest : Message<24016> {
    int secretAreaType = -1;
    int index = -1;
    FIELDS(secretAreaType, index)
};

/// The monster group to fight.
struct AreaMonsterReply : Message<24017> {
    int monsterGroupId = -1;
    int eventRes = -1;
    int result = -1;
    FIELDS(monsterGroupId, eventRes, result)
};

/// Attacks the boss.
struct AreaBossRequest : Message<24050> {
    int secretAreaType = -1;
    int index = -1;
    FIELDS(secretAreaType, index)
};

/// The boss group to fight.
struct AreaBossReply : Message<24051> {
    int monsterGroupId = -1;
    int eventRes = -1;
    int result = -1;
    FIELDS(monsterGroupId, eventRes, result)
};

/// Fights a cell's monster without a replay.
struct AreaSkipBattleRequest : Message<24058> {
    int secretAreaType = -1;
    int index = -1;
    FIELDS(secretAreaType, index)
};

/// `result` 0: the battle is over.
struct AreaSkipBattleReply : Message<24059> {
    int result = 0;
    FIELDS(result)
};

/// The rewards of a dungeon battle.
struct AreaBattleRewardPush : Message<24055> {
    int soul = -1;
    int double_ = -1;
    int exp = -1;
    std::vector<ProtAreaGoods> reward;
    int result = -1;
    FIELDS(soul, double_, exp, reward, result)
};

/// Opens a chest with a key.
struct AreaChestRequest : Message<24018> {
    int secretAreaType = -1;
    int index = -1;
    FIELDS(secretAreaType, index)
};

/// The goods found and the keys left; `result` 1 means that there was no key.
struct AreaChestReply : Message<24019> {
    int thingsType = -1;
    int thingsId = -1;
    int thingsCnt = -1;
    int boxKeyCnt = -1;
    int eventRes = -1;
    int soul = -1;
    int result = -1;
    FIELDS(thingsType, thingsId, thingsCnt, boxKeyCnt, eventRes, soul, result)
};

/// Buys a chest key.
struct AreaBuyKeyRequest : Message<24042> {};

/// The keys owned.
struct AreaBuyKeyReply : Message<24043> {
    int boxKeyCnt = -1;
    int result = -1;
    FIELDS(boxKeyCnt, result)
};

/// Springs a trap.
struct AreaTrapRequest : Message<24020> {
    int secretAreaType = -1;
    int index = -1;
    FIELDS(secretAreaType, index)
};

/// The buff at which the trap wheel stops.
struct AreaTrapReply : Message<24021> {
    int buffId = -1;
    int eventRes = -1;
    int result = -1;
    FIELDS(buffId, eventRes, result)
};

/// Drinks the wine.
struct AreaWineRequest : Message<24022> {
    int secretAreaType = -1;
    int index = -1;
    FIELDS(secretAreaType, index)
};

/// Buff slot `id` gets `effect`.
struct AreaWineReply : Message<24023> {
    int id = -1;
    std::string effect;
    int eventRes = -1;
    int result = -1;
    FIELDS(id, effect, eventRes, result)
};

/// Looks at a statue.
struct AreaStatueRequest : Message<24024> {
    int secretAreaType = -1;
    int index = -1;
    FIELDS(secretAreaType, index)
};

/// The statue's trade offer.
struct AreaStatueReply : Message<24025> {
    int id = -1;
    int result = -1;
    FIELDS(id, result)
};

/// Accepts the statue's trade.
struct AreaStatueTradeRequest : Message<24040> {
    int secretAreaType = -1;
    int index = -1;
    FIELDS(secretAreaType, index)
};

/// `result` 0: traded.
struct AreaStatueTradeReply : Message<24041> {
    int soul = -1;
    int eventRes = -1;
    int result = -1;
    FIELDS(soul, eventRes, result)
};

/// Looks at the player met on a cell.
struct AreaPlayerRequest : Message<24026> {
    int secretAreaType = -1;
    int index = -1;
    FIELDS(secretAreaType, index)
};

/// That player, and the buff offered against the one held in its slot (`oldId` -1 for none).
struct AreaPlayerReply : Message<24027> {
    std::string name;
    int lv = -1;
    int cardTMId = -1;
    int cardLv = -1;
    int cardAt = -1;
    int cardHp = -1;
    int oldId = -1;
    std::string oldEffect;
    int newId = -1;
    std::string newEffect;
    int result = -1;
    FIELDS(name, lv, cardTMId, cardLv, cardAt, cardHp, oldId, oldEffect, newId, newEffect, result)
};

/// Accepts that player's buff.
struct AreaPlayerBuffRequest : Message<24056> {
    int secretAreaType = -1;
    int index = -1;
    FIELDS(secretAreaType, index)
};

/// The cell's state and the souls owned.
struct AreaPlayerBuffReply : Message<24057> {
    int soul = -1;
    int eventRes = -1;
    int result = -1;
    FIELDS(soul, eventRes, result)
};

/// Picks up the key that opens the floor's door.
struct AreaDoorKeyRequest : Message<24044> {
    int secretAreaType = -1;
    int index = -1;
    FIELDS(secretAreaType, index)
};

/// The states of the key's cell and of the door's.
struct AreaDoorKeyReply : Message<24045> {
    int eventRes = -1;
    int doorIndex = -1;
    int doorEventRes = -1;
    int result = -1;
    FIELDS(eventRes, doorIndex, doorEventRes, result)
};

/// Goes through the open door.
struct AreaDoorRequest : Message<24028> {
    int secretAreaType = -1;
    int index = -1;
    FIELDS(secretAreaType, index)
};

/// `strPetTMId` has the beasts unlocked as "templateId,...". `result` 1 is a success too.
struct AreaDoorReply : Message<24029> {
    std::string strPetTMId;
    int secretAreaType = -1;
    int result = -1;
    FIELDS(strPetTMId, secretAreaType, result)
};

/// Opens the boss chest's cell.
struct AreaBossChestRequest : Message<24065> {
    int secretAreaType = -1;
    int index = -1;
    FIELDS(secretAreaType, index)
};

/// `result` 0: the chest may be shown.
struct AreaBossChestReply : Message<24066> {
    int result = -1;
    FIELDS(result)
};

/// Takes one item of the boss chest.
struct AreaBossChestTakeRequest : Message<24069> {
    int secretAreaType = -1;
    int index = -1;
    FIELDS(secretAreaType, index)
};

/// The goods taken; `times` counts the items taken and sets the next price.
struct AreaBossChestTakeReply : Message<24070> {
    int thingsType = -1;
    int thingsId = -1;
    int thingsCnt = -1;
    int boxKeyCnt = -1;
    int times = -1;
    int eventRes = -1;
    int result = -1;
    FIELDS(thingsType, thingsId, thingsCnt, boxKeyCnt, times, eventRes, result)
};

/// `rewardType` is 1 for clearing a floor, else for passing one. The player chooses one of `dropId` and `buffId`, both
/// "id,...".
struct AreaExtraRewardPush : Message<24060> {
    int secretAreaType = -1;
    int rewardType = -1;
    std::vector<ProtAreaGoods> reward;
    std::string dropId;
    std::string buffId;
    int result = 0;
    FIELDS(secretAreaType, rewardType, reward, dropId, buffId, result)
};

/// The chosen drop id or buff id as text; the other is "".
struct AreaChooseRewardRequest : Message<24067> {
    int secretAreaType = -1;
    std::string dropId;
    std::string buffId;
    FIELDS(secretAreaType, dropId, buffId)
};

/// `result` 0: granted.
struct AreaChooseRewardReply : Message<24068> {
    int result = -1;
    FIELDS(result)
};

/// The summary of a run; `strPetTMId` has the beasts unlocked as "templateId,...".
struct AreaFinishedPush : Message<24054> {
    int secretAreaType = -1;
    int topFloor = -1;
    int soulFloor = -1;
    int oneTimeSoul = -1;
    int moneyFloor = -1;
    int oneTimeMoney = -1;
    std::string strPetTMId;
    int result = -1;
    FIELDS(secretAreaType, topFloor, soulFloor, oneTimeSoul, moneyFloor, oneTimeMoney, strPetTMId, result)
};

/// The buffs now held.
struct AreaBuffsPush : Message<24046> {
    int secretAreaType = -1;
    std::vector<ProtAreaBuff> tbId;
    int result = -1;
    FIELDS(secretAreaType, tbId, result)
};

/// The fixed team with each member's life.
struct AreaTeamPush : Message<24047> {
    int secretAreaType = -1;
    std::vector<ProtAreaMember> tbCardTeam;
    int result = -1;
    FIELDS(secretAreaType, tbCardTeam, result)
};

/// The souls now owned.
struct BeastSoulsPush : Message<24071> {
    int soulCnt = -1;
    FIELDS(soulCnt)
};

/// Asks for the depth ranking.
struct AreaRankingRequest : Message<24030> {};

/// The ranking with the player's own floor and rank.
struct AreaRankingReply : Message<24031> {
    std::vector<ProtAreaRank> tbRank;
    int myFloor = -1;
    int myRank = -1;
    int result = -1;
    FIELDS(tbRank, myFloor, myRank, result)
};
