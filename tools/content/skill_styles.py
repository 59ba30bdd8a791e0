"""The kinds of active and passive skill that the roster chooses from, and the skill ids of each card."""

from dataclasses import dataclass

import roster

LIFE, ATTACK, ARMOUR, WARD, HIT, DODGE, CRITICAL, FATAL, VULNERABILITY = range(301, 310)
OWN, ENEMY = 1, 2
RANDOM, ALL, FACING, SELF, FRONT_ROW, BACK_ROW, LOWEST_LIFE, COLUMN = 1, 2, 3, 4, 5, 7, 9, 10

# Effect ids; generators/skills.py says what each does.
(REGENERATE, STUN, SILENCE, BURN, POISON, WEAKEN, SUNDER, INSPIRE, GUARD, REVIVE, DELAY, HASTEN) = range(8011, 8023)


@dataclass(frozen=True)
class Style:
    side: int
    mode: int
    count: int
    power: float  # share of the caster's attack; negative heals
    anim: int  # row of meskar_animconf.skillAnim
    hits: int = 1
    effect: int = 0
    chance: float = 0
    first: int = 2
    cooldown: int = 4


STYLES = {
    "heal": Style(OWN, LOWEST_LIFE, 1, -1.6, 1, effect=REGENERATE, chance=1),
    "sweep": Style(ENEMY, FRONT_ROW, 3, 0.89, 3),
    "pierce": Style(ENEMY, COLUMN, 0, 0.92, 7),
    "pierce_stun": Style(ENEMY, COLUMN, 0, 0.92, 207, effect=STUN, chance=0.25),
    "hex_back": Style(ENEMY, BACK_ROW, 3, 0.92, 110, effect=SILENCE, chance=0.25),
    "volley": Style(ENEMY, RANDOM, 3, 0.81, 106),
    "wildfire": Style(ENEMY, ALL, 0, 0.59, 113, effect=BURN, chance=0.15),
    "strike": Style(ENEMY, FACING, 1, 1.8, 202, cooldown=3),
    "flurry": Style(ENEMY, FACING, 1, 2.4, 102, hits=4),
    "leap": Style(ENEMY, LOWEST_LIFE, 1, 2.1, 109),
    "ambush": Style(ENEMY, BACK_ROW, 1, 2.0, 9, first=1),
    "smash": Style(ENEMY, FACING, 1, 2.0, 215, effect=STUN, chance=0.5),
    "quake": Style(ENEMY, FRONT_ROW, 3, 1.1, 4, effect=STUN, chance=0.2),
    "cleave": Style(ENEMY, FRONT_ROW, 3, 1.05, 15, effect=SUNDER, chance=0.5),
    "roar": Style(ENEMY, FRONT_ROW, 3, 0.9, 16, effect=WEAKEN, chance=0.75),
    "snipe": Style(ENEMY, LOWEST_LIFE, 1, 2.0, 206),
    "arrow_rain": Style(ENEMY, ALL, 0, 0.66, 13, hits=3),
    "beam": Style(ENEMY, COLUMN, 0, 1.35, 107, hits=2),
    "fireball": Style(ENEMY, RANDOM, 2, 1.05, 8, effect=BURN, chance=0.5),
    "inferno": Style(ENEMY, ALL, 0, 0.75, 14, hits=2, effect=BURN, chance=0.5, first=3),
    "tempest": Style(ENEMY, ALL, 0, 0.75, 205, effect=STUN, chance=0.15, first=3),
    "frost": Style(ENEMY, ALL, 0, 0.62, 212, effect=DELAY, chance=0.25),
    "void": Style(ENEMY, ALL, 0, 0.7, 17, effect=SILENCE, chance=0.25),
    "poison": Style(ENEMY, RANDOM, 3, 0.6, 11, effect=POISON, chance=0.75),
    "charm": Style(ENEMY, RANDOM, 2, 0.95, 210, effect=STUN, chance=0.5),
    "chain": Style(ENEMY, RANDOM, 3, 0.8, 10, effect=DELAY, chance=0.5),
    "weaken": Style(ENEMY, RANDOM, 2, 1.0, 111, effect=WEAKEN, chance=0.75),
    "heal_all": Style(OWN, ALL, 0, -0.8, 1, first=3),
    "revive": Style(OWN, LOWEST_LIFE, 2, -1.3, 1, effect=REVIVE, chance=0.5, first=3),
    "hasten": Style(OWN, LOWEST_LIFE, 2, -1.1, 101, effect=HASTEN, chance=0.75),
    "rally": Style(OWN, ALL, 0, -0.4, 101, effect=INSPIRE, chance=1),
    "bulwark": Style(OWN, ALL, 0, -0.45, 101, effect=GUARD, chance=1),
    "beast_1": Style(ENEMY, ALL, 0, 0.8, 18),
    "beast_2": Style(ENEMY, FRONT_ROW, 3, 1.2, 118),
    "beast_3": Style(ENEMY, BACK_ROW, 3, 1.2, 218),
    "beast_4": Style(ENEMY, COLUMN, 0, 1.4, 318),
}

# The first card of each of these styles gets the skill ids from 7011 on, in this order.
FIRST_STYLES = ["heal", "sweep", "pierce", "pierce_stun", "hex_back", "volley", "wildfire"]

# name: (attribute, bonus). A card learns its passive at PASSIVE_STAR.
PASSIVES = {
    "坚韧": (LIFE, 0.12), "霸气": (ATTACK, 0.12), "铁壁": (ARMOUR, 0.1), "灵护": (WARD, 0.1),
    "洞察": (HIT, 0.15), "机变": (DODGE, 0.08), "锐气": (CRITICAL, 0.1), "必杀": (FATAL, 0.25),
}
PASSIVE_STAR = 4
PASSIVE_IDS = {name: skill_id for skill_id, name in enumerate(PASSIVES, 7701)}

# class: (skill id, name, row of meskar_animconf.skillAnim)
NORMAL_ATTACKS = {
    "猛将": (7001, "劈砍", 2), "神谋": (7002, "法术", 208), "魁星": (7003, "疾射", 6),
    "神医": (7004, "飞针", 211), "鬼策": (7005, "咒击", 111),
}


def _active_ids():
    firsts = [next(card for card in roster.cards if card.style == style) for style in FIRST_STYLES]
    ordered = firsts + [card for card in roster.cards if card not in firsts]
    return {card.name: skill_id for skill_id, card in enumerate(ordered, 7011)}


ACTIVE_IDS = _active_ids()


def skills_of(card, star):
    """The skill ids of a card at a star: normal attack, active skill, and the passive once it is learnt."""
    skills = [NORMAL_ATTACKS[card.role][0], ACTIVE_IDS[card.name]]
    if card.passive and star >= PASSIVE_STAR:
        skills.append(PASSIVE_IDS[card.passive])
    return skills
