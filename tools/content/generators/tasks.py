"""The task chains with their texts and rewards, and the texts of the daily activity goals."""

from catalogue import BOOK_300, PILL_3K, PILL_10K, STAR_CRYSTAL, STAR_STONE
from drops import DIAMOND, SILVER, STAMINA, currency, goods

PLAYER_LEVEL, STAGES_CLEARED, HIGHEST_CARD_LEVEL, DIFFERENT_HEROES, BATTLE_POWER = range(1, 6)

# first task, first drop, goal, picture name, text, target of each title, reward of the n-th step
CHAINS = [
    (1001, 50301, PLAYER_LEVEL, "level", "主公等级达到{}级",
     {"初露锋芒": 10, "小有名气": 20, "独当一面": 30, "威震一方": 40, "名动九州": 50, "逐鹿中原": 60, "问鼎天下": 65,
      "众望所归": 70, "四海归心": 75, "千秋霸业": 80},
     lambda n: [currency(DIAMOND, 50 + 50 * n), currency(SILVER, 10000 * n)]),
    (1101, 50401, STAGES_CLEARED, "campaign", "通关{}个征战关卡",
     {"旗开得胜": 1, "连战连捷": 3, "乘胜追击": 6, "攻城略地": 10, "势如破竹": 20, "所向披靡": 35, "百战雄师": 50,
      "横扫千军": 70, "席卷八荒": 90, "一统山河": 105},
     lambda n: [currency(SILVER, 3000 * n * n), currency(DIAMOND, 20 * n), currency(STAMINA, 20)]),
    (1201, 50411, HIGHEST_CARD_LEVEL, "training", "将一名武将升到{}级",
     {"勤学苦练": 5, "初窥门径": 10, "渐入佳境": 20, "炉火纯青": 30, "出神入化": 45, "登峰造极": 60},
     lambda n: [goods(STAR_STONE if n < 4 else STAR_CRYSTAL, 2), goods(PILL_3K if n < 4 else PILL_10K, n)]),
    (1301, 50421, DIFFERENT_HEROES, "recruit", "拥有{}名不同的武将",
     {"招兵买马": 5, "广纳贤才": 8, "人才济济": 15, "猛将如云": 25, "群英荟萃": 40},
     lambda n: [currency(DIAMOND, 60 * n)]),
    (1401, 50431, BATTLE_POWER, "power", "战力达到{}",
     {"厉兵秣马": 3000, "兵强马壮": 6000, "锐不可当": 12000, "气吞山河": 25000, "天下无敌": 50000},
     lambda n: [currency(DIAMOND, 40 * n), goods(BOOK_300, 2 * n)]),
]

FIRST_DAILY_GOAL = 9041
# title, text, picture name; in the order of meskar_activitylive.activity
DAILY_GOALS = [
    ("征战沙场", "通关一次征战关卡", "campaign"), ("抵御入侵", "攻击一次入侵的BOSS", "power"),
    ("将星闪耀", "为武将升星一次", "training"), ("竞技切磋", "参加一次竞技场挑战", "power"),
    ("养精蓄锐", "购买一次体力", "level"), ("雪中送炭", "向好友赠送一次体力", "recruit"),
    ("秘境寻宝", "探索五次秘境", "campaign"), ("勇闯高塔", "挑战一次试炼塔", "campaign"),
    ("煮酒论英雄", "挑战一次英雄榜", "power"), ("操练兵马", "为武将升级一次", "training"),
]


def add_look(tables, task_id, title, text, picture):
    tables.add("meskar_resconf.task", task_id, targetDesc=title, desc=text, icon=f"/icon/task/{picture}.png")


def generate(tables):
    for first_task, first_drop, goal, picture, text, targets, reward in CHAINS:
        for step, (title, target) in enumerate(targets.items()):
            task_id = first_task + step
            tables.add("meskar_task.task", task_id, name=title, desc=text.format(target), targetDesc=title,
                       taskType=goal, targetCount=target, branchTasks=[task_id + 1] if step + 1 < len(targets) else [],
                       dropID=tables.drop(first_drop + step, title, *reward(step + 1)))
            add_look(tables, task_id, title, text.format(target), picture)
    for task_id, daily_goal in enumerate(DAILY_GOALS, FIRST_DAILY_GOAL):
        add_look(tables, task_id, *daily_goal)
