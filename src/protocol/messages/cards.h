#pragma once

#include "protocol/message.h"

// Owned cards and items, teams, level-up and star-up (protCardSys). Replies to growth and sale requests carry only
// `result`: the store's changes come as pushes.

/// A card at formation position 1-6.
struct ProtTeamMember {
    int pos = 1;
    int cardDynamicId = 1;
    FIELDS(pos, cardDynamicId)
};

/// Team `order` (1-3). `leader` is a dynamic id; `otherMan` is the assist friend as "pos_charId_cardDynamicId", or "".
struct ProtTeam {
    int leader = 1;
    std::vector<ProtTeamMember> teamMemberList;
    std::string otherMan;
    int order = 1;
    FIELDS(leader, teamMemberList, otherMan, order)
};

/// A card template at a formation position of another player's team.
struct ProtOtherTeamMember {
    int pos = 1;
    int cardTmdId = 1;
    FIELDS(pos, cardTmdId)
};

/// One team of another player.
struct ProtOtherTeam {
    int leader = 1;
    std::vector<ProtOtherTeamMember> teamMemberList2;
    int order = 1;
    FIELDS(leader, teamMemberList2, order)
};

/// Asks for every owned role card.
struct RoleCardsRequest : Message<20200> {};

/// Batched. `cardStr` is "templateId_dynamicId_level_exp_skillLevel_locked_skillExp_hp_attack|...".
struct RoleCardsReply : Message<20201> {
    int result = 0;
    std::string cardStr;
    int batchCount = 0;
    FIELDS(result, cardStr, batchCount)
};

/// Role cards added or changed; `cardStr` as in RoleCardsReply.
struct RoleCardsAddedPush : Message<20202> {
    std::string cardStr;
    FIELDS(cardStr)
};

/// `cardDynamicIdStr` is "dynamicId|...".
struct RoleCardsRemovedPush : Message<20203> {
    std::string cardDynamicIdStr;
    FIELDS(cardDynamicIdStr)
};

/// The older team query. Unused by the client.
struct OldTeamRequest : Message<20204> {};

/// The older form of the team. Unused by the client.
struct OldTeamReply : Message<20205> {
    std::string teamStr;
    int leader = 0;
    FIELDS(teamStr, leader)
};

/// The older team change. Unused by the client.
struct OldModifyTeamRequest : Message<20206> {
    int leader = -1;
    std::string teamStr;
    std::string otherManStr;
    FIELDS(leader, teamStr, otherManStr)
};

/// Answers the older team change. Unused by the client.
struct OldModifyTeamReply : Message<20207> {
    int result = 0;
    FIELDS(result)
};

/// Feeds a card `roleCardStr` ("dynamicId|...") and the items `funcCardStr` ("templateId_count|...").
struct CardLevelUpRequest : Message<20208> {
    int upCardDynamicId = 0;
    std::string roleCardStr;
    std::string funcCardStr;
    FIELDS(upCardDynamicId, roleCardStr, funcCardStr)
};

/// `result` 0: the card was fed.
struct CardLevelUpReply : Message<20209> {
    int result = 0;
    FIELDS(result)
};

/// Raises a role card's star.
struct CardStarUpRequest : Message<20210> {
    int cardDynamicId = 0;
    FIELDS(cardDynamicId)
};

/// `result` 0: the star was raised.
struct CardStarUpReply : Message<20211> {
    int result = 0;
    FIELDS(result)
};

/// Raises an item's star, by its template id.
struct ItemStarUpRequest : Message<20232> {
    int cardTmdId = 0;
    FIELDS(cardTmdId)
};

/// `result` 0: the star was raised.
struct ItemStarUpReply : Message<20233> {
    int result = 0;
    FIELDS(result)
};

/// Asks for every item stack.
struct ItemsRequest : Message<20212> {};

/// Batched. `cardStr` is "templateId_count|...".
struct ItemsReply : Message<20213> {
    int result = 0;
    std::string cardStr;
    int batchCount = 0;
    FIELDS(result, cardStr, batchCount)
};

/// `cardStr` is "templateId_change|..."; each change is added to the owned count.
struct ItemCountsPush : Message<20214> {
    std::string cardStr;
    FIELDS(cardStr)
};

/// `isLock` 1 protects the card, 0 releases it.
struct LockCardRequest : Message<20215> {
    int cardDynamicId = -1;
    int isLock = 0;
    FIELDS(cardDynamicId, isLock)
};

/// `result` 0: the lock was flipped.
struct LockCardReply : Message<20216> {
    int result = 0;
    FIELDS(result)
};

/// Sells `roleCardStr` ("dynamicId|...") and the items `funcCardStr` ("templateId_count|...").
struct SellCardsRequest : Message<20217> {
    std::string roleCardStr;
    std::string funcCardStr;
    FIELDS(roleCardStr, funcCardStr)
};

/// `result` 0: sold.
struct SellCardsReply : Message<20218> {
    int result = 0;
    FIELDS(result)
};

/// Asks for the three teams.
struct TeamsRequest : Message<20219> {};

/// The teams; at login it opens the main menu.
struct TeamsReply : Message<20220> {
    std::vector<ProtTeam> teamList;
    FIELDS(teamList)
};

/// Makes team `order` the first team.
struct SetFirstTeamRequest : Message<20221> {
    int order = 0;
    FIELDS(order)
};

/// `result` 0: that team and team 1 were swapped.
struct SetFirstTeamReply : Message<20222> {
    int result = 0;
    FIELDS(result)
};

/// Sets the members and the leader of one team.
struct SetTeamRequest : Message<20223> {
    int order = 1;
    std::vector<ProtTeamMember> teamMemberList;
    int leader = 1;
    std::string otherMan;
    FIELDS(order, teamMemberList, leader, otherMan)
};

/// `result` 0: the team was stored.
struct SetTeamReply : Message<20224> {
    int result = 0;
    FIELDS(result)
};

/// Sets every team's formation, with the assist friend in team 1.
struct SetFormationRequest : Message<20225> {
    std::vector<ProtTeam> teamList;
    FIELDS(teamList)
};

/// `result` 0: the teams were stored.
struct SetFormationReply : Message<20226> {
    int result = 0;
    FIELDS(result)
};

/// Asks for another player's leader. Unused by the client.
struct OtherLeaderRequest : Message<20227> {
    int someoneCharId = 1;
    FIELDS(someoneCharId)
};

/// Another player's leader. Unused by the client.
struct OtherLeaderReply : Message<20228> {
    std::string cardStr;
    int result = 0;
    FIELDS(cardStr, result)
};

/// Asks for another player's teams.
struct OtherTeamsRequest : Message<20229> {
    int someoneCharId = 1;
    FIELDS(someoneCharId)
};

/// Another player's teams and level.
struct OtherTeamsReply : Message<20230> {
    std::vector<ProtOtherTeam> teamList2;
    int playerLv = 1;
    int result = 0;
    FIELDS(teamList2, playerLv, result)
};

/// Added hp and attack. Unused by the client.
struct ExtraAttributesPush : Message<20231> {
    int hp = 0;
    int attack = 0;
    FIELDS(hp, attack)
};
