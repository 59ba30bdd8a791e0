/*
 * Holds the client's knowledge of the beasts and answers the screens' questions about it. Request
 * functions send to the server, the handlers registered by loadBeasts write the replies into
 * beastState, and the getters combine that state with the configuration tables. The cache has one
 * record for each beast in the sheet, owned or not, and is empty between a fresh query and its
 * reply. Follow-up actions are kept as continuations, so a screen opens only after the data it
 * needs has arrived. loadBeasts has to run before the first reply comes in.
 */
#include "dungeon/beast_model.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "core/localisation.h"
#include "core/network.h"
#include "data/conf_getters.h"
#include "data/tables/resconf/holy_beast.h"
#include "data/tables/resconf/skill.h"
#include "data/tables/secret_area.h"
#include "data/tables/skill.h"
#include "dungeon/beast_screens.h"
#include "dungeon/dungeon.h"
#include "host/bridge/clock.h"
#include "model/cards/skill_texts.h"
#include "ui/message_boxes.h"
#include "ui/requests.h"

GameState<BeastState> beastState;

namespace {

/// Shown where a beast has no picture of its own.
constexpr const char* defaultBigIcon = "res/card/azure_dragon.png";
constexpr const char* defaultTextTitle = "res/pic/word/azure_dragon.png";

// The pointer goes straight into the cache, so it is good only until the cache is cleared or
// refilled. Callers outside this namespace get copies through QZGetPetInfo.
BeastRecord* recordWithDynamicId(int dynamicId) {
    // 0 stands for a beast not owned: the growth screen and the requests are for owned beasts alone.
    if (dynamicId == 0)
        return nullptr;
    auto& cache = beastState->newPetCache;
    const auto record = std::ranges::find(cache, dynamicId, &BeastRecord::dynamicId);
    return record == cache.end() ? nullptr : &*record;
}

// The column is a pointer to member, which lets the icon and the title share one lookup. The
// resource prefix goes before the table's path only; the fallback is returned as it is.
std::string pictureOf(int TMId, std::string HolyBeastLook::*column, std::string_view fallback) {
    const HolyBeastLook* look = meskar_resconf::holyBeast.find(TMId);
    if (!look || (look->*column).empty())
        return std::string(fallback);
    return QZGetResConfPrePath() + look->*column;
}

void QZResponseNewPetInfo(const BeastsReply& reply) {
    auto& cache = beastState->newPetCache;
    cache.clear();
    // Start with a blank record for every beast in the sheet, so that those not owned are listed
    // too. The order is then the sheet's, whatever order the reply has.
    for (const HolyBeastRow& beast : meskar_holyBeast.holy) // the sheet is in key order
        cache.push_back({.TMId = beast.id});
    for (const ProtBeast& owned : reply.petInfo) {
        const auto record = std::ranges::find(cache, owned.TMId, &BeastRecord::TMId);
        // A beast that the sheet doesn't know has no record to fill and is passed over.
        if (record == cache.end())
            continue;
        record->roleCardDynamicId = owned.roleCardDynamicId;
        record->lv = owned.lv;
        record->exp = owned.exp;
        record->dynamicId = owned.dynamicId;
        record->isOpen = true;
    }
    beastState->petTotalSoul = reply.soul;
    // The rate arrives as text; if it can't be parsed, the speed becomes 0.
    beastState->petGrowSpeed = parseReal(reply.expRate).value_or(0);
    // Taken first, so that what it opens may ask again.
    const std::function<void()> then = std::move(beastState->infoContinuation);
    // A moved-from std::function has no guaranteed content, so it is emptied explicitly to keep
    // the continuation from running twice.
    beastState->infoContinuation = {};
    if (then)
        then();
}

void QZAddPetS2C(const BeastAddedPush& push) {
    auto& cache = beastState->newPetCache;
    const auto record = std::ranges::find(cache, push.TMId, &BeastRecord::TMId);
    // Also the case while a query is under way: the cache is empty then, and the push adds
    // nothing.
    if (record == cache.end())
        return;
    *record = {.TMId = push.TMId,
               .dynamicId = push.dynamicId,
               .roleCardDynamicId = push.roleCardDynamicId,
               .lv = push.lv,
               .exp = push.exp,
               .isOpen = true};
}

void QZPetPutOnOffS2C() {
    // Takes the stored action and leaves an empty one, so a later reply can't repeat it. It runs
    // once the beasts are fetched; if there was none, QZRequestNewPetInfo falls back to the list
    // screen.
    QZRequestNewPetInfo(std::exchange(beastState->afterWear, {}));
}

void QZPetUpgradeS2C(const BeastFeedReply& reply) {
    BeastState& state = *beastState;
    // The souls are the server's count, spent whichever beast they fed.
    state.petTotalSoul = reply.soul;
    const BeastRecord* fed = recordWithDynamicId(reply.dynamicId);
    if (!fed)
        return;
    // The setters change the cached record in place, so fed stays valid for the lines below.
    QZSetPetInfoLv(reply.dynamicId, reply.lv);
    QZSetPetInfoExp(reply.dynamicId, reply.exp);
    QZSetPetCreateUIIsNotMove(true);
    state.petNewLv = reply.lv;
    state.petUpgradeDynamicId = reply.dynamicId;
    // The counterpart of petOldAttrData, which QZRequestFeedPet filled when the feed was sent; the
    // level-up pop-up compares the two.
    state.petNewAttrData = QZGetPetMainAttrNameAndValueOnTMIdEx(fed->TMId, reply.lv);
}

void QZResponePetGrowInfo(const BeastBoostsReply& reply) {
    beastState->petGrowInfoTable = reply;
}

void QZBuyKelaResult(const BeastBuyBoostReply& reply) {
    BeastBoostsReply& info = beastState->petGrowInfoTable;
    // Type 2 is gold and any other value is treated as silver. The references below then let one
    // piece of code update either boost.
    const bool gold = reply.expType == 2;
    const int boost = gold ? 2 : 1;
    int& percent = gold ? info.goldExp : info.silverExp;
    int& finish = gold ? info.goldFinishTime : info.silverFinishTime;
    // The speed rises only when the boost wasn't running. Extending an active one must not add its
    // share a second time.
    if (percent == 0)
        QZSetPetGrowSpeed(QZGetPetGrowSpeed() + QZGetKelaAddPercent(boost));
    // The keep time is in hours. It is widened to 64 bits before the multiplication, so the sum
    // can't overflow before it is clamped.
    finish = clampToInt(CQZUtilGetServerTime() + int64_t{QZGetKelaKeepTimes(boost)} * 3600);
    // The table holds a fraction and the reply a whole percentage: 0.25 becomes 25.
    percent = floorToInt(QZGetKelaAddPercent(boost) * 100);
    // Emitted after the fields are written, so listeners read the new percentage and end time.
    beastState->boostBought.emit();
    QZMsgBoxCreateWithString(NSLocalizedString("购买成功", "圣兽"));
}

} // namespace

