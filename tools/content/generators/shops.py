"""What the card pools, the furnace's shop and the points shop sell."""

import catalogue as ids
import roster
from drops import FRIENDSHIP, SILVER, currency, goods, one_of

FRIEND_POOL, FIRST_FACTION_POOL, PACK_BUNDLE = 1, 2, 51551
FRIEND_WEIGHTS = [[50101, 2000], [50102, 1000], [50103, 2000], [50104, 1500], [50105, 3500]]

# faction: (picture name, first drop)
FACTIONS = {"魏": ("wei", 50111), "蜀": ("shu", 50121), "吴": ("wu", 50131)}
# The drops of a faction pool, commonest first: ratings, star, weight per 10000.
GRADES = [("B", 2, 3750), ("B", 3, 2000), ("A", 3, 3000), ("SA", 5, 1000), ("S", 7, 250)]
SHOWCASE_SIZES = [16, 21, 17]

FIRST_FURNACE_DROP, FIRST_POINTS_DROP = 57101, 58551
FURNACE_FRAGMENTS = 5
FURNACE_SUPPLIES = [(ids.STAR_STONE, 2), (ids.STAR_CRYSTAL, 1), (ids.PILL_10K, 1), (ids.BOOK_300, 2), (ids.IRON, 2),
                    (ids.BOOK_1000, 1), (ids.PILL_50K, 1), (ids.STEEL, 2), (ids.STAR_JADE, 1), (ids.STAR_SEAL, 1)]


def any_card(cards, star):
    return one_of(*(goods(card.template(star)) for card in cards))


def rated(cards, ratings):
    return [card for card in cards if card.rating in ratings]


def add_pool(tables, pool_id, name, desc, picture, bundle_name=None, card=None, **cells):
    tables.add("meskar_shop.draw", pool_id, name=name, **({"multiplying": [0]} | cells))
    tables.add("meskar_resconf.draw", pool_id, name=name, desc=desc, order=pool_id, pic=f"/pic/shop/draw_{picture}.png",
               text=f"/pic/shop/text_draw_{picture}.png", bundleName=bundle_name, bundleQuality=bundle_name and 2,
               cardName=card and card.name, cardQuality=card and 4)


def add_friend_pool(tables):
    prizes = [any_card(roster.troops, 2), goods(ids.STAR_STONE), any_card(rated(roster.heroes, "B"), 1),
              goods(ids.PILL_1K), any_card(roster.troops, 1)]
    for (drop_id, _), prize in zip(FRIEND_WEIGHTS, prizes):
        tables.drop(drop_id, "友情抽卡", prize)
    add_pool(tables, FRIEND_POOL, "友情抽卡", "用友情点招募武将", "friend", currency=FRIENDSHIP, priceChange=[100],
             tenPrice=1000, drawType=1, lvLimit=1, tenPack=[50103], weight=FRIEND_WEIGHTS, cycle=[10001])


def add_faction_pools(tables):
    tables.drop(PACK_BUNDLE, "卡包赠礼", goods(ids.STAR_STONE))
    for number, (faction, (picture, first_drop)) in enumerate(FACTIONS.items()):
        heroes = sorted((hero for hero in roster.heroes if hero.camp in (faction, "群")),
                        key=lambda hero: (-roster.RATINGS[hero.rating], hero.camp != faction))
        name = f"{faction}国卡包"
        weights = [[tables.drop(drop_id, name, any_card(rated(heroes, ratings), star)), weight]
                   for drop_id, (ratings, star, weight) in enumerate(GRADES, first_drop)][::-1]
        best_stars = {rating: star for ratings, star, _ in GRADES for rating in ratings}
        add_pool(tables, FIRST_FACTION_POOL + number, name, f"招募{faction}国与群雄的武将", picture, "升星石", currency=2,
                 priceChange=[280], tenPrice=2500, drawType=2, lvLimit=999, bundle=PACK_BUNDLE, weight=weights,
                 tenPack=[weights[0][0]],
                 cycle=[hero.template(best_stars[hero.rating]) for hero in heroes[:SHOWCASE_SIZES[number]]])


