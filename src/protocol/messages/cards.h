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
inline constexpr int CS_protCardSysGetRoleAll = RoleCardsRequest::protId;

/// Batched. `cardStr` is "templateId_dynamicId_level_exp_skillLevel_locked_skillExp_hp_attack|...".
struct RoleCardsReply : Message<20201> {
    int result = 0;
    std::string cardStr;
    int batchCount = 0;
    FIELDS(result, cardStr, batchCount)
};
inline constexpr int SC_protCardSysGetRoleAll = RoleCardsReply::protId;

/// Role cards added or changed; `cardStr` as in RoleCardsReply.
struct RoleCardsAddedPush : Message<20202> {
    std::string cardStr;
    FIELDS(cardStr)
};
inline constexpr int SC_protCardSysRoleAdd = RoleCardsAddedPush::protId;

/// `cardDynamicIdStr` is "dynamicId|...".
struct RoleCardsRemovedPush : Message<20203> {
    std::string cardDynamicIdStr;
    FIELDS(cardDynamicIdStr)
};
inline constexpr int SC_protCardSysRoleDel = RoleCardsRemovedPush::protId;

/// The older team query. Unused by the client.
struct OldTeamRequest : Message<20204> {};
inline constexpr int CS_protCardSysGetTeam = OldTeamRequest::protId;

/// The older form of the team. Unused by the client.
struct OldTeamReply : Message<20205> {
    std::string teamStr;
    int leader = 0;
    FIELDS(teamStr, leader)
};
inline constexpr int SC_protCardSysGetTeam = OldTeamReply::protId;

/// The older team change. Unused by the client.
struct OldModifyTeamRequest : Message<20206> {
    int leader = -1;
    std::string teamStr;
    std::string otherManStr;
    FIELDS(leader, teamStr, otherManStr)
};
inline constexpr int CS_protCardSysModifyTeam = OldModifyTeamRequest::protId;

/// Answers the older team change. Unused by the client.
struct OldModifyTeamReply : Message<20207> {
    int result = 0;
    FIELDS(result)
};
inline constexpr int SC_protCardSysModifyTeam = OldModifyTeamReply::protId;

/// Feeds a card `roleCardStr` ("dynamicId|...") and the items `funcCardStr` ("templateId_count|...").
struct CardLevelUpRequest : Message<20208> {
    int upCardDynamicId = 0;
    std::string roleCardStr;
    std::string funcCardStr;
    FIELDS(upCardDynamicId, roleCardStr, funcCardStr)
};
inline constexpr int CS_protCardSysRoleUpgradeLv = CardLevelUpRequest::protId;

/// `result` 0: the card was fed.
struct CardLevelUpReply : Message<20209> {
    int result = 0;
    FIELDS(result)
};
inline constexpr int SC_protCardSysRoleUpgradeLv = CardLevelUpReply::protId;

/// Raises a role card's star.
struct CardStarUpRequest : Message<20210> {
    int cardDynamicId = 0;
    FIELDS(cardDynamicId)
};
inline constexpr int CS_protCardSysRoleUpgradeStar = CardStarUpRequest::protId;

/// `result` 0: the star was raised.
struct CardStarUpReply : Message<20211> {
    int result = 0;
    FIELDS(result)
};
inline constexpr int SC_protCardSysRoleUpgradeStar = CardStarUpReply::protId;

/// Raises an item's star, by its template id.
struct ItemStarUpRequest : Message<20232> {
    int cardTmdId = 0;
    FIELDS(cardTmdId)
};
inline constexpr int CS_protCardSysItemUpgradeStar = ItemStarUpRequest::protId;

/// `result` 0: the star was raised.
struct ItemStarUpReply : Message<20233> {
    int result = 0;
    FIELDS(result)
};
inline constexpr int SC_protCardSysItemUpgradeStar = ItemStarUpReply::protId;

/// Asks for every item stack.
struct ItemsRequest : Message<20212> {};
inline constexpr int CS_protCardSysGetFuncAll = ItemsRequest::protId;

/// Batched. `cardStr` is "templateId_count|...".
struct ItemsReply : Message<20213> {
    int result = 0;
    std::string cardStr;
    int batchCount = 0;
    FIELDS(result, cardStr, batchCount)
};
inline constexpr int SC_protCardSysGetFuncAll = ItemsReply::protId;

/// `cardStr` is "templateId_change|..."; each change is added to the owned count.
struct ItemCountsPush : Message<20214> {
    std::string cardStr;
    FIELDS(cardStr)
};
inline constexpr int SC_protCardSysFuncModifyCount = ItemCountsPush::protId;