std::optional<BeastRecord> QZGetPetInfoByIndex(int index) {
    const auto& cache = beastState->newPetCache;
    if (cache.empty())
        return std::nullopt;
    // The index counts from 1. One out of range gives the first beast, so only an empty cache
    // yields nothing.
    if (index < 1 || index > static_cast<int>(cache.size()))
        return cache.front();
    return cache[index - 1];
}

int QZGetPetInfoIndexBydynamicId(int dynamicId) {
    const auto& cache = beastState->newPetCache;
    const auto record = std::ranges::find(cache, dynamicId, &BeastRecord::dynamicId);
    // The place is counted from 1, and an id that isn't found also gives 1, the first beast.
    return record == cache.end() ? 1 : static_cast<int>(record - cache.begin()) + 1;
}

std::optional<BeastRecord> QZGetPetInfo(int dynamicId) {
    const BeastRecord* record = recordWithDynamicId(dynamicId);
    // A copy, which stays usable after the cache is cleared by the next query.
    return record ? std::optional(*record) : std::nullopt;
}

// Expects a real card id: 0 is what a beast without a wearer holds, so it would match such a
// beast.
std::optional<BeastRecord> QZGetRolePutOnPet(int cardDynamicId) {
    const auto& cache = beastState->newPetCache;
    const auto record = std::ranges::find(cache, cardDynamicId, &BeastRecord::roleCardDynamicId);
    return record == cache.end() ? std::nullopt : std::optional(*record);
}

void QZSetPetInfoLv(int dynamicId, int lv) {
    if (BeastRecord* record = recordWithDynamicId(dynamicId))
        record->lv = lv;
}

void QZSetPetInfoExp(int dynamicId, int exp) {
    if (BeastRecord* record = recordWithDynamicId(dynamicId))
        record->exp = exp;
}

double QZGetPetGrowSpeed() {
    return beastState->petGrowSpeed;
}

void QZSetPetCreateUIIsNotMove(bool still) {
    // Despite its name, petIsMove stores the opposite sense: true means that the screen stays
    // still. QZGetPetIsNotMove returns it unchanged.
    beastState->petIsMove = still;
}

