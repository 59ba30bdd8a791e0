/*
 * Runs three prize wheels, one earned by levelling up, one by a first recharge and one by time
 * online, and takes the contact details of whoever wins a physical prize. WheelSave is the state
 * they share: level-ups and new days prepare it, and the request handlers check it, mark the spin
 * or gift as used and then draw. The recharge and online wheels draw through spin(), which may set
 * detailsWanted; that flag opens saveContact, which clears it again. The two functions after the
 * unnamed namespace tell other code whether something is waiting to be taken.
 */
#include <algorithm>
#include <set>

#include "data/tables/activity.h"
#include "data/tables/lottery.h"
#include "protocol/messages/activity_wheels.h"
#include "protocol/messages/lottery.h"
#include "server/features.h"
#include "server/model/economy.h"
#include "server/model/generated_players.h"
#include "server/shop/recharge.h"

namespace server {
namespace {

/// What the first recharge grants on the first-recharge wheel.
constexpr int firstRechargeSpins = 3;
constexpr int winnersShown = 4;
// Slots count from 1 up to this number, and the key of a KeyedDrop names the slot that it lies on.
constexpr int slotCount = 8;
// Sent in place of a contact text that is not filled in. saveContact refuses it as a name, so that
// a stored name cannot be mistaken for a missing one.
constexpr std::string_view noText = "empty";

// A level moves from earnedLevels to spunLevels when its wheel is spun and is never in both, which
// keeps each level to one spin.
struct WheelSave {
    static constexpr std::string_view sectionName = "wheels";

