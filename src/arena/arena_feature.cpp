/*
 * Ties the arena and the hero ladder to the rest of the game through one feature record. Its
 * wiring fills toolkit hooks, its load step registers reply handlers and the arena's battle mode,
 * and its tables map feature ids and named side doors to functions. A battle starts from the
 * opponent stored in the arena's state, and ends in the result panel.
 */
#include "arena/arena.h"
#include "arena/arena_model.h"
#include "arena/duel_result.h"
#include "arena/ladder_model.h"
#include "arena/ladder_screen.h"
#include "arena/old_arena.h"
#include "arena/old_arena_screen.h"
#include "battle/battle.h"
#include "core/feature.h"
#include "core/features.h"
#include "ui/hooks.h"

GameState<ArenaSlots> arenaSlots;

namespace {

using namespace QZgameFunctionType;
using Args = const FeatureArgs&;

/// The formation's start: nothing without a chosen opponent.
void startArenaBattle(bool skip) {
    // The opponent is optional and empty until a challenge sets it.
    const auto& opponent = DuelPublicNO->battleCharInfo;
    if (!opponent)
        return;
    if (skip)
        DuelNetFunc::sGetBattleResult(opponent->charId);
    else {
        // The server also pushes a battle result after a played battle. A continuation left from
        // an earlier skip would then open a second result panel.
        DuelNetFunc::forgetSkippedBattle();
        QZBatEnter(BattleModule::arena, opponent->charId);
    }
}

/// The ranking changed under a ladder challenge: the list is asked for again and redrawn where it stands.
void wire() {
    // Takes the place of the placeholder that wireToolkitHooks() puts in this slot, so it must run
    // after that.
    toolkitHooks->refreshHeroLadder = [] { HeroMainFuncErrorCallBack({}); };
    toolkitHooks->close_msgbox = arena_func::close_msgbox;
}

void load() {
    initDuelNet();
    initHeroLadder();
    initOldArena();
    // The module is the same one that startArenaBattle() passes to QZBatEnter(). Going back asks
    // for the arena's state again, whose reply reopens the screen.
    addBattleMode({.module = BattleModule::arena,
                   .formationKind = FormationKind::arena,
                   .start = startArenaBattle,
                   .back = [](bool) { DuelNetFunc::sEnter(); },
                   .result = [](bool won) { DuelResultFunc::enter1(won, BattleModule::arena); }});
}

constexpr FeatureEntry entries[] = {
    {openArena, [](Args) { DuelNetFunc::sEnter(); }},
    {openHero, [](Args args) { HeroNetFunc::sEnter(args.callBack); }},
};

/// The detail of the leader of the older arena's listed player at that place.
void openEnemyHead(int index) {
    // The list exists only once its reply has been stored. Places count from 0, so a list of three
    // accepts 0 to 2 and anything else does nothing.
    const auto& info = arena_data->info;
    if (info && index >= 0 && index < static_cast<int>(info->list.size()))
        arena_func::click_enemy_head(info->list[index].entry);
}

// All doors share one signature with an int; those whose target needs no number drop it.
constexpr SideDoor sideDoors[] = {
    {"HeroMainFunc::drawEle", [](int) { HeroMainFunc::drawEle(); }},
    {"arena_func::QZEnterArena", [](int) { arena_func::QZEnterArena(); }},
    {"arena_func::click_tab_exc_honour", [](int) { arena_func::click_tab_exc_honour(); }},
    {"arena_func::click_tab_exc_title", [](int) { arena_func::create_arena_title_ui(); }},
    {"arena_func::get_honour", [](int) { arena_func::get_honour(); }},
    {"arena_func::click_enemy_head", openEnemyHead},
    {"arena_func::show_result", arena_func::show_result},
    {"arena_func::create_repk_box", [](int) { arena_func::create_repk_box(); }},
};

} // namespace

// A const at namespace scope is private to its file by default; extern lets other files refer to
// this record.
extern const Feature arenaFeature{
    .name = "arena",
    .wire = wire,
    .load = load,
    .entries = entries,
    .sideDoors = sideDoors,
};
