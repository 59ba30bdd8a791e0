"""Makes monsters and monster groups out of the roster's cards."""

from dataclasses import dataclass

import roster
from balance import BASE_ATTACK, BASE_LIFE, CLASS_SHAPES, battle_power, star_at, strength
from skill_styles import skills_of

# (life, attack) relative to a hero of the same level
TROOP, ELITE, BOSS = (0.42, 0.496), (0.7, 0.65), (1.5, 0.85)
# Troops below this level make normal attacks only.
TROOP_SKILL_LEVEL = 12

# A boss stands in the middle of the back row; its escort fills the formation in this order.
BOSS_POSITION = 5
ESCORT_POSITIONS = [2, 1, 3, 4, 6, 5]
# A giant needs the place before it too.
GIANT_ESCORT_POSITIONS = [1, 3, 4, 6]


@dataclass(frozen=True)
class Enemy:
    name: str
    level: int
    rank: tuple = TROOP

    @property
    def card(self):
        return roster.by_name[self.name]

    @property
    def figures(self):
        """Life and attack. Only a boss's attack depends on its class."""
        life_shape, attack_shape = CLASS_SHAPES[self.card.role]
        factor = strength(self.level)
        return (round(BASE_LIFE * self.rank[0] * life_shape * factor),
                round(BASE_ATTACK * self.rank[1] * (attack_shape if self.rank == BOSS else 1) * factor))


def team_power(level, size):
    """The power of a team of ordinary heroes at a level."""
    return size * battle_power(BASE_LIFE * strength(level), BASE_ATTACK * strength(level))


class Army:
    """The monsters of one generator, numbered from its own first id. Equal enemies share a row."""

    def __init__(self, tables, first_id, drop_of=lambda enemy: None):
        self.tables, self.next_id, self.drop_of, self.ids = tables, first_id, drop_of, {}

    def monster(self, enemy):
        if enemy not in self.ids:
            self.ids[enemy] = self._add_monster(enemy)
        return self.ids[enemy]

    def _add_monster(self, enemy):
        monster_id, card, star = self.next_id, enemy.card, star_at(enemy.level)
        self.next_id += 1
        life, attack = enemy.figures
        has_skill = enemy.rank != TROOP or enemy.level >= TROOP_SKILL_LEVEL
        self.tables.add("meskar_monster.monster", monster_id, name=card.name, skill=skills_of(card, 1)[:1 + has_skill],
                        camp=roster.CAMPS[card.camp], **{"class": roster.CLASSES[card.role]},
                        gender=1 if card.gender == "男" else 2, dropID=self.drop_of(enemy),
                        hurtType=1 if card.is_physical else 2, hp=life, at=attack)
        self.tables.add("meskar_resconf.monster", monster_id, card=card.template(star), name=card.name)
        return monster_id

    def group(self, group_id, escort, boss=None, vanguard=(), giant=False):
        """Adds a group and returns its id. A vanguard of six fights first, and the rest come as reinforcements."""
        placed = [[position, self.monster(enemy)] for position, enemy in zip(ESCORT_POSITIONS, vanguard)]
        positions = GIANT_ESCORT_POSITIONS if giant else ESCORT_POSITIONS
        placed += [[position, self.monster(enemy)] for position, enemy in zip(positions, escort)]
        if boss:
            placed.append([BOSS_POSITION, self.monster(boss)])
        self.tables.add("meskar_monster.monstergroup", group_id, battleMonster=placed,
                        boss=[BOSS_POSITION] if boss else None, hasGiant=giant or None)
        self.tables.add("meskar_resconf.monstergroup", group_id, boss=self.monster(boss) if boss else None)
        return group_id
