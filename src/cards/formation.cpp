/*
 * Holds the working copy of the teams while the player arranges them for one battle. `init` copies
 * the roster and places a friend's card, `select` and `swapPositions` read and change the shown
 * team, `sendSet` sends every team off, and `receiveFormation` starts the battle. They all share
 * `meskar_formation_logic`, so `init` has to run first, and the choice between playing and
 * skipping waits there from the sending to the start.
 */
#include "cards/formation.h"

#include <algorithm>

#include "base/format.h"
#include "battle/battle.h"
#include "cards/formation_entry.h"
#include "cards/team_messages.h"
#include "data/tables/vip.h"
#include "model/cards/card_store.h"
#include "model/cards/team_roster.h"
#include "model/player/vip_gate.h"

GameState<FormationState> meskar_formation_logic;

namespace {

/// Only the campaign and the arena refuse a skip; the other kinds have no skip button to ask with.
bool maySkip(const FeatureArgs& args) {
    if (args.SetType == FormationKind::campaign)
        return args.isJump && QZOpenByVip(VipGate::skipBattle);
    if (args.SetType == FormationKind::arena)
        return QZOpenByVip(VipGate::skipPvpBattle);
    return true;
}

/// The friend's card joins the first team; without one it has nowhere to stand, and no save would carry it.
std::optional<HelperCard> placeHelper(const FeatureArgs& args) {
    const auto pos = freePosition(QZGetTeamCardData(firstTeam));
    if (!hasHelperCard(args) || !pos || !data_team_Info->contains(firstTeam))
        return std::nullopt;
    return HelperCard{*args.helperCharId, *args.helperCardId, *args.helperCardTmId, *pos};
}

ProtTeam* shownTeam() {
    auto& teams = meskar_formation_logic->teamData;
    const auto found = teams.find(meskar_formation_logic->order);
    return found == teams.end() ? nullptr : &found->second;
}

// The friend's card exists only on the first team, so while another team is shown neither `select`
// nor `swapPositions` touches it.
HelperCard* shownHelper() {
    FormationState& state = *meskar_formation_logic;
    return state.order == firstTeam && state.helper ? &*state.helper : nullptr;
}

// Position, owner, card: a friend's card 204 of player 17 at position 3 becomes "3_17_204".
std::string helperStr() {
    const auto& helper = meskar_formation_logic->helper;
    return helper ? formatText("%d_%d_%d", helper->pos, helper->helperCharId, helper->helperDynamicId) : "";
}

} // namespace

bool hasHelperCard(const FeatureArgs& args) {
    return args.helperCharId && args.helperCardId && args.helperCardTmId;
}

// The whole state is replaced, so the fields not named here fall back to their defaults: the first
// team is shown and the start type is `play`.
void meskar_formation_logicFunc::init(const FeatureArgs& args) {
    *meskar_formation_logic = {.SetType = args.SetType,
                               .teamData = *data_team_Info,
                               .helper = placeHelper(args),
                               .jumpBattleLimit = maySkip(args)};
}

std::optional<SlotCard> meskar_formation_logicFunc::select(int pos) {
    using enum SlotCard::Role;
    // The friend's card is looked up first because it is not in the team's member list.
    if (const HelperCard* friendCard = shownHelper(); friendCard && friendCard->pos == pos)
        return SlotCard{friendCard->helperTMId, helper};
    const ProtTeam* team = shownTeam();
    if (!team)
        return std::nullopt;
    const auto entry = std::ranges::find(team->teamMemberList, pos, &ProtTeamMember::pos);
    const RoleCard* card = entry == team->teamMemberList.end() ? nullptr : findRoleCard(entry->cardDynamicId);
    if (!card)
        return std::nullopt;
    return SlotCard{card->id, card->dynamicId == team->leader ? leader : member};
}

// Each card is visited once and changes place at most once, so a full pair trades places. With 2
// and 5, a card at 2 moves to 5 even when 5 is empty, and cards elsewhere stay.
void meskar_formation_logicFunc::swapPositions(int from, int to) {
    const auto exchange = [from, to](int& pos) {
        if (pos == from || pos == to)
            pos = pos == from ? to : from;
    };
    if (HelperCard* helper = shownHelper())
        exchange(helper->pos);
    if (ProtTeam* team = shownTeam()) {
        for (ProtTeamMember& member : team->teamMemberList)
            exchange(member.pos);
    }
}

void meskar_formation_logicFunc::sendSet(StartType startType) {
    // Stored before sending, because `receiveFormation` reads it to decide how to start.
    meskar_formation_logic->startType = startType;
    std::vector<ProtTeam> teamList;
    for (const auto& [order, team] : meskar_formation_logic->teamData) {
        teamList.push_back({.leader = team.leader,
                            .teamMemberList = team.teamMemberList,
                            .otherMan = order == firstTeam ? helperStr() : "",
                            .order = order});
    }
    card_team_dataFunc::setFormation(teamList);
}

void meskar_formation_logicFunc::receiveFormation() {
    const bool skip = meskar_formation_logic->startType == StartType::skip;
    // A skip that the player may not use starts nothing; ordinary play needs no permission.
    if (!skip || meskar_formation_logic->jumpBattleLimit)
        startModeBattle(meskar_formation_logic->SetType, skip);
}
