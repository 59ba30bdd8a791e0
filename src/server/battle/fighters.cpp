/*
 * Turns owned cards and monster rows into fighters and groups them into waves and armies. Either
 * kind starts from the attributes of its row, then learns its skills, where passives are folded
 * into the attributes at once. A team is completed in a second pass over its wave, because a
 * fetter depends on who else stands in it.
 */
#include "server/battle/fighters.h"

#include <algorithm>

#include "base/numbers.h"
#include "data/card_formulas.h"
#include "data/tables/cardlv.h"
#include "data/tables/fetter.h"
#include "data/tables/monster.h"
#include "data/tables/skill.h"
#include "protocol/messages/battle.h"
#include "server/frame/exchange.h"
#include "server/model/figures.h"

namespace server {
namespace {

constexpr int suitSkillLevel = 1;

// Rounds to the nearest part: 0.29 in 100 parts comes out a hair below 29 in floating point, and
// the added half keeps the floor from making it 28.
int inParts(double share, int parts) {
    return floorToInt(share * parts + 0.5);
}

template <class Row>
std::map<int, int> attributesOf(const Row& row) {
    using namespace AttributeId;
    return {{physicalImmunity, row.pd},  {magicImmunity, row.md}, {hit, row.hit},
            {dodge, row.dodge},          {critical, row.crit},    {fatal, row.deadly},
            {vulnerability, row.fragile}};
}

// Raises only the attributes that the map already holds, so they must be filled in before a
// passive is added.
void addPassive(Fighter& fighter, int skillId, int skillLevel) {
    for (auto& [attribute, value] : fighter.attributes)
        value += inParts(passiveShare(skillId, attribute, skillLevel), 1000);
}

// Needs the fighter's skill level to be set, since passives are worked out with it. Passives add
// up, while a later normal attack or active skill replaces an earlier one.
void learnSkills(Fighter& fighter, const std::vector<int>& skills) {
    for (const int skillId : skills) {
        if (isNormalAttackId(skillId))
            fighter.normalAttack = skillId;
        else if (QZGetSkillDB(skillId).Type == SkillType::Passive)
            addPassive(fighter, skillId, fighter.skillLevel);
        else
            fighter.activeSkill = skillId;
    }
}

// Any copy of a card will do, the fighter's own included: one with too few stars does not hinder a
// second one that has enough.
bool isFetterMet(const FetterRow& fetter, const Wave& wave) {
    return std::ranges::all_of(fetter.pair, [&](int baseCard) {
        return std::ranges::any_of(wave, [&](const Fighter& member) {
            return QZGetCardIndex(member.templateId) == baseCard &&
                   QZGetCardDataStar(member.templateId) >= FetterRow::leastStar;
        });
    });
}

// The product is taken in 64 bits, as 30,000,000 raised by 50 passes through 4,500,000,000, more
// than a 32-bit int holds. Fractions are cut off: 1250 raised by 15 gives 1437.
int raised(int figure, int hundredths) {
    return clampToInt(int64_t{figure} * (100 + hundredths) / 100);
}

void addFetters(Fighter& fighter, const Wave& wave) {
    for (const int fetterId : meskar_card.card.at(QZGetCardIndex(fighter.templateId)).fetter) {
        const FetterRow& fetter = meskar_fetter.fetterNew.at(fetterId);
        if (!isFetterMet(fetter, wave))
            continue;
        for (const auto& [attribute, fraction] : fetter.property) {
            if (attribute == AttributeId::life || attribute == AttributeId::attack)
                fighter.fetterBonuses[attribute] += inParts(fraction, 100);
            else
                fighter.attributes[attribute] += inParts(fraction, 1000);
        }
    }
    // Applied once, after the bonuses of all met fetters are summed: 10 and 15 hundredths turn
    // 1000 into 1250, where one after the other would give 1265.
    for (const auto& [attribute, hundredths] : fighter.fetterBonuses) {
        int& figure = attribute == AttributeId::life ? fighter.maxLife : fighter.attack;
        figure = raised(figure, hundredths);
    }
    fighter.life = fighter.maxLife;
}

void addLeaderBonus(Fighter& fighter) {
    fighter.life = fighter.maxLife = floorToInt(leaderBonus * fighter.maxLife);
    fighter.attack = floorToInt(leaderBonus * fighter.attack);
}

Fighter monsterFighter(const PlacedMonster& placed) {
    const MonsterRow& row = meskar_monster.monster.at(placed.monster);
    Fighter fighter{.templateId = row.id,
                    .slot = placed.position,
                    .maxLife = row.hp,
                    .life = row.hp,
                    .attack = row.at,
                    .attributes = attributesOf(row),
                    .cardClass = row.class_,
                    .magic = row.hurtType == HurtType::Magic,
                    .dropId = row.dropID};
    learnSkills(fighter, row.skill);
    return fighter;
}

} // namespace

Fighter cardFighter(const Player& player, const Card& card, int slot) {
    const CardRow& row = meskar_card.card.at(QZGetCardIndex(card.templateId));
    const CardFigures figures = cardFigures(player, card);
    Fighter fighter{.templateId = card.templateId,
                    .cardId = card.id,
                    .slot = slot,
                    .maxLife = figures.hp,
                    .life = figures.hp,
                    .attack = figures.attack,
                    .attributes = attributesOf(row),
                    .cardClass = row.class_,
                    .magic = row.hurtType == HurtType::Magic,
                    .skillLevel = card.skillLevel};
    for (const auto& [attribute, value] : figures.others)
        fighter.attributes[attribute] += value;
    learnSkills(fighter, QZGetCardSkillIdTable(card.templateId));
    for (const int skillId : figures.suitSkills)
        addPassive(fighter, skillId, suitSkillLevel);
    return fighter;
}

Wave teamWave(const Player& player, int order) {
    Wave wave;
    for (const TeamMember& member : player.team(order).members) {
        if (const Card* card = player.findCard(member.cardId))
            wave.push_back(cardFighter(player, *card, member.pos));
    }
    for (Fighter& fighter : wave) {
        // The leader's bonus comes before the fetters, which then work on the changed figures.
        if (fighter.cardId == player.team(order).leader)
            addLeaderBonus(fighter);
        addFetters(fighter, wave);
    }
    return wave;
}

Army playerArmy(const Player& player) {
    Army army;
    for (int order = 1; order <= player.openTeams(); ++order) {
        // A team without a known card gives no wave, so the front wave is that of the first team
        // that has one.
        if (Wave wave = teamWave(player, order); !wave.empty())
            army.push_back(std::move(wave));
    }
    return army;
}

void addHelper(Army& army, const Player& owner, const Card& card, int slot) {
    if (army.empty())
        return;
    Wave& wave = army.front();
    const auto isFree = [&](int place) {
        return place >= 1 && place <= BattleCode::slotCount && std::ranges::count(wave, place, &Fighter::slot) == 0;
    };
    // Tries the places from the last one down. With six places and 5 and 6 taken, a slot of 0
    // becomes 6, 5 and then 4, where the loop stops. In a full wave it ends on a taken place, and
    // the check below turns the helper away.
    for (int place = BattleCode::slotCount; place >= 1 && !isFree(slot); --place)
        slot = place;
    if (isFree(slot))
        wave.emplace_back(cardFighter(owner, card, slot)).heldForStory = true;
}

Army monsterArmy(int groupId) {
    const MonsterGroupRow& group = required(meskar_monster.monstergroup.find(groupId), errcode::BattleStart_Error);
    Army army;
    for (const PlacedMonster& placed : group.battleMonster) {
        // Fills the waves in row order: with a formation of 6, eight monsters make a wave of six
        // and one of two.
        if (army.empty() || army.back().size() == MonsterGroupRow::formationSize)
            army.emplace_back();
        army.back().push_back(monsterFighter(placed));
    }
    if (army.empty() || group.boss.empty())
        return army;
    for (Fighter& fighter : army.back()) {
        if (fighter.slot != group.boss.front())
            continue;
        fighter.bossSize = group.hasGiant ? BattleCode::bigBoss : BattleCode::boss;
        fighter.heldForStory = group.hasGiant;
    }
    return army;
}

} // namespace server
