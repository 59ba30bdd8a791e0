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
inline constexpr int protGuildGetGuidList_C2S_Id = GuildListRequest::protId;

/// One page of guilds.
struct GuildListReply : Message<1001> {
    std::vector<ProtGuildSummary> guildList;
    int page = -1;
    int totalPageCount = -1;
    FIELDS(guildList, page, totalPageCount)
};
inline constexpr int protGuildGetGuidList_S2C_Id = GuildListReply::protId;

/// `requireType` 1 applies to a guild, 2 withdraws the application.
struct GuildApplyRequest : Message<1002> {
    int guildId = -1;
    int requireType = -1;
    FIELDS(guildId, requireType)
};
inline constexpr int protGuildRequiredAddGuild_C2S_Id = GuildApplyRequest::protId;

/// Echoes the request.
struct GuildApplyReply : Message<1003> {
    int guildId = -1;
    int requireType = -1;
    FIELDS(guildId, requireType)
};
inline constexpr int protGuildRequiredAddGuild_S2C_Id = GuildApplyReply::protId;

/// Finds a guild by name.
struct GuildSearchRequest : Message<1004> {
    std::string guildName;
    FIELDS(guildName)
};
inline constexpr int protGuildSearchGuild_C2S_Id = GuildSearchRequest::protId;

/// The guild found.
struct GuildSearchReply : Message<1005> {
    int guildId = -1;
    std::string guildName;
    int guildLevel = -1;
    int guildPlayerCount = -1;
    int isRequireGuild = -1;
    FIELDS(guildId, guildName, guildLevel, guildPlayerCount, isRequireGuild)
};
inline constexpr int protGuildSearchGuild_S2C_Id = GuildSearchReply::protId;

/// Creates a guild.
struct GuildCreateRequest : Message<1006> {
    std::string guildName;
    FIELDS(guildName)
};
inline constexpr int protGuildCreateGuild_C2S_Id = GuildCreateRequest::protId;

/// The guild is created.
struct GuildCreateReply : Message<1007> {};
inline constexpr int protGuildCreateGuild_S2C_Id = GuildCreateReply::protId;

/// Asks for the hall's data.
struct GuildHallRequest : Message<1008> {};
inline constexpr int protGuildLoadFaceInfo_C2S_Id = GuildHallRequest::protId;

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
inline constexpr int protGuildLoadFaceInfo_S2C_Id = GuildHallReply::protId;

/// Asks for the waiting applications.
struct GuildApplicantsRequest : Message<1010> {};
inline constexpr int protGuildLoadRequiredList_C2S_Id = GuildApplicantsRequest::protId;

/// The applicants.
struct GuildApplicantsReply : Message<1011> {
    std::vector<ProtGuildApplicant> playerList;
    FIELDS(playerList)
};
inline constexpr int protGuildLoadRequiredList_S2C_Id = GuildApplicantsReply::protId;

/// `agreeOrReject` 1 accepts the applicants, 2 refuses them.
struct GuildReviewRequest : Message<1012> {
    std::vector<ProtCharId> charIdList;
    int agreeOrReject = -1;
    FIELDS(charIdList, agreeOrReject)
};
inline constexpr int protGuildResultForPlayers_C2S_Id = GuildReviewRequest::protId;

/// The applicants are dealt with.
struct GuildReviewReply : Message<1013> {};
inline constexpr int protGuildResultForPlayers_S2C_Id = GuildReviewReply::protId;

/// Sets the guild's notice.
struct GuildNoticeRequest : Message<1014> {
    std::string notice;
    FIELDS(notice)
};
inline constexpr int protGuildAlertNotice_C2S_Id = GuildNoticeRequest::protId;

/// The notice now in force.
struct GuildNoticeReply : Message<1015> {
    std::string notice;
    FIELDS(notice)
};
inline constexpr int protGuildAlertNotice_S2C_Id = GuildNoticeReply::protId;

/// Asks for the members.
struct GuildMembersRequest : Message<1016> {};
inline constexpr int protGuildLoadPlayersFace_C2S_Id = GuildMembersRequest::protId;

/// The members.
struct GuildMembersReply : Message<1017> {
    std::vector<ProtGuildMember> playerList;
    FIELDS(playerList)
};
inline constexpr int protGuildLoadPlayersFace_S2C_Id = GuildMembersReply::protId;

/// Removes a member.
struct GuildKickRequest : Message<1018> {
    int charId = -1;
    FIELDS(charId)
};
inline constexpr int protGuildExitGuild_C2S_Id = GuildKickRequest::protId;