bool QZGetPetIsNotMove() {
    return beastState->petIsMove;
}

void QZSetPetGrowSpeed(double speed) {
    beastState->petGrowSpeed = speed;
}

const HolyBeastRow* QZGetPetDB(int TMId) {
    return meskar_holyBeast.holy.find(TMId);
}

int QZGetPetAbyssFamNum(int TMId) {
    return beastUnlockFloor(TMId);
}

// The experience between two levels, taken as the difference of two running totals. The first
// parameter is ignored, so the cost is the same for every beast. A level beyond the table gives 0.
int QZGetPetUpgradeSrcLvToDesLvExp(int, int fromLevel, int toLevel) {
    const auto& levels = meskar_holyBeast.holylv;
    const int top = static_cast<int>(levels.size());
    if (fromLevel > top || toLevel > top)
        return 0;
    const auto total = [&](int level) {
        // Row n holds the total needed to reach level n + 1, and level 1 needs nothing. If row 1
        // has 100 and row 2 has 250, going from 2 to 3 costs 250 - 100 = 150.
        const BeastLevelRow* row = level > 1 ? levels.find(level - 1) : nullptr;
        return row ? row->expPet : 0;
    };
    return total(toLevel) - total(fromLevel);
}

// 0 has two meanings here: the beast isn't owned, or it is at the table's last level and has no
// next one. Callers that divide by it must allow for that.
int QZGetPetUpgradeNeedExpByDynamicId(int dynamicId) {
    const BeastRecord* record = recordWithDynamicId(dynamicId);
    if (!record)
        return 0;
    return QZGetPetUpgradeSrcLvToDesLvExp(record->TMId, record->lv, record->lv + 1);
}

// A beast not owned can't be looked up by its id of 0, so its bar is measured by the step from
// level 1 to 2.
int beastBarWhole(const BeastRecord& beast) {
    return beast.isOpen ? QZGetPetUpgradeNeedExpByDynamicId(beast.dynamicId)
                        : QZGetPetUpgradeSrcLvToDesLvExp(beast.TMId, 1, 2);
}

std::vector<BeastSkillStep> QZGetPetSkillTable(int TMId) {
    const HolyBeastRow* beast = QZGetPetDB(TMId);
    return beast ? beast->skill : std::vector<BeastSkillStep>{};
}

std::optional<int> QZGetPetSkillId(int TMId, int lv) {
    const HolyBeastRow* beast = QZGetPetDB(TMId);
    const BeastSkillStep* step = beast ? beast->skillAfter(lv) : nullptr;
    return step ? std::optional(step->skillId) : std::nullopt;
}

// Asks for the same step as QZGetPetSkillId, so the id and the level belong together. 0 means that
// there is no such step.
int QZGetPetNextStageLv(int TMId, int lv) {
    const HolyBeastRow* beast = QZGetPetDB(TMId);
    const BeastSkillStep* step = beast ? beast->skillAfter(lv) : nullptr;
    return step ? step->level : 0;
}

std::optional<int> QZGetPetCurrentSkillId(int TMId, int lv) {
    const HolyBeastRow* beast = QZGetPetDB(TMId);
    const BeastSkillStep* step = beast ? beast->skillAt(lv) : nullptr;
    return step ? std::optional(step->skillId) : std::nullopt;
}

int QZGetPetCurrentStageLv(int TMId, int lv) {
    const HolyBeastRow* beast = QZGetPetDB(TMId);
    const BeastSkillStep* step = beast ? beast->skillAt(lv) : nullptr;
    return step ? step->level : 0;
}

// Takes the first entry of the skill list as the lowest stage, which relies on the table listing
// stages by rising level.
int beastFirstStageLv(int TMId) {
    const HolyBeastRow* beast = QZGetPetDB(TMId);
    return beast && !beast->skill.empty() ? beast->skill.front().level : 0;
}

std::string QZGetPetAddStatus(int TMId, int lv) {
    const std::optional<int> skill = QZGetPetSkillId(TMId, lv);
    // The description is worked out for the level of the skill's stage, not for the beast's own
    // level, so its number changes only from stage to stage.
    return skill ? QZGetSkillDesOneLine(*skill, QZGetPetNextStageLv(TMId, lv)) : "";
}

std::string QZGetPetCurrentAddStatus(int TMId, int lv) {
    const std::optional<int> skill = QZGetPetCurrentSkillId(TMId, lv);
    return skill ? QZGetSkillDesOneLine(*skill, QZGetPetCurrentStageLv(TMId, lv)) : "";
}

