#pragma once

#include <array>
#include <vector>

#include "base/game_state.h"
#include "dungeon/dungeon_model.h"
#include "host/bridge/types.h"

// The floor: a five-by-five map with the soul and key counters, the buff bar and the team bar. Every operation draws
// nothing while the screen is not built; the floor's state stays in BeastAreaNO.

/// The nodes of the open floor screen.
struct BeastAreaNodes {
    NodeId scene;
    NodeId area; ///< the map: counters, buff bar and cells; the effects put their nodes on it
    NodeId soulIcon, boxKeyIcon;
    NodeId soul, boxKey;
    std::array<NodeId, buffSlots + 1> buffBarOBJ{}; ///< from 1; each holds its label under buffLabelTag
    NodeId teamBox, teamInfo;
    std::array<NodeId, cellCount + 1>
        gardTab{};  ///< the base of each cell, from 1; its content is tagged with the index
    NodeId blocker; ///< laid on the map while the buffs are used up before a fight
};

extern GameState<BeastAreaNodes> BeastAreaOBJ;

inline constexpr int buffLabelTag = 99;

namespace BeastAreaFunc {

/// Asks for the floor and shows it as `type` says.
void enter(EnterType type = EnterType::plain);
/// The floor has come: the doors play to the next floor, or the screen is built and its pop-ups follow.
void show(EnterType type);
/// Builds the whole screen, in place when it is current. After a won fight the kill effect starts at once.
void create(EnterType type = EnterType::plain);
/// Whether the map is drawn.
bool isBuilt();
/// The centre of a cell on the map.
Point cellCentre(int index);
/// The content of a cell: its picture or card, tagged with the index.
NodeId cellContent(int index);

void drawLeftTop();
void drawBoxKey();
void drawBuff();
void drawTeamInfo();
/// Redraws those cells; all 25 for none. Indexes without a record are skipped.
void drawMap(const std::vector<int>& cells = {});

// The effects that play on the floor.

/// The kill effect on the fought cell, after a won fight.
void drawBossEffect();
/// The soul counter sparkles, grows, changes and shrinks back.
void drawSoulEffect();
/// The key flies to the door, which flashes and opens.
void drawDoorKeyEffect(const AreaDoorKeyReply& reply);
/// The explored cell shows what it holds, under a puff.
void drawExploreEffect(const AreaExploreReply& reply);
/// The doors close over the old floor and open on the new one.
void drawNextFloor();
/// The wine bounces, bubbles and raises the slot of its buff.
void drawWineEffect(const AreaWineReply& reply);
/// A buff slot flashes; before a fight it empties.
void drawBuffEffect(int slot, bool beforeFight);
/// The buffs are used up, then the formation opens.
void enterFormationEff();
/// Binds the named steps of the floor's sequences.
void bindFloorCallbacks();

} // namespace BeastAreaFunc
