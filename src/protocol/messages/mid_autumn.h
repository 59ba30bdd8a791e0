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

/// Asks for the damage ranking.
struct MidAutumnRankingRequest : Message<779> {};

/// The damage ranking.
struct MidAutumnRankingReply : Message<780> {
    std::vector<ProtMidAutumnRank> rankList;
    FIELDS(rankList)
};

/// Asks for the materials held.
struct MooncakeMaterialsRequest : Message<781> {};

/// `material` is "materialId_count|...".
struct MooncakeMaterialsReply : Message<782> {
    std::string material;
    FIELDS(material)
};

/// Crafts a mooncake.
struct MooncakeCraftRequest : Message<783> {
    int mooncakeId = -1;
    FIELDS(mooncakeId)
};

/// Here `result` 1 is the success.
struct MooncakeCraftReply : Message<784> {
    int result = -1;
    FIELDS(result)
};

/// What a battle dropped, as "goodsId_count|...".
struct MooncakeMaterialsPush : Message<785> {
    std::string strMaterial;
    FIELDS(strMaterial)
};

/// Both ways: buys one more try. Here `result` 1 is the success.
struct MidAutumnBuyTryMessage : Message<786> {
    int result = 0;
    FIELDS(result)
};
