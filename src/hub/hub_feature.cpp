/*
 * Describes the hub to the core in a single Feature record: two set-up functions and four tables
 * that tie ids or names to functions of the hub. wire() hands out functions for others to call,
 * load() has the hub's parts register their own handlers, and the tables are read through the
 * record.
 */
#include "cards/cards.h"
#include "core/feature.h"
#include "core/hooks.h"
#include "hub/broadcasts.h"
#include "hub/city.h"
#include "hub/daily_list.h"
#include "hub/fold_out_box.h"
#include "hub/help_screen.h"
#include "hub/hub.h"
#include "hub/login_reward.h"
#include "hub/login_reward_screens.h"
#include "hub/main_menu.h"
#include "hub/resource_panel.h"
#include "hub/reward_screens.h"
#include "hub/settings.h"
#include "hub/tasks.h"
#include "hub/top_bar.h"
#include "model/menu/red_dots.h"

GameState<HubSlots> hubSlots;

namespace {

using namespace QZgameFunctionType;
using Args = const FeatureArgs&;

// Only stores functions in the hooks and in the slot of the cards; none of them is called here.
void wire() {
    CoreHooks& hooks = *coreHooks;
    hooks.QZEnterMainScene = QZEnterMainScene;
    hooks.setMenuBottomBarVisAble = setMenuBottomBarVisAble;
    hooks.setMenuTopBarVisAble = setMenuTopBarVisAble;
    hooks.QZMenuSysOpenState = QZMenuSysOpenState;
    hooks.QZResetMenuScene = QZResetMenuScene;
    hooks.QZOpenHouseHandle = QZOpenHouseHandle;
    hooks.QZNoticeIsHouseShow = QZNoticeIsHouseShow;
    hooks.QZDelNoticeShow = QZDelNoticeShow;
    cardSlots->QZsetCreateMenuFlag = QZsetCreateMenuFlag;
}

// Has to run before the first query goes out: the handlers that store the replies for the daily
// list and the login reward are registered here.
void load() {
    initCity();
    initSettings();
    initMainMenu();
    initBroadcasts();
    initRedDots();
    initTasks();
    initLoginReward();
    initResourcePanel();
    initDailyList();
}

// The lambdas fit functions of different shapes to one signature; openVip alone reads its
// arguments. The login reward passes true, so its screen opens on the reply even when no day
// waits.
constexpr FeatureEntry entries[] = {
    {openMenu, [](Args) { QZCreateMenuScene(); }},
    {openVip, [](Args args) { QZEnterVipScene(args.isFlag); }},
    {openStrategy, [](Args) { QZEnterStrategy(); }},
    {openDaily, [](Args) { DailyListLogicFunc::sGetData(); }},
    {loginReward, [](Args) { loginRewardLogicFunc::sGetData(true, openLoginRewardScreen); }},
    {openSystemSetting, [](Args) { QZOpenSyetemsetting(); }},
    {openVipReward, [](Args) { QZCreateVipRewardsUI(); }},
    {openRecharReward, [](Args) { QZCreateRechargeRewardsUI(); }},
};

// Here the login reward passes false, so touch stays free and the pop-up is queued only when a day
// waits: with 3 days logged in and 2 claimed it comes, with 3 and 3 it does not.
constexpr FirstQueryRow firstQueries[] = {
    {FirstQuery::loginReward, [] { loginRewardLogicFunc::sGetData(false, queueLoginRewardPopup); }},
    {FirstQuery::iconFlags, QZSendGetIconFlagLogin},
    {FirstQuery::tasks, QZRequestTaskInfo},
};

constexpr ForgetRow cacheClearing[] = {
    {Forget::redDots, QZNoticeTipsLogicInit},     {Forget::menuTouch, [] { QZSetMenuTouchState(false); }},
    {Forget::foldOutBox, QZSetMenuSceneBoxState}, {Forget::broadcasts, QZNoticeShowInit},
    {Forget::loginReward, QZLoginRewardInit},     {Forget::tasks, QZClearTaskCache},
};

constexpr SideDoor sideDoors[] = {
    {"QZManageCreate", [](int) { QZManageCreate(); }},
    {"QZCreateRechargeRewardsUI", [](int) { QZCreateRechargeRewardsUI(); }},
};

} // namespace

// A const object is local to its source file by default; extern lets the hub be found from
// elsewhere.
extern const Feature hubFeature{
    .name = "hub",
    .wire = wire,
    .load = load,
    .entries = entries,
    .firstQueries = firstQueries,
    .cacheClearing = cacheClearing,
    .sideDoors = sideDoors,
};
