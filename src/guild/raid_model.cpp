/*
 * Keeps the raid's shared state in step with the server and hands it to the screens. The C2S
 * functions send requests, and the handlers bound in initGuildRaid take the replies, several of
 * them acting only on a zero result. init fills the stage list from the tables and UI_S2C lays the
 * server's statuses over it, so init has to run first. A start keeps its stage in pendingStage
 * until the reply enters the battle, and the battle mode then leads through the result overlay
 * back to the stage map.
 */
#include <algorithm>
#include <utility>

#include "battle/battle.h"
#include "core/network.h"
#include "data/tables/guild.h"
#include "data/tables/resconf/raid.h"
#include "guild/raid.h"
#include "guild/raid_badge.h"
#include "guild/raid_res.h"
#include "ui/message_boxes.h"
#include "ui/requests.h"

GameState<RaidState> raidState;

// The pointer leads into instanceStatus itself, so a write through it changes the map. An unknown
// id gives nullptr, which callers have to test.
RaidStage* RaidMap::stage(int instanceId) {
    const auto found = std::ranges::find(instanceStatus, instanceId, &RaidStage::instanceId);
    return found == instanceStatus.end() ? nullptr : &*found;
}

namespace {

constexpr int refusedNothing = 0;

bool succeeded(int result) {
    return result == refusedNothing;
}

void onGroups(const RaidGroupsReply& reply) {
    if (succeeded(reply.result))
        yw_func::open_S2C(reply);
}

void startWar_S2C(const RaidDeclareWarReply& reply) {
    if (succeeded(reply.result))
        points_func::changeStatus(RaidStageStatus::atWar);
}

void reset_S2C(const RaidResetReply& reply) {
    if (succeeded(reply.result))
        points_func::changeStatus(RaidStageStatus::current);
}

void bf_S2C(const RaidReportReply& reply) {
    if (succeeded(reply.result))
        bf_func::infoHandle(reply.batchCount, reply.battleLog);
}

void onStart(const RaidStartReply& reply) {
    if (succeeded(reply.result))
        points_func::start_S2C();
}

} // namespace

namespace yw_func {

void open_C2S() {
    // raw send: raid requests leave touch free
    QZNetSendProt(RaidGroupsRequest{});
}

bool sortBy(const ProtRaidGroup& a, const ProtRaidGroup& b) {
    return a.isFinish > b.isFinish;
}

} // namespace yw_func

namespace points_func {

// Appends without emptying instanceStatus, so the list has to be empty beforehand or each stage
// would stand in it twice. An unknown group leaves the map as it is.
void init() {
    RaidMap& map = raidState->points_data;
    const RaidGroupRow* group = meskar_secretInstance.instanceGroup.find(map.instanceGroupId);
    if (!group)
        return;
    for (const int id : group->instance) {
        RaidStage stage{.instanceId = id};
        // A stage without a look still joins the list, so that UI_S2C can find it and record its
        // status; hasLook marks the ones that can be drawn with an icon and a position.
        if (const RaidStageLook* look = meskar_resconf::secretInstance.find(id)) {
            stage.hasLook = true;
            stage.icon = look->icon;
            stage.pos = {static_cast<double>(look->point.first), static_cast<double>(look->point.second)};
        }
        map.instanceStatus.push_back(stage);
    }
}

void UI_C2S(int groupId) {
    // raw send: raid requests leave touch free
    QZNetSendProt(RaidMapRequest{.instanceGroupId = groupId});
}

void startWar_C2S() {
    // raw send: raid requests leave touch free
    QZNetSendProt(RaidDeclareWarRequest{.instanceGroupId = raidState->points_data.instanceGroupId});
}

void reset_C2S() {
    // raw send: raid requests leave touch free
    QZNetSendProt(RaidResetRequest{.instanceGroupId = raidState->points_data.instanceGroupId});
}

// The request names only the group, so the stage is kept here for start_S2C, which needs it to
// look up the monsters.
void start_C2S(int stageId) {
    raidState->pendingStage = stageId;
    // raw send: raid requests leave touch free
    QZNetSendProt(RaidStartRequest{.instanceGroupId = raidState->points_data.instanceGroupId});
}

void UI_S2C(const RaidMapReply& reply) {
    RaidMap& map = raidState->points_data;
    map.dead = reply.dead;
    map.leftTime = reply.leftTime;
    map.leftHP = reply.leftHP;
    map.initHP = reply.initHP;
    map.finishTime = reply.finishTime;
    map.firstDownGuildName = reply.firstDownGuildName;
    // Records of stages that init did not list are skipped. If several are current or at war, the
    // last one in the reply becomes nowPoints.
    for (const ProtRaidStage& record : reply.instanceStatus) {
        RaidStage* stage = map.stage(record.instanceId);
        if (!stage)
            continue;
        stage->status = record.status;
        if (record.status == RaidStageStatus::current || record.status == RaidStageStatus::atWar) {
            map.nowPoints = stage->instanceId;
            map.nowPointsStatus = record.status;
        }
    }
    redraw();
}

void changeStatus(int status) {
    RaidState& raid = *raidState;
    RaidMap& map = raid.points_data;
    if (map.nowPoints)
        if (RaidStage* stage = map.stage(*map.nowPoints))
            stage->status = status;
    if (map.stage(raid.points_Select.instanceId))
        raid.points_Select.status = status;
    map.nowPointsStatus = status;
    // With the map gone no stage is chosen, and no pop-up opens again; the box still tells the outcome.
    if (root()) {
        // Closing has to come first: QZYWLevelShowBox overwrites the handles in stageBox, and a
        // pop-up still open would be left with nothing to remove it by.
        QZYWLevelShowBoxClose();
        if (map.stage(raid.points_Select.instanceId))
            QZYWLevelShowBox(raid.points_Select.instanceId, raid.points_Select.status);
    }
    QZMsgBoxCreateWithStringExtra(
        (status == RaidStageStatus::atWar ? pointsText::warOpened : pointsText::stageReset).localised(),
        {.style = LabelStyle(24, 0xFFFFFF)});
}

void start_S2C() {
    // The slot is emptied as it is read, so a second reply to the same start finds no stage and
    // enters no second battle.
    const std::optional<int> stage = std::exchange(raidState->pendingStage, std::nullopt);
    if (!stage)
        return;
    const RaidStageRow* row = meskar_secretInstance.instance.find(*stage);
    if (!row || row->monsterGroup.empty())
        return;
    QZBatEnter(BattleModule::guildRaid, row->monsterGroup.front());
}

} // namespace points_func

/// Raid refusals come as the general error, whose display speaks for them; a refused `result` shows nothing.
void initGuildRaid() {
    onReply(onGroups, {.unlocks = false});
    onReply(points_func::UI_S2C, {.unlocks = false});
    onReply(startWar_S2C, {.unlocks = false});
    onReply(reset_S2C, {.unlocks = false});
    onReply(onStart, {.unlocks = false});
    // The ranking is asked for through request() rather than by a raw send, so its reply keeps the
    // default options where the raw-sent requests have unlocks off.
    onReply(YWRankFunc::rGetRank);
    initRaidLoot();
    initRaidCheer();
    onReply(bf_S2C, {.unlocks = false});
    addBattleMode({.module = BattleModule::guildRaid,
                   .back = [](bool) { points_func::create(raidState->points_instanceGroupId); },
                   // A start that the server refused replays nothing and has no outcome to name.
                   .result = [](bool) { ywResult_func::create(QZBatGetResultVictory()); }});
}
