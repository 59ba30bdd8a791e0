/*
 * Offers the player a list of others near their level and lets one of them be taken into a battle
 * as a helper. Listing saves the offered ids, addAssistFriend accepts one of these alone, and
 * thankAssistFriend strikes the id off and pays the points. A list must therefore be asked for
 * before a friend can be added, and each new list replaces the one before it.
 */
#include "server/campaign/assist.h"

#include <fmt/core.h>

#include "base/text.h"
#include "data/card_formulas.h"
#include "protocol/messages/battle_helper.h"
#include "server/features.h"
#include "server/model/economy.h"
#include "server/model/figures.h"
#include "server/model/generated_players.h"

namespace server {
namespace {

constexpr int assistFeature = 57;
constexpr int offerSize = 8;

struct AssistSave {
    static constexpr std::string_view sectionName = "assist";

    std::set<int> offered;
    FIELDS(offered)
};

AssistFriendsReply listAssistFriends(Context& context, const AssistFriendsRequest&) {
    require(context.player.isOpen(assistFeature), errcode::Instance_CharLevelNotEnough);
    std::set<int>& offered = context.player.section<AssistSave>().offered;
    offered.clear();
    AssistFriendsReply reply{.result = 0};
    for (const Player* other : playersNear(context.world, context.random, context.player.level(), offerSize)) {
        offered.insert(other->id());
        const Card& card = leaderCard(*other);
        const CardFigures figures = cardFigures(*other, card);
        reply.helperList += fmt::format("{}_{}_{}_{}_{}_{}_{}_0_{}_{}_{}|", other->id(), other->name(), card.templateId,
                                        card.id, QZGetCardDataStar(card.templateId), card.level, assistPoints,
                                        card.skillLevel, figures.hp, figures.attack);
    }
    return reply;
}

} // namespace

void addAssistFriend(Context& context, Army& army, int friendId) {
    require(friendId != context.player.id(), errcode::Instance_BattleFriendIsMe);
    // A friend who has been thanked is refused here until a new list offers that player again.
    require(context.player.read<AssistSave>().offered.contains(friendId), errcode::Instance_HaveUpdateHelper);
    const Player& owner = required(context.findPlayer(friendId), errcode::Instance_PlayerNotFound);
    const std::vector<std::vector<int>> placed = splitIntRecords(context.player.team(1).otherMan, 1);
    // Without a chosen place the slot is 0, which addHelper treats as taken, so it looks for a
    // free one.
    addHelper(army, owner, leaderCard(owner), placed.empty() ? 0 : placed.front().front());
}

void thankAssistFriend(Context& context, int friendId) {
    context.player.section<AssistSave>().offered.erase(friendId);
    grant(context, currency(rewardsType::friendShip, assistPoints));
}

void addAssistRules(Rules& rules) {
    rules.on(listAssistFriends);
}

} // namespace server