    /// The levels whose spin of the level wheel waits, and those spun.
    std::set<int> earnedLevels;
    std::set<int> spunLevels;
    // Counts the spins used, not those left, so that the grant can be worked out afresh from the
    // profile each time.
    int rechargeSpinsUsed = 0;
    /// Online time counts from the day's first sign-in; the gifts claimed that day, by minutes.
    int onlineSince = 0;
    std::set<int> onlineClaimed;
    /// The drop of a physical prize that was won, and whether its winner still has to say where to send it.
    int prizeDrop = 0;
    bool detailsWanted = false;
    std::string name;
    std::string tel;
    std::string qq;
    FIELDS(earnedLevels, spunLevels, rechargeSpinsUsed, onlineSince, onlineClaimed, prizeDrop, detailsWanted, name, tel,
           qq)
};

// Reads go through here; code that changes the save asks for section<WheelSave>() instead.
const WheelSave& wheels(const Context& context) {
    return context.player.read<WheelSave>();
}

// The grant is all or nothing: with any diamonds recharged and one spin used, 3 - 1 = 2 are left.
// A later recharge adds no spins.
int rechargeSpinsLeft(const Context& context) {
    const int granted = context.player.profile().rechargedDiamonds > 0 ? firstRechargeSpins : 0;
    return std::max(0, granted - wheels(context).rechargeSpinsUsed);
}

// Never negative, even if the clock stands before onlineSince. This is the time since the start of
// the day's count, not a sum of separate sessions.
int onlineSeconds(const Context& context) {
    return std::max(0, context.now - wheels(context).onlineSince);
}

int canWriteInfo(const Context& context) {
    return wheels(context).detailsWanted ? 1 : 0;
}

/// Some generated players and the prizes that they have won, as "name_dropId|...".
std::string winnersText(Context& context, const LotteryRow& row) {
    std::string text;
    // Both the players and their prizes are drawn at random, so two offers of the same wheel can
    // show different winners.
    for (const Player* winner : playersNear(context.world, context.random, row.id, winnersShown)) {
        const KeyedDrop& prize = context.random.pick(row.reward);
        text += (text.empty() ? "" : "|") + winner->profile().name + "_" + std::to_string(prize.dropId);
    }
    return text;
}

void offerLevelWheel(Context& context, const LotteryRow& row) {
    context.push(WheelEarnedPush{.rewardLevel = row.id, .showList = winnersText(context, row)});
}

void earnLevelWheel(Context& context) {
    // The rows are keyed by player level, so a level without a row, or with an empty reward list,
    // earns no wheel. Refusing empty lists here matters to spinLevelWheel, which draws a position
    // from 1 to the size of the list.
    const LotteryRow* row = meskar_lottery.lottery.find(context.player.level());
    if (!row || row->reward.empty() || wheels(context).spunLevels.contains(row->id))
        return;
    // The spin is stored before it is offered, so that offerWaitingWheels can offer it again if
    // the client does not take it. Earning the same level twice leaves one entry in the set.
    context.player.section<WheelSave>().earnedLevels.insert(row->id);
    offerLevelWheel(context, *row);
}

/// A spin that the client has not taken is offered again when it next comes from the login screen. A reconnect takes
/// the wheel away, and an offer during its login would come before the hub that it rebuilds, and go with it.
void offerWaitingWheels(Context& context) {
    for (const int level : wheels(context).earnedLevels)
        if (const LotteryRow* row = meskar_lottery.lottery.find(level))
            offerLevelWheel(context, *row);
}

/// The slot of the wheel's spin, each as likely. A physical prize is recorded for the post, anything else granted.
int spin(Context& context, const std::vector<KeyedDrop>& reward, const std::vector<KeyedDrop>& special) {
    const int slot = context.random.between(1, slotCount);
    // Special prizes are looked up first, so a slot named in both lists counts as a physical
    // prize. A slot found in neither list grants nothing, yet its number is still returned for the
    // wheel to stop on.
    if (const auto prize = std::ranges::find(special, slot, &KeyedDrop::key); prize != special.end()) {
        WheelSave& save = context.player.section<WheelSave>();
        save.prizeDrop = prize->dropId;
        save.detailsWanted = true;
    } else if (const auto won = std::ranges::find(reward, slot, &KeyedDrop::key); won != reward.end()) {
        grantDrop(context, won->dropId);
    }
    return slot;
}

WheelSpinReply spinLevelWheel(Context& context, const WheelSpinRequest&) {
    WheelSave& save = context.player.section<WheelSave>();
    require(!save.earnedLevels.empty(), errcode::ZENRO_PROTISNOTLEGAL);
    // The set is ordered, so the lowest waiting level is spun first: with 10 and 20 waiting, 10
    // goes first. The number is copied because the erase below destroys the element it came from.
    const int level = *save.earnedLevels.begin();
    const LotteryRow& row = required(meskar_lottery.lottery.find(level), errcode::ZENRO_PROTISNOTLEGAL);
    // The level changes sets only after the row is found, so a refused request does not use up the
    // spin.
    save.earnedLevels.erase(level);
    save.spunLevels.insert(level);
    // Unlike spin(), this draws a position in the reward list and ignores the keys. With 6 rewards
    // the slot is 1 to 6, and slot 6 grants row.reward[5].
    const int slot = context.random.between(1, static_cast<int>(row.reward.size()));
    grantDrop(context, row.reward[slot - 1].dropId);
    return {.rewardId = slot, .rewardLevel = level, .result = 0};
}

FirstRechargeWheelReply openRechargeWheel(Context& context, const FirstRechargeWheelRequest&) {
    return {.remainCount = rechargeSpinsLeft(context), .canWriteInfo = canWriteInfo(context)};
}

FirstRechargeSpinReply spinRechargeWheel(Context& context, const FirstRechargeSpinRequest&) {
    require(rechargeSpinsLeft(context) > 0, errcode::ZENRO_PROTISNOTLEGAL);
    const RechargeWheelRow& row = required(meskar_activity.rechargeLuck.find(1), errcode::ZENRO_PROTISNOTLEGAL);
    // The spin is counted before the draw, so the reply's slot always belongs to a spin already
    // used.
    ++context.player.section<WheelSave>().rechargeSpinsUsed;
    return {.awardId = spin(context, row.reward, row.specialAward)};
}

std::string orEmpty(const std::string& text) {
    return text.empty() ? std::string(noText) : text;
}

ContactInfoReply contactInfo(Context& context, const ContactInfoRequest&) {
    const WheelSave& save = wheels(context);
    // prizeDrop outlives the saving of the details, so the form can still show the prize; -1 tells
    // the client that there is none.
    return {.name = orEmpty(save.name),
            .tel = orEmpty(save.tel),
            .qq = orEmpty(save.qq),
            .dropId = save.prizeDrop ? save.prizeDrop : -1};
}

// True for an empty text as well, so saveContact accepts a missing telephone or qq number while it
// insists on a name.
bool isDigits(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

ContactSaveReply saveContact(Context& context, const ContactSaveRequest& request) {
    constexpr size_t longestText = 64;
    // Details are taken once for each win: the flag is cleared below, and a further save is
    // refused until spin() sets it again.
    require(wheels(context).detailsWanted, errcode::ZENRO_PROTISNOTLEGAL);
    // The length is counted in bytes, so a name in Chinese characters, at three bytes each in
    // UTF-8, reaches the limit after 21 characters.
    require(!request.name.empty() && request.name != noText && request.name.size() <= longestText,
            errcode::ZENRO_PROTISNOTLEGAL);
    require(isDigits(request.tel) && isDigits(request.qq) && request.tel.size() <= longestText &&
                request.qq.size() <= longestText,
            errcode::ZENRO_PROTISNOTLEGAL);
    WheelSave& save = context.player.section<WheelSave>();
    save.name = request.name;
    save.tel = request.tel;
    save.qq = request.qq;
    save.detailsWanted = false;
    return {};
}

OnlineWheelReply openOnlineWheel(Context& context, const OnlineWheelRequest&) {
    OnlineWheelReply reply{.onlineTime = onlineSeconds(context), .canWriteInfo = canWriteInfo(context)};
    for (const OnlineRewardRow& row : meskar_activity.onlineReward)
        reply.awardIds.push_back({.id = row.id, .isGet = wheels(context).onlineClaimed.contains(row.id) ? 1 : 0});
    return reply;
}

OnlineRewardReply claimOnlineReward(Context& context, const OnlineRewardRequest& request) {
    const OnlineRewardRow& row = required(meskar_activity.onlineReward.find(request.id), errcode::ZENRO_PROTISNOTLEGAL);
    require(!wheels(context).onlineClaimed.contains(row.id), errcode::ZENRO_PROTISNOTLEGAL);
    // The row's id is its waiting time in minutes: gift 30 needs 30 * 60 = 1800 seconds.
    // hasOnlineGift applies the same rule and has to change with this one.
    require(onlineSeconds(context) >= row.id * 60, errcode::ZENRO_PROTISNOTLEGAL);
    context.player.section<WheelSave>().onlineClaimed.insert(row.id);
    // A wheel row answers with the slot that was drawn. Other rows grant their first reward, if
    // they have one, and answer -1 because no wheel turns.
    if (row.type == OnlineRewardKind::Wheel)
        return {.awardId = spin(context, row.reward, row.specialAward)};
    if (!row.reward.empty())
        grantDrop(context, row.reward.front().dropId);
    return {.awardId = -1};
}

// Restarts the clock and the claims together; old claims would block the new day's gifts, and an
// old start would make them due at once.
void startOnlineDay(Context& context) {
    WheelSave& save = context.player.section<WheelSave>();
    save.onlineSince = context.now;
    save.onlineClaimed.clear();
}

/// A save from before the wheels starts its online time at this sign-in.
void startOnlineTime(Context& context) {
    // Left at 0, the start would make onlineSeconds return the whole clock value, and the gifts
    // would all count as due.
    if (wheels(context).onlineSince == 0)
        context.player.section<WheelSave>().onlineSince = context.now;
}

} // namespace

// Stays true after the last spin while a physical prize still lacks its contact details, so the
// player is led back to the form.
bool hasRechargeWheelSpin(const Context& context) {
    return rechargeSpinsLeft(context) > 0 || wheels(context).detailsWanted;
}

bool hasOnlineGift(const Context& context) {
    const int online = onlineSeconds(context);
    return std::ranges::any_of(meskar_activity.onlineReward, [&](const OnlineRewardRow& row) {
        return !wheels(context).onlineClaimed.contains(row.id) && row.id * 60 <= online;
    });
}

void addWheelRules(Rules& rules) {
    rules.onLevelUp(earnLevelWheel);
    rules.onFreshStart(offerWaitingWheels);
    rules.onNewDay(startOnlineDay);
    rules.onLogin(startOnlineTime);
    rules.on(spinLevelWheel);
    rules.on(openRechargeWheel);
    rules.on(spinRechargeWheel);
    rules.on(contactInfo);
    rules.on(saveContact);
    rules.on(openOnlineWheel);
    rules.on(claimOnlineReward);
}

} // namespace server