std::string QZGetPetAddStatusByDynamicId(int dynamicId) {
    const BeastRecord* record = recordWithDynamicId(dynamicId);
    return record ? QZGetPetAddStatus(record->TMId, record->lv) : "";
}

std::vector<std::string> QZGetPetSkillDesc(int skillId, int lv) {
    const SkillRow* skill = meskar_skill.skill.find(skillId);
    if (!skill)
        return {};
    // Signs are dropped, so a skill that lowers a figure is still described with a positive
    // number.
    const double up = std::abs(skill->upCoeffcient);
    const double base = std::abs(skill->coeffcient.last());
    // Level 1 gives the base alone and each further level adds one step. With a base of 0.25 and a
    // step of 0.125, level 3 gives (0.25 + 2 * 0.125) * 100 = 50.
    const int value = floorToInt((base + (lv - 1) * up) * 100);
    std::vector<std::string> lines;
    // Split before translating, so each line is looked up as a text of its own; the same value is
    // offered to every line.
    for (const std::string_view line : splitText(QZGetSkillRes(skillId).desc, '\n'))
        lines.push_back(formatText(NSLocalizedString(line, "圣兽"), value));
    return lines;
}

std::string QZGetSkillDesOneLine(int skillId, int lv) {
    std::string joined;
    for (const std::string& line : QZGetPetSkillDesc(skillId, lv)) {
        if (!joined.empty())
            joined += '\n';
        joined += line;
    }
    return joined;
}

BeastLevelRow QZGetHolyLvDB(int lv) {
    // A level without a row falls back to row 1, so callers always get a usable row.
    return meskar_holyBeast.holylv.findOr(lv, 1);
}

std::vector<AttributePair> QZGetPetMainProperty(int TMId, int lv) {
    return QZGetHolyLvDB(lv).propertyOf(TMId);
}

// With byName false, the name field carries the attribute's number as text, for callers that need
// the key and not a label.
std::vector<BeastAttribute> QZGetPetMainAttrNameAndValueOnTMId(int TMId, bool byName, int lv) {
    std::vector<BeastAttribute> list;
    for (const AttributePair& pair : QZGetPetMainProperty(TMId, lv))
        list.push_back({byName ? QZGetAtrributeName(pair.attribute) : std::to_string(pair.attribute), pair.value});
    return list;
}

std::vector<BeastAttribute> QZGetPetMainAttrNameAndValueOnTMIdEx(int TMId, int lv) {
    // The level must stay the first entry: the level-up pop-up reads its old and new levels from
    // the front of these lists.
    std::vector<BeastAttribute> list{{NSLocalizedString("等　　级", "副本"), lv}};
    for (const AttributePair& pair : QZGetPetMainProperty(TMId, lv))
        list.push_back({QZGetAtrributeNameEx(pair.attribute), pair.value});
    return list;
}

std::string QZGetAtrributeNameEx(int attribute) {
    constexpr std::pair<int, const char*> names[] = {
        {301, "生  命  值"}, {302, "攻  击  力"}, {303, "物   免"}, {304, "法   免"}, {305, "命   中"},
        {306, "闪   避"},    {307, "暴   击"},    {308, "致   命"}, {309, "易   伤"},
    };
    const auto name = std::ranges::find(names, attribute, &std::pair<int, const char*>::first);
    // An attribute outside the table gets a fixed placeholder text, which isn't passed through the
    // translation.
    return name == std::end(names) ? "未找到" : NSLocalizedString(name->second, "圣兽");
}

double QZGetKelaAddPercent(int boostId) {
    const BeastBoostRow* row = meskar_holyBeast.hasteRating.find(boostId);
    return row ? row->num : 0;
}

int QZGetKelaKeepTimes(int boostId) {
    const BeastBoostRow* row = meskar_holyBeast.hasteRating.find(boostId);
    return row ? row->time : 0;
}

int QZGetKelaPrice(int boostId) {
    const BeastBoostRow* row = meskar_holyBeast.hasteRating.find(boostId);
    return row ? row->price : 0;
}

// Adds up the running bonuses in whole percent. Negative boosts count as 0, and the daily share
// counts only once a floor has been passed. Silver 25, gold -1 and a daily 10 with floor 3 passed
// make 35. The sum starts in 64 bits, so large values don't overflow an int.
int64_t beastBonusPercent(const BeastBoostsReply& info) {
    return int64_t{std::max(info.silverExp, 0)} + std::max(info.goldExp, 0) +
           (info.passFloor > 0 ? info.passDailyExp : 0);
}

