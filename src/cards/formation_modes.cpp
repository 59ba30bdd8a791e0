/*
 * Two switches over the battle kind join the formation screen to the modes behind it, one for
 * starting the battle and one for leaving the screen. `skip` reaches the campaign's start alone,
 * and `hasHelper` changes the way back for the campaign and the activities alone. Nothing is
 * remembered between the two calls, so the caller has to pass the same kind to both.
 */
#include "cards/formation_modes.h"

#include "campaign/assist_friends.h"
#include "campaign/campaign_entries.h"
#include "campaign/campaign_messages.h"
#include "campaign/tower/tower_battles.h"
#include "cards/formation_entry.h"
#include "core/not_built_yet.h"

namespace {

void returnToAssistFriends() {
    openYouLayerForDeque(UIdequetypeTable::helper, QZReturnHelper);
}

} // namespace

void startModeBattle(int kind, bool skip) {
    switch (kind) {
    case FormationKind::campaign:
        QZInstanceStartBattle(skip);
        break;
    case FormationKind::invasion:
        notBuiltYet("invasion"); // boss_message_func::sendATK, with boss_ready_logic's atkType
        break;
    case FormationKind::activity:
        notBuiltYet("activities"); // activity_func::start_battle
        break;
    case FormationKind::arena:
    case FormationKind::heroLadder:
        notBuiltYet("arena"); // QZBatEnter with the chosen opponent, or DuelNetFunc::sGetBattleResult when skipped
        break;
    case FormationKind::towerClimb:
        QZStartEnterPve();
        break;
    case FormationKind::towerOccupy:
        QZStartOccupy();
        break;
    // A kind outside the list starts nothing; on the way back the same kind opens the menu, so
    // leaving the screen still leads somewhere.
    default:
        break;
    }
}

void returnToMode(int kind, bool hasHelper) {
    switch (kind) {
    case FormationKind::campaign:
        if (hasHelper)
            returnToAssistFriends();
        else
            QZEnterInstanceStage();
        break;
    case FormationKind::invasion:
        notBuiltYet("invasion"); // boss_ready_func::enter
        break;
    case FormationKind::activity:
        if (hasHelper)
            returnToAssistFriends();
        else
            notBuiltYet("activities"); // QZEnterSubTimingActivity
        break;
    case FormationKind::arena:
    case FormationKind::heroLadder:
        notBuiltYet("arena"); // DuelNetFunc::sEnter or HeroNetFunc::sEnter
        break;
    // Both tower kinds go back to one screen, though each has its own call to start.
    case FormationKind::towerClimb:
    case FormationKind::towerOccupy:
        QZgameOpenOneFunction(QZgameFunctionType::openPve);
        break;
    default:
        QZgameOpenOneFunction(QZgameFunctionType::openMenu);
        break;
    }
}