# The other pools: id, name, text, picture, drawType, and their own cells.
FIRST_PACK_DROP = 51561
SPECIAL_POOLS = [
    (5, "名将招募", "抽卡越多，名将越近", "hero", 3, dict(priceChange=[300], multiplying=[1, 2, 3, 4, 5], undoubtedly=[10])),
    (6, "资源礼包", "升星石与经验丹，一次备齐", "pack", 4, dict(priceChange=[30], numLimit=50)),
    (7, "精英招募", "抽卡越多，良将越近", "elite", 5, dict(priceChange=[200], multiplying=[1, 2, 3], undoubtedly=[8])),
    (8, "月卡专属", "月卡尊享卡包，名将辈出", "vip", 2, dict(priceChange=[250], tenPrice=2200, vipLv=[0, 0, 1])),
    # The free-draw label stands where a row's text would, so this pool has none.
    (14, "每日免费", "", "daily", 6, dict(priceChange=[280], tenPrice=2500,
                                                                 freeTime=86400)),
    (15, "限购宝箱", "每日限购，越买越贵", "rising", 7, dict(priceChange=[20, 10], numLimit=5)),
    (16, "限时卡包", "限时：", "limited", 2, dict(priceChange=[260], tenPrice=2400,
                                           timeLimit=[0, 10080])),
]


def add_special_pools(tables):
    """A pool of every other kind: guarantees, packs, a free daily draw, a VIP-gated and a timed pool."""
    heroes = sorted(roster.heroes, key=lambda hero: -roster.RATINGS[hero.rating])
    best, good = heroes[0], next(hero for hero in heroes if hero.rating == "A")
    weights = [[50115, 250], [50114, 1000], [50113, 3000], [50112, 2000], [50111, 3750]]
    pack_drops = {
        "pack": tables.drop(FIRST_PACK_DROP, "资源礼包", goods(ids.STAR_STONE, 2), goods(ids.PILL_10K),
                            currency(SILVER, 20000)),
        "rising": tables.drop(FIRST_PACK_DROP + 1, "限购宝箱", goods(ids.STAR_CRYSTAL), goods(ids.BOOK_300, 2)),
    }
    for pool_id, name, desc, picture, draw_type, cells in SPECIAL_POOLS:
        cells = dict(cells)
        if draw_type in (4, 7):
            # A resource pack holds the first drop of its weights.
            cells["weight"] = [[pack_drops[picture], 10000]]
        else:
            cells.update(weight=weights, tenPack=[weights[0][0]],
                         cycle=[hero.template(7 if hero.rating == "S" else 5) for hero in heroes[:12]])
        # Every draw of a card pack brings a star stone, but the daily pack's, whose ten-draw counter stands there.
        bonus = draw_type not in (4, 6, 7)
        if bonus:
            cells.update(bundle=PACK_BUNDLE)
        guaranteed = {3: best, 5: good}.get(draw_type)
        add_pool(tables, pool_id, name, desc, picture, "升星石" if bonus else None, guaranteed,
                 currency=2, drawType=draw_type, lvLimit=999, **cells)


def add_furnace_goods(tables):
    """In the order of meskar_shopmystery.shop: 24 kinds of fragment, dearest first, supplies, and universal fragments."""
    heroes = sorted(roster.famous, key=lambda hero: -roster.RATINGS[hero.rating])[:24]
    wares = [goods(ids.card_fragment(hero), FURNACE_FRAGMENTS) for hero in heroes]
    wares += [goods(item, count) for item, count in FURNACE_SUPPLIES]
    wares.append(currency(ids.UNIVERSAL_FRAGMENT, FURNACE_FRAGMENTS))
    for drop_id, ware in enumerate(wares, FIRST_FURNACE_DROP):
        tables.drop(drop_id, "神秘商店", ware)


def add_points_goods(tables):
    parts = (ids.HEAD, ids.WEAPON, ids.AMULET, ids.CLOTHES)
    wares = [goods(ids.QILIN.fragment(part), 2) for part in parts] + [goods(ids.QILIN.template(part)) for part in parts]
    wares += [currency(SILVER, 50000), goods(ids.PILL_50K), goods(ids.STAR_SEAL)]
    for drop_id, ware in enumerate(wares, FIRST_POINTS_DROP):
        tables.drop(drop_id, "积分商城", ware)


def generate(tables):
    add_friend_pool(tables)
    add_faction_pools(tables)
    add_special_pools(tables)
    add_furnace_goods(tables)
    add_points_goods(tables)
