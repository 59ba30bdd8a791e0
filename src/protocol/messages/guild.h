#pragma once

#include "protocol/message.h"

// Guilds (protGuild). A post is 0 member, 1 vice leader or 2 leader. `guildMoney` and `haveMoney` are a player's
// contribution, `guildTotalMoney` the guild's exp and `guildTreasure` its wealth. Most refusals come as ErrorCodePush.

/// A row of the guild list; `isRequireGuild` is 1 while the player's application is pending.
struct ProtGuildSummary {
    int guildId = -1;
    std::string guildName;
    int guildLevel = -1;
    int guildPlayerCount = -1;
    int isRequireGuild = -1;
    FIELDS(guildId, guildName, guildLevel, guildPlayerCount, isRequireGuild)
};

/// An applicant; `charEef` is the battle power.
struct ProtGuildApplicant {
    int charId = -1;
    std::string charName;
    int charEef = -1;
    int leaderCardTmdId = -1;
    int leaderCardLevel = -1;
    int charVip = -1;
    FIELDS(charId, charName, charEef, leaderCardTmdId, leaderCardLevel, charVip)
};

/// A bare character id.
struct ProtCharId {
    int charId = -1;
    FIELDS(charId)
};

/// A member of the player's guild; `onlineState` is 1 online, 2 offline.
struct ProtGuildMember {
    int charId = -1;
    std::string charName;
    int charEef = -1;
    int leaderCardTmdId = -1;
    int leaderCardLevel = -1;
    int onlineState = -1;
    int guildMoney = -1;
    int guildJob = -1;
    int isFriend = -1;
    int offlineTime = -1;
    int lastPrayTime = -1;
    int lastPrayType = -1;
    int charVip = -1;
    int charLv = -1;
    FIELDS(charId, charName, charEef, leaderCardTmdId, leaderCardLevel, onlineState, guildMoney, guildJob, isFriend,
           offlineTime, lastPrayTime, lastPrayType, charVip, charLv)
};

/// A member of another guild.
struct ProtOtherGuildMember {
    int charId = -1;
    std::string charName;
    int charEef = -1;
    int leaderCardTmdId = -1;
    int leaderCardLevel = -1;
    int guildJob = -1;
    FIELDS(charId, charName, charEef, leaderCardTmdId, leaderCardLevel, guildJob)
};

/// The purchases already made of a shop row.
struct ProtGuildPurchase {
    int shopId = -1;
    int count = -1;
    FIELDS(shopId, count)
};

/// A ranked guild.
struct ProtGuildRank {
    int rank = -1;
    int guildId = -1;
    std::string guildName = "empty";
    int guildLevel = -1;
    int guildPlayerCount = -1;
    int guildTreasure = -1;
    int guildTotalMoney = -1;
    FIELDS(rank, guildId, guildName, guildLevel, guildPlayerCount, guildTreasure, guildTotalMoney)
};

/// An item that closes in `leftTime` seconds; `status` is 1 not affordable, 2 open or 3 bid at `offerPrice`.
struct ProtAuctionItem {
    int auctionId = -1;
    int dropId = -1;
    int price = -1;
    int leftTime = -1;
    int status = -1;
    int offerPrice = -1;
    FIELDS(auctionId, dropId, price, leftTime, status, offerPrice)
};

/// One donation.
struct ProtDonation {
    int donateTime = -1;
    std::string donateName;
    int donateDiamond = -1;
    FIELDS(donateTime, donateName, donateDiamond)
};

/// Asks for one page (from 1) of `count` guilds.
struct GuildListRequest : Message<1000> {
    int page = -1;
    int count = -1;
    FIELDS(page, count)
};

/// One page of guilds.
struct GuildListReply : Message<1001> {
    std::vector<ProtGuildSummary> guildList;
    int page = -1;
    int totalPageCount = -1;
    FIELDS(guildList, page, totalPageCount)
};

/// `requireType` 1 applies to a guild, 2 withdraws the application.
struct GuildApplyRequest : Message<1002> {
    int guildId = -1;
    int requireType = -1;
    FIELDS(guildId, requireType)
};

