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
inline constexpr int ProtGuildInstanceList_C2S_ID = RaidGroupsRequest::protId;

/// The raid groups.
struct RaidGroupsReply : Message<1251> {
    static constexpr ResultIs resultIs = ResultIs::outcome;
    std::vector<ProtRaidGroup> instanceList;
    int result = -1;
    FIELDS(instanceList, result)
};
inline constexpr int ProtGuildInstanceList_S2C_ID = RaidGroupsReply::protId;

/// Buys a cheer buff for a group.
struct RaidCheerRequest : Message<1252> {
    int instanceGroupId = -1;
    int buyBuffType = -1;
    int buyBuffId = -1;
    FIELDS(instanceGroupId, buyBuffType, buyBuffId)
};
inline constexpr int ProtGuildInstanceBuyBuff_C2S_ID = RaidCheerRequest::protId;

/// `result` 0: bought.
struct RaidCheerReply : Message<1253> {
    static constexpr ResultIs resultIs = ResultIs::outcome;
    int result = -1;
    FIELDS(result)
};
inline constexpr int ProtGuildInstanceBuyBuff_S2C_ID = RaidCheerReply::protId;

/// Asks for the cheers bought.
struct RaidCheerRecordRequest : Message<1254> {};
inline constexpr int ProtGuildInstanceBuyBuffRecord_C2S_ID = RaidCheerRecordRequest::protId;

/// The cheers bought.
struct RaidCheerRecordReply : Message<1255> {
    static constexpr ResultIs resultIs = ResultIs::outcome;
    std::vector<ProtRaidCheer> buyBuffRecord;
    int result = -1;
    FIELDS(buyBuffRecord, result)
};
inline constexpr int ProtGuildInstanceBuyBuffRecord_S2C_ID = RaidCheerRecordReply::protId;

/// `rankType` is 1 for the top, 2 for the part around the player.
struct RaidRankingRequest : Message<1256> {
    int rankType = -1;
    FIELDS(rankType)
};
inline constexpr int ProtGuildInstanceDamageRank_C2S_ID = RaidRankingRequest::protId;

/// The damage ranking; `batchCount` is not read.
struct RaidRankingReply : Message<1257> {
    static constexpr ResultIs resultIs = ResultIs::outcome;
    std::vector<ProtRaidRank> damageRank;
    int result = -1;
    int batchCount = 0;
    FIELDS(damageRank, result, batchCount)
};
inline constexpr int ProtGuildInstanceDamageRank_S2C_ID = RaidRankingReply::protId;

/// Asks for a group's cheer state.
struct RaidCheerStateRequest : Message<1258> {
    int instanceGroupId = -1;
    FIELDS(instanceGroupId)
};
inline constexpr int ProtGuildInstanceBuyBuffStatus_C2S_ID = RaidCheerStateRequest::protId;

/// The guild's wealth; `buffBuyStatus` has the buffs bought as "row_row...".
struct RaidCheerStateReply : Message<1259> {
    static constexpr ResultIs resultIs = ResultIs::outcome;
    int treasure = -1;
    std::string buffBuyStatus;
    int result = -1;
    FIELDS(treasure, buffBuyStatus, result)
};
inline constexpr int ProtGuildInstanceBuyBuffStatus_S2C_ID = RaidCheerStateReply::protId;

/// Asks for a group's stage map.
struct RaidMapRequest : Message<1260> {
    int instanceGroupId = -1;
    FIELDS(instanceGroupId)
};
inline constexpr int ProtGuildInstanceUI_C2S_ID = RaidMapRequest::protId;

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
inline constexpr int ProtGuildInstanceUI_S2C_ID = RaidMapReply::protId;

/// Opens the war on the current stage.
struct RaidDeclareWarRequest : Message<1262> {
    int instanceGroupId = -1;
    FIELDS(instanceGroupId)
};
inline constexpr int ProtGuildInstanceOpen_C2S_ID = RaidDeclareWarRequest::protId;

