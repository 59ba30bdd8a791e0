"""What the guild shop and the guild's weekly exchange sell for contribution."""

import catalogue as ids
import roster
from drops import SILVER, currency, goods

CONTRIBUTION = 15
FIRST_SHOP_DROP, FIRST_SHOP_ROW = 53701, 301
FIRST_EXCHANGE_DROP, FIRST_EXCHANGE_ROW = 53801, 401

# goods, price in contribution, purchases a day, guild level needed, player level needed
SHOP_WARES = [
    (currency(SILVER, 10000), 20, 5, 2, 1),
    (goods(ids.STAR_STONE), 60, 1, 2, 1),
    (goods(ids.PILL_10K), 80, 3, 2, 1),
    (goods(ids.BOOK_300), 100, 3, 2, 1),
    (goods(ids.IRON), 120, 2, 2, 10),
    (currency(SILVER, 50000), 150, 2, 2, 1),
    (goods(ids.STAR_STONE, 3), 180, 1, 3, 1),
    (goods(ids.PILL_50K), 240, 1, 3, 20),
    (goods(ids.BOOK_1000), 300, 1, 3, 20),
    (goods(ids.STEEL), 360, 1, 3, 30),
    (goods(ids.STAR_CRYSTAL), 420, 1, 4, 30),
    (goods(ids.STAR_JADE), 600, 1, 4, 30),
    (goods(ids.PILL_100K), 800, 1, 4, 40),
    (goods(ids.BOOK_3000), 900, 1, 4, 40),
    (goods(ids.METEORITE), 1000, 1, 5, 40),
    (goods(ids.STAR_SEAL), 1500, 1, 5, 50),
    (goods(ids.PILL_500K), 2000, 1, 6, 50),
    (goods(ids.BOOK_10000), 2400, 1, 6, 50),
    (goods(ids.STAR_JADE, 3), 3000, 1, 7, 55),
    (goods(ids.STAR_SEAL, 2), 4000, 1, 8, 60),
]

# goods, price in contribution, exchanges a week, total raid damage needed
EXCHANGE_WARES = [
    (goods(ids.STAR_STONE, 2), 50, 3, 0),
    (goods(ids.PILL_10K, 2), 80, 3, 50),
    (goods(ids.BOOK_300, 2), 120, 2, 100),
    (goods(ids.STEEL, 2), 300, 2, 5000),
    (goods(ids.STAR_JADE, 2), 600, 1, 50000),
    (goods(ids.STAR_SEAL, 2), 1200, 1, 200000),
]


def generate(tables):
    heroes = sorted(roster.famous, key=lambda hero: -roster.RATINGS[hero.rating])[:4]
    shop = SHOP_WARES + [(goods(ids.card_fragment(hero), 5), 1800 + 400 * n, 1, 5 + n, 45)
                         for n, hero in enumerate(heroes)]
    for number, (ware, price, limit, guild_level, level) in enumerate(shop):
        drop_id = tables.drop(FIRST_SHOP_DROP + number, "盟会商店", ware)
        tables.add("meskar_shop.shop", FIRST_SHOP_ROW + number, type=5, dropId=drop_id, price=[CONTRIBUTION, price],
                   buyTime=limit, order=number + 1, lvLimit=level, societyLimit=guild_level)
    for number, (ware, price, limit, damage) in enumerate(EXCHANGE_WARES):
        drop_id = tables.drop(FIRST_EXCHANGE_DROP + number, "盟会兑换", ware)
        tables.add("meskar_shop.shop", FIRST_EXCHANGE_ROW + number, type=4, dropId=drop_id,
                   price=[CONTRIBUTION, price], buyTime=limit, order=number + 1, hurtLimit=damage)
