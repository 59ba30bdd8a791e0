#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/game_state.h"
#include "core/signal.h"
#include "host/bridge/types.h"
#include "protocol/messages/hero_ladder.h"

// The hero ladder's state and its talk with the server. The server keeps the ranks, the list of those whom the player
// may challenge, the vigor and the cooldown, and decides every battle.

struct HeroMainLogic {
    /// Those whom the player may challenge, the player's own entry among them, in the server's order.
    std::vector<ProtLadderOpponent> list;
    int fighting = 0;
    int rank = 0;
    /// The cooldown left when the latest query arrived; never negative.
    int64_t clearTime = 0;
    int jingli = 0;
    /// The server time from which vigor recovery counts.
    int64_t recoverTime = 0;
    /// The opponent tapped last, for the formation, the battle and its result.
    std::optional<ProtLadderOpponent> selectChar;
    /// The vigor has risen by its hourly recovery.
    Signal<> vigorChanged;
    /// The cooldown has been reset to nothing.
    Signal<> cooldownCleared;
};

extern GameState<HeroMainLogic> HeroMainLogicNO;

namespace HeroNetFunc {

/// Asks for the ladder (1300); the reply runs `callBack`, or builds the main screen without one.
void sEnter(Callback callBack = {});
/// Challenges a listed player at the rank that was listed (1306); the reply opens the formation.
void sBattle(int charId, int charRank);
/// Asks for the battle log (1322), which opens the log screen.
void sBatLog();
/// Pays to end the cooldown (1324).
void sDelTime();
/// Asks for a rank list (1326): 1 the top, 2 around the player. The reply runs `call`, or opens the rank screen.
void sGetRank(int type, std::function<void(int type, const std::vector<ProtLadderRank>&)> call = {});
/// Has a challenge settled without its replay (1328), then shows its result.
void sBattleResult(int charId);

} // namespace HeroNetFunc

/// The seconds until the next point of vigor comes back, as the latest query left it.
int64_t heroVigorSecondsToNext(int64_t now);

/// The cooldown that a query reply leaves: `cooldown` less the time since `startedAt`, at least 0.
int64_t heroCooldownLeft(int64_t startedAt, int64_t now, int64_t cooldown);

/// Ends the vigor countdown: one point more, and the count drawn again.
void HeroMainFuncRecoverTimeOverCall();

/// Either button of the box saying that the ranking changed: the ladder is asked again, and an open main screen
/// rebuilds its challenge list.
void HeroMainFuncErrorCallBack(NodeId box);

/// Registers the ladder's replies and adds its battle mode.
void initHeroLadder();
