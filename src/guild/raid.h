#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/game_state.h"
#include "host/bridge/types.h"
#include "protocol/messages/guild_raid.h"
#include "ui/drops.h"
#include "ui/frame.h"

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
/// Builds the list again; no control of the list calls it.
void reset();
/// The detail of the first goods that a group's first guild to clear it wins, for that group's first-kill mark;
/// the list draws no such mark, so nothing calls it but a test.
void clickFB(NodeId node);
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
/// Touch handlers that no control of the map binds: the stage's pop-up has its own buttons for these.
void clickReset();
void clickStartwar();
/// The badge of the loot button; only while the map is shown.
void countIcon();
/// Takes the loot button's badge off.
void cleanCountIcon();
/// The map's root; none while no map is shown.
NodeId root();
} // namespace points_func

/// The stage's pop-up of a status: its drops, texts and the buttons that the status allows.
void QZYWLevelShowBox(int stageId, int status);
void QZYWLevelShowBoxClose();

namespace ywResult_func {
/// The overlay at the end of a raid battle: won, lost, or no outcome when the battle failed to start.
void create(std::optional<bool> won);
/// The overlay's tap: the map of the group comes back.
void click();
} // namespace ywResult_func

namespace bf_func {
void create(NodeId parent, int instanceId);
/// Asks for a stage's battle reports.
void bf_C2S(int instanceId);
/// Takes one reply of a report list; late replies of a closed box are dropped.
void infoHandle(int count, const std::vector<ProtRaidFight>& rows);
/// Newest first.
bool sortBy(const ProtRaidFight& a, const ProtRaidFight& b);
/// The reports of the open box, once all are in.
void draw();
/// One line of a report: the name, the post in brackets when it has a row, and the damage.
std::string lineOf(const ProtRaidFight& fight);
} // namespace bf_func

namespace fb_func {
void create(NodeId parent);
/// The group's first guild to clear it and its honour reward, on the open panel.
void draw();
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

/// A modal frame over the map; its back removes it unless the options say otherwise. Gives its holder, which closes
/// it when removed, and its box.
struct RaidPanel {
    NodeId holder;
    NodeId box;
};
RaidPanel raidPanel(NodeId parent, FrameOptions options, NodeHandler onClosed);

/// The raid's rules page, the third tab of its frame.
void YWsaysomething_create();

/// Registers the raid's replies and its battle mode.
void initGuildRaid();

namespace YWRankFunc {
/// Asks for a view of the damage ranking, 1 the week's top or 2 the player's place, with touch locked; the reply
/// opens the ranking, or with `redraw` redraws the open one.
void sGetRank(int nType = 1, bool redraw = false);
/// The ranking's reply: the view last asked for, drawn as the last request asked.
void rGetRank(const RaidRankingReply& reply);
/// The ranking's screen on a view, with its rows; nothing while the ranking is already shown.
void create(int ntype, const std::vector<ProtRaidRank>& list);
/// The two view buttons along the box's foot.
void drawEle();
/// Marks a view's button as chosen and draws that view's rows.
void reset(int ntype, const std::vector<ProtRaidRank>& list);
/// The rows as the server ranks them, or the view's text when there are none; only while the ranking is shown.
void createScorll(const std::vector<ProtRaidRank>& list);
} // namespace YWRankFunc
/// Sets the view of the damage ranking that is taken as shown.
void YWsetRankTypeFunc(int type);

/// One record of the player's raid loot, with its goods parsed.
struct RaidLoot {
    int id = -1;
    int instanceId = -1;
    int rewardTime = -1;
    std::vector<Goods> rewardList;
};

/// The goods of a loot record, "type_template_count|...": a piece with fewer than three numbers is skipped.
std::vector<Goods> QZYWRewardCut(std::string_view text);

/// The loot box over the map, with the auction one tab away.
void QZYWRewardCreate(NodeId parent);
void initRaidLoot();

/// A cheer buff of the group, by its row of the cheer sheet.
struct CheerBuff {
    int k = 0; ///< the row, which the wire names
    int needWealth = 0;
    int needIngot = 0;
    int ingotBack = 0;
    std::string pic;
    std::string desc;
    int status = 0; ///< 1 active
};

namespace cheer_func {
/// Every buff of the sheet, none active.
void init();
/// Forgets the buffs, as the map goes.
void clear();
/// Marks active the rows that a status text names, "2_4"; an empty text marks none active.
void takeStatus(std::string_view buffBuyStatus);
const std::vector<CheerBuff>& buffs();
/// The cheer box over the map, on its first tab.
void open(NodeId parent);
/// A purchase record's line.
std::string recordLine(const ProtRaidCheer& record);
/// Asks for a group's active cheers and the guild's wealth.
void open_C2S(int groupId);
/// Buys a cheer, 1 with the guild's wealth or 2 with diamonds, by its row; a purchase asks for the status again.
void exchange_C2S(int buyType, int row);
/// Asks for the guild's purchases.
void BuffRecod_C2S();
/// The latest purchase first.
bool sortBy(const ProtRaidCheer& a, const ProtRaidCheer& b);
} // namespace cheer_func

void initRaidCheer();

/// The row of active cheers on the map.
namespace points_func {
void buff();
} // namespace points_func