/// Echoes the request.
struct GuildApplyReply : Message<1003> {
    int guildId = -1;
    int requireType = -1;
    FIELDS(guildId, requireType)
};

/// Finds a guild by name.
struct GuildSearchRequest : Message<1004> {
    std::string guildName;
    FIELDS(guildName)
};

/// The guild found.
struct GuildSearchReply : Message<1005> {
    int guildId = -1;
    std::string guildName;
    int guildLevel = -1;
    int guildPlayerCount = -1;
    int isRequireGuild = -1;
    FIELDS(guildId, guildName, guildLevel, guildPlayerCount, isRequireGuild)
};

/// Creates a guild.
struct GuildCreateRequest : Message<1006> {
    std::string guildName;
    FIELDS(guildName)
};

/// The guild is created.
struct GuildCreateReply : Message<1007> {};

/// Asks for the hall's data.
struct GuildHallRequest : Message<1008> {};

/// The hall's data, with the player's own post.
struct GuildHallReply : Message<1009> {
    std::string guildName;
    std::string guildNotice;
    int guildPlayerCount = -1;
    int guildTotalMoney = -1;
    int guildLevel = -1;
    int guildJob = -1;
    std::string guildLeader = "empty";
    int guildTreasure = -1;
    FIELDS(guildName, guildNotice, guildPlayerCount, guildTotalMoney, guildLevel, guildJob, guildLeader, guildTreasure)
};

/// Asks for the waiting applications.
struct GuildApplicantsRequest : Message<1010> {};

/// The applicants.
struct GuildApplicantsReply : Message<1011> {
    std::vector<ProtGuildApplicant> playerList;
    FIELDS(playerList)
};

/// `agreeOrReject` 1 accepts the applicants, 2 refuses them.
struct GuildReviewRequest : Message<1012> {
    std::vector<ProtCharId> charIdList;
    int agreeOrReject = -1;
    FIELDS(charIdList, agreeOrReject)
};

/// The applicants are dealt with.
struct GuildReviewReply : Message<1013> {};

/// Sets the guild's notice.
struct GuildNoticeRequest : Message<1014> {
    std::string notice;
    FIELDS(notice)
};

/// The notice now in force.
struct GuildNoticeReply : Message<1015> {
    std::string notice;
    FIELDS(notice)
};

/// Asks for the members.
struct GuildMembersRequest : Message<1016> {};

/// The members.
struct GuildMembersReply : Message<1017> {
    std::vector<ProtGuildMember> playerList;
    FIELDS(playerList)
};

/// Removes a member.
struct GuildKickRequest : Message<1018> {
    int charId = -1;
    FIELDS(charId)
};

/// The member is removed.
struct GuildKickReply : Message<1019> {};

/// Gives a member a post; 2 hands over the leadership.
struct GuildSetPostRequest : Message<1020> {
    int charId = -1;
    int job = -1;
    FIELDS(charId, job)
};

/// The player's own post after the change.
struct GuildSetPostReply : Message<1021> {
    int guildJob = -1;
    FIELDS(guildJob)
};

/// Asks for the worship screen's data.
struct GuildWorshipStateRequest : Message<1022> {};

/// `todayPrayType` is the worship done today (1-3), or 0 or less for none.
struct GuildWorshipStateReply : Message<1023> {
    int guildLevel = -1;
    int guildTotalMoney = -1;
    int todayPrayType = -1;
    int guildTreasure = -1;
    FIELDS(guildLevel, guildTotalMoney, todayPrayType, guildTreasure)
};

/// Worships in kind 1-3.
struct GuildWorshipRequest : Message<1024> {
    int prayType = -1;
    FIELDS(prayType)
};

/// The contribution and the guild's figures after the worship.
struct GuildWorshipReply : Message<1025> {
    int guildMoney = -1;
    int prayType = -1;
    int guildLevel = -1;
    int guildTotalMoney = -1;
    int guildTreasure = -1;
    FIELDS(guildMoney, prayType, guildLevel, guildTotalMoney, guildTreasure)
};

/// Asks for the guild boss. Unused by the client.
struct GuildBossStateRequest : Message<1026> {};

