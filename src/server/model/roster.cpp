#include "server/model/roster.h"

#include <algorithm>

#include "data/card_formulas.h"
#include "data/tables/card.h"
#include "data/tables/cardlv.h"

namespace server {
namespace {

/// Cards that cannot rise beyond this are common troops.
constexpr int troopStarLimit = 6;
constexpr int playerLevelsPerSkillLevel = 15;
constexpr int levelSpread = 3;
constexpr std::array frontFirst = {2, 1, 3, 5, 4, 6};
constexpr std::array backFirst = {5, 4, 6, 2, 1, 3};

/// The first star whose cap holds the player's level, or the last before it that leadership allows.
int starFor(const Player& player) {
    int star = 1;
    for (const CardStarRow& row : meskar_cardlv.cardstar) {
        if (row.capacity * player.teamSize() > player.leadership())
            break;
        star = row.id;
        if (row.lvLimit > player.level())
            break;
    }
    return star;
}

const CardStarRow& starRow(int star) {
    return meskar_cardlv.cardstar.at(star);
}

/// The leader is the card that the player has raised furthest: one star higher when the rest stop below the player's
/// level and leadership allows it, so that the leader's cap holds the player's level as players' leaders do.
int leaderStarFor(const Player& player, int star) {
    if (starRow(star).lvLimit >= player.level() || !meskar_cardlv.cardstar.find(star + 1))
        return star;
    const int cost = (player.teamSize() - 1) * starRow(star).capacity + starRow(star + 1).capacity;
    return cost <= player.leadership() ? star + 1 : star;
}

} // namespace

std::vector<int> heroes() {
    std::vector<int> found;
    for (const CardRow& row : meskar_card.card) {
        if (row.type == CardRow::ordinaryType && row.starLimit > troopStarLimit)
            found.push_back(row.id);
    }
    return found;
}

int templateAtStar(int baseCard, int star) {
    int chosen = 0;
    for (const CardExtendRow& row : meskar_cardlv.cardextend) {
        if (row.card == baseCard && (chosen == 0 || row.star <= star))
            chosen = row.id;
    }
    return chosen;
}

void enlist(Player& player, int order, const Card& card) {
    Team& team = player.team(order);
    const int cardClass = QZGetCardDataClass(card.templateId);
    const bool isFighter = cardClass == CardClass::warrior || cardClass == CardClass::champion;
    for (const int pos : isFighter ? frontFirst : backFirst) {
        if (std::ranges::count(team.members, pos, &TeamMember::pos) == 0) {
            team.members.push_back({pos, card.id});
            break;
        }
    }
    team.leader = team.members.front().cardId;
}

void raiseTeam(Player& player, int order, const std::vector<int>& baseCards, Random& random) {
    const int star = starFor(player);
    const int leaderStar = leaderStarFor(player, star);
    // The hero that rises furthest leads, and is enlisted first.
    std::vector<int> cards = baseCards;
    const auto reach = [leaderStar](int baseCard) {
        return QZGetCardDataLevelLimit(templateAtStar(baseCard, leaderStar));
    };
    const auto leader = std::ranges::max_element(cards, {}, reach);
    std::rotate(cards.begin(), leader, leader + 1);
    for (const int baseCard : cards) {
        const bool leads = baseCard == cards.front();
        Card& card = player.addCard(templateAtStar(baseCard, leads ? leaderStar : star));
        const int level = std::min(player.level(), QZGetCardDataLevelLimit(card.templateId));
        card.level = std::max(1, level - random.between(0, levelSpread));
        card.skillLevel = 1 + player.level() / playerLevelsPerSkillLevel;
        enlist(player, order, card);
    }
}

} // namespace server