/// The member is removed.
struct GuildKickReply : Message<1019> {};
inline constexpr int protGuildExitGuild_S2C_Id = GuildKickReply::protId;

/// Gives a member a post; 2 hands over the leadership.
struct GuildSetPostRequest : Message<1020> {
    int charId = -1;
    int job = -1;
    FIELDS(charId, job)
};
inline constexpr int protGuildSetJob_C2S_Id = GuildSetPostRequest::protId;

/// The player's own post after the change.
struct GuildSetPostReply : Message<1021> {
    int guildJob = -1;
    FIELDS(guildJob)
};
inline constexpr int protGuildSetJob_S2C_Id = GuildSetPostReply::protId;

/// Asks for the worship screen's data.
struct GuildWorshipStateRequest : Message<1022> {};
inline constexpr int protGuildLoadPrayFace_C2S_Id = GuildWorshipStateRequest::protId;

/// `todayPrayType` is the worship done today (1-3), or 0 or less for none.
struct GuildWorshipStateReply : Message<1023> {
    int guildLevel = -1;
    int guildTotalMoney = -1;
    int todayPrayType = -1;
    int guildTreasure = -1;
    FIELDS(guildLevel, guildTotalMoney, todayPrayType, guildTreasure)
};
inline constexpr int protGuildLoadPrayFace_S2C_Id = GuildWorshipStateReply::protId;

/// Worships in kind 1-3.
struct GuildWorshipRequest : Message<1024> {
    int prayType = -1;
    FIELDS(prayType)
};
inline constexpr int protGuildPray_C2S_Id = GuildWorshipRequest::protId;

/// The contribution and the guild's figures after the worship.
struct GuildWorshipReply : Message<1025> {
    int guildMoney = -1;
    int prayType = -1;
    int guildLevel = -1;
    int guildTotalMoney = -1;
    int guildTreasure = -1;
    FIELDS(guildMoney, prayType, guildLevel, guildTotalMoney, guildTreasure)
};
inline constexpr int protGuildPray_S2C_Id = GuildWorshipReply::protId;

/// Asks for the guild boss. Unused by the client.
struct GuildBossStateRequest : Message<1026> {};
inline constexpr int protGuildLoadBossFace_C2S_Id = GuildBossStateRequest::protId;

/// The guild boss. Unused by the client.
struct GuildBossStateReply : Message<1027> {};
inline constexpr int protGuildLoadBossFace_S2C_Id = GuildBossStateReply::protId;

/// Fights the guild boss. Unused by the client.
struct GuildBossBattleRequest : Message<1028> {};
inline constexpr int protGuildBossBattle_C2S_Id = GuildBossBattleRequest::protId;

/// Between servers. Unused by the client.
struct GuildBossBattleRelay : Message<1029> {};
inline constexpr int protGuildBossBattle_S2S_Id = GuildBossBattleRelay::protId;

/// Buys tries at the guild boss. Unused by the client.
struct GuildBossBuyTriesRequest : Message<1030> {
    int count = -1;
    FIELDS(count)
};
inline constexpr int protGuildBuyBossBattleCount_C2S_Id = GuildBossBuyTriesRequest::protId;

/// Between servers. Unused by the client.
struct GuildBossBuyTriesRelay : Message<1031> {};
inline constexpr int protGuildBuyBossBattleCount_S2S_Id = GuildBossBuyTriesRelay::protId;

/// Asks for the weekly exchange.
struct GuildExchangeListRequest : Message<1032> {};
inline constexpr int protGuildLoadBuyFace_C2S_Id = GuildExchangeListRequest::protId;

/// This week's purchases.
struct GuildExchangeListReply : Message<1033> {
    std::vector<ProtGuildPurchase> shopList;
    FIELDS(shopList)
};
inline constexpr int protGuildLoadBuyFace_S2C_Id = GuildExchangeListReply::protId;

/// Buys a row of the weekly exchange.
struct GuildExchangeRequest : Message<1034> {
    int shopId = -1;
    FIELDS(shopId)
};
inline constexpr int protGuildBossBuy_C2S_Id = GuildExchangeRequest::protId;

/// `count` is the purchases left; a `result` other than 0 means that the list has changed.
struct GuildExchangeReply : Message<1035> {
    static constexpr ResultIs resultIs = ResultIs::handledRefusal;
    int shopId = -1;
    int count = -1;
    int guildMoney = -1;
    int result = -1;
    FIELDS(shopId, count, guildMoney, result)
};
inline constexpr int protGuildBossBuy_S2C_Id = GuildExchangeReply::protId;

