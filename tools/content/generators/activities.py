"""The activity battles and their rewards, the chip collections, and the milestone and welfare rewards."""

import catalogue as ids
import roster
from chapters import NORTHERNERS, SHU, WEI, WU
from drops import DIAMOND, SILVER, chance, currency, goods
from enemies import BOSS, ELITE, Army, Enemy
from generators.items import add_item

FIRST_MONSTER, FIRST_GROUP, FIRST_DROP = 27001, 33001, 59801
ASSIST_GROUP, CHIP_GROUP = 2, 39
CHIP_STAGE = 3901

# group: (name, visible level, entry level, assist, [(stage name, level, stamina, leader, escort, reward)])
# A reward is one goods; stages pay experience and silver besides.
PLAIN_GROUPS = {
    1: ("银库夺宝", 15, 20, 0, [("银库外围", 20, 6, "董卓", NORTHERNERS, currency(SILVER, 20000)),
                               ("银库内院", 35, 8, "贾诩", NORTHERNERS, currency(SILVER, 50000)),
                               ("银库密室", 50, 10, "袁绍", NORTHERNERS, currency(SILVER, 100000))]),
    2: ("丹房试炼", 15, 22, 1, [("丹炉初试", 22, 6, "华佗", SHU, goods(ids.PILL_10K, 2)),
                               ("丹炉再炼", 38, 8, "张角", WEI, goods(ids.PILL_50K, 2)),
                               ("九转金丹", 52, 10, "贾诩", WU, goods(ids.PILL_100K, 1))]),
    3: ("周末演武", 20, 25, 0, [("校场比武", 25, 8, "许褚", WEI, goods(ids.STAR_STONE, 2)),
                               ("演武夺魁", 45, 10, "吕布", NORTHERNERS, goods(ids.STAR_JADE, 1))]),
    10: ("神兵秘藏", 35, 40, 0, [("兵冢", 40, 10, "典韦", WEI, goods(ids.IRON, 3)),
                                ("剑阁", 50, 12, "姜维", SHU, goods(ids.STEEL, 2)),
                                ("神兵台", 58, 14, "甘宁", WU, goods(ids.METEORITE, 1))]),
    12: ("武神降临", 55, 70, 1, [("武神", 70, 20, "关羽", SHU, currency(DIAMOND, 100))]),
}
# The biographies, whose stages are revealed one by one: group: (camp's name, entry level, escort, leaders)
PROGRESSIVE_GROUPS = {
    4: ("魏国列传", 30, WEI, ["夏侯惇", "张辽", "司马懿", "曹操"]),
    5: ("蜀国列传", 32, SHU, ["黄忠", "张飞", "赵云", "关羽"]),
    6: ("吴国列传", 34, WU, ["甘宁", "太史慈", "陆逊", "周瑜"]),
    7: ("群雄列传", 36, NORTHERNERS, ["张角", "董卓", "袁绍", "吕布"]),
    8: ("巾帼列传", 40, SHU, ["大乔", "孙尚香", "甄姬", "貂蝉"]),
    9: ("名将列传", 45, WU, ["许褚", "马超", "孙策", "诸葛亮"]),
}

# collection: (prize, chips as (picture, name))
COLLECTIONS = {
    1: ("传国玉玺", [("seal_{}".format(n), f"玉玺碎片·{part}") for n, part in enumerate("乾坤震巽坎离", 1)]),
    2: ("青龙偃月刀", [("blade_{}".format(n), f"偃月刀碎片·{part}") for n, part in enumerate("春夏秋冬", 1)]),
}
FIRST_CHIP = 2601
# An item type of its own: chips are counted apart from the bag.
CHIP_TYPE = 8


def stage_level_pay(level):
    return 12 * level, 300 * level


def add_stage(tables, army, stage_id, group_id, name, level, power, leader, escort, reward, drop_id):
    boss = Enemy(leader, level, BOSS) if leader in roster.by_name and roster.by_name[leader].rating in "SA" \
        else Enemy(leader, level, ELITE)
    guards = [Enemy(troop, level, ELITE) for troop in escort.split()[:4]]
    group = army.group(FIRST_GROUP + len(army.groups), guards, boss)
    army.groups.append(group)
    tables.drop(drop_id, name, reward, chance(30, goods(ids.STAR_STONE)))
    tables.add("meskar_activity.activityinstance", stage_id, name=name, openLevel=level, power=power,
               activityinstancegroup=group_id, monsterGroup=[group], dropID=drop_id)
    return stage_id


