#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/game_state.h"
#include "host/bridge/types.h"
#include "protocol/messages/guild_raid.h"

// The guild raid: its groups, the stage map of one group, and the way into its battles. The server keeps every fact
// of the raid; the client asks, shows what the replies say, and starts the battles. None of its requests locks touch,
// and its handlers act only on success, showing nothing on a refusal.

/// Stage states, as the map reply gives them.
namespace RaidStageStatus {
enum Id : int { locked = 2, current = -1, atWar = 0, passed = 1 };
} // namespace RaidStageStatus

/// Group states of the list.
namespace RaidGroupStatus {
enum Id : int { open = 1, cleared = 0, closed = -1 };
} // namespace RaidGroupStatus

/// One stage of the map's group, in stage order.
struct RaidStage {
    int instanceId = -1;
    int status = RaidStageStatus::locked;
    bool hasLook = false; ///< a display row, without which the stage is not drawn
    int icon = 0;         ///< the boss's card
    Point pos;            ///< on the map picture
    NodeId boss;
    NodeId bf; ///< its battle-report button
};

/// The stage map that is shown.
struct RaidMap {
    int instanceGroupId = -1;
    std::vector<RaidStage> instanceStatus;
    std::optional<int> nowPoints;
    std::optional<int> nowPointsStatus;
    int leftTime = -1;
    int leftHP = -1;
    std::optional<int> initHP;
    int finishTime = -1;
    int dead = -1;
    std::string firstDownGuildName;

    RaidStage* stage(int instanceId);
};

struct RaidSelection {
    int instanceId = -1;
    int status = -1;
};

struct RaidState {
    std::vector<ProtRaidGroup> yw_data;
    RaidMap points_data;
    RaidSelection points_Select;
    /// The group whose map was opened last; it outlives the map, so that the map comes back after a battle.
    int points_instanceGroupId = -1;
    /// The stage of the challenge in flight.
    std::optional<int> pendingStage;
};

extern GameState<RaidState> raidState;

namespace yw_func {
void create();
void draw();
void open_C2S();
/// Open groups first, then cleared, then closed.
bool sortBy(const ProtRaidGroup& a, const ProtRaidGroup& b);
/// Takes a list reply: an empty list leaves the stored one and shows the resting text.
void open_S2C(const RaidGroupsReply& reply);
/// The list's frame, in which replies draw; none once the list has gone.
NodeId scene();
/// The page shown under the raid's tabs: 1 the list, 2 the damage ranking, 3 the rules.
int tab();
void setTab(int tab);
void onTab(int tab);
void back();
} // namespace yw_func

namespace points_func {
void create(int groupId);
/// The group's stages from the tables, all locked.
void init();
void UI_C2S(int groupId);
void startWar_C2S();
void reset_C2S();
void start_C2S(int stageId);
/// Takes a map reply into the state; the map then redraws.
void UI_S2C(const RaidMapReply& reply);
/// An opened war (0) or a reset (-1): the current stage takes it, and the stage's pop-up opens again.
void changeStatus(int status);
/// The battle of the challenge, once the server lets it start.
void start_S2C();
void redraw();
/// The badge of the loot button; only while the map is shown.
void countIcon();
/// The map's root; none while no map is shown.
NodeId root();
} // namespace points_func

/// The stage's pop-up of a status: its drops, texts and the buttons that the status allows.
void QZYWLevelShowBox(int stageId, int status);
void QZYWLevelShowBoxClose();

namespace ywResult_func {
/// The overlay at the end of a raid battle: won, lost, or no outcome when the battle failed to start.
void create(std::optional<bool> won);
} // namespace ywResult_func

namespace bf_func {
void create(NodeId parent, int instanceId);
/// Takes one reply of a report list; late replies of a closed box are dropped.
void infoHandle(int count, const std::vector<ProtRaidFight>& rows);
/// Newest first.
bool sortBy(const ProtRaidFight& a, const ProtRaidFight& b);
/// One line of a report: the name, the post in brackets when it has a row, and the damage.
std::string lineOf(const ProtRaidFight& fight);
} // namespace bf_func

namespace fb_func {
void create(NodeId parent);
} // namespace fb_func

namespace duplicate_func {
struct Background {
    NodeId root;
    NodeId picture; ///< holds all that scrolls with the map
    NodeId slide;   ///< the content that the camera moves
    Size size;
};
/// Empties every layer and builds the scrolling background of a stage map.
Background create(std::string_view picture);
} // namespace duplicate_func

/// The raid's rules page, the third tab of its frame.
void YWsaysomething_create();

/// Registers the raid's replies and its battle mode.
void initGuildRaid();
