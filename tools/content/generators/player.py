"""Player levels, the cards that a new player starts with, and the common card pools."""

import roster
from balance import player_exp
from catalogue import STAR_SEAL, STAR_STONE
from drops import Group, goods

MAX_LEVEL = 80
STARTER_TEAM_DROP, STARTER_SUPPLIES_DROP = 50091, 50092

EARLY_GIFTS = [2] * 6 + [3] * 4 + [4, 4, 5, 5, 6, 6, 7, 7] + [8] * 4 + [9, 10, 13, 13, 15, 15, 17, 18]
LAST_GIFTS = [64, 66, 66, 68, 68]
LAST_LIMITS = [57, 58, 58, 59, 59]


def capacity(level):
    if level <= 12:
        return 14 + level
    if level <= 27:
        return 15 + level
    if level <= 49:
        return 44 + 2 * (level - 28)
    if level <= 59:
        return 90 + 4 * (level - 50)
    return 131 + 5 * (level - 60)


def card_limit(level):
    return LAST_LIMITS[level - 76] if level > 75 else 20 + (min(level, 70) - 1) // 2


def stamina_gift(level):
    if level <= len(EARLY_GIFTS):
        return EARLY_GIFTS[level - 1]
    return LAST_GIFTS[level - 76] if level > 75 else 20 + (min(level, 70) - 31) // 2 * 2


def add_pool(tables, drop_id, indices, widths):
    """A pool of one-star heroes whose shares are given as they are, not scaled to a full roll."""
    shares = [(goods(roster.heroes[index - 1].template()).shares[0][0], width) for index, width in zip(indices, widths)]
    tables.add("meskar_dropdb.drop", drop_id, desc="无", notNull=0, ids=[Group(shares).cells()])


def generate(tables):
    for level in range(1, MAX_LEVEL + 1):
        tables.add("meskar_playerlv.playerlv", level, exp=player_exp(level), capacity=capacity(level),
                   friendLimit=9 + level if level <= 21 else card_limit(level), cardLimit=card_limit(level),
                   giftPower=stamina_gift(level))

    # The tutorial levels the first of the team on five troops, and then raises its star.
    tables.drop(STARTER_TEAM_DROP, "初始阵容", *(goods(roster.template(name)) for name in ("夏侯惇", "孙尚香", "徐庶")))
    tables.drop(STARTER_SUPPLIES_DROP, "初始物资", goods(roster.template("黄巾兵"), 5), goods(STAR_STONE))

    add_pool(tables, 50001, [*range(37, 70, 2), 70], [833] * 11 + [837] * 7)
    add_pool(tables, 50002, [*range(49, 66), 72], [384] * 18)
    tables.drop(59708, "无", goods(STAR_SEAL))
