"""The invasion's damage-rank rewards, its daily merit thresholds and the soul shop."""

import catalogue as ids
from drops import DIAMOND, SILVER, SOUL, currency, goods

BANDS = 5
FIRST_HARM_DROP, FIRST_MERIT_DROP, FIRST_SOUL_DROP, FIRST_SOUL_ROW = 59201, 59301, 59501, 501

# minRank, maxRank of the damage ranking's reward tiers
HARM_TIERS = [(1, 1), (2, 2), (3, 5), (6, 10), (11, 30), (31, 100)]

# The merit that the first threshold of each band asks; the later ones ask a multiple of it.
MERIT_STEP = [30, 40, 50, 70, 80]
MERIT_ROWS = 21

# goods, base price in souls, rise per exchange, price cap, exchanges allowed (0 no limit), lowest level listed
SOUL_WARES = [
    (goods(ids.STAR_STONE, 2), 100, 20, 200, 0, 1),
    (goods(ids.PILL_10K, 2), 80, 10, 160, 0, 1),
    (goods(ids.BOOK_300, 2), 120, 30, 240, 0, 1),
    (currency(SILVER, 30000), 60, 10, 120, 0, 1),
    (goods(ids.IRON, 3), 150, 30, 300, 0, 20),
    (goods(ids.STAR_JADE), 600, 0, 600, 1, 1),
    (goods(ids.STAR_SEAL), 1200, 200, 2000, 0, 70),
]


def merit_reward(row, band):
    """Silver on most thresholds, souls on every third, diamonds on every seventh."""
    if row % 7 == 0:
        return currency(DIAMOND, 20 * (band + 1))
    if row % 3 == 0:
        return currency(SOUL, 20 * row + 10 * band)
    return currency(SILVER, 2000 * row + 1000 * band)


def add_harm_ranks(tables):
    for tier, (low, high) in enumerate(HARM_TIERS, 1):
        drops = []
        for band in range(BANDS):
            drop_id = FIRST_HARM_DROP + 10 * band + tier - 1
            drops.append(tables.drop(drop_id, "伤害排名", currency(SOUL, (len(HARM_TIERS) + 1 - tier) * (80 + 40 * band))))
        tables.add("meskar_dawninvade.harmrank", tier, minRank=low, maxRank=high, dropId=drops)


def add_merit_thresholds(tables):
    for row in range(1, MERIT_ROWS + 1):
        limits = []
        for band in range(BANDS):
            drop_id = FIRST_MERIT_DROP + 30 * band + row - 1
            tables.drop(drop_id, "功勋奖励", merit_reward(row, band))
            limits.append([MERIT_STEP[band] * row, drop_id])
        tables.add("meskar_dawninvade.exzhanji", row, limit=limits)


def add_soul_shop(tables):
    for number, (ware, price, rise, cap, limit, lowest) in enumerate(SOUL_WARES):
        drop_id = tables.drop(FIRST_SOUL_DROP + number, "武魂兑换", ware)
        tables.add("meskar_shop.shop", FIRST_SOUL_ROW + number, type=3, dropId=drop_id, price=[SOUL, price],
                   increase=rise, maxPrice=cap, buyTime=limit, order=number + 1, lvLimit=lowest)


def generate(tables):
    add_harm_ranks(tables)
    add_merit_thresholds(tables)
    add_soul_shop(tables)
