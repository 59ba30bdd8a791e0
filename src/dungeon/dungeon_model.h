#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/game_state.h"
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
    bool isPushBuff = true;                           ///< false: a buff push does not redraw the bar
    bool isPushSoul = true;                           ///< false: a soul push does not redraw the counter
    std::array<std::string, cellCount + 1> gaidImage; ///< the covered look of each cell, from 1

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

namespace QZBeastNetFunc {
void sEntryData();
void sReset(int resetWay);
void sSetTeam(std::vector<ProtAreaChoice> cards);
void sEnterArea(EnterType type = EnterType::plain);
void sExplore(int index);
void sMonster(int index);
void sMonsterBoss(int index);
void sSetFormation(std::vector<ProtAreaChoice> cards);
void sJumpBat();
void sOpenBox(int index);
void sBuyBoxKey();
void sTrap(int index);
void sWine(int index);
void sStatue(int index);
void sDealStatue();
void sRole(int index);
void sGetRole(int index);
void sOpenDoor(int index);
void sDoor(int index);
void sClickBossBox(int index);
void sOpenBossBox(int index);
void sChooseReward(std::string dropId, std::string buffId);
void sGetRank();
} // namespace QZBeastNetFunc

namespace BeastAreaFunc {
/// Loads a floor from the enter reply, then builds it or plays the doors.
void initData(const AreaEnterReply& reply, EnterType type);
/// Four empty slots, then each entry of slot 1-4 in order.
void initBuff(const std::vector<ProtAreaBuff>& entries);
} // namespace BeastAreaFunc

/// Registers the replies and pushes.
void loadDungeonMessages();

/// Forgets what waits to be shown, for a reconnect: the run's summary, the extra rewards and the unlock notice.
void QZBeastInItData();
