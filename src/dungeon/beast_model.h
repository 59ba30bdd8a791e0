#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/game_state.h"
#include "core/signal.h"
#include "data/tables/holy_beast.h"
#include "dungeon/dungeon.h"
#include "protocol/messages/holy_beast.h"

struct BeastEffect;
struct HolyBeastLook;

// The holy beasts: the cache of all four, owned or locked, the souls and the growth rate, and the lookups over their
// tables. The screens read it; only the replies and the setters below change it.

/// The goods type of the souls that beasts are fed with.
inline constexpr int beastSoulType = 29;

/// A beast of the table. One that is not owned has `dynamicId` 0, level 1 and no experience.
struct BeastRecord {
    int TMId = 0;
    int dynamicId = 0;
    int roleCardDynamicId = 0; ///< the card that wears it, or 0
    int lv = 1;
    int exp = 0; ///< within the level
    bool isOpen = false;
};

/// An entry of an attribute list: a name (or an attribute id as text) and its value.
struct BeastAttribute {
    std::string name;
    int value = 0;
};

struct BeastState {
    /// One record per beast of the table, by rising template id; a record's position from 1 is its page.
    std::vector<BeastRecord> newPetCache;
    int petTotalSoul = 0;
    double petGrowSpeed = 0;
    BeastBoostsReply petGrowInfoTable;
    /// The beast fed last, before and after its reply.
    int petOldLv = 0;
    std::vector<BeastAttribute> petOldAttrData;
    int petNewLv = 0;
    std::vector<BeastAttribute> petNewAttrData;
    int petUpgradeDynamicId = 0;
    /// Whether the pager's next page is added without a slide: at the first opening and after a feed.
    bool petIsMove = true;
    /// What the next info reply opens.
    std::function<void()> infoContinuation;
    /// What the info asked for after the latest wearing opens.
    std::function<void()> afterWear;
    /// A boost was bought: the growth-rate screen redraws its bonuses.
    Signal<> boostBought;
};

extern GameState<BeastState> beastState;

// Cache access, all by value.

/// The record at a position from 1, else the first; nothing while the cache is empty.
std::optional<BeastRecord> QZGetPetInfoByIndex(int index);
/// The position of the beast with that dynamic id; 1 when none has it.
int QZGetPetInfoIndexBydynamicId(int dynamicId);
/// The beast with that dynamic id; nothing for 0 or an unknown one.
std::optional<BeastRecord> QZGetPetInfo(int dynamicId);
/// The beast that a card wears.
std::optional<BeastRecord> QZGetRolePutOnPet(int cardDynamicId);
void QZSetPetInfoLv(int dynamicId, int lv);
void QZSetPetInfoExp(int dynamicId, int exp);
double QZGetPetGrowSpeed();
/// Sets whether the pager's next page is added without a slide.
void QZSetPetCreateUIIsNotMove(bool still);
/// Whether the pager's next page is added without a slide.
bool QZGetPetIsNotMove();
void QZSetPetGrowSpeed(double speed);

// The tables.

/// The beast's row; null for an unknown one.
const HolyBeastRow* QZGetPetDB(int TMId);
/// The deep floor that unlocks a beast; 100 for an unknown one.
int QZGetPetAbyssFamNum(int TMId);
/// The experience from one level to another, on the curve that all beasts share; 0 beyond the top level.
int QZGetPetUpgradeSrcLvToDesLvExp(int TMId, int fromLevel, int toLevel);
/// The experience from a cached beast's level to the next; 0 for one that is not cached.
int QZGetPetUpgradeNeedExpByDynamicId(int dynamicId);
/// The experience that the bars of a record show as their whole: that of its level, or from level 1 while locked.
int beastBarWhole(const BeastRecord& beast);

std::vector<BeastSkillStep> QZGetPetSkillTable(int TMId);
/// The stage after a level: its skill and level (0 when none).
std::optional<int> QZGetPetSkillId(int TMId, int lv);
int QZGetPetNextStageLv(int TMId, int lv);
/// The stage reached at a level: its skill and level (0 when none).
std::optional<int> QZGetPetCurrentSkillId(int TMId, int lv);
int QZGetPetCurrentStageLv(int TMId, int lv);
/// The level of a beast's first stage; 0 when it has none.
int beastFirstStageLv(int TMId);
/// One line that describes the next skill, or the current one; "" when there is none.
std::string QZGetPetAddStatus(int TMId, int lv);
std::string QZGetPetCurrentAddStatus(int TMId, int lv);
std::string QZGetPetAddStatusByDynamicId(int dynamicId);
/// The lines that describe a beast's skill at a skill level.
std::vector<std::string> QZGetPetSkillDesc(int skillId, int lv);
std::string QZGetSkillDesOneLine(int skillId, int lv);

/// The level row; row 1 for a level that has none.
BeastLevelRow QZGetHolyLvDB(int lv);
/// What the beast gives the whole team at a level.
std::vector<AttributePair> QZGetPetMainProperty(int TMId, int lv);
/// The same as names, or attribute ids as text, with their values.
std::vector<BeastAttribute> QZGetPetMainAttrNameAndValueOnTMId(int TMId, bool byName = true, int lv = 1);
/// The level, then the attributes under their spaced names.
std::vector<BeastAttribute> QZGetPetMainAttrNameAndValueOnTMIdEx(int TMId, int lv = 1);
std::string QZGetAtrributeNameEx(int attribute);

/// A boost of the growth rate, 1 silver or 2 gold: its rise as a fraction, its hours and its price; 0 when unknown.
double QZGetKelaAddPercent(int boostId);
int QZGetKelaKeepTimes(int boostId);
int QZGetKelaPrice(int boostId);
/// The percent that the bonuses of a growth-rate reply add, by their percents alone: a boost whose time has run out
/// counts until the next reply.
int64_t beastBonusPercent(const BeastBoostsReply& info);
/// The movie behind the growth rate's ring, by that percent.
int beastRingMovie(int64_t percent);
/// The daily floor whose first clearing raises the growth rate.
int QZGetFirstPassStage();

/// The beast's big picture and its name's picture.
std::string QZGetPetBigIcon(int TMId);
std::string QZGetPetBigTextTitle(int TMId);
std::vector<BeastEffect> QZGetPetAnimationTable(int TMId);
/// The beast's display row; that of the first beast when it has none.
const HolyBeastLook& QZGetPetResconf(int TMId);

// Requests.

/// Asks for the beasts, empties the cache until they come, and has the reply run `then`, or open the beast list.
void QZRequestNewPetInfo(std::function<void()> then = {});
/// Puts a beast on a card; the beasts are then asked for again, and their reply runs `then`.
void QZRequestPutOnPet(int dynamicId, int cardDynamicId, std::function<void()> then = {});
/// Feeds souls to a beast `count` times, and keeps its level and attributes for the level-up pop-up; the reply then
/// runs `then`.
void QZRequestFeedPet(int dynamicId, int count, std::function<void()> then = {});
/// Asks for the growth-rate boosts, leaving touch free; the reply runs `then`.
void QZRequestPetGrowInfo(std::function<void()> then = {});
/// Buys a boost: 1 silver, 2 gold.
void QZRequestBuyKela(int expType);

/// Registers the replies and the push.
void loadBeasts();