int beastRingMovie(int64_t percent) {
    constexpr int calm = 20531, bright = 20532, blazing = 20533;
    // The lower bounds belong to the higher movie: 24 is calm, 25 to 74 bright, and 75 or more
    // blazing.
    if (percent < 25)
        return calm;
    return percent < 75 ? bright : blazing;
}

int QZGetFirstPassStage() {
    const auto* row = meskar_holyDailyFam.def.find(1);
    return row ? row->layer : 0;
}

std::string QZGetPetBigIcon(int TMId) {
    return pictureOf(TMId, &HolyBeastLook::bigIcon, defaultBigIcon);
}

std::string QZGetPetBigTextTitle(int TMId) {
    return pictureOf(TMId, &HolyBeastLook::textTitle, defaultTextTitle);
}

const HolyBeastLook& QZGetPetResconf(int TMId) {
    // An unknown beast gets the fallback row, so the returned reference is to a table row and no
    // null check is needed.
    return meskar_resconf::holyBeast.findOr(TMId, HolyBeastLook::fallbackId);
}

std::vector<BeastEffect> QZGetPetAnimationTable(int TMId) {
    const HolyBeastLook* look = meskar_resconf::holyBeast.find(TMId);
    return look ? look->animation : std::vector<BeastEffect>{};
}

void QZRequestNewPetInfo(std::function<void()> then) {
    // There is room for one continuation: a second query sent before the reply replaces the first
    // one's action.
    beastState->infoContinuation = then ? std::move(then) : QZCreatePetPutOnUI;
    // Emptied at once, so lookups by id find nothing until the reply and taps on old rows do
    // nothing.
    beastState->newPetCache.clear();
    // raw send: the beasts' queries leave touch free
    QZNetSendProt(BeastsRequest{});
}

void QZRequestPutOnPet(int dynamicId, int cardDynamicId, std::function<void()> then) {
    // Only owned beasts can be worn; the lookup fails for the id 0 and while the cache is being
    // fetched.
    if (!QZGetPetInfo(dynamicId))
        return;
    // The action is stored only if the request was sent, so a refused send can't leave it behind
    // for a later reply.
    if (request(BeastWearRequest{.onOff = 1, .dynamicId = dynamicId, .roleCardDynamicId = cardDynamicId}))
        beastState->afterWear = std::move(then);
}

void QZRequestFeedPet(int dynamicId, int count, std::function<void()> then) {
    // A copy from before the feed: the old level and figures below must come from it, not from the
    // record that the reply will change.
    const std::optional<BeastRecord> beast = QZGetPetInfo(dynamicId);
    if (!beast)
        return;
    const auto fed = [then = std::move(then)](const BeastFeedReply& reply) {
        // The caller's action is skipped if the beast has left the cache in the meantime, for
        // example because a new query has cleared it.
        if (then && recordWithDynamicId(reply.dynamicId))
            then();
    };
    // If the request isn't sent, the figures of the previous feed stay untouched.
    if (!request<BeastFeedReply>(BeastFeedRequest{.dynamicId = dynamicId, .count = count}, fed))
        return;
    beastState->petOldLv = beast->lv;
    beastState->petOldAttrData = QZGetPetMainAttrNameAndValueOnTMIdEx(beast->TMId, beast->lv);
}

void QZRequestPetGrowInfo(std::function<void()> then) {
    // The callback ignores the reply's content, because QZResponePetGrowInfo is the handler that
    // stores it in petGrowInfoTable.
    requestWithoutLock<BeastBoostsReply>(BeastBoostsRequest{}, [then = std::move(then)](const BeastBoostsReply&) {
        if (then)
            then();
    });
}

void QZRequestBuyKela(int expType) {
    request(BeastBuyBoostRequest{.expType = expType});
}

void loadBeasts() {
    // Unlocking is off here and for the boost query, since both are sent without locking touch and
    // have no lock of their own to release.
    onReply(QZResponseNewPetInfo, {.refusal = Refusal::silent, .unlocks = false});
    QZProtRegHandler<BeastAddedPush>(QZAddPetS2C);
    onReply<BeastWearReply>(QZPetPutOnOffS2C, {.refusal = Refusal::silent});
    onReply(QZPetUpgradeS2C, {.refusal = Refusal::silent});
    onReply(QZResponePetGrowInfo, {.unlocks = false});
    onReply(QZBuyKelaResult);
}

std::string QZGetPetName(int TMId) {
    return QZGetResConfArticleName(TMId);
}
