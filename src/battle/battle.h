#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "base/game_state.h"
#include "battle/result_frames.h"
#include "core/slot.h"
#include "host/bridge/types.h"
#include "protocol/messages/battle.h"

// The way into a battle, the modes that fight them, and the points at which a story hands a battle back. The server
// decides a battle; the client replays its record, and then leaves by its mode's result.

/// What the battle asks of later features.
struct BattleSlots {
    /// A holy beast's big figure with its own movies, under a node, anchored at (0.5, 0.4); for the beast-skill
    /// banner.
    Slot<NodeId(int beastId, NodeId parent, Point at)> QZDrawPetEffect{"dungeon", "QZDrawPetEffect"};
};

extern GameState<BattleSlots> battleSlots;

/// What the replay's durations are multiplied by, at the player's battle speed.
double batVar_playSpeedMultiple();

/// The battle that the formation screen is opened for. These are not the replay's module numbers.
namespace FormationKind {
enum Id : int {
    campaign = 1,
    invasion = 2,
    activity = 3,
    arena = 4,
    heroLadder = 6,
    towerClimb = 7,
    towerOccupy = 8,
};
} // namespace FormationKind

/// What a mode does around its battles. Each mode adds its own from its feature's load step:
///
///     addBattleMode({.module = BattleModule::towerFloor, .formationKind = FormationKind::towerClimb,
///                    .start = [](bool) { QZStartEnterPve(); }, .back = ..., .result = [](bool) { QZShowPveRewards();
///                    }});
struct BattleMode {
    BattleModule module;
    /// The formation kind that chooses its team, for a mode that fights through the formation.
    std::optional<int> formationKind;
    /// Once the formation's teams are saved: starts the battle, or with `skip` has it settled without a replay.
    std::function<void(bool skip)> start;
    /// The formation's back button: the mode's own screen, or the assist friends when a friend's card came along.
    std::function<void(bool hasHelper)> back;
    /// When the replay ends, or a skipped battle is settled: shows the outcome.
    std::function<void(bool won)> result;
    // The stories that break into the mode's battles, each ending in the call that lets the battle go on. A mode
    // without them goes straight on.
    /// Before the first group, given the battle's enter data; ends in QZBatStartRun.
    std::function<void(int enterData)> storyBeforeBattle;
    /// When a wave of a monster group has come in; ends in QZBatPreFightStoryEnd.
    std::function<void(int monsterGroup, int wave)> storyOfWave;
    /// After a group's fight; ends in QZBatAfterFightStoryEnd.
    std::function<void(int monsterGroup)> storyAfterGroup;
};

/// Adds a mode, in place of an earlier one of its module.
void addBattleMode(BattleMode mode);

/// The mode of a module, or of a formation kind; null when no feature has added it.
const BattleMode* battleModeOf(BattleModule module);
const BattleMode* battleModeOfFormation(int formationKind);

/// Starts the battle of a formation kind, or has it settled; a kind without a mode says that it is not built.
void startModeBattle(int formationKind, bool skip);

/// Goes back from the formation to the mode that opened it; to the city when the kind has no mode.
void returnToMode(int formationKind, bool hasHelper);

/// The difficulty, activity instance, tower floor or target that the latest battle was entered with.
int QZBatGetEnterData();

/// Registers the battle's message handlers and animation callbacks.
void initBattle();

/// Starts a battle. `data` is a difficulty id, an activity instance or a tower floor for the modes that fight several
/// groups in a row, and the target of the one start request for the others.
void QZBatEnter(BattleModule module, int data);

/// Whether the latest battle was really won; not so after a refusal.
bool QZBatIsVictory();

/// How the latest battle went: none when it was refused before any of its record came, or had no group to fight.
std::optional<bool> QZBatGetResultVictory();

/// Continues after the story before the first group.
void QZBatStartRun();
/// Continues after a wave's story.
void QZBatPreFightStoryEnd();
/// Continues after the story that follows a group's fight.
void QZBatAfterFightStoryEnd();

/// After a won fight of a campaign stage, an activity dungeon or a tower floor: asks for the next monster group, or
/// leaves when none is left.
void QZBatFbGotoNext();
void QZBatActivityGoToNext();
void QZBatTowerGotoNext();

/// The replay's step of a frame.
void QZBatLoop(int64_t sysTick);

/// Forgets the battle. It deletes no node: the screen that opens next replaces them.
void QZBatResetAllData();

/// After a reconnect: lets a start request go out again, and drops the part of a record that had arrived.
void QZBatForgetPendingStart();

/// Takes over the speed level of the pushed player record.
void QZBatSetPlaySpeedLv(int level);

/// A node's life bar: green over red, 100 wide, under the node.
struct CharBlood {
    NodeId objectId;
    int hp = 0;
    int maxhp = 0;
    /// The node's own scale: the bar is drawn at its inverse, so that it keeps its width on a scaled card.
    double scale = 1;
    NodeId blood; ///< the bar, once made
};

/// Gives a node its life bar at `hp` of `maxhp`, or resets and shows the bar that the record holds; nothing
/// without a node.
void QZBatCreateCharBlood(CharBlood& record);
