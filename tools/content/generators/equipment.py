"""Equipment with its ranks, suits and strengthening curves."""

from catalogue import AMULET, CLOTHES, HEAD, IRON, METEORITE, OUTFITS, PET, RANKS, STEEL, STONE, SUITS, WEAPON
from drops import EQUIP, ITEM, currency
from passives import add_passive
from skill_styles import ARMOUR, ATTACK, CRITICAL, DODGE, FATAL, HIT, LIFE, WARD

# part: (picture name, main attribute, its value relative to the weapon's attack, growth per level relative to that)
PARTS = {
    HEAD: ("head", WARD, 0.2, 0.02),
    WEAPON: ("weapon", ATTACK, 1, 0.06),
    AMULET: ("amulet", LIFE, 5, 0.06),
    CLOTHES: ("clothes", ARMOUR, 0.2, 0.02),
}
# Suit pieces also carry one of these, by part.
EXTRAS = {HEAD: HIT, WEAPON: CRITICAL, AMULET: FATAL, CLOTHES: DODGE}
# Each rank has a base row of its own, since the level-1 value stands there.
BASES_PER_RANK, GAIN_PER_RANK = 100, 0.25
# What leads a name at each rank; the screens put the level behind it.
RANK_MARKS = ["", "真·", "神·"]

# suit id: the bonuses for two, three and four pieces
SUIT_BONUSES = {
    1: [(LIFE, 0.06), (ARMOUR, 0.05), (ATTACK, 0.08)],
    2: [(LIFE, 0.1), (DODGE, 0.05), (ATTACK, 0.12)],
    3: [(ATTACK, 0.08), (WARD, 0.08), (LIFE, 0.15)],
    4: [(ATTACK, 0.12), (CRITICAL, 0.1), (FATAL, 0.3)],
}
FIRST_SUIT_SKILL = 7801

# potential: (rank-up material, stones from refining)
POTENTIALS = {10: (IRON, 10), 12: (IRON, 30), 15: (STEEL, 80), 18: (METEORITE, 200)}
FIRST_STONE_DROP = 50041
MAX_STAR, LEVELS_PER_STAR = 12, 10


def add_piece(tables, outfit, part, name):
    picture, attribute, share, growth = PARTS[part]
    for rank in range(RANKS):
        base = outfit.first_base + part - 1 + BASES_PER_RANK * rank
        value = int(outfit.attack * share * (1 + GAIN_PER_RANK * rank))
        tables.add("meskar_equip.equip", base, name=RANK_MARKS[rank] + name, desc=outfit.pieces[name], part=part,
                   suit=outfit.suit or None, sell=outfit.sell * (1 + rank), mainProperty=[[attribute, value]],
                   potential=outfit.potential, starLimit=1,
                   additionProperty=[[EXTRAS[part], 2 * outfit.potential]] if outfit.suit else [])
        rank_up = {}
        if rank + 1 < RANKS:
            rank_up = {"target": [EQUIP, outfit.template(part, rank + 1)],
                       "material": [[ITEM, POTENTIALS[outfit.potential][0]]] * (2 + 2 * rank)}
        per_level = max(1 + rank, round(value * growth))
        tables.add("meskar_equip.equipextend", outfit.template(part, rank), equip=base, star=outfit.star + rank,
                   quality=outfit.quality + (rank == RANKS - 1), coeffcient=[[attribute, per_level]], **rank_up)
        tables.add("meskar_resconf.equip", outfit.template(part, rank), name=RANK_MARKS[rank] + name,
                   desc=outfit.pieces[name], icon=f"/icon/equip/{outfit.picture}_{picture}.png")


def add_suit(tables, outfit):
    bonuses = []
    for step, (attribute, bonus) in enumerate(SUIT_BONUSES[outfit.suit]):
        skill_id = FIRST_SUIT_SKILL + 3 * (outfit.suit - 1) + step
        bonuses.append([step + 2, add_passive(tables, skill_id, f"{outfit.name}套装", attribute, bonus)])
    tables.add("meskar_equip.suit", outfit.suit, part=outfit.templates(), property=bonuses)


def add_curves(tables):
    total = 0
    for level in range(1, MAX_STAR * LEVELS_PER_STAR + 1):
        step = 100 * level
        total += step
        stones = {f"exp{potential}Next": (2 + level + level * level // 20) * potential // 10
                  for potential in POTENTIALS}
        tables.add("meskar_equip.equiplv", level, exp=total, expNext=step, **stones)
    for star in range(1, MAX_STAR + 1):
        tables.add("meskar_equip.equipstar", star, baseExp=200 * star, lvLimit=LEVELS_PER_STAR * star)
    for drop_id, (potential, (_, stones)) in enumerate(POTENTIALS.items(), FIRST_STONE_DROP):
        tables.add("meskar_equip.equipjade", potential,
                   anyJade=tables.drop(drop_id, f"炼化资质{potential}的装备", currency(STONE, stones)))
    for part in (*PARTS, PET):
        tables.add("meskar_equip.equipposopen", part, quality=1)


def generate(tables):
    for outfit in OUTFITS:
        for part, name in enumerate(outfit.pieces, 1):
            add_piece(tables, outfit, part, name)
    for outfit in SUITS:
        add_suit(tables, outfit)
    add_curves(tables)
