/*
 * Ties the invasion to the rest of the game. wire fills the slots through which the battle, arena,
 * campaign and the invasion's own model call its functions, and load registers the message
 * handlers, the feature-opening callbacks and the battle mode. The tables below them list the
 * invasion's entry point, first queries, cache clearing and side door, and invasionFeature hands
 * all of it over as one record. The slots must be filled before a reply arrives that opens a
 * screen.
 */
#include "arena/arena.h"
#include "battle/battle.h"
#include "campaign/campaign.h"
#include "core/feature.h"
#include "core/features.h"
#include "core/hooks.h"
#include "core/unlock_gate.h"
#include "invasion/invasion_model.h"
#include "invasion/invasion_screens.h"
#include "ui/hooks.h"

namespace {

using namespace QZgameFunctionType;
using Args = const FeatureArgs&;

/// The features whose opening un-greys a button of the main screen: the helper setup, and those that open the shop.
constexpr int openShopFeatures[] = {12, 8, 22};

void onFeatureOpened(int id) {
    boss_main_func::onFeatureOpened(id);
}

void wire() {
    coreHooks->QZBattleIsMeetBoss = meskar_boss_logic_func::isMeetBoss;
    toolkitHooks->bossBeKilledError = meskar_boss_logic_func::bossBeKilledError;
    ArenaSlots& arena = *arenaSlots;
    arena.soulShopCounts = soulShopCounts;
    arena.soulShopExchanged = boss_soul_logicFunc::exchangeBack;
    // Writes the value only; no signal is emitted here, so an open screen is not told of the
    // change.
    arena.vigorChanged = [](int vigor) { boss_logic->vigor = vigor; };
    arena.buyVigor = boss_ready_func::drawBuyBox;
    campaignSlots->openInvasionReady = [] { boss_ready_func::enter(); };
    // The model opens its screens solely through these slots, which keeps it free of the screens'
    // header.
    InvasionScreens& screens = *invasionScreens;
    screens.showFoundBoss = QZMeetBossToScene;
    screens.openReady = [] { boss_ready_func::enter(); };
    screens.openList = boss_list_func::enter;
    screens.openMain = boss_main_func::enter;
    screens.openRank = boss_rank_func::enter;
    screens.showLoginTop = boss_login_func::create;
}

void load() {
    loadInvasionMessages();
    bindReadyScreenCallbacks();
    QZRegHandlerOpenFunction(openHelper, onFeatureOpened);
    for (const int id : openShopFeatures)
        QZRegHandlerOpenFunction(id, onFeatureOpened);
    // Starting the battle sends the attack request with the chosen attack type; the battle itself
    // is entered when receiveATK handles the reply.
    addBattleMode({.module = BattleModule::invasion,
                   .formationKind = FormationKind::invasion,
                   .start = [](bool) { boss_message_func::sendATK(boss_ready_logic->atkType); },
                   .back = [](bool) { boss_ready_func::enter(); },
                   .result = boss_battle_result_func::enter1});
}

// ctype becomes the info mode: 1 would only refresh the state, and other values open the main
// screen once the reply is in.
constexpr FeatureEntry entries[] = {
    {openBoss, [](Args args) { boss_message_func::sendGetInfo(args.ctype); }},
};

// The second numbers are the model's reply modes: 3 offers the login pop-up, 1 refreshes the state
// silently and 2 updates only the red dot. Each query uses its own slot in Continuations, so the
// three do not overwrite one another.
constexpr FirstQueryRow firstQueries[] = {
    {FirstQuery::invasionRankLeaders, [] { boss_message_func::sendGetRankFirst(meritRank, 3); }},
    {FirstQuery::invasionState, [] { boss_message_func::sendGetInfo(1); }},
    {FirstQuery::invasionBosses, [] { boss_message_func::sendGetBossList(2); }},
};

constexpr ForgetRow cacheClearing[] = {{Forget::invasion, forgetInvasion}};

constexpr SideDoor sideDoors[] = {
    {"boss_ready_func::drawBuyBox", [](int) { boss_ready_func::drawBuyBox(); }},
};

} // namespace

extern const Feature invasionFeature{
    .name = "invasion",
    .wire = wire,
    .load = load,
    .entries = entries,
    .firstQueries = firstQueries,
    .cacheClearing = cacheClearing,
    .sideDoors = sideDoors,
};
