#pragma once

#include "data/sheet.h"
#include "data/tables/cells.h"

struct GuildLevelRow : SheetRow {
    int needContribution = 0; ///< the experience target
    int maxNum = 0;           ///< the member cap
    double R1 = 0;
    double R2 = 0;
    double R3 = 0;
    FIELDS(needContribution, maxNum, R1, R2, R3)
};

/// A function of the guild hall.
struct GuildFunctionRow : SheetRow {
    int needLv = 0;
    std::string name;
    FIELDS(needLv, name)
};

/// A post and its rights, each 0 or 1.
struct GuildPostRow : SheetRow {
    std::string postName;
    std::optional<int> postNum; ///< how many may hold it
    int manageAuthority = 0;
    int applyReview = 0;
    int noticeModify = 0;
    FIELDS(postName, postNum, manageAuthority, applyReview, noticeModify)
};

struct WorshipRow : SheetRow {
    PriceCell money;
    int reward = 0;
    FIELDS(money, reward)
};

/// What one donated diamond gives.
struct DonationRatio {
    int contribution = 0;
    int guildExp = 0;
    int wealth = 0;
    FIELDS(contribution, guildExp, wealth)
};

struct GuildSettingsRow : SheetRow {
    PriceCell createMoney;
    int societyApplyLimit = 0;
    int playApplyLimit = 0;
    DonationRatio exchangeRatio;
    std::string defaultNotice;
    FIELDS(createMoney, societyApplyLimit, playApplyLimit, exchangeRatio, defaultNotice)
};

struct GuildTable {
    Sheet<GuildLevelRow> upGrade;
    Sheet<GuildFunctionRow> functionOpen;
    Sheet<GuildPostRow> post;
    Sheet<WorshipRow> worship;
    Sheet<GuildSettingsRow> initialData;
    FIELDS(upGrade, functionOpen, post, worship, initialData)
    void check() const;
};

extern const GuildTable& meskar_secretSociety;

/// The row of a guild level; an unknown level has target and cap 0.
const GuildLevelRow& guildLevelRule(int guildLevel);

/// The guild level that a hall function needs; 1 for an unknown function.
int guildFunctionLevel(int functionId);

/// The row of a post; an unknown post has no name and no right.
const GuildPostRow& guildPost(int postId);

/// The price of founding a guild.
PriceCell guildCreationPrice();

struct RaidGroupRow : SheetRow {
    std::string name;
    std::vector<int> instance; ///< its stages in order
    int switch_ = 0;
    int type = 0;
    int startTime = 0;
    int limitTime = 0;
    std::vector<KeyedDrop> firstKillReward;
    int publicReward = 0; ///< for the first guild to clear it
    int auctionPrice = 0;
    int auctionTime = 0;
    FIELDS(name, instance, switch_, type, startTime, limitTime, firstKillReward, publicReward, auctionPrice,
           auctionTime)
};

struct RaidRankRow : SheetRow {
    int minRank = 0;
    int maxRank = 0;
    int reward = 0;
    FIELDS(minRank, maxRank, reward)
};

struct RaidStageRow : SheetRow {
    int instanceGroup = 0;
    int order = 0;
    std::string name;
    std::vector<int> monsterGroup;
    int personalReward = 0;
    int publicReward = 0;
    int auctionPrice = 0;
    int auctionTime = 0;
    int limitTime = 0;
    FIELDS(instanceGroup, order, name, monsterGroup, personalReward, publicReward, auctionPrice, auctionTime, limitTime)
};

/// The price of a personal cheer and what it earns.
struct CheerPrice {
    int diamonds = 0;
    int contribution = 0;
    FIELDS(diamonds, contribution)
};

struct RaidCheerRow : SheetRow {
    std::string name;
    int buff = 0;       ///< a skill id
    int needWealth = 0; ///< the price of the guild cheer
    CheerPrice needIngot;
    FIELDS(name, buff, needWealth, needIngot)
};

struct GuildRaidTable {
    Sheet<RaidGroupRow> instanceGroup;
    Sheet<RaidRankRow> hurtRank;
    Sheet<RaidStageRow> instance;
    Sheet<RaidCheerRow> buff;
    FIELDS(instanceGroup, hurtRank, instance, buff)
    void check() const;
};

extern const GuildRaidTable& meskar_secretInstance;
