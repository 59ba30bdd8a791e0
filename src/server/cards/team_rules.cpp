/*
 * Stores, reorders and lists the teams that a player fights with. Setting one team and setting a
 * formation both go through storeTeam, which builds the new team from the request, has checkLineUp
 * test it, and replaces the stored one only when the checks have passed. Team 1 alone keeps a
 * friend's card; storing and swapping both hold to that. Each kind of change raises TeamChanged
 * once, after the teams are stored.
 */
#include <set>
#include <utility>

#include "base/text.h"
#include "data/card_formulas.h"
#include "protocol/messages/cards.h"
#include "server/features.h"
#include "server/model/figures.h"

namespace server {
namespace {

constexpr int positions = 6;

void requireSound(bool holds) {
    require(holds, errcode::CardSys_SetTeamFalse);
}

void requireOpenTeam(const Player& player, int order) {
    requireSound(order >= 1 && order <= player.openTeams());
}

// The set's insert tells whether the position was still free, so positions 2, 5 and 2 are refused
// at the second 2.
void takePosition(std::set<int>& taken, int pos) {
    requireSound(pos >= 1 && pos <= positions && taken.insert(pos).second);
}

/// Every card is owned, has a place of its own and is the only one of its name; the friend's card has a place too.
void checkLineUp(const Player& player, const Team& team) {
    // The friend's card is not a member and does not count towards the size.
    requireSound(std::ssize(team.members) <= player.teamSize());
    std::set<int> taken;
    std::set<int> baseCards;
    bool hasLeader = false;
    for (const TeamMember& member : team.members) {
        const Card& card = required(player.findCard(member.cardId), errcode::CardSys_Error);
        takePosition(taken, member.pos);
        // Two copies of a card have ids of their own but share a template and so an index, which
        // is why the index is compared.
        requireSound(baseCards.insert(QZGetCardIndex(card.templateId)).second);
        hasLeader = hasLeader || member.cardId == team.leader;
    }
    // This refuses an empty team too, since no member can be its leader.
    requireSound(hasLeader);
    if (!team.otherMan.empty()) {
        const auto helper = splitIntRecords(team.otherMan, 3);
        // Exactly one record is allowed. Its first number is the friend's position, tested in the
        // same set as the members', so a friend on 3 beside a member on 3 is refused.
        requireSound(helper.size() == 1);
        takePosition(taken, helper.front().front());
    }
}

void storeTeam(Player& player, const ProtTeam& record) {
    requireOpenTeam(player, record.order);
    Team team{.leader = record.leader, .otherMan = record.order == 1 ? record.otherMan : ""};
    for (const ProtTeamMember& member : record.teamMemberList) {
        // A card may stay in the team being set but not be drawn from another one; 0 means that no
        // team holds it. In a formation, each record is tested against the teams as the earlier
        // records left them.
        const int holder = player.teamOrderOf(member.cardDynamicId);
        requireSound(holder == 0 || holder == record.order);
        team.members.push_back({.pos = member.pos, .cardId = member.cardDynamicId});
    }
    checkLineUp(player, team);
    // A team that is over the limit already may still be rearranged or lightened, or it could never fight again.
    const int allowed = std::max(player.leadership(), teamCost(player, player.team(record.order)));
    // With a leadership of 100 and a stored team that costs 120, a new team of 115 passes and one
    // of 125 does not.
    require(teamCost(player, team) <= allowed, errcode::CardSys_TeamCapacityOver);
    player.team(record.order) = std::move(team);
}

TeamsReply listTeams(Context& context, const TeamsRequest&) {
    TeamsReply reply;
    for (int order = 1; order <= teamCount; ++order) {
        const Team& team = std::as_const(context.player).team(order);
        // Empty teams are left out, so a record's order, not its place in the list, tells which
        // team it is.
        if (team.members.empty())
            continue;
        ProtTeam& record = reply.teamList.emplace_back(ProtTeam{.leader = team.leader, .order = order});
        for (const TeamMember& member : team.members)
            record.teamMemberList.push_back({.pos = member.pos, .cardDynamicId = member.cardId});
    }
    return reply;
}

SetTeamReply setTeam(Context& context, const SetTeamRequest& request) {
    storeTeam(context.player,
              {.leader = request.leader, .teamMemberList = request.teamMemberList, .order = request.order});
    context.raise({GameEvent::Kind::TeamChanged});
    return {.result = 0};
}

SetFormationReply setFormation(Context& context, const SetFormationRequest& request) {
    requireSound(!request.teamList.empty());
    for (const ProtTeam& record : request.teamList)
        storeTeam(context.player, record);
    context.raise({GameEvent::Kind::TeamChanged});
    return {.result = 0};
}

SetFirstTeamReply setFirstTeam(Context& context, const SetFirstTeamRequest& request) {
    Player& player = context.player;
    requireOpenTeam(player, request.order);
    requireSound(!player.team(request.order).members.empty());
    // Cleared before the swap, because the old first team becomes a later one, and those keep no
    // friend's card.
    player.team(1).otherMan.clear();
    std::swap(player.team(1), player.team(request.order));
    context.raise({GameEvent::Kind::TeamChanged});
    return {.result = 0};
}

/// The client finds a team by its place in the list, so an empty group keeps its record.
OtherTeamsReply listOtherTeams(Context& context, const OtherTeamsRequest& request) {
    const Player& other = required(context.findPlayer(request.someoneCharId), errcode::CardSys_Error);
    OtherTeamsReply reply{.playerLv = other.level()};
    for (int order = 1; order <= other.openTeams(); ++order) {
        const Team& team = other.team(order);
        ProtOtherTeam& record = reply.teamList2.emplace_back(ProtOtherTeam{.leader = team.leader, .order = order});
        for (const TeamMember& member : team.members) {
            if (const Card* card = other.findCard(member.cardId))
                record.teamMemberList2.push_back({.pos = member.pos, .cardTmdId = card->templateId});
        }
    }
    return reply;
}

} // namespace

void addTeamRules(Rules& rules) {
    rules.on(listTeams);
    rules.on(setTeam);
    rules.on(setFormation);
    rules.on(setFirstTeam);
    rules.on(listOtherTeams);
}

} // namespace server