/// `result` 0: the war is on.
struct RaidDeclareWarReply : Message<1263> {
    static constexpr ResultIs resultIs = ResultIs::outcome;
    int result = -1;
    FIELDS(result)
};
inline constexpr int ProtGuildInstanceOpen_S2C_ID = RaidDeclareWarReply::protId;

/// Resets the current stage.
struct RaidResetRequest : Message<1264> {
    int instanceGroupId = -1;
    FIELDS(instanceGroupId)
};
inline constexpr int ProtGuildInstanceReset_C2S_ID = RaidResetRequest::protId;

/// `result` 0: reset.
struct RaidResetReply : Message<1265> {
    static constexpr ResultIs resultIs = ResultIs::outcome;
    int result = -1;
    FIELDS(result)
};
inline constexpr int ProtGuildInstanceReset_S2C_ID = RaidResetReply::protId;

/// Fights the current stage.
struct RaidStartRequest : Message<1266> {
    int instanceGroupId = -1;
    FIELDS(instanceGroupId)
};
inline constexpr int ProtGuildInstanceStart_C2S_ID = RaidStartRequest::protId;

/// `result` 0: the battle may start.
struct RaidStartReply : Message<1267> {
    static constexpr ResultIs resultIs = ResultIs::outcome;
    int result = -1;
    FIELDS(result)
};
inline constexpr int ProtGuildInstanceStart_S2C_ID = RaidStartReply::protId;

/// Asks for a stage's battle report.
struct RaidReportRequest : Message<1268> {
    int instanceId = -1;
    FIELDS(instanceId)
};
inline constexpr int ProtGuildInstanceBattleReport_C2S_ID = RaidReportRequest::protId;

/// Batched. The stage's fights.
struct RaidReportReply : Message<1269> {
    static constexpr ResultIs resultIs = ResultIs::outcome;
    std::vector<ProtRaidFight> battleLog;
    int result = -1;
    int batchCount = 0;
    FIELDS(battleLog, result, batchCount)
};
inline constexpr int ProtGuildInstanceBattleReport_S2C_ID = RaidReportReply::protId;

/// Asks for the player's waiting loot.
struct RaidLootRequest : Message<1270> {};
inline constexpr int ProtGuildInstanceRewardList_C2S_ID = RaidLootRequest::protId;

/// The waiting loot.
struct RaidLootReply : Message<1271> {
    static constexpr ResultIs resultIs = ResultIs::outcome;
    std::vector<ProtRaidLoot> rewardInfo;
    int result = -1;
    FIELDS(rewardInfo, result)
};
inline constexpr int ProtGuildInstanceRewardList_S2C_ID = RaidLootReply::protId;

/// Claims one record of loot.
struct RaidLootClaimRequest : Message<1272> {
    int id = -1;
    FIELDS(id)
};
inline constexpr int ProtGuildInstanceRewardGet_C2S_ID = RaidLootClaimRequest::protId;

/// `result` 0: claimed.
struct RaidLootClaimReply : Message<1273> {
    static constexpr ResultIs resultIs = ResultIs::outcome;
    int result = -1;
    FIELDS(result)
};
inline constexpr int ProtGuildInstanceRewardGet_S2C_ID = RaidLootClaimReply::protId;

/// Asks for the guild's badges: `pushType` is 1 from the hall and at login, 2 from the stage map.
struct GuildBadgesRequest : Message<1274> {
    int pushType = -1;
    FIELDS(pushType)
};
inline constexpr int ProtGuildInstanceIconPush_C2S_ID = GuildBadgesRequest::protId;

/// Each field is 1 when something waits there.
struct GuildBadgesReply : Message<1275> {
    int auctionStatus = -1;
    int rewardStatus = -1;
    int instanceStatus = -1;
    int prayStatus = -1;
    FIELDS(auctionStatus, rewardStatus, instanceStatus, prayStatus)
};
inline constexpr int ProtGuildInstanceIconPush_S2C_ID = GuildBadgesReply::protId;
