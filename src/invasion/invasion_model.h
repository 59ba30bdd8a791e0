#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/game_state.h"
#include "core/popup_queue.h"
#include "core/signal.h"
#include "core/slot.h"
#include "host/bridge/types.h"
#include "protocol/messages/invasion.h"

// The boss invasion below its screens: the player's record, the boss on screen and the attack under way, the senders
// of every invasion request and the handling of its replies and pushes, and the invasion's red dot. The server decides
// everything; the handlers here keep its word and say which screen opens next. They tell the open screens of a change
// through invasionSignals, and open the next screen through invasionScreens, which the feature's record fills.

inline constexpr int fullVigor = 12;
inline constexpr int vigorRecoverySeconds = 3600;

/// The player's invasion record.
struct BossLogic {
    int vigor = 0;
    int64_t recoverTime = 0; ///< server time of the last vigor recovery step
    int score = 0;           ///< merit
    int myRank = 0;          ///< merit rank, 0 unranked
    int myHurtRank = 0;      ///< damage rank, 0 unranked
    int soul = 0;
    int isinvited = 0;
    std::vector<int> exzhanjilist; ///< merit-exchange rows claimed today
    int battleScore = 0;
    int battleHurt = 0;
    int battleResult = 0; ///< 1 the boss died in the last fight shown
    int myBattleAllHurt = 0;
    std::vector<ProtBossDamage> battleRank;
    bool meetBossFlag = false;
};

struct VigorPack {
    int count = 0;
    int cost = 0;
};

/// The boss on screen and the attack in progress.
struct BossReadyLogic {
    std::optional<ProtBoss> boss;
    int atkType = 0; ///< chosen on the ready screen: 0 normal, 1 strong
    int ATKType = 0; ///< of the last attack sent
    int bossHurtBegin = 0;
    std::vector<VigorPack> vigorData;
    std::optional<size_t> vigorDataSelect;
};

/// The boss list as the last list reply left it.
struct BossListLogic {
    std::vector<ProtBoss> list;
    std::optional<ProtBoss> rewardInfo;
    int killReward = 0;
};

/// The rank lists as the last replies of each kind left them.
struct BossRankLogic {
    int ShowType = 1; ///< 1 merit around me, 2 damage around me, 3 merit top, 4 damage top
    std::optional<std::vector<ProtInvasionRank>> resultRankList;
    std::optional<std::vector<ProtInvasionRank>> hurtRankList;
    std::optional<std::vector<ProtInvasionRank>> topResultRankList;
    std::optional<std::vector<ProtInvasionRank>> topHurtRankList;
};

extern GameState<BossLogic> boss_logic;
extern GameState<BossReadyLogic> boss_ready_logic;
extern GameState<BossListLogic> boss_list_logic;
extern GameState<BossRankLogic> boss_rank_logic;

/// What the replies tell the invasion's open screens; each screen subscribes with a node that it draws.
struct InvasionSignals {
    /// Vigor was bought: the ready screen's vigor and its recovery countdown.
    Signal<> vigorBought;
    /// A rank list of the rank screen's current kind (ShowType) has come.
    Signal<> ranksChanged;
    /// A praise of that rank was accepted.
    Signal<int> praised;
    /// A refused praise has been seen: the merit top list is to be asked for again.
    Signal<> praiseRefused;
    /// A merit exchange was accepted.
    Signal<> meritExchanged;
};

extern GameState<InvasionSignals> invasionSignals;

/// The screens that the replies open by the mode of their kind, whichever request it was that asked (a second reply
/// of a kind finds no mode and opens the list or the main screen). The feature's record fills them.
struct InvasionScreens {
    Slot<void(PopupKey)> showFoundBoss{"invasion", "showFoundBoss"};
    Slot<void()> openReady{"invasion", "openReady"};
    Slot<void()> openList{"invasion", "openList"};
    Slot<void(std::optional<int> mode)> openMain{"invasion", "openMain"};
    Slot<void()> openRank{"invasion", "openRank"};
    Slot<void(PopupKey)> showLoginTop{"invasion", "showLoginTop"};
};

extern GameState<InvasionScreens> invasionScreens;

/// Ranking kinds of 911 and 915.
enum RankKind : int { damageRank = 0, meritRank = 1 };

namespace boss_message_func {
/// 901. Mode 1 reopens the ready screen, 2 only sets the red dot, none opens the boss list.
void sendGetBossList(std::optional<int> listMode = {});
void sendBuyVp(int points);
/// 905. Mode 1 refreshes silently; any other opens the main screen.
void sendGetInfo(std::optional<int> infoMode = {});
void sendInvite();
void sendPraise(int charId);
void sendGetRank(int type, int showMode);
void sendGetRankFirst(int type, int showMode);
/// 917 for the current boss; nothing without one.
void sendATK(int attackType);
/// 913; `then` shows the rewards.
void sendGetKillReward(int bossId, std::function<void(const BossRewardReply&)> then);
void sendExchange(int rowId);
/// 925; `then` shows the damage ranking.
void getHurtRankBattle(int bossId, Callback then);
} // namespace boss_message_func

namespace meskar_boss_logic_func {
void enterRank();
bool isMeetBoss();
void bossListNotice(const std::vector<ProtBoss>& list, bool listShown);
void setFlag(bool listShown);
void addBoss(int bossId, bool foundByMe);
void beKilled(int bossId, int damage);
/// After an accepted praise: the row of that rank in the open rank screen, else in the open login list, counts one
/// more and loses its praise button.
void PraiseBack(int rank);
/// A general error of a boss that has fled or died: its box, and true; false for every other code.
bool bossBeKilledError(int code);
} // namespace meskar_boss_logic_func

/// Whether the player found that boss.
bool isOwnBoss(const ProtBoss& boss);

/// Empties the record after a reconnect, unless a battle is on screen; false then.
bool QZMeksarBossInit();

/// Re-creates the ready state with no boss and the vigor packs of the table.
void meskar_boss_ready_logicInit();

/// Registers the handlers of the invasion's replies and pushes.
void loadInvasionMessages();