/// The guild boss. Unused by the client.
struct GuildBossStateReply : Message<1027> {};

/// Fights the guild boss. Unused by the client.
struct GuildBossBattleRequest : Message<1028> {};

/// Between servers. Unused by the client.
struct GuildBossBattleRelay : Message<1029> {};

/// Buys tries at the guild boss. Unused by the client.
struct GuildBossBuyTriesRequest : Message<1030> {
    int count = -1;
    FIELDS(count)
};

/// Between servers. Unused by the client.
struct GuildBossBuyTriesRelay : Message<1031> {};

/// Asks for the weekly exchange.
struct GuildExchangeListRequest : Message<1032> {};

/// This week's purchases.
struct GuildExchangeListReply : Message<1033> {
    std::vector<ProtGuildPurchase> shopList;
    FIELDS(shopList)
};

/// Buys a row of the weekly exchange.
struct GuildExchangeRequest : Message<1034> {
    int shopId = -1;
    FIELDS(shopId)
};

/// `count` is the purchases left; a `result` other than 0 means that the list has changed.
struct GuildExchangeReply : Message<1035> {
    int shopId = -1;
    int count = -1;
    int guildMoney = -1;
    int result = -1;
    FIELDS(shopId, count, guildMoney, result)
};

/// Asks for the guild shop.
struct GuildShopRequest : Message<1036> {};

/// Today's purchases and the number of auction items.
struct GuildShopReply : Message<1037> {
    std::vector<ProtGuildPurchase> shopList;
    int guildMoney = -1;
    int auctionCount = -1;
    FIELDS(shopList, guildMoney, auctionCount)
};

/// Buys a row of the guild shop.
struct GuildShopBuyRequest : Message<1038> {
    int shopId = -1;
    FIELDS(shopId)
};

/// `count` is the purchases left.
struct GuildShopBuyReply : Message<1039> {
    int shopId = -1;
    int count = -1;
    int guildMoney = -1;
    int result = -1;
    FIELDS(shopId, count, guildMoney, result)
};

/// Leaves the guild.
struct GuildLeaveRequest : Message<1040> {};

/// The player has left.
struct GuildLeaveReply : Message<1041> {};

/// `rankType` is 1 for the top, 2 for the part around the player's guild.
struct GuildRankingRequest : Message<1042> {
    int rankType = -1;
    FIELDS(rankType)
};

/// The ranked guilds.
struct GuildRankingReply : Message<1061> {
    std::vector<ProtGuildRank> rankList;
    FIELDS(rankList)
};

/// Asks for another guild's members.
struct OtherGuildRequest : Message<1062> {
    int guildId = -1;
    FIELDS(guildId)
};

/// Another guild with its members.
struct OtherGuildReply : Message<1063> {
    std::string guildName;
    int guildLevel = -1;
    int guildPlayerCount = -1;
    std::vector<ProtOtherGuildMember> playerList;
    FIELDS(guildName, guildLevel, guildPlayerCount, playerList)
};

/// Asks for the auction items.
struct GuildAuctionRequest : Message<1064> {};

/// The auction items.
struct GuildAuctionReply : Message<1065> {
    std::vector<ProtAuctionItem> shopList;
    int haveMoney = -1;
    FIELDS(shopList, haveMoney)
};

/// Bids on an auction item.
struct GuildBidRequest : Message<1066> {
    int auctionId = -1;
    int money = -1;
    FIELDS(auctionId, money)
};

/// The contribution left.
struct GuildBidReply : Message<1067> {
    int haveMoney = -1;
    FIELDS(haveMoney)
};

/// Asks for the donation records.
struct GuildDonationsRequest : Message<1068> {};

/// The donations, oldest first.
struct GuildDonationsReply : Message<1069> {
    std::vector<ProtDonation> donateList;
    FIELDS(donateList)
};

/// Donates diamonds.
struct GuildDonateRequest : Message<1070> {
    int donateDiamond = -1;
    FIELDS(donateDiamond)
};

/// The donation is made.
struct GuildDonateReply : Message<1071> {};
