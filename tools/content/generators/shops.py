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


def add_pool(tables, pool_id, name, desc, picture, bundle_name=None, **cells):
    tables.add("meskar_shop.draw", pool_id, name=name, multiplying=[0], **cells)
    tables.add("meskar_resconf.draw", pool_id, name=name, desc=desc, order=pool_id, pic=f"/pic/shop/draw_{picture}.png",
               text=f"/pic/shop/text_draw_{picture}.png", bundleName=bundle_name, bundleQuality=bundle_name and 2)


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
    add_furnace_goods(tables)
    add_points_goods(tables)
