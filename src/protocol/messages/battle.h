#pragma once

#include "protocol/message.h"

// Battles (protBattle). A start is answered by a series: a fighter message for each fighter of the first wave, then
// actions and buffs in play order (more fighters mark the next wave), and the over message last. Side 1 is the player's
// and 2 the enemy's; positions are 1-6, with 1-3 in front.

/// The modes that fight battles, as `moduleId` numbers them.
enum class BattleModule {
    campaign = 1,
    arena = 2,
    invasion = 3,
    activity = 4,
    pet = 5,
    heroLadder = 6,
    towerFloor = 7,
    towerOccupation = 8,
    guildRaid = 9,
    secretArea = 10,
    festivalBoss = 12,
};

/// What the numbers of a battle record mean.
namespace BattleCode {
constexpr int ownSide = 1;
constexpr int enemySide = 2;
constexpr int slotCount = 6;
constexpr int rowLength = 3;
constexpr int maxRound = 20;
constexpr int boss = 1;          ///< bBoss
constexpr int bigBoss = 2;       ///< bBoss
constexpr int appearsAtOnce = 1; ///< appearStatus
constexpr int heldForStory = 2;  ///< appearStatus
constexpr int damage = 1;        ///< actionType
constexpr int heal = 2;          ///< actionType
constexpr int restrains = 1;     ///< restrain
constexpr int seesThrough = 2;   ///< restrain
constexpr int buffAdded = 1;     ///< ctype of a buff
constexpr int buffRemoved = 2;   ///< ctype of a buff
} // namespace BattleCode

/// An effect on an attribute, in hundredths. `ctype` is 300 boss multiplier, 301 hp, 302 attack, 303 physical defence,
/// 304 magic defence, 305 hit, 306 dodge, 307 crit, 308 deadly or 309 fragile.
struct ProtBattleEffect {
    int effectId = -1;
    int buffValue = -1;
    int ctype = -1;
    FIELDS(effectId, buffValue, ctype)
};

/// Asks for a battle of module `moduleId` against `targetId`; resent after a reconnect.
struct BattleStartRequest : Message<101> {
    int targetId = -1;
    int moduleId = -1;
    FIELDS(targetId, moduleId)
};

/// One fighter of template `mId`. `bBoss` is 1 for a boss, 2 for a big one; `appearStatus` 2 hides it until it enters.
struct BattleFighterReply : Message<102> {
    int mId = -1;
    int cardId = -1;
    int side = -1;
    int formation = -1;
    int maxhp = -1;
    int hp = -1;
    int selfWaveNum = -1;
    int bBoss = -1;
    int skillFirstRound = -1;
    int skillCDRound = -1;
    int appearStatus = -1;
    int result = -1;
    FIELDS(mId, cardId, side, formation, maxhp, hp, selfWaveNum, bBoss, skillFirstRound, skillCDRound, appearStatus,
           result)
};

/// One hit; hits with one `actionId` play together. `round` 0 is before the battle, `actionType` 2 heals, `damage`
/// below 0 is none; `dropType` is 1 silver, 24 a fragment, else a card.
struct BattleActionReply : Message<103> {
    int round = -1;
    int bMain = -1;
    int atkerSide = -1;
    int atkerForm = -1;
    int deferSide = -1;
    int deferForm = -1;
    int deferDead = -1;
    int actionId = -1;
    int skillId = -1;
    int actionType = -1;
    int damage = -1;
    int isHit = -1;
    int crit = -1;
    int restrain = -1;
    std::vector<ProtBattleEffect> effectList;
    int result = -1;
    int dropType = -1;
    int dropCount = -1;
    FIELDS(round, bMain, atkerSide, atkerForm, deferSide, deferForm, deferDead, actionId, skillId, actionType, damage,
           isHit, crit, restrain, effectList, result, dropType, dropCount)
};

/// `ctype` 1 adds the effect `buffId` to a fighter; any other value removes it.
struct BattleBuffReply : Message<104> {
    int round = -1;
    int ctype = -1;
    int deferSide = -1;
    int deferForm = -1;
    int buffId = -1;
    int actionId = -1;
    FIELDS(round, ctype, deferSide, deferForm, buffId, actionId)
};

/// Ends the series; `victory` is 1 when the player won.
struct BattleOverReply : Message<110> {
    int victory = -1;
    int result = -1;
    FIELDS(victory, result)
};

/// Saves the replay speed level.
struct BattleSpeedRequest : Message<111> {
    int battleSpeed = -1;
    FIELDS(battleSpeed)
};

/// `result` 0: saved.
struct BattleSpeedReply : Message<112> {
    int result = -1;
    FIELDS(result)
};
