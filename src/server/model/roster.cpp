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
    for (const int baseCard : baseCards) {
        Card& card = player.addCard(templateAtStar(baseCard, star));
        const int level = std::min(player.level(), QZGetCardDataLevelLimit(card.templateId));
        card.level = std::max(1, level - random.between(0, levelSpread));
        card.skillLevel = 1 + player.level() / playerLevelsPerSkillLevel;
        enlist(player, order, card);
    }
}

} // namespace server
