/*
 * Pays out three kinds of hub reward: the daily login reward, the VIP cards' daily awards and the
 * recharge tiers. A login advances the count of login days, a new day clears the VIP claims, and
 * the claim handlers compare those records in RewardSave with what is waiting. Rolled rewards go
 * through claimDrop, which checks the card bag between rolling and granting. The functions outside
 * the anonymous namespace let other hub code ask what waits or pay a drop by the same rules.
 */
#include <algorithm>
#include <set>
#include <utility>

#include <fmt/core.h>

#include "base/text.h"
#include "data/tables/activity.h"
#include "data/tables/vip.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/icon_push.h"
#include "protocol/messages/login_reward.h"
#include "protocol/messages/vip.h"
#include "server/features.h"
#include "server/hub/rewards.h"

namespace server {
namespace {

constexpr int marqueeChannel = 1;
// Drop ids that the free draws of the week card and the month card roll.
constexpr int weekCardDraw = 58121;
constexpr int monthCardDraw = 58122;
constexpr int seasonedLoginDays = 3;
constexpr int dailyListFeature = 67;
constexpr int dailyListIcon = 10;

struct RewardSave {
    static constexpr std::string_view sectionName = "rewards";

    /// Counted within the present cycle of the login reward.
    int loginDays = 0;
    // Never ahead of loginDays; the days between the two are the ones that wait to be claimed.
    int claimedDays = 0;
    // Chooses which of a login day's drops is paid.
    bool firstCycle = true;
    /// The latest day that has been counted, and the latest on which the player was greeted.
    int countedDay = -1;
    int greetedDay = -1;
    /// Today's, by VipAwardType.
    std::set<int> claimedVipAwards;
    // Not cleared by a new day, unlike the VIP awards, so a tier pays once.
    std::set<int> claimedTiers;
    FIELDS(loginDays, claimedDays, firstCycle, countedDay, greetedDay, claimedVipAwards, claimedTiers)
};

void broadcast(Context& context, std::string markup) {
    context.push(BroadcastNoticePush{.channel = marqueeChannel, .msg = std::move(markup)});
}

/// Only the daily list has a count here: the client works out the other badges from the lists that it holds.
BadgesPush badgesOf(const Player& player) {
    // A waiting reward shows no badge until the daily list itself is open.
    const bool waits = player.isOpen(dailyListFeature) && loginRewardWaits(player);
    return {.iconList = {{.iconType = dailyListIcon, .value = waits, .tye = 1}}};
}

BadgesPush listBadges(Context& context, const BadgesRequest&) {
    return badgesOf(context.player);
}

void startDay(Context& context) {
    // Cleared before the push, because vipRewardsOf leaves out whatever is still in this set.
    context.player.section<RewardSave>().claimedVipAwards.clear();
    context.push(vipRewardsOf(context));
}

/// The login reward counts the days on which the player logs in: a day spent with the game left open is none.
void countLoginDay(Context& context) {
    RewardSave& save = context.player.section<RewardSave>();
    // The exchange stores today and yields the day counted before, so a second login on the same
    // day stops here.
    if (std::exchange(save.countedDay, context.today) == context.today)
        return;
    // A new cycle starts only when the last day has been claimed. The reset comes before the
    // increment below, so this login is already day 1 of the new cycle.
    if (save.claimedDays == LoginRewardRow::lastDay) {
        save.firstCycle = false;
        save.loginDays = save.claimedDays = 0;
    }
    // With the last day still unclaimed the count stays at its cap, and further logins add
    // nothing.
    save.loginDays = std::min(save.loginDays + 1, LoginRewardRow::lastDay);
    if (context.player.isOpen(dailyListFeature))
        context.push(badgesOf(context.player));
}

void greet(Context& context) {
    countLoginDay(context);
    if (std::exchange(context.player.section<RewardSave>().greetedDay, context.today) != context.today)
        broadcast(context, fmt::format("欢迎主公<{}>驾临五旌！每日登录皆有@厚礼#相赠。", context.player.name()));
}

/// Every save but a new character's has already played today.
void skipTodaysWelcome(Context& context, StartingSave start) {
    if (start == StartingSave::New)
        return;
    RewardSave& save = context.player.section<RewardSave>();
    // With today already counted and greeted, the first login neither adds a day nor broadcasts.
    save.countedDay = save.greetedDay = context.today;
    save.firstCycle = !isSeasoned(start);
    // Equal counts mean that nothing waits yet: 3 and 3 for a seasoned save, 1 and 1 for the
    // others.
    save.loginDays = save.claimedDays = isSeasoned(start) ? seasonedLoginDays : 1;
}

LoginRewardStateReply tellLoginReward(Context& context, const LoginRewardStateRequest&) {
    const RewardSave& save = context.player.read<RewardSave>();
    return {.times = save.loginDays, .recieveTimes = save.claimedDays, .flag = save.firstCycle ? 0 : 1};
}

LoginRewardClaimReply claimLoginReward(Context& context, const LoginRewardClaimRequest&) {
    require(loginRewardWaits(context.player), errcode::QZLoginReward_HasReward);
    RewardSave& save = context.player.section<RewardSave>();
    std::vector<int> days;
    // Pays all the waiting days in order: with 2 claimed and 4 counted it pays days 3 and 4 and
    // answers "3_4".
    while (save.claimedDays < save.loginDays) {
        days.push_back(++save.claimedDays);
        claimDrop(context, meskar_activity.loginreward.at(days.back()).dropIn(save.firstCycle));
    }
    // Pushed after the loop, so that the badge is worked out from the new count and goes out.
    context.push(badgesOf(context.player));
    return {.recieveStr = joinInts(days, "_"), .result = 0};
}

/// Each kind comes once a day, so it also serves as the award's id.
std::vector<ProtVipReward> waitingVipAwards(const Context& context) {
    std::vector<ProtVipReward> awards;
    const auto addCard = [&](int card, int diamondsType, int drawType) {
        if ((context.player.vipBits(context.now) & card) == 0)
            return;
        // An active card brings two awards, its diamonds and one free draw, which are claimed
        // separately.
        awards.push_back({diamondsType, diamondsType, rewardsType::diamond, dailyDiamonds(card)});
        awards.push_back({drawType, drawType, rewardsType::card, 1});
    };
    addCard(VipCardBit::week, VipAwardType::week, VipAwardType::weekDraw);
    addCard(VipCardBit::month, VipAwardType::month, VipAwardType::monthDraw);

    const std::set<int>& claimed = context.player.read<RewardSave>().claimedVipAwards;
    std::erase_if(awards, [&](const ProtVipReward& award) { return claimed.contains(award.awardId); });
    return awards;
}

VipRewardsReply listVipRewards(Context& context, const VipRewardsRequest&) {
    return vipRewardsOf(context);
}

/// The client shows no box for a free draw, so a broadcast names the card.
void drawFreeCard(Context& context, int dropId) {
    for (const Goods& card : claimDrop(context, dropId))
        broadcast(context, fmt::format("恭喜<{}>免费抽卡，招得{{{}}}！", context.player.name(), card.id));
}

VipRewardClaimReply claimVipReward(Context& context, const VipRewardClaimRequest& request) {
    // Looking only among the waiting awards makes an inactive card, a claimed award and an unknown
    // id fail alike.
    const std::vector<ProtVipReward> awards = waitingVipAwards(context);
    const auto award = std::ranges::find(awards, request.awardId, &ProtVipReward::awardId);
    require(award != awards.end(), errcode::Vip_NoAward);
    if (award->dropType == rewardsType::card)
        drawFreeCard(context, award->awardType == VipAwardType::weekDraw ? weekCardDraw : monthCardDraw);
    else
        grant(context, currency(award->dropType, award->dropCount));
    // Noted after the payout, so a draw refused for a full bag leaves the award waiting.
    context.player.section<RewardSave>().claimedVipAwards.insert(award->awardId);
    return {.awardId = award->awardId, .result = 0};
}

bool isClaimable(const Player& player, const VipTierRow& tier) {
    // A tier without a drop is never offered, and recharging exactly the limit is enough.
    return tier.dropid != 0 && tier.cashLimit <= player.profile().rechargedDiamonds &&
           !player.read<RewardSave>().claimedTiers.contains(tier.id);
}

RechargeTiersReply listRechargeTiers(Context& context, const RechargeTiersRequest&) {
    return rechargeTiersOf(context.player);
}

RechargeTierClaimReply claimRechargeTier(Context& context, const RechargeTierClaimRequest& request) {
    const VipTierRow& tier = required(meskar_vip.vip.find(request.cashLimitId), errcode::Vip_NoAward);
    require(isClaimable(context.player, tier), errcode::Vip_NoAward);
    claimDrop(context, tier.dropid);
    context.player.section<RewardSave>().claimedTiers.insert(tier.id);
    return {.cashLimitId = tier.id, .result = 0};
}

} // namespace

VipRewardsReply vipRewardsOf(const Context& context) {
    return {.dropList = waitingVipAwards(context)};
}

RechargeTiersReply rechargeTiersOf(const Player& player) {
    RechargeTiersReply reply{.allRechargeDiamondCount = player.read<Profile>().rechargedDiamonds};
    for (const VipTierRow& tier : meskar_vip.vip) {
        if (isClaimable(player, tier))
            reply.canGetAwardList.push_back({tier.id});
    }
    return reply;
}

std::vector<Goods> claimDrop(Context& context, int dropId) {
    // Rolled before the check, since only the result shows whether a card is in it: a drop without
    // cards passes even when the bag is full.
    std::vector<Goods> rolled = rollDrop(context.random, dropId);
    if (std::ranges::any_of(rolled, isRoleCardId, &Goods::id))
        require(!context.player.isCardBagFull(), errcode::ZENRO_BAGISFULL);
    // Granted in one go after the check, so a refusal gives no part of the drop.
    grant(context, rolled);
    return rolled;
}

bool loginRewardWaits(const Player& player) {
    const RewardSave& save = player.read<RewardSave>();
    return save.claimedDays < save.loginDays;
}

void addHubRewardRules(Rules& rules) {
    rules.onNewDay(startDay);
    rules.onLogin(greet);
    rules.onStartingSave(skipTodaysWelcome);
    rules.on(listBadges);
    rules.on(tellLoginReward);
    rules.on(claimLoginReward);
    rules.on(listVipRewards);
    rules.on(claimVipReward);
    rules.on(listRechargeTiers);
    rules.on(claimRechargeTier);
}

} // namespace server
