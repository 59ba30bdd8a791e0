#pragma once

#include "protocol/message.h"

// The guild raid (protGuildInstance). `instanceGroupId` is a raid group and `instanceId` one of its stages.
// `buyBuffType` is 1 for the guild's cheer, 2 for the personal one.

/// A group with its current stage number; `isFinish` is 1 open, 0 cleared or -1 closed.
struct ProtRaidGroup {
    int instanceGroupId = -1;
    int instanceProgress = -1;
    int isFinish = -1;
    int isFighting = -1;
    FIELDS(instanceGroupId, instanceProgress, isFinish, isFighting)
};

/// One purchase of a cheer.
struct ProtRaidCheer {
    std::string charName;
    int jobId = -1;
    int buyBuffType = -1;
    int buyBuffId = -1;
    int buyBuffTime = -1;
    FIELDS(charName, jobId, buyBuffType, buyBuffId, buyBuffTime)
};

/// A ranked player with the best damage of one battle.
struct ProtRaidRank {
    int cardTmpId = -1;
    std::string charName;
    std::string guildName;
    int rank = -1;
    int damage = -1;
    FIELDS(cardTmpId, charName, guildName, rank, damage)
};

/// `status` is 2 locked, -1 current before its war, 0 at war or 1 cleared.
struct ProtRaidStage {
    int status = -1;
    int instanceId = -1;
    FIELDS(status, instanceId)
};

/// One fight of a battle report.
struct ProtRaidFight {
    std::string charName;
    int jobId = -1;
    int damage = -1;
    int time = -1;
    FIELDS(charName, jobId, damage, time)
};

/// Loot to claim; `rewardList` is "rewardType_templateId_count|...".
struct ProtRaidLoot {
    int id = -1;
    int instanceId = -1;
    std::string rewardList;
    int rewardTime = -1;
    FIELDS(id, instanceId, rewardList, rewardTime)
};

/// Asks for the guild's raid groups.
struct RaidGroupsRequest : Message<1250> {};

/// The raid groups.
struct RaidGroupsReply : Message<1251> {
    std::vector<ProtRaidGroup> instanceList;
    int result = -1;
    FIELDS(instanceList, result)
};

/// Buys a cheer buff for a group.
struct RaidCheerRequest : Message<1252> {
    int instanceGroupId = -1;
    int buyBuffType = -1;
    int buyBuffId = -1;
    FIELDS(instanceGroupId, buyBuffType, buyBuffId)
};

/// `result` 0: bought.
struct RaidCheerReply : Message<1253> {
    int result = -1;
    FIELDS(result)
};

/// Asks for the cheers bought.
struct RaidCheerRecordRequest : Message<1254> {};

/// The cheers bought.
struct RaidCheerRecordReply : Message<1255> {
    std::vector<ProtRaidCheer> buyBuffRecord;
    int result = -1;
    FIELDS(buyBuffRecord, result)
};

/// `rankType` is 1 for the top, 2 for the part around the player.
struct RaidRankingRequest : Message<1256> {
    int rankType = -1;
    FIELDS(rankType)
};

/// The damage ranking; `batchCount` is not read.
struct RaidRankingReply : Message<1257> {
    std::vector<ProtRaidRank> damageRank;
    int result = -1;
    int batchCount = 0;
    FIELDS(damageRank, result, batchCount)
};

/// Asks for a group's cheer state.
struct RaidCheerStateRequest : Message<1258> {
    int instanceGroupId = -1;
    FIELDS(instanceGroupId)
};

/// The guild's wealth; `buffBuyStatus` has the buffs bought as "row_row...".
struct RaidCheerStateReply : Message<1259> {
    int treasure = -1;
    std::string buffBuyStatus;
    int result = -1;
    FIELDS(treasure, buffBuyStatus, result)
};

/// Asks for a group's stage map.
struct RaidMapRequest : Message<1260> {
    int instanceGroupId = -1;
    FIELDS(instanceGroupId)
};

/// The stage map; `leftTime` and `finishTime` are the server times at which the war and the group end.
struct RaidMapReply : Message<1261> {
    int instanceProgress = -1;
    int dead = -1;
    std::vector<ProtRaidStage> instanceStatus;
    int leftTime = -1;
    int leftHP = -1;
    int initHP = -1;
    int finishTime = -1;
    std::string firstDownGuildName;
    FIELDS(instanceProgress, dead, instanceStatus, leftTime, leftHP, initHP, finishTime, firstDownGuildName)
};

/// Opens the war on the current stage.
struct RaidDeclareWarRequest : Message<1262> {
    int instanceGroupId = -1;
    FIELDS(instanceGroupId)
};

/// `result` 0: the war is on.
struct RaidDeclareWarReply : Message<1263> {
    int result = -1;
    FIELDS(result)
};

/// Resets the current stage.
struct RaidResetRequest : Message<1264> {
    int instanceGroupId = -1;
    FIELDS(instanceGroupId)
};

/// `result` 0: reset.
struct RaidResetReply : Message<1265> {
    int result = -1;
    FIELDS(result)
};

/// Fights the current stage.
struct RaidStartRequest : Message<1266> {
    int instanceGroupId = -1;
    FIELDS(instanceGroupId)
};

/// `result` 0: the battle may start.
struct RaidStartReply : Message<1267> {
    int result = -1;
    FIELDS(result)
};

/// Asks for a stage's battle report.
struct RaidReportRequest : Message<1268> {
    int instanceId = -1;
    FIELDS(instanceId)
};

/// Batched. The stage's fights.
struct RaidReportReply : Message<1269> {
    std::vector<ProtRaidFight> battleLog;
    int result = -1;
    int batchCount = 0;
    FIELDS(battleLog, result, batchCount)
};

/// Asks for the player's waiting loot.
struct RaidLootRequest : Message<1270> {};

/// The waiting loot.
struct RaidLootReply : Message<1271> {
    std::vector<ProtRaidLoot> rewardInfo;
    int result = -1;
    FIELDS(rewardInfo, result)
};

/// Claims one record of loot.
struct RaidLootClaimRequest : Message<1272> {
    int id = -1;
    FIELDS(id)
};

/// `result` 0: claimed.
struct RaidLootClaimReply : Message<1273> {
    int result = -1;
    FIELDS(result)
};

/// Asks for the guild's badges: `pushType` is 1 from the hall and at login, 2 from the stage map.
struct GuildBadgesRequest : Message<1274> {
    int pushType = -1;
    FIELDS(pushType)
};

/// Each field is 1 when something waits there.
struct GuildBadgesReply : Message<1275> {
    int auctionStatus = -1;
    int rewardStatus = -1;
    int instanceStatus = -1;
    int prayStatus = -1;
    FIELDS(auctionStatus, rewardStatus, instanceStatus, prayStatus)
};
