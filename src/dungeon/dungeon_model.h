#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/game_state.h"
#include "core/signal.h"
#include "host/bridge/types.h"
#include "protocol/messages/secret_area.h"

// The dungeon's two records, filled from the server's replies and pushes, and its requests. A run goes: the overview
// (24032), a reset or revive (24048), the team (24034), the floor (24012), the cells' events, the door (24028), the
// next floor, ... until the run's summary comes (24054) and its OK asks for the overview again.

/// State of one area: 1 it must be reset or revived, 2 a team must be chosen, 3 a run goes on.
struct AreaRecord {
    int state = 0;
    int floor = 0;
    int count = 0;    ///< free resets or revives left today
    int buyCount = 0; ///< resets or revives bought today
    int maxFloor = 0; ///< the daily area's floors; 0 for the deep one
    int result = 0;   ///< 1 when every daily floor has been passed
};

struct BeastEntryData {
    int selectArea = 1; ///< every request with a `secretAreaType` sends it
    AreaRecord dailyArea;
    AreaRecord deepArea;

    AreaRecord& selected() { return selectArea == 1 ? dailyArea : deepArea; }
};

extern GameState<BeastEntryData> BeastEntryNO;

inline constexpr int cellCount = 25;
inline constexpr int buffSlots = 4;

struct CellRecord {
    int state = coveredCell;
    int id = 0;       ///< the event kind
    int cardTMId = 0; ///< a monster group, or the assisting friend's card
    int result = eventPending;
};

/// A cell's two pictures, chosen as the floor screen is built: its cover and the ground that it stands on.
struct CellLook {
    std::string cover;
    std::string ground;
};

struct BeastAreaData {
    std::map<int, CellRecord> mapData;        ///< by cell index 1-25
    int selectGaid = 1;                       ///< the cell last acted on
    std::optional<CellRecord> selectGaidData; ///< a fought cell's new record, until its kill effect has played
    int nowFloor = 1;
    std::vector<ProtAreaMember> team;
    std::array<std::string, buffSlots> buff; ///< attack, defence, souls, stun; "" empty
    int boxKeyCount = 0;
    int soulCount = 0;
    int oldsoulCount = 0; ///< shown while a soul effect is pending
    int monsterGroupId = 0;
    bool isPushBuff = true;                        ///< false: a buff push does not redraw the bar
    bool isPushSoul = true;                        ///< false: a soul push does not redraw the counter
    std::array<CellLook, cellCount + 1> gaidImage; ///< the looks of each cell, from 1

    /// The cell's record; null for an index without one.
    CellRecord* cell(int index);
};

extern GameState<BeastAreaData> BeastAreaNO;

/// How the floor is entered: plainly, to the next floor through the doors, or back from a won fight.
enum class EnterType { plain, nextFloor, afterWin };

/// The beasts that the latest door reply unlocked, until its box is confirmed.
struct UnlockNotice {
    std::optional<std::string> BeastGetPetData; ///< beast template ids joined by ","
    std::optional<int> BeastGetPetsecretAreaType;
};

extern GameState<UnlockNotice> beastUnlockNotice;

/// What the pushes leave for the pop-ups that show them, until each is shown; a reconnect forgets them.
struct BeastPushes {
    std::optional<AreaFinishedPush> saveProt; ///< the run's end, for its summary
    /// The floor's extra rewards: of clearing and of passing it, in the daily (1) and the deep (2) area.
    std::optional<AreaExtraRewardPush> saveProtClear1, saveProtClear2, saveProtPass1, saveProtPass2;
};

extern GameState<BeastPushes> beastPushes;

/// How the dungeon's replies and pushes tell the open floor and its pop-ups of a change. A screen subscribes with a
/// node that it draws; a reply that opens a screen or a pop-up takes it as its request's continuation instead.
struct DungeonSignals {
    /// Those cells and their neighbours are to be redrawn.
    Signal<std::vector<int>> cellsChanged;
    /// The soul or the key count changed.
    Signal<> countersChanged;
    /// The souls rose, once the goods that brought them have been shown.
    Signal<> soulsRose;
    Signal<> teamChanged;
    /// The buff slots changed and a push may redraw them.
    Signal<> buffsChanged;
    /// A chest opened with its key: its pop-up goes.
    Signal<> chestOpened;
};

extern GameState<DungeonSignals> dungeonSignals;

namespace QZBeastNetFunc {
// A request whose reply opens a screen or a pop-up takes it as `then`; the others tell the floor through
// dungeonSignals. A continuation runs only on success.
/// `onStranded`, when given, is the OK of a refusal's box, for a request that no dungeon screen made.
void sEntryData(const Callback& then, const Callback& onStranded = {});
void sReset(int resetWay, const Callback& then);
void sSetTeam(std::vector<ProtAreaChoice> cards, const Callback& then);
/// `then` builds the floor; `onStranded` is the OK of a refusal's box, for a request that no dungeon screen made.
void sEnterArea(EnterType type, const Callback& then, const Callback& onStranded = {});
void sExplore(int index, std::function<void(const AreaExploreReply&)> then);
/// A monster's or the floor keeper's cell: `then` arranges the fight.
void sMonster(int index, const Callback& then);
void sMonsterBoss(int index, const Callback& then);
void sSetFormation(std::vector<ProtAreaChoice> cards, const Callback& then);
void sJumpBat(const Callback& then);
void sOpenBox(int index);
void sBuyBoxKey();
void sTrap(int index, std::function<void(const AreaTrapReply&)> then);
void sWine(int index, std::function<void(const AreaWineReply&)> then);
void sStatue(int index, std::function<void(const AreaStatueReply&)> then);
void sDealStatue(const Callback& then);
void sRole(int index, std::function<void(const AreaPlayerReply&)> then);
void sGetRole(int index, const Callback& then);
void sOpenDoor(int index, std::function<void(const AreaDoorKeyReply&)> then);
void sDoor(int index, const Callback& then);
void sClickBossBox(int index, const Callback& then);
void sOpenBossBox(int index, std::function<void(const AreaBossChestTakeReply&)> then);
void sChooseReward(std::string dropId, std::string buffId, const Callback& then);
void sGetRank(std::function<void(const AreaRankingReply&)> then);
} // namespace QZBeastNetFunc

namespace BeastEntryFunc {
/// The overview reply: both areas' records. The request's continuation draws the entry screen.
void InitData(const AreaStateReply& reply);
/// The reset reply: the selected area's record. The request's continuation redraws the entry and opens the team.
void resetData(const AreaResetReply& reply);
} // namespace BeastEntryFunc

namespace BeastRewardFunc {
inline constexpr int clearKind = 1;
inline constexpr int passKind = 2;

void saveProt(const AreaExtraRewardPush& push);
/// The stored reward of that kind (clear or pass) for that area.
std::optional<AreaExtraRewardPush>& stored(int kind, int area);
/// Drops every stored reward.
void forget();
} // namespace BeastRewardFunc

namespace BeastOverFunc {
void saveProt(const AreaFinishedPush& push);
void forget();
} // namespace BeastOverFunc

namespace BeastAreaFunc {
/// Loads a floor from the enter reply; the request's continuation builds it or plays the doors.
void initData(const AreaEnterReply& reply, EnterType type);
/// Four empty slots, then each entry of slot 1-4 in order.
void initBuff(const std::vector<ProtAreaBuff>& entries);
} // namespace BeastAreaFunc

/// Registers the replies and pushes.
void loadDungeonMessages();

/// Forgets what waits to be shown, for a reconnect: the run's summary, the extra rewards and their built lists, and
/// the unlock notice.
void QZBeastInItData();