/// Asks for the guild shop.
struct GuildShopRequest : Message<1036> {};
inline constexpr int protGuildLoadShopBuyFace_C2S_Id = GuildShopRequest::protId;

/// Today's purchases and the number of auction items.
struct GuildShopReply : Message<1037> {
    std::vector<ProtGuildPurchase> shopList;
    int guildMoney = -1;
    int auctionCount = -1;
    FIELDS(shopList, guildMoney, auctionCount)
};
inline constexpr int protGuildLoadShopBuyFace_S2C_Id = GuildShopReply::protId;

/// Buys a row of the guild shop.
struct GuildShopBuyRequest : Message<1038> {
    int shopId = -1;
    FIELDS(shopId)
};
inline constexpr int protGuildShopBuy_C2S_Id = GuildShopBuyRequest::protId;

/// `count` is the purchases left.
struct GuildShopBuyReply : Message<1039> {
    static constexpr ResultIs resultIs = ResultIs::outcome;
    int shopId = -1;
    int count = -1;
    int guildMoney = -1;
    int result = -1;
    FIELDS(shopId, count, guildMoney, result)
};
inline constexpr int protGuildShopBuy_S2C_Id = GuildShopBuyReply::protId;

/// Leaves the guild.
struct GuildLeaveRequest : Message<1040> {};
inline constexpr int protGuildExitGuildSelf_C2S_Id = GuildLeaveRequest::protId;

/// The player has left.
struct GuildLeaveReply : Message<1041> {};
inline constexpr int protGuildExitGuildSelf_S2C_Id = GuildLeaveReply::protId;

/// `rankType` is 1 for the top, 2 for the part around the player's guild.
struct GuildRankingRequest : Message<1042> {
    int rankType = -1;
    FIELDS(rankType)
};
inline constexpr int protGuildGetSortList_C2S_Id = GuildRankingRequest::protId;

/// The ranked guilds.
struct GuildRankingReply : Message<1061> {
    std::vector<ProtGuildRank> rankList;
    FIELDS(rankList)
};
inline constexpr int protGuildGetSortList_S2C_Id = GuildRankingReply::protId;

/// Asks for another guild's members.
struct OtherGuildRequest : Message<1062> {
    int guildId = -1;
    FIELDS(guildId)
};
inline constexpr int protGuildLookOtherGuildPlayers_C2S_Id = OtherGuildRequest::protId;

/// Another guild with its members.
struct OtherGuildReply : Message<1063> {
    std::string guildName;
    int guildLevel = -1;
    int guildPlayerCount = -1;
    std::vector<ProtOtherGuildMember> playerList;
    FIELDS(guildName, guildLevel, guildPlayerCount, playerList)
};
inline constexpr int protGuildLookOtherGuildPlayers_S2C_Id = OtherGuildReply::protId;

/// Asks for the auction items.
struct GuildAuctionRequest : Message<1064> {};
inline constexpr int protGuildAuctionList_C2S_Id = GuildAuctionRequest::protId;

/// The auction items.
struct GuildAuctionReply : Message<1065> {
    std::vector<ProtAuctionItem> shopList;
    int haveMoney = -1;
    FIELDS(shopList, haveMoney)
};
inline constexpr int protGuildAuctionList_S2C_Id = GuildAuctionReply::protId;

/// Bids on an auction item.
struct GuildBidRequest : Message<1066> {
    int auctionId = -1;
    int money = -1;
    FIELDS(auctionId, money)
};
inline constexpr int protGuildAuctionBuy_C2S_Id = GuildBidRequest::protId;

/// The contribution left.
struct GuildBidReply : Message<1067> {
    int haveMoney = -1;
    FIELDS(haveMoney)
};
inline constexpr int protGuildAuctionBuy_S2C_Id = GuildBidReply::protId;

/// Asks for the donation records.
struct GuildDonationsRequest : Message<1068> {};
inline constexpr int protGuildDonateGetList_C2S_Id = GuildDonationsRequest::protId;

/// The donations, oldest first.
struct GuildDonationsReply : Message<1069> {
    std::vector<ProtDonation> donateList;
    FIELDS(donateList)
};
inline constexpr int protGuildDonateGetList_S2C_Id = GuildDonationsReply::protId;

/// Donates diamonds.
struct GuildDonateRequest : Message<1070> {
    int donateDiamond = -1;
    FIELDS(donateDiamond)
};
inline constexpr int protGuildDonate_C2S_Id = GuildDonateRequest::protId;

/// The donation is made.
struct GuildDonateReply : Message<1071> {};
inline constexpr int protGuildDonate_S2C_Id = GuildDonateReply::protId;
