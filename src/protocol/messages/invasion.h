#pragma once

#include "protocol/message.h"
#include "protocol/messages/common.h"

// The boss invasion (protrandboss). `jingli` is vigor, `zhanji` merit and `renhun` souls; `bossid` and `boss_groupid`
// are the id of one found boss.

/// A boss with its finder; `boss_status` is 0 alive, 1 killed; `reward_rank` is the player's damage to it.
struct ProtBoss {
    int charid = -1;
    std::string charname;
    int boss_groupid = -1;
    int boss_grouptemplateid = -1;
    int boss_quality = -1;
    int boss_level = -1;
    int boss_hp = -1;
    int boss_endtime = -1;
    int boss_status = -1;
    std::string reward_killer_name;
    int reward_rank = -1;
    FIELDS(charid, charname, boss_groupid, boss_grouptemplateid, boss_quality, boss_level, boss_hp, boss_endtime,
           boss_status, reward_killer_name, reward_rank)
};

/// A ranked player; `value` is the merit or the damage.
struct ProtInvasionRank {
    int charid = -1;
    int chartemplateid = -1;
    std::string charname;
    int level = -1;
    int maincardlevel = -1;
    int viplevel = -1;
    int praise_count = -1;
    int ispraised = -1;
    int rank = 0;
    int value = -1;
    FIELDS(charid, chartemplateid, charname, level, maincardlevel, viplevel, praise_count, ispraised, rank, value)
};

/// A player's damage to one boss.
struct ProtBossDamage {
    std::string charname;
    int rank = 0;
    int value = -1;
    FIELDS(charname, rank, value)
};

/// The player has found a boss.
struct BossFoundPush : Message<900> {
    int jingli = -1;
    int jingli_updatetime = -1;
    int boss_groupid = -1;
    int boss_grouptemplateid = -1;
    int boss_quality = -1;
    int boss_level = -1;
    int boss_hp = -1;
    int boss_endtime = -1;
    int boss_status = -1;
    FIELDS(jingli, jingli_updatetime, boss_groupid, boss_grouptemplateid, boss_quality, boss_level, boss_hp,
           boss_endtime, boss_status)
};

/// Asks for the player's own and shared bosses.
struct BossListRequest : Message<901> {};

/// The bosses.
struct BossListReply : Message<902> {
    std::vector<ProtBoss> rand_boss_list;
    FIELDS(rand_boss_list)
};

/// `type` is the amount to buy: 1, 10 or 20.
struct BuyVigorRequest : Message<903> {
    int type = -1;
    FIELDS(type)
};

/// The vigor now; `result` 5 means too few diamonds.
struct BuyVigorReply : Message<904> {
    int jingli = -1;
    int result = -1;
    FIELDS(jingli, result)
};

/// Asks for the invasion's state.
struct InvasionStateRequest : Message<905> {};

/// The player's vigor, merit, souls and ranks, and the merit exchanges already taken.
struct InvasionStateReply : Message<906> {
    int jingli = -1;
    int jingli_updatetime = -1;
    int zhanji = -1;
    int renhun = -1;
    int rank_zhanji = 0;
    int rank_hurt = 0;
    int isinvited = -1;
    std::vector<ProtId> exzhanjilist;
    FIELDS(jingli, jingli_updatetime, zhanji, renhun, rank_zhanji, rank_hurt, isinvited, exzhanjilist)
};

/// Shares the current boss with friends.
struct BossShareRequest : Message<907> {};

/// `result` 0: shared.
struct BossShareReply : Message<908> {
    int result = -1;
    FIELDS(result)
};

/// Praises a ranked player.
struct InvasionPraiseRequest : Message<909> {
    int charid = 0;
    FIELDS(charid)
};

/// The praised player's rank.
struct InvasionPraiseReply : Message<910> {
    int charid = 0;
    int praise_rank = -1;
    int result = -1;
    FIELDS(charid, praise_rank, result)
};

/// `type` is 1 for merit, 0 for damage.
struct InvasionRankingRequest : Message<911> {
    int type = -1;
    FIELDS(type)
};

/// The ranked players.
struct InvasionRankingReply : Message<912> {
    std::vector<ProtInvasionRank> rank_list;
    FIELDS(rank_list)
};

/// Claims the rewards of a killed boss.
struct BossRewardRequest : Message<913> {
    int bossid = -1;
    FIELDS(bossid)
};

/// The drops for finding and for the last hit (-1 for none), and the amount for the damage rank.
struct BossRewardReply : Message<914> {
    int find = -1;
    int kill = -1;
    int reward = 0;
    int result = -1;
    FIELDS(find, kill, reward, result)
};

/// Asks for the top of a ranking: `type` is 1 for merit, 0 for damage.
struct InvasionTopRequest : Message<915> {
    int type = -1;
    FIELDS(type)
};

/// The top players and the player's own ranks.
struct InvasionTopReply : Message<916> {
    std::vector<ProtInvasionRank> rank_list;
    int rank_zhanji = 0;
    int rank_hurt = 0;
    FIELDS(rank_list, rank_zhanji, rank_hurt)
};

/// `type` is 0 for a normal attack, 1 for a strong one.
struct BossAttackRequest : Message<917> {
    int bossid = -1;
    int type = -1;
    FIELDS(bossid, type)
};

/// `result` 0: the battle may start.
struct BossAttackReply : Message<918> {
    int result = -1;
    FIELDS(result)
};

/// A boss was killed; `hurt_value` is the player's damage to it.
struct BossKilledPush : Message<919> {
    int hurt_value = -1;
    int bossid = -1;
    FIELDS(hurt_value, bossid)
};

/// A friend has shared a boss.
struct BossSharedPush : Message<920> {
    int bossid = -1;
    FIELDS(bossid)
};

/// Asks for the result of a skipped attack.
struct BossResultRequest : Message<921> {
    int bossid = -1;
    FIELDS(bossid)
};

/// Also comes unasked after a played battle. `result` is no error code here: 1 won.
struct BossResultReply : Message<922> {
    int rank_zhanji = 0;
    int zhanji = -1;
    int hurt = -1;
    int result = -1;
    std::vector<ProtBoss> rand_boss_list;
    FIELDS(rank_zhanji, zhanji, hurt, result, rand_boss_list)
};

/// Takes a merit exchange row.
struct MeritExchangeRequest : Message<923> {
    int id = -1;
    FIELDS(id)
};

/// `result` 0: taken.
struct MeritExchangeReply : Message<924> {
    int result = -1;
    FIELDS(result)
};

/// Asks for the damage ranking of one boss.
struct BossDamageRankingRequest : Message<925> {
    int bossid = -1;
    FIELDS(bossid)
};

/// The player's damage and the ranking.
struct BossDamageRankingReply : Message<926> {
    int hurt = -1;
    std::vector<ProtBossDamage> rank_list;
    FIELDS(hurt, rank_list)
};
