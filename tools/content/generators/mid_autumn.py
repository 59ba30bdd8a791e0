"""The mid-autumn boss event: its three daily slots, the boss, the rank bands, the materials and the mooncakes."""

import catalogue as ids
import roster
from drops import DIAMOND, SILVER, chance, currency, goods, one_of
from enemies import BOSS, ELITE, Army, Enemy

BOSS_GROUP = 38402
FIRST_MONSTER = 29201
SLOTS = [("11:00", "11:00~13:00"), ("17:00", "17:00~19:00"), ("21:00", "21:00~23:00")]
ATTACK_DROPS = [58671, 58672, 58673]
RANK_DROPS = [58674, 58675, 58676, 58677, 58678]
LAST_HIT_DROP = 58679
MOONCAKE_DROPS = [58680, 58681, 58682, 58683, 58684]
CRUST, LOTUS, NUTS, YOLK, BEAN = 51, 52, 53, 55, 56
MATERIALS = {CRUST: "饼皮", LOTUS: "莲蓉", NUTS: "果仁", YOLK: "蛋黄", BEAN: "豆沙"}
MATERIAL_ICONS = {CRUST: "crust", LOTUS: "lotus_paste", NUTS: "nuts", YOLK: "egg_yolk", BEAN: "bean_paste"}
# band: (lowest rank, highest rank, diamonds, star crystals)
RANK_BANDS = [(1, 1, 1000, 5), (2, 5, 600, 3), (6, 20, 300, 2), (21, 50, 150, 1), (51, 100, 80, 0)]


def material(material_id, count):
    return currency(material_id, count)


def add_materials(tables):
    for material_id, name in MATERIALS.items():
        tables.add("meskar_activityMidAutumn.material", material_id, name=name)
        tables.add("meskar_resconf.shop", material_id, des=name, icon=f"/icon/item/{MATERIAL_ICONS[material_id]}.png")


def add_boss(tables):
    army = Army(tables, FIRST_MONSTER)
    escort = [Enemy(name, 38, ELITE) for name in ("张宝", "张梁", "黄巾术士", "黄巾弓手")]
    army.group(BOSS_GROUP, escort, Enemy("左慈", 40, BOSS))
    # Each slot's battle drops crust for certain, and the slot's other materials by chance.
    extras = [(NUTS, LOTUS), (LOTUS, YOLK), (BEAN, YOLK)]
    for slot, ((start, shown), drop_id) in enumerate(zip(SLOTS, ATTACK_DROPS), 1):
        first, second = extras[slot - 1]
        tables.drop(drop_id, f"伐桂掉落{slot}", material(CRUST, 6), chance(60, material(first, 1)),
                    chance(40, material(second, 1)))
        tables.add("meskar_activityMidAutumn.boss", slot, name="中庭丹桂", openTime=[[start, 120]], readyTime=0,
                   buyBuff=0, resurrec=0, combatExhaustion=1, combatExhaustionNum=[5, 25], freeTime=5, buyPrice=50,
                   monsterGroup=BOSS_GROUP, startLv=1, hpCoeffcient=3500000, atCoefficient=200, upCondition=5,
                   attackReward=drop_id, lastReward=LAST_HIT_DROP, mail=112, mailLast=113, timeDes=shown)


def add_rewards(tables):
    for band, ((low, high, diamonds, crystals), drop_id) in enumerate(zip(RANK_BANDS, RANK_DROPS), 1):
        groups = [currency(DIAMOND, diamonds)] + ([goods(ids.STAR_CRYSTAL, crystals)] if crystals else [])
        tables.drop(drop_id, f"伐桂排名{band}", *groups)
        tables.add("meskar_activityMidAutumn.rank", band, minRank=low, maxRank=high, dropId=[drop_id] * len(SLOTS))
    tables.drop(LAST_HIT_DROP, "伐桂最后一击", currency(DIAMOND, 500), goods(ids.STAR_SEAL))


def add_mooncakes(tables):
    zhou_yu, zhuge = roster.by_name["周瑜"], roster.by_name["诸葛亮"]
    purple = [suit for suit in ids.SUITS if suit.quality == 4] or ids.SUITS[:1]
    purple_fragments = one_of(*(goods(suit.fragment(1), 2) for suit in purple))
    # id: name, materials, reward, order, quality, reward quality, what the reward is
    cakes = {
        1: ("五仁月饼", [[CRUST, 5], [NUTS, 1]], purple_fragments, 1, 4, 4, "随机紫色装备碎片*2"),
        2: ("蛋黄莲蓉月饼", [[CRUST, 2], [LOTUS, 1], [YOLK, 2]], goods(ids.card_fragment(zhou_yu), 2), 2, 3, 4,
            "周瑜碎片*2"),
        3: ("莲蓉月饼", [[CRUST, 1], [LOTUS, 1]], currency(SILVER, 15000), 4, 2, 3, "银两*15000"),
        4: ("蛋黄豆沙月饼", [[CRUST, 2], [BEAN, 1], [YOLK, 2]], goods(ids.card_fragment(zhuge), 2), 3, 3, 4,
            "诸葛亮碎片*2"),
        5: ("豆沙月饼", [[CRUST, 1], [BEAN, 1]], goods(ids.PILL_10K), 5, 2, 2, "培元丹*1"),
    }
    for (cake, (name, needs, reward, order, quality, reward_quality, text)), drop_id in zip(cakes.items(),
                                                                                           MOONCAKE_DROPS):
        tables.drop(drop_id, name, reward)
        tables.add("meskar_activityMidAutumn.shop", cake, name=name, material=needs, reward=drop_id, order=order,
                   quality=quality, woldQuality=reward_quality, des=text)


def generate(tables):
    add_materials(tables)
    add_boss(tables)
    add_rewards(tables)
    add_mooncakes(tables)
