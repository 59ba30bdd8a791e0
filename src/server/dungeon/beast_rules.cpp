#include "server/dungeon/beast_rules.h"

#include <algorithm>
#include <map>

#include "base/numbers.h"
#include "data/errcode.h"
#include "data/tables/holy_beast.h"
#include "data/tables/secret_area.h"
#include "protocol/messages/holy_beast.h"
#include "server/features.h"
#include "server/model/economy.h"

// The holy beasts: those that the deep area unlocked, fed with souls at a growth rate that two bought boosts and the
// first clearing of a daily floor raise, and each worn by at most one card.

namespace server {
namespace {

enum BoostId { silverBoost = 1, goldBoost = 2 };

constexpr int putOn = 1;
constexpr int feedCounts[] = {1, 50};
/// Experience that one soul gives at a growth rate of 1.
constexpr int expPerSoul = 20;
/// The growth rate in percent that the first clearing of the daily floor adds.
constexpr int firstPassPercent = 5;
constexpr int secondsPerHour = 3600;
/// What a seasoned save has: the first beast, grown a little, and souls to feed it.
constexpr int seasonedBeast = 5001;
constexpr int seasonedLevel = 4;
constexpr int seasonedSouls = 3000;

struct OwnedBeast {
    int wearer = 0; ///< a card's dynamic id, or 0
    int lv = 1;
    int exp = 0; ///< within the level
    FIELDS(wearer, lv, exp)
};

struct BeastSave {
    static constexpr std::string_view sectionName = "beasts";

