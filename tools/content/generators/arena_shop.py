"""What the arenas' exchange shops sell: goods for magatama, and in the older ranked arena goods for honour, some of
them only to the holders of a title. Each row has its text in the goods-type sheet, under ids clear of the types."""

import catalogue as ids
import roster
from drops import HONOUR, MAGATAMA, SILVER, currency, goods

FIRST_DROP, FIRST_ROW = 58701, 101
HONOUR_FIRST_DROP, HONOUR_FIRST_ROW = 58731, 201
FRAGMENTS = 5

# goods, its text, price in magatama, exchanges allowed (0 for no limit), lowest and highest level listed
WARES = [
    (currency(SILVER, 20000), "银两×20000", 40, 0, 1, 999),
    (goods(ids.STAR_STONE, 2), "升星石×2", 60, 0, 1, 999),
    (goods(ids.PILL_10K), "培元丹×1", 80, 0, 1, 999),
    (goods(ids.BOOK_300, 2), "尉缭子×2", 100, 0, 1, 999),
    (goods(ids.IRON, 2), "寒铁×2", 120, 0, 20, 999),
    (goods(ids.STAR_JADE), "将星玉×1", 300, 1, 1, 999),
    (goods(ids.STEEL, 2), "镔铁×2", 360, 0, 40, 999),
    (goods(ids.STAR_SEAL), "天命印×1", 800, 1, 40, 999),
]

# goods, its text, price in honour, exchanges allowed, title needed (0 for none), lowest level listed
HONOUR_WARES = [
    (currency(SILVER, 50000), "银两×50000", 100, 0, 0, 1),
    (goods(ids.PILL_50K), "凝神丹×1", 200, 0, 0, 1),
    (goods(ids.STAR_CRYSTAL), "聚星晶×1", 300, 1, 3, 1),
    (goods(ids.BOOK_1000), "六韬×1", 400, 0, 5, 20),
    (goods(ids.STAR_SEAL), "天命印×1", 600, 1, 8, 40),
    (goods(ids.METEORITE), "天外陨铁×1", 900, 1, 13, 60),
]


def generate(tables):
    heroes = sorted(roster.famous, key=lambda hero: -roster.RATINGS[hero.rating])[:2]
    fragments = [(goods(ids.card_fragment(hero), FRAGMENTS), f"{hero.name}碎片×{FRAGMENTS}", 500, 1, 30, 999)
                 for hero in heroes]
    for number, (ware, text, price, limit, lowest, highest) in enumerate(WARES + fragments):
        drop_id = tables.drop(FIRST_DROP + number, "兵符兑换", ware)
        tables.add("meskar_shop.shop", FIRST_ROW + number, type=1, dropId=drop_id, price=[MAGATAMA, price],
                   buyTime=limit, order=number + 1, lvLimit=lowest, minLv=lowest, maxLv=highest)
        tables.add("meskar_resconf.shop", FIRST_ROW + number, des=text)
    for number, (ware, text, price, limit, title, lowest) in enumerate(HONOUR_WARES):
        drop_id = tables.drop(HONOUR_FIRST_DROP + number, "荣誉兑换", ware)
        tables.add("meskar_shop.shop", HONOUR_FIRST_ROW + number, type=2, dropId=drop_id, price=[HONOUR, price],
                   buyTime=limit, order=number + 1, lvLimit=lowest, minLv=1, maxLv=999, rankLimit=title)
        tables.add("meskar_resconf.shop", HONOUR_FIRST_ROW + number, des=text)
