"""Items, fragments and what fragments compose into."""

import catalogue as ids
import roster
from drops import CARD, EQUIP, FRAGMENT, ITEM, SILVER

STAR_MATERIAL, PILL, BOOK, CARD_FRAGMENT, EQUIP_FRAGMENT, RANK_MATERIAL, PRIZE = 1, 2, 3, 4, 5, 7, 8

# id: (picture name, name, type, quality, star, price, effect, units per bag slot)
ITEMS = {
    ids.STAR_STONE: ("star_stone", "升星石", STAR_MATERIAL, 2, 2, 100, 0, 10),
    ids.STAR_JADE: ("star_jade", "将星玉", STAR_MATERIAL, 4, 7, 200, 0, 10),
    ids.STAR_SEAL: ("star_seal", "天命印", STAR_MATERIAL, 5, 7, 300, 0, 10),
    ids.STAR_CRYSTAL: ("star_crystal", "聚星晶", STAR_MATERIAL, 3, 4, 150, 0, 10),
    ids.PILL_10K: ("pill_green", "培元丹", PILL, 2, 2, 100, 10000, 10),
    ids.PILL_50K: ("pill_blue", "凝神丹", PILL, 3, 3, 200, 50000, 10),
    ids.PILL_100K: ("pill_purple", "紫金丹", PILL, 4, 7, 300, 100000, 10),
    ids.PILL_500K: ("pill_gold", "九转仙丹", PILL, 5, 10, 400, 500000, 10),
    ids.PILL_1K: ("pill_herb", "行军散", PILL, 1, 1, 30, 1000, 10),
    ids.PILL_3K: ("pill_white", "小还丹", PILL, 1, 1, 60, 3000, 10),
    ids.JUNK_BOOK: ("book_junk", "普通杂书", BOOK, 1, 1, 100, 0, 1),
    ids.BOOK_100: ("book_green", "兵法残页", BOOK, 2, 2, 200, 100, 99),
    ids.BOOK_300: ("book_blue", "尉缭子", BOOK, 3, 3, 400, 300, 99),
    ids.BOOK_1000: ("book_purple", "六韬", BOOK, 4, 7, 800, 1000, 99),
    ids.BOOK_3000: ("book_gold", "孙子兵法", BOOK, 5, 10, 1600, 3000, 99),
    ids.BOOK_10000: ("book_red", "遁甲天书", BOOK, 6, 12, 3200, 10000, 99),
    ids.IRON: ("ore_iron", "寒铁", RANK_MATERIAL, 3, 3, 200, 0, 99),
    ids.STEEL: ("ore_steel", "镔铁", RANK_MATERIAL, 4, 7, 400, 0, 99),
    ids.METEORITE: ("ore_meteorite", "天外陨铁", RANK_MATERIAL, 5, 10, 800, 0, 99),
    ids.JADE_PENDANT: ("prize_pendant", "五旌玉佩", PRIZE, 5, 5, 0, 0, 1),
    ids.BRONZE_SWORD: ("prize_sword", "青铜剑摆件", PRIZE, 6, 6, 0, 0, 1),
}

# id: (what it becomes, silver, further units of itself)
RAISES = {ids.PILL_10K: (ids.PILL_50K, 500, 4), ids.PILL_50K: (ids.PILL_100K, 1000, 1)}

PILL_USE, BOOK_USE = "武将服下可得{effect}点经验", "研读可得{effect}点技能经验"

