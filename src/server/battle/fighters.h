#pragma once

#include <map>
#include <vector>

#include "data/tables/card.h"
#include "server/model/player.h"

namespace server {

/// A card or a monster as it enters a battle.
struct Fighter {
    int templateId = 0;
    int cardId = 0; ///< the dynamic id of an owned card
    int slot = 1;   ///< 1 to 3 the front row, 4 to 6 the back row
    int maxLife = 1;
    int life = 1; ///< a mode may lower it, to carry wounds over
    int attack = 0;
    /// The attributes after life and attack, in thousandths by attribute id.
    std::map<int, int> attributes;
    /// What fetters have added to life and attack, in hundredths by attribute id: shown before the first round.
    std::map<int, int> fetterBonuses;
    int cardClass = CardClass::any;
    bool magic = false;
    int normalAttack = const_skill_normal_min_id;
    int activeSkill = 0; ///< 0 none
    int skillLevel = 1;
    int dropId = 0;   ///< rolled when it falls
    int bossSize = 0; ///< BattleCode::boss or bigBoss
    /// Makes an entrance of its own, after the wave's story.
    bool heldForStory = false;
    /// A skill whose effects it bears from its entrance on, as the secret area's friend stuns the next enemies; 0 none.
    int enteringSkill = 0;
    FIELDS(templateId, cardId, slot, maxLife, life, attack, attributes, fetterBonuses, cardClass, magic, normalAttack,
           activeSkill, skillLevel, dropId, bossSize, heldForStory, enteringSkill)
};

/// Those who stand on one side of the field together.
using Wave = std::vector<Fighter>;
/// One side of a battle: each wave comes as reinforcements when the one before it has fallen.
using Army = std::vector<Wave>;

/// An owned card with its equipment, suits and passives.
Fighter cardFighter(const Player& player, const Card& card, int slot);

/// One team of a player, with its fetters.
Wave teamWave(const Player& player, int order);

/// A player's open teams, in order.
Army playerArmy(const Player& player);

/// Adds another player's card to the first wave: at `slot`, or at a free one when that is taken. A full wave gets none.
/// It makes an entrance of its own.
void addHelper(Army& army, const Player& owner, const Card& card, int slot);

/// The waves of a monster group; refuses an id without a row.
Army monsterArmy(int groupId);

} // namespace server
