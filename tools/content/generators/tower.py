"""The tower: fifty floors, each held by a hero, with their rewards and the tower's rules."""

import catalogue as ids
import roster
from chapters import NORTHERNERS, SHU, WEI, WU
from drops import DIAMOND, SILVER, currency, goods
from enemies import BOSS, ELITE, Army, Enemy

FLOORS, MILESTONE = 50, 5
FIRST_MONSTER, FIRST_GROUP = 22001, 37001
FIRST_CLEAR_DROP, OCCUPATION_DROP, FLOOR_DROP = 57601, 57626, 57651
FIRST_LEVEL, LAST_LEVEL = 36, 95
TIMED_FLOOR = 15
# A climber brings reinforcements, so the upper floors outgrow the common curve: the top one by this share.
TOP_HARDENING = 1.0

KEEPERS = """
廖化 于禁 程普 华雄 典韦 乐进 凌统 马岱 颜良 甘宁 曹仁 周泰 关平 文丑 夏侯惇 徐晃 黄盖 魏延 高顺 黄忠 张郃 孙坚 法正 祝融 太史慈
许褚 吕蒙 姜维 贾诩 张飞 郭嘉 陆逊 庞统 张角 马超 张辽 孙权 刘备 董卓 赵云 司马懿 孙策 貂蝉 周瑜 关羽 曹操 诸葛亮 左慈 吕布 镇塔神将
""".split()
GARRISONS = {"魏": WEI, "蜀": SHU, "吴": WU, "群": NORTHERNERS}
ADVICE = {
    "猛将": "力大甲厚，须有医者随军", "神谋": "法术遍及全阵，宜速战速决", "魁星": "专挑弱者下手，护好后排",
    "神医": "善于疗伤，须集中火力", "鬼策": "诡计多端，小心受制",
}

CONDITIONS = [(0, "击杀全部敌人"), (10, "战斗回合小于10"), (3, "死亡卡牌不超过2"), (1, "不出战援军击杀全部敌人"),
              (2, "扛过2波援军"), (0.5, "总血量大于50%")]


def hardened(rank, floor):
    return tuple(share * (1 + TOP_HARDENING * (floor / FLOORS) ** 2) for share in rank)


def add_enemies(army, floor, keeper):
    level = round(FIRST_LEVEL + (LAST_LEVEL - FIRST_LEVEL) * (floor - 1) / (FLOORS - 1))
    names = GARRISONS[keeper.camp].split()
    # Every tenth floor sends a full formation ahead of its keeper.
    vanguard = [Enemy(name, level) for name in names + names[:1]] if floor % 10 == 0 else []
    return army.group(FIRST_GROUP + floor - 1, [Enemy(name, level, hardened(ELITE, floor)) for name in names],
                      Enemy(keeper.name, level, hardened(BOSS, floor)), vanguard)


def suit_of(floor):
    return ids.SUITS[(floor - 1) * len(ids.SUITS) // FLOORS]


def add_floor_drop(tables, floor):
    ore = ids.IRON if floor <= 15 else ids.STEEL if floor <= 35 else ids.METEORITE
    return tables.drop(FLOOR_DROP + floor - 1, f"闯塔{floor}层", currency(SILVER, 2000 + 300 * floor),
                       currency(ids.STONE, 10 + 2 * floor), goods(suit_of(floor).fragment(floor % 4 + 1)),
                       *([goods(ore)] if floor % MILESTONE == 0 else []))


def add_milestone_drops(tables, floor):
    step = floor // MILESTONE - 1
    first = tables.drop(FIRST_CLEAR_DROP + step, f"首通{floor}层", goods(suit_of(floor).template(step % 4 + 1)),
                        currency(DIAMOND, 10 * floor))
    income = tables.drop(OCCUPATION_DROP + step, f"占领{floor}层", currency(SILVER, 40 * floor))
    return {"firstReward": first, "occupiedReward": income}


def generate(tables):
    army = Army(tables, FIRST_MONSTER)
    for floor, name in enumerate(KEEPERS, 1):
        keeper, condition = roster.by_name[name], int(floor == TIMED_FLOOR)
        milestone = add_milestone_drops(tables, floor) if floor % MILESTONE == 0 else {}
        tables.add("meskar_maze.bat", floor, name=f"{floor}层", monstergroup=[add_enemies(army, floor, keeper)],
                   reward=add_floor_drop(tables, floor), condition=condition, **milestone)
        tables.add("meskar_resconf.maze", floor, name=f"第{floor}层", guideDes=f"{name}{ADVICE[keeper.role]}",
                   passDes=CONDITIONS[condition][1], cardImage=keeper.template(7 + floor // 10),
                   firstReward="/icon/chest/gold.png" if milestone else None)
    for key, (value, text) in enumerate(CONDITIONS):
        tables.add("meskar_maze.defCondition", key, value=value, des=text)
    tables.add("meskar_maze.refresh", 1, freeResetTimes=1, resetPrice=[200, 300, 500], maxLayer=FLOORS,
               occupationTime=10, raidsTime=10, plunder=0.3)
