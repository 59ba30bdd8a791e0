"""What the arena's exchange shop sells for magatama."""

import catalogue as ids
import roster
from drops import MAGATAMA, SILVER, currency, goods

FIRST_DROP, FIRST_ROW = 58701, 101
FRAGMENTS = 5

# goods, price in magatama, exchanges allowed (0 for no limit), lowest and highest level listed
WARES = [
    (currency(SILVER, 20000), 40, 0, 1, 999),
    (goods(ids.STAR_STONE, 2), 60, 0, 1, 999),
    (goods(ids.PILL_10K), 80, 0, 1, 999),
    (goods(ids.BOOK_300, 2), 100, 0, 1, 999),
    (goods(ids.IRON, 2), 120, 0, 20, 999),
    (goods(ids.STAR_JADE), 300, 1, 1, 999),
    (goods(ids.STEEL, 2), 360, 0, 40, 999),
    (goods(ids.STAR_SEAL), 800, 1, 40, 999),
]


def generate(tables):
    heroes = sorted(roster.famous, key=lambda hero: -roster.RATINGS[hero.rating])[:2]
    wares = WARES + [(goods(ids.card_fragment(hero), FRAGMENTS), 500, 1, 30, 999) for hero in heroes]
    for number, (ware, price, limit, lowest, highest) in enumerate(wares):
        drop_id = tables.drop(FIRST_DROP + number, "兵符兑换", ware)
        tables.add("meskar_shop.shop", FIRST_ROW + number, type=1, dropId=drop_id, price=[MAGATAMA, price],
                   buyTime=limit, order=number + 1, lvLimit=lowest, minLv=lowest, maxLv=highest)
