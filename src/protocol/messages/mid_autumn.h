#pragma once

#include "protocol/message.h"

// The mid-autumn boss event (protActivity).

/// A ranked player; `hurtPer` is the share of the damage in hundredths of a percent.
struct ProtMidAutumnRank {
    int rank = -1;
    std::string charName;
    int hurtPer = -1;
    FIELDS(rank, charName, hurtPer)
};

/// Asks for the boss's state.
struct MidAutumnBossRequest : Message<777> {};
inline constexpr int protActMidautumnInfo_C2S_ID = MidAutumnBossRequest::protId;

/// `bossStatus` -1 and 1 bar the fight for `nextTime` seconds; `playTime` is the tries left; `flag` 1 rebuilds the
/// screen.
struct MidAutumnBossReply : Message<778> {
    int bossId = -1;
    int remainHP = -1;
    int totalHP = -1;
    int bossLevel = -1;
    int bossStatus = -2;
    int playTime = 0;
    int nextTime = 0;
    int flag = 0;
    FIELDS(bossId, remainHP, totalHP, bossLevel, bossStatus, playTime, nextTime, flag)
};
inline constexpr int protActMidautumnInfo_S2C_ID = MidAutumnBossReply::protId;

/// Asks for the damage ranking.
struct MidAutumnRankingRequest : Message<779> {};
inline constexpr int protActMidautumnRank_C2S_ID = MidAutumnRankingRequest::protId;

/// The damage ranking.
struct MidAutumnRankingReply : Message<780> {
    std::vector<ProtMidAutumnRank> rankList;
    FIELDS(rankList)
};
inline constexpr int protActMidautumnRank_S2C_ID = MidAutumnRankingReply::protId;

/// Asks for the materials held.
struct MooncakeMaterialsRequest : Message<781> {};
inline constexpr int protActMidautumnExchangeInfo_C2S_ID = MooncakeMaterialsRequest::protId;

/// `material` is "materialId_count|...".
struct MooncakeMaterialsReply : Message<782> {
    std::string material;
    FIELDS(material)
};
inline constexpr int protActMidautumnExchangeInfo_S2C_ID = MooncakeMaterialsReply::protId;

/// Crafts a mooncake.
struct MooncakeCraftRequest : Message<783> {
    int mooncakeId = -1;
    FIELDS(mooncakeId)
};
inline constexpr int protActMidautumnExchange_C2S_ID = MooncakeCraftRequest::protId;

/// Here `result` 1 is the success.
struct MooncakeCraftReply : Message<784> {
    static constexpr ResultIs resultIs = ResultIs::handledRefusal;
    int result = -1;
    FIELDS(result)
};
inline constexpr int protActMidautumnExchange_S2C_ID = MooncakeCraftReply::protId;

/// What a battle dropped, as "goodsId_count|...".
struct MooncakeMaterialsPush : Message<785> {
    std::string strMaterial;
    FIELDS(strMaterial)
};
inline constexpr int protActMidautumnGetMaterial_S2C_ID = MooncakeMaterialsPush::protId;

/// Both ways: buys one more try. Here `result` 1 is the success.
struct MidAutumnBuyTryMessage : Message<786> {
    static constexpr ResultIs resultIs = ResultIs::handledRefusal;
    int result = 0;
    FIELDS(result)
};
inline constexpr int protActMidautumnBuyTime_S2C_ID = MidAutumnBuyTryMessage::protId;

inline constexpr int protActMidautumnBuyTime_C2S_ID = MidAutumnBuyTryMessage::protId;