/// `isLock` 1 protects the card, 0 releases it.
struct LockCardRequest : Message<20215> {
    int cardDynamicId = -1;
    int isLock = 0;
    FIELDS(cardDynamicId, isLock)
};
inline constexpr int CS_protCardSysLockRole = LockCardRequest::protId;

/// `result` 0: the lock was flipped.
struct LockCardReply : Message<20216> {
    int result = 0;
    FIELDS(result)
};
inline constexpr int SC_protCardSysLockRole = LockCardReply::protId;

/// Sells `roleCardStr` ("dynamicId|...") and the items `funcCardStr` ("templateId_count|...").
struct SellCardsRequest : Message<20217> {
    std::string roleCardStr;
    std::string funcCardStr;
    FIELDS(roleCardStr, funcCardStr)
};
inline constexpr int CS_protCardSysRoleFuncSell = SellCardsRequest::protId;

/// `result` 0: sold.
struct SellCardsReply : Message<20218> {
    int result = 0;
    FIELDS(result)
};
inline constexpr int SC_protCardSysRoleFuncSell = SellCardsReply::protId;

/// Asks for the three teams.
struct TeamsRequest : Message<20219> {};
inline constexpr int CS_protCardSysGetTeam2 = TeamsRequest::protId;

/// The teams; at login it opens the main menu.
struct TeamsReply : Message<20220> {
    std::vector<ProtTeam> teamList;
    FIELDS(teamList)
};
inline constexpr int SC_protCardSysGetTeam2 = TeamsReply::protId;

/// Makes team `order` the first team.
struct SetFirstTeamRequest : Message<20221> {
    int order = 0;
    FIELDS(order)
};
inline constexpr int CS_protCardSysSetFirstOrder = SetFirstTeamRequest::protId;

/// `result` 0: that team and team 1 were swapped.
struct SetFirstTeamReply : Message<20222> {
    int result = 0;
    FIELDS(result)
};
inline constexpr int SC_protCardSysSetFirstOrder = SetFirstTeamReply::protId;

/// Sets the members and the leader of one team.
struct SetTeamRequest : Message<20223> {
    int order = 1;
    std::vector<ProtTeamMember> teamMemberList;
    int leader = 1;
    std::string otherMan;
    FIELDS(order, teamMemberList, leader, otherMan)
};
inline constexpr int CS_protCardSysModifyTeam2 = SetTeamRequest::protId;

/// `result` 0: the team was stored.
struct SetTeamReply : Message<20224> {
    int result = 0;
    FIELDS(result)
};
inline constexpr int SC_protCardSysModifyTeam2 = SetTeamReply::protId;

/// Sets every team's formation, with the assist friend in team 1.
struct SetFormationRequest : Message<20225> {
    std::vector<ProtTeam> teamList;
    FIELDS(teamList)
};
inline constexpr int CS_protCardSysModifyTeamAll2 = SetFormationRequest::protId;

/// `result` 0: the teams were stored.
struct SetFormationReply : Message<20226> {
    int result = 0;
    FIELDS(result)
};
inline constexpr int SC_protCardSysModifyTeamAll2 = SetFormationReply::protId;

/// Asks for another player's leader. Unused by the client.
struct OtherLeaderRequest : Message<20227> {
    int someoneCharId = 1;
    FIELDS(someoneCharId)
};
inline constexpr int CS_protCardSysGetSomeOneTeamLeader = OtherLeaderRequest::protId;

/// Another player's leader. Unused by the client.
struct OtherLeaderReply : Message<20228> {
    std::string cardStr;
    int result = 0;
    FIELDS(cardStr, result)
};
inline constexpr int SC_protCardSysGetSomeOneTeamLeader = OtherLeaderReply::protId;

/// Asks for another player's teams.
struct OtherTeamsRequest : Message<20229> {
    int someoneCharId = 1;
    FIELDS(someoneCharId)
};
inline constexpr int CS_protCardSysGetSomeoneTeam = OtherTeamsRequest::protId;

/// Another player's teams and level.
struct OtherTeamsReply : Message<20230> {
    std::vector<ProtOtherTeam> teamList2;
    int playerLv = 1;
    int result = 0;
    FIELDS(teamList2, playerLv, result)
};
inline constexpr int SC_protCardSysGetSomeoneTeam = OtherTeamsReply::protId;

/// Added hp and attack. Unused by the client.
struct ExtraAttributesPush : Message<20231> {
    int hp = 0;
    int attack = 0;
    FIELDS(hp, attack)
};
inline constexpr int SC_protCardSysAttrOtherAdd = ExtraAttributesPush::protId;
