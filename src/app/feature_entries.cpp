#include "app/wiring.h"

#include "app/feature_headers.h"
#include "core/not_built_yet.h"

namespace {

using namespace QZgameFunctionType;
using Args = const FeatureArgs&;

void enterRecharge(Args args) {
    if (args.isFlag && QZGetNoticeFlag(openExcharge) != RedDot::none)
        QZgameOpenOneFunction(openRecharReward);
    else
        notBuiltYet("shop"); // QZEnterRechargeScene, which takes this choice over
}

constexpr FeatureEntry entries[] = {
    // The login screen
    {openLogin, [](Args) { QZCreateLogIn(); }},
    // Registration
    {openRegister, [](Args) { QZCreateRegister(); }},
    // Character creation
    {openCreateChar, [](Args) { QZCreateCreate(); }},
    // The server list
    {openSelectServer, [](Args) { QZCreateServerL(); }},
    // Team presets
    {openHelper, [](Args) { team_helper_func::enter(); }},
    // Member selection
    {openTeam, [](Args args) { meskar_team_ui::enter(args.order); }},
    // Leader selection
    {openLeader, [](Args args) { meskar_team_leader_uiFunc::enterScene(args.order); }},
    // The formation
    {openFormation, meskar_formationFunc::enter},
    // The card bag
    {openCard, [](Args) { QZCreateCardUI(); }},
    // The main menu
    {openMenu, [](Args) { QZCreateMenuScene(); }},
    // The VIP screen
    {openVip, [](Args args) { QZEnterVipScene(args.isFlag); }},
    // Help pages
    {openStrategy, [](Args) { QZEnterStrategy(); }},
    // The daily list
    {openDaily, [](Args) { DailyListLogicFunc::sGetData(); }},
    // The login reward
    {loginReward, [](Args) { loginRewardLogicFunc::sGetData(true); }},
    // Settings
    {openSystemSetting, [](Args) { QZOpenSyetemsetting(); }},
    // VIP card rewards
    {openVipReward, [](Args) { QZCreateVipRewardsUI(); }},
    // Recharge rewards
    {openRecharReward, [](Args) { QZCreateRechargeRewardsUI(); }},
    // The campaign
    {openInstance, [](Args) { QZEnterInstance(); }},
    // The tower
    {openPve, [](Args) { QZRequestPveC2S(); }},
    // Studies
    {openSkill, [](Args) { QZRequestStudiesLoad(); }},
    // Fragments
    {openFrag, [](Args) { QZCreateFragment(); }},
    // Card upgrading, on its star-up tab
    {openCardUpRen, [](Args) { openCardStarUp(); }},
    // Card upgrading, on its level-up tab
    {openCardUpRise, [](Args) { openCardLevelUp(); }},
    // Wearing or selling equipment
    {openEquip, [](Args args) { QZEquipEnter(args.ctype); }},
    // The furnace
    {openFurnace,
     [](Args args) { FurnaceMainFunc::enter(FurnaceKind{args.selectType.value_or(0)}, args.selectIds, args.isMove); }},
    // The shop
    {openShop, [](Args) { notBuiltYet("shop"); }},
    // Recharge
    {openExcharge, enterRecharge},
    // The recharge ranking
    {openRechargeRank, [](Args) { notBuiltYet("shop"); }},
    // The activity list
    {openActivity, [](Args) { notBuiltYet("activities"); }},
    // Activity points
    {openActivityReward, [](Args) { notBuiltYet("activities"); }},
    // Achievements
    {openAchieve, [](Args) { notBuiltYet("social"); }},
    // Friends
    {openFrineds, [](Args) { notBuiltYet("social"); }},
    // The mailbox
    {openEmail, [](Args) { notBuiltYet("social"); }},
    // The guild list, or the player's guild
    {openGuild, [](Args args) { QZGuildPublicFunc::enterGuild(args.isMove); }},
    // The guild shop
    {openOrganShop, [](Args) { notBuiltYet("guild"); }},
    // The guild exchange
    {openOrganExchange, [](Args) { notBuiltYet("guild"); }},
    // Guild worship
    {openOrganPray, [](Args) { notBuiltYet("guild"); }},
    // The guild raid
    {openYW, [](Args) { notBuiltYet("guild"); }},
    // The arena
    {openArena, [](Args) { notBuiltYet("arena"); }},
    // The hero ladder
    {openHero, [](Args) { notBuiltYet("arena"); }},
    // Holy beasts
    {openBeast, [](Args) { notBuiltYet("dungeon"); }},
    // The boss invasion
    {openBoss, [](Args) { notBuiltYet("invasion"); }},
    // The gift exchange
    {openPresent, [](Args) { notBuiltYet("events"); }},
};

} // namespace

std::span<const FeatureEntry> featureEntries() {
    return entries;
}