# id: (use, source)
TEXTS = {
    ids.STAR_STONE: ("1至4星武将的升星材料", "前四章关卡、任务、神秘商店"),
    ids.STAR_CRYSTAL: ("4至6星武将的升星材料", "第四章起的关卡、星级宝箱、神秘商店"),
    ids.STAR_JADE: ("7至9星武将的升星材料", "第七章起的关卡、星级宝箱、神秘商店"),
    ids.STAR_SEAL: ("9星以上武将的升星材料", "后期困难关卡、神秘商店"),
    ids.PILL_1K: (PILL_USE, "第三章起的关卡、友情抽卡"),
    ids.PILL_3K: (PILL_USE, "第六章起的关卡、任务"),
    ids.PILL_10K: (PILL_USE, "第九章起的关卡、登录奖励、神秘商店"),
    ids.PILL_50K: (PILL_USE, "培元丹升星、后期困难关卡、神秘商店"),
    ids.PILL_100K: (PILL_USE, "凝神丹升星"),
    ids.PILL_500K: (PILL_USE, "限时活动"),
    ids.JUNK_BOOK: ("无甚可学的闲书，整理时会换成银两", "修行馆"),
    ids.BOOK_100: (BOOK_USE, "修行馆、第八章起的普通关卡"),
    ids.BOOK_300: (BOOK_USE, "修行馆、任务、神秘商店"),
    ids.BOOK_1000: (BOOK_USE, "修行馆、神秘商店"),
    ids.BOOK_3000: (BOOK_USE, "修行馆的水镜先生、南华老仙"),
    ids.BOOK_10000: (BOOK_USE, "修行馆的南华老仙"),
    ids.IRON: ("普通装备与虎贲套装的升阶材料", "困难关卡、试炼塔、神秘商店"),
    ids.STEEL: ("麒麟、卧龙套装的升阶材料", "困难关卡、试炼塔、神秘商店"),
    ids.METEORITE: ("无双套装的升阶材料", "试炼塔高层"),
    ids.JADE_PENDANT: ("和田青玉雕成的五旌纹玉佩，实物奖品，由客服寄出", "首充转盘、在线奖励"),
    ids.BRONZE_SWORD: ("仿汉剑铸造的青铜剑摆件，实物奖品，由客服寄出", "首充转盘、在线奖励"),
}

CARD_FRAGMENTS_NEEDED, EQUIP_FRAGMENTS_NEEDED = 80, 20
EQUIP_FRAGMENT_LEVEL = 30


def add_item(tables, item_id, picture, name, use, source, mask=None, **cells):
    tables.add("meskar_item.item", item_id, name=name, use=use, source=source, **cells)
    tables.add("meskar_resconf.item", item_id, name=name, use=use, source=source, icon=f"/icon/item/{picture}.png",
               pic=f"card/item/{picture}.png", wordArt=f"/pic/word/{picture}.png", mask=mask)


def add_plain_items(tables):
    for item_id, (picture, name, kind, quality, star, price, effect, stack) in ITEMS.items():
        use, source = TEXTS[item_id]
        raising = {}
        if item_id in RAISES:
            target, silver, units = RAISES[item_id]
            raising = {"order": 1, "target": [ITEM, target], "material": [[SILVER, silver]] + [[ITEM, item_id]] * units}
        add_item(tables, item_id, picture, name, use.format(effect=effect), source,
                 type=kind, quality=quality, star=star, sell=price, effect=effect, maxStack=stack,
                 isBag=int(kind in (STAR_MATERIAL, PILL)), **raising)


def add_fragment(tables, number, item_id, name, target, quality, star):
    is_card = target[0] == CARD
    needed = CARD_FRAGMENTS_NEEDED if is_card else EQUIP_FRAGMENTS_NEEDED
    add_item(tables, item_id, "card_fragment" if is_card else "equip_fragment", f"{name}碎片",
             f"集齐{needed}个可合成{star}星{name}", "征战关卡" if is_card else "困难关卡、试炼塔", mask=[target[1]],
             type=CARD_FRAGMENT if is_card else EQUIP_FRAGMENT, quality=quality, star=star, sell=100, isBag=0,
             maxStack=999)
    tables.add("meskar_compose.compose", number, target=target, material=[FRAGMENT, item_id], number=needed,
               cost=200000 if is_card else 50000, anychip=needed - 1, order=number, type=1 if is_card else 2,
               showlevel=1 if is_card else EQUIP_FRAGMENT_LEVEL, complevel=1)


def generate(tables):
    add_plain_items(tables)
    fragments = [(ids.card_fragment(hero), hero.name, [CARD, hero.template(ids.COMPOSED_STAR)], 4, ids.COMPOSED_STAR)
                 for hero in roster.famous]
    fragments += [(suit.fragment(part), name, [EQUIP, suit.template(part)], suit.quality, suit.star)
                  for suit in ids.SUITS for part, name in enumerate(suit.pieces, 1)]
    for number, fragment in enumerate(fragments, 1):
        add_fragment(tables, number, *fragment)
