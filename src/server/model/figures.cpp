/*
 * Computes a card's battle totals, its power and its leadership cost from the player's save and
 * the data tables, changing neither. cardFigures sums the attributes of all worn pieces into one
 * map, then moves life and attack out of it into the totals. Team figures add up the card figures
 * member by member, and no result is kept, so a call reflects the save as it stands.
 */
#include "server/model/figures.h"

#include "base/numbers.h"
#include "data/card_formulas.h"
#include "data/tables/equip.h"
#include "server/frame/exchange.h"
#include "server/model/achievement_bonus.h"

namespace server {
namespace {

constexpr int lifePerPower = 5;
constexpr int suitSkillLevel = 1;

const EquipExtendRow& templateRow(const Equip& equip) {
    return meskar_equip.equipextend.findOr(equip.templateId, EquipExtendRow::fallbackId);
}

// A piece reaches its base row in two lookups: its template id finds the extend row, whose equip
// field finds this one. Either lookup has a fallback row for an unknown id.
const EquipRow& baseRow(const Equip& equip) {
    return meskar_equip.equip.findOr(templateRow(equip).equip, EquipRow::fallbackId);
}

void addAttributes(std::map<int, int>& attributes, const Equip& equip) {
    const EquipRow& base = baseRow(equip);
    for (const auto& [attribute, value] : base.mainProperty)
        attributes[attribute] += value;
    // Level 1 has no growth: a main value of 100 with growth 12 gives 148 at level 5.
    for (const auto& [attribute, growth] : templateRow(equip).coeffcient)
        attributes[attribute] += growth * (equip.level - 1);
    for (const auto& [attribute, value] : base.additionProperty)
        attributes[attribute] += value;
}

std::vector<int> suitSkillsOf(const std::vector<const Equip*>& worn) {
    std::map<int, int> piecesOfSuit;
    for (const Equip* equip : worn) {
        if (const auto suit = baseRow(*equip).suit)
            ++piecesOfSuit[*suit];
    }
    std::vector<int> skills;
    for (const auto& [suit, pieces] : piecesOfSuit) {
        // Bonuses accumulate: given rows for 2 and 4 pieces, four worn pieces earn both skills.
        for (const SuitBonus& bonus : meskar_equip.suit.at(suit).property) {
            if (bonus.skill != 0 && pieces >= bonus.pieces)
                skills.push_back(bonus.skill);
        }
    }
    return skills;
}

/// Takes what equipment gives for life or attack out of `others`, and adds the suits' share of the bare figure.
int takeGearBonus(CardFigures& figures, int attribute, double bare) {
    const int flat = figures.others[attribute];
    // Left in the map, life or attack would be counted again by power().
    figures.others.erase(attribute);
    double share = 0;
    for (const int skillId : figures.suitSkills)
        share += passiveShare(skillId, attribute, suitSkillLevel);
    // Shares are summed before the one rounding down: bare 1001, share 0.25 and flat 40 give 290.
    return flat + floorToInt(bare * share);
}

} // namespace

// Life of 1234, attack of 300 and others of 40 make 246 + 300 + 40 = 586.
int CardFigures::power() const {
    int total = hp / lifePerPower + attack;
    for (const auto& [attribute, value] : others)
        total += value;
    return total;
}

CardFigures cardFigures(const Player& player, const Card& card) {
    const auto worn = player.wornBy(card.id);
    CardFigures figures{.suitSkills = suitSkillsOf(worn)};
    // Must come before takeGearBonus, which reads these sums.
    for (const Equip* equip : worn)
        addAttributes(figures.others, *equip);
    const double hp = QZGetCardDataHp(card.templateId, card.level);
    const double attack = QZGetCardDataAt(card.templateId, card.level);
    figures.hp = floorToInt(hp) + QZGetCardSkillHpAdd(card.templateId, card.level, card.skillLevel) +
                 takeGearBonus(figures, AttributeId::life, hp);
    figures.attack = floorToInt(attack) + QZGetCardSkillAtAdd(card.templateId, card.level, card.skillLevel) +
                     takeGearBonus(figures, AttributeId::attack, attack);
    // Added last, so that the suits' share does not multiply it.
    const ChapterBonus bonus = chapterBonus(player);
    figures.hp += bonus.hp;
    figures.attack += bonus.attack;
    return figures;
}

int teamPower(const Player& player, int order) {
    int total = 0;
    for (const TeamMember& member : player.team(order).members) {
        if (const Card* card = player.findCard(member.cardId))
            total += cardFigures(player, *card).power();
    }
    return total;
}

int cardCost(const Player& player, const Card& card) {
    int cost = QZGetCardDataCapacity(card.templateId);
    for (const Equip* equip : player.wornBy(card.id))
        cost += baseRow(*equip).capacity;
    return cost;
}

int teamCost(const Player& player, const Team& team) {
    int total = 0;
    for (const TeamMember& member : team.members) {
        if (const Card* card = player.findCard(member.cardId))
            total += cardCost(player, *card);
    }
    return total;
}

// Refuses when the leader is not an owned card, as with the leader 0 of an empty team.
const Card& leaderCard(const Player& player) {
    return required(player.findCard(player.team(1).leader), errcode::CardSys_Error);
}

} // namespace server