def add_battles(tables):
    army = Army(tables, FIRST_MONSTER)
    army.groups = []
    drop_id = FIRST_DROP
    for group_id, (name, visible, entry, assist, stages) in PLAIN_GROUPS.items():
        stage_ids = []
        for number, (stage_name, level, power, leader, escort, reward) in enumerate(stages, 1):
            stage_ids.append(add_stage(tables, army, 100 * group_id + number, group_id, stage_name, level, power,
                                       leader, escort, reward, drop_id))
            drop_id += 1
        tables.add("meskar_activity.activityinstancegroup", group_id, name=name, visibleLevel=visible,
                   intoLevel=entry, instance=stage_ids, assist=assist)
    for group_id, (name, entry, escort, leaders) in PROGRESSIVE_GROUPS.items():
        stage_ids = []
        for number, leader in enumerate(leaders, 1):
            level = entry + 5 * (number - 1)
            reward = goods(roster.template(leader, 3)) if number == len(leaders) else goods(ids.STAR_CRYSTAL, number)
            stage_ids.append(add_stage(tables, army, 100 * group_id + number, group_id, f"{leader}传", level, 5,
                                       leader, escort, reward, drop_id))
            drop_id += 1
        tables.add("meskar_activity.activityinstancegroup", group_id, name=name, visibleLevel=entry - 5,
                   intoLevel=entry, instance=stage_ids, assist=0)
    tables.add("meskar_activity.activityinstance", CHIP_STAGE, name="集碎片赢大奖", openLevel=20, power=0,
               activityinstancegroup=CHIP_GROUP, monsterGroup=[])
    tables.add("meskar_activity.activityinstancegroup", CHIP_GROUP, name="碎片收集", visibleLevel=20, intoLevel=20,
               instance=[CHIP_STAGE], assist=0)


def add_collections(tables):
    chip_id = FIRST_CHIP
    for collection, (prize, chips) in COLLECTIONS.items():
        entries = []
        for picture, name in chips:
            add_item(tables, chip_id, picture, name, f"集齐全部碎片可兑换{prize}", "活动副本", type=CHIP_TYPE,
                     quality=4, star=4, sell=0, maxStack=99, isBag=0)
            entries.append([chip_id])
            chip_id += 1
        tables.add("meskar_activity.teskChip", collection, chipNum=entries)
        tables.add("meskar_resconf.teskChip", collection, name=prize, tagPic=f"/nui/collection/title_{collection}.png",
                   listPic=f"/nui/collection/list_{collection}.png", adPic=f"/nui/collection/prize_{collection}.png")


FIRST_MILESTONE_TASK, FIRST_MILESTONE_DROP = 9101, 59901
# players who have recharged: the VIP cards that may claim (hour, week, month), reward
GROUP_BUYS = {10: ([0, 1, 1], currency(DIAMOND, 50)), 50: ([0, 1, 1], goods(ids.STAR_JADE, 1)),
              100: ([0, 0, 1], currency(DIAMOND, 150)), 300: ([0, 1, 1], goods(ids.STAR_CRYSTAL, 2)),
              1000: ([1, 1, 1], currency(DIAMOND, 500))}
POWERS = [(5000, currency(SILVER, 50000)), (15000, goods(ids.PILL_50K, 2)), (30000, currency(DIAMOND, 100)),
          (60000, goods(ids.STAR_JADE, 2)), (120000, currency(DIAMOND, 300)), (250000, goods(ids.STAR_SEAL, 1))]
# level range, reward; each row is listed for a week from the first look
LEVEL_RUSH = [((10, 20), currency(SILVER, 30000)), ((21, 30), goods(ids.PILL_50K, 1)),
              ((31, 40), currency(DIAMOND, 80)), ((41, 50), goods(ids.STAR_JADE, 1)),
              ((51, 60), currency(DIAMOND, 200)), ((61, 70), goods(ids.STAR_SEAL, 1))]
RUSH_MINUTES = 7 * 24 * 60
WEEK_WELFARE = [currency(DIAMOND, 60), goods(ids.PILL_50K, 2), currency(SILVER, 100000)]
MONTH_WELFARE = [currency(DIAMOND, 200), goods(ids.STAR_JADE, 2), goods(ids.STAR_CRYSTAL, 3)]


def add_milestones(tables):
    task_id, drop_id = FIRST_MILESTONE_TASK, FIRST_MILESTONE_DROP

    def reward_row(name, prize, target):
        nonlocal task_id, drop_id
        tables.add("meskar_resconf.task", task_id, targetDesc=target, desc=target, icon="/icon/task/power.png")
        row = {"reward": tables.drop(drop_id, name, prize), "taskId": task_id}
        task_id, drop_id = task_id + 1, drop_id + 1
        return row

    for players, (cards, prize) in GROUP_BUYS.items():
        tables.add("meskar_activity.groupon", players, viplv=cards,
                   **reward_row("团购返利", prize, f"本服{players}人充值"))
    for row, (power, prize) in enumerate(POWERS, 1):
        tables.add("meskar_activity.combatup", row, combatNum=power, **reward_row("战力比拼", prize, f"战力达到{power}"))
    for row, ((low, high), prize) in enumerate(LEVEL_RUSH, 1):
        tables.add("meskar_activity.levelup", row, minlv=low, maxlv=high, time=RUSH_MINUTES,
                   **reward_row("冲级奖励", prize, f"等级达到{high}级"))
    for sheet, prizes, card in (("weekcard", WEEK_WELFARE, "周卡"), ("monthcard", MONTH_WELFARE, "月卡")):
        for period, prize in enumerate(prizes, 1):
            tables.add(f"meskar_activity.{sheet}", period, **reward_row(f"{card}福利", prize, f"{card}回馈礼包·第{period}期"))


def generate(tables):
    add_battles(tables)
    add_collections(tables)
    add_milestones(tables)
