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

# From the first floor up: its keeper, and what a climber is told about the fight.
KEEPERS = [line.split("|") for line in """
廖化|老先锋廖化把门，一刀横扫前排
于禁|于禁结营死守，前排要耐得住打
程普|程普的蛇矛贯穿一列，前后错开站
华雄|华雄出刀又快又重，别让弱者对着他
典韦|典韦双戟连击，正面须放最硬的武将
乐进|乐进专扑残血之人，带上一位神医
凌统|凌统快刀连斩，盯着正面一人不放
马岱|马岱一声不吭，每三回合便是一刀
颜良|颜良势大力沉，挨上一记便会眩晕
甘宁|先破百骑，再防甘宁跃阵劫营
曹仁|曹仁令全军坚守，法术比刀枪管用
周泰|周泰舍身护住全军，宜用神谋破阵
关平|关平的刀法得自家传，正面不可轻敌
文丑|文丑回马一箭，专射生命最低之人
夏侯惇|夏侯惇越战越勇，此层务必速胜
徐晃|徐晃大斧破甲，前排会越打越脆
黄盖|黄盖驾火船而来，沾上便灼烧不止
魏延|魏延第一回合就奇袭后排
高顺|陷阵营一声怒吼，前排便使不上力
黄忠|闯过前阵，还有黄忠百步穿杨
张郃|张郃绕过前排，开战便直取谋士
孙坚|孙坚如猛虎下山，前排须有人替换
法正|法正算准了主力，要叫他虚弱无力
祝融|祝融的飞刀带火，落在谁身上全凭运气
太史慈|太史慈箭如雨下，全阵无处可躲
许褚|许褚卸了甲，一锤能把人砸晕
吕蒙|吕蒙白衣而来，暗中削弱我军攻势
姜维|姜维一枪贯日，同列两人都要遭殃
贾诩|贾诩下毒于无形，拖得越久越不利
张飞|两阵之后，张飞正等着吼退前排
郭嘉|郭嘉封住后排，谋士难施绝技
陆逊|陆逊放火烧遍全阵，群体治疗最要紧
庞统|庞统铁索连环，绝技会来得更慢
张角|张角第三回合引雷，赶在那之前下手
马超|马超铁骑冲穿一列，还会撞晕武将
张辽|张辽一击震动前排，多备几员猛将
孙权|孙权坐镇中军，物理攻击难以奏效
刘备|刘备不断救治全军，须集中火力
董卓|董卓皮糙肉厚，还要放火焚城
赵云|前阵只是开场，赵云才要七进七出
司马懿|司马懿令全阵沉默，别只指望绝技
孙策|小霸王专挑伤者，残血撑不过一合
貂蝉|貂蝉一舞，两员大将便忘了出手
周瑜|第三回合东风一起，周瑜便火烧全阵
关羽|青龙刀过处，前排甲胄尽碎
曹操|曹操鼓舞全军，连小卒也不可小看
诸葛亮|八阵风雷笼罩全场，法免越高越好
左慈|左慈能为人续命，倒下的还会站起来
吕布|吕布独守塔顶之下，谁接得住三戟
镇塔神将|神将已等候千年，带上全部援军吧
""".split()]
GARRISONS = {"魏": WEI, "蜀": SHU, "吴": WU, "群": NORTHERNERS}

CONDITIONS = [(0, "击杀全部敌人"), (10, "战斗回合小于10"), (3, "死亡卡牌不超过2"), (1, "不出战援军击杀全部敌人"),
              (2, "扛过2波援军"), (0.5, "总血量大于50%")]


def hardened(rank, floor):
    return tuple(share * (1 + TOP_HARDENING * (floor / FLOORS) ** 2) for share in rank)


def add_enemies(army, floor, keeper):
    level = round(FIRST_LEVEL + (LAST_LEVEL - FIRST_LEVEL) * (floor - 1) / (FLOORS - 1))
    names = GARRISONS[keeper.camp].split()
    # Every tenth floor sends a full formation ahead of its keeper, who is a giant.
    vanguard = [Enemy(name, level) for name in names + names[:1]] if floor % 10 == 0 else []
    return army.group(FIRST_GROUP + floor - 1, [Enemy(name, level, hardened(ELITE, floor)) for name in names],
                      Enemy(keeper.name, level, hardened(BOSS, floor)), vanguard, giant=bool(vanguard))


def suit_of(floor):
    return ids.SUITS[(floor - 1) * len(ids.SUITS) // FLOORS]


def add_floor_drop(tables, floor):
    ore = ids.IRON if floor <= 15 else ids.STEEL if floor <= 35 else ids.METEORITE
    return tables.drop(FLOOR_DROP + floor - 1, f"试炼塔{floor}层", currency(SILVER, 2000 + 300 * floor),
                       currency(ids.STONE, 10 + 2 * floor), goods(suit_of(floor).fragment(floor % 4 + 1)),
                       *([goods(ore)] if floor % MILESTONE == 0 else []))


def add_milestone_drops(tables, floor):
    step = floor // MILESTONE - 1
    first = tables.drop(FIRST_CLEAR_DROP + step, f"首通{floor}层", goods(suit_of(floor).template(step % 4 + 1)),
                        currency(DIAMOND, 10 * floor), currency(SILVER, 1000 * floor))
    income = tables.drop(OCCUPATION_DROP + step, f"占领{floor}层", currency(SILVER, 40 * floor))
    return {"firstReward": first, "occupiedReward": income}


def generate(tables):
    army = Army(tables, FIRST_MONSTER)
    for floor, (name, advice) in enumerate(KEEPERS, 1):
        keeper, condition = roster.by_name[name], int(floor == TIMED_FLOOR)
        milestone = add_milestone_drops(tables, floor) if floor % MILESTONE == 0 else {}
        tables.add("meskar_maze.bat", floor, name=f"{floor}层", monstergroup=[add_enemies(army, floor, keeper)],
                   reward=add_floor_drop(tables, floor), condition=condition, **milestone)
        tables.add("meskar_resconf.maze", floor, name=f"第{floor}层", guideDes=advice,
                   passDes=CONDITIONS[condition][1], cardImage=keeper.template(7 + floor // 10),
                   firstReward="/icon/chest/gold.png" if milestone else None)
    for key, (value, text) in enumerate(CONDITIONS):
        tables.add("meskar_maze.defCondition", key, value=value, des=text)
    tables.add("meskar_maze.refresh", 1, freeResetTimes=1, resetPrice=[200, 300, 500], maxLayer=FLOORS,
               occupationTime=10, raidsTime=10, plunder=0.3)