    /// By template id, which is also the beast's dynamic id.
    std::map<int, OwnedBeast> owned;
    /// Server times at which the boosts end.
    int silverUntil = 0;
    int goldUntil = 0;
    bool passedDailyFloor = false;
    FIELDS(owned, silverUntil, goldUntil, passedDailyFloor)
};

int boostPercent(int boostId) {
    const BeastBoostRow* row = meskar_holyBeast.hasteRating.find(boostId);
    return row ? floorToInt(row->num * 100) : 0;
}

/// The growth rate in percent: 100 and what the boosts held and the first clearing add.
int growthPercent(const BeastSave& save, int now) {
    int percent = 100;
    if (save.silverUntil > now)
        percent += boostPercent(silverBoost);
    if (save.goldUntil > now)
        percent += boostPercent(goldBoost);
    if (save.passedDailyFloor)
        percent += firstPassPercent;
    return percent;
}

/// The experience from a level to the next; 0 at the top.
int expToNext(int level) {
    return beastExpToNextLevel(level);
}

ProtBeast shownBeast(const Player& player, int beastId, const OwnedBeast& beast) {
    const int wearer = player.findCard(beast.wearer) ? beast.wearer : 0;
    return {.TMId = beastId, .dynamicId = beastId, .roleCardDynamicId = wearer, .lv = beast.lv, .exp = beast.exp};
}

OwnedBeast& ownedBeast(BeastSave& save, int dynamicId) {
    const auto beast = save.owned.find(dynamicId);
    return required(beast == save.owned.end() ? nullptr : &beast->second, errcode::TheBeast_UnknowPet);
}

BeastsReply tellBeasts(Context& context, const BeastsRequest&) {
    const BeastSave& save = context.player.read<BeastSave>();
    BeastsReply reply{.expRate = realToText(growthPercent(save, context.now) / 100.0),
                      .soul = context.player.amount(beastSoulType),
                      .result = 0};
    for (const auto& [beastId, beast] : save.owned)
        reply.petInfo.push_back(shownBeast(context.player, beastId, beast));
    return reply;
}

BeastWearReply wearBeast(Context& context, const BeastWearRequest& request) {
    require(request.onOff == putOn, errcode::TheBeast_UnknowStatus);
    BeastSave& save = context.player.section<BeastSave>();
    OwnedBeast& beast = ownedBeast(save, request.dynamicId);
    require(context.player.findCard(request.roleCardDynamicId) != nullptr, errcode::TheBeast_ChooseNoOne);
    const HolyBeastRow* row = meskar_holyBeast.holy.find(request.dynamicId);
    require(row && (row->skill.empty() || beast.lv >= row->skill.front().level), errcode::TheBeast_UnknowStatus);
    for (auto& [beastId, other] : save.owned)
        if (other.wearer == request.roleCardDynamicId)
            other.wearer = 0; // a card wears one beast
    beast.wearer = request.roleCardDynamicId;
    context.raise({GameEvent::Kind::TeamChanged});
    return {.onOff = putOn, .dynamicId = request.dynamicId, .roleCardDynamicId = beast.wearer, .result = 0};
}

BeastFeedReply feedBeast(Context& context, const BeastFeedRequest& request) {
    require(std::ranges::find(feedCounts, request.count) != std::end(feedCounts), errcode::TheBeast_UnknowStatus);
    BeastSave& save = context.player.section<BeastSave>();
    OwnedBeast& beast = ownedBeast(save, request.dynamicId);
    require(expToNext(beast.lv) > 0, errcode::TheBeast_UnknowStatus);
    const BeastSettingsRow* settings = meskar_holyBeast.def.find(1);
    const int soulsPerFeed = std::max(1, settings ? settings->soul : 1);
    const int feeds = std::min(request.count, context.player.amount(beastSoulType) / soulsPerFeed);
    require(feeds > 0, errcode::TheBeast_SoulNotEnough);
    charge(context, currency(beastSoulType, feeds * soulsPerFeed), errcode::TheBeast_SoulNotEnough);
    const int64_t gained = int64_t{feeds} * soulsPerFeed * expPerSoul * growthPercent(save, context.now) / 100;
    int64_t exp = beast.exp + gained;
    while (expToNext(beast.lv) > 0 && exp >= expToNext(beast.lv)) {
        exp -= expToNext(beast.lv);
        ++beast.lv;
    }
    beast.exp = expToNext(beast.lv) > 0 ? clampToInt(exp) : 0;
    return {.soul = context.player.amount(beastSoulType),
            .dynamicId = request.dynamicId,
            .lv = beast.lv,
            .exp = beast.exp,
            .result = 0};
}

BeastBoostsReply tellBoosts(Context& context, const BeastBoostsRequest&) {
    const BeastSave& save = context.player.read<BeastSave>();
    const bool silver = save.silverUntil > context.now;
    const bool gold = save.goldUntil > context.now;
    const auto* daily = meskar_holyDailyFam.def.find(1);
    return {.silverExp = silver ? boostPercent(silverBoost) : 0,
            .silverFinishTime = silver ? save.silverUntil : 0,
            .goldExp = gold ? boostPercent(goldBoost) : 0,
            .goldFinishTime = gold ? save.goldUntil : 0,
            .passDailyExp = firstPassPercent,
            .passFloor = save.passedDailyFloor && daily ? daily->layer : 0,
            .result = 0};
}

/// A purchase renews the boost from now, and does not add to what is left of it.
BeastBuyBoostReply buyBoost(Context& context, const BeastBuyBoostRequest& request) {
    const BeastBoostRow* row = meskar_holyBeast.hasteRating.find(request.expType);
    require(row != nullptr, errcode::TheBeast_UnknowStatus);
    charge(context, diamonds(row->price));
    BeastSave& save = context.player.section<BeastSave>();
    const int until = clampToInt(int64_t{context.now} + int64_t{row->time} * secondsPerHour);
    (request.expType == goldBoost ? save.goldUntil : save.silverUntil) = until;
    return {.expType = request.expType, .finishTime = until, .result = 0};
}

/// The deep area tells of the beasts that it unlocks.
void hearUnlocks(Context& context, const GameEvent& event) {
    if (event.kind == GameEvent::Kind::HolyBeastUnlocked)
        unlockBeast(context, event.subject);
}

void seasonBeasts(Context& context, StartingSave startingSave) {
    if (!isSeasoned(startingSave))
        return;
    context.player.section<BeastSave>().owned[seasonedBeast] = {.lv = seasonedLevel};
    grant(context, currency(beastSoulType, seasonedSouls));
}

} // namespace

void unlockBeast(Context& context, int beastId) {
    BeastSave& save = context.player.section<BeastSave>();
    if (!meskar_holyBeast.holy.contains(beastId) || save.owned.contains(beastId))
        return;
    const OwnedBeast& beast = save.owned[beastId];
    const ProtBeast shown = shownBeast(context.player, beastId, beast);
    context.push(BeastAddedPush{
        .TMId = shown.TMId, .dynamicId = shown.dynamicId, .roleCardDynamicId = 0, .lv = shown.lv, .exp = shown.exp});
}

int beastGrowthPercent(const Player& player, int now) {
    return growthPercent(player.read<BeastSave>(), now);
}

void noteDailyFloorCleared(Context& context, int floor) {
    const auto* daily = meskar_holyDailyFam.def.find(1);
    if (daily && floor >= daily->layer && !context.player.read<BeastSave>().passedDailyFloor)
        context.player.section<BeastSave>().passedDailyFloor = true;
}

void addBeastRules(Rules& rules) {
    rules.on(tellBeasts);
    rules.on(wearBeast);
    rules.on(feedBeast);
    rules.on(tellBoosts);
    rules.on(buyBoost);
    rules.onEvent(hearUnlocks);
    rules.onStartingSave(seasonBeasts);
}

} // namespace server
