"""Base cards with their star chains and looks, the card experience curves, and fetters."""

import roster
from balance import BASE_ATTACK, BASE_LIFE, CLASS_SHAPES, LEVEL_CAPS, RATING_FACTORS, growth
from catalogue import COMPOSED_STAR, JADE, STAR_CRYSTAL, STAR_JADE, STAR_SEAL, STAR_STONE
from chapters import CHAPTERS
from drops import currency, goods_type
from passives import ATTRIBUTES, add_passive
from skill_styles import ARMOUR, ATTACK, CRITICAL, DODGE, LIFE, NORMAL_ATTACKS, STYLES, WARD, skills_of

# Per star, from 1: quality, experience as fodder, team cost, silver for the star-up, its materials, jade from refining.
STARS = [
    (1, 100, 3, 300, [STAR_STONE], 1),
    (2, 300, 4, 800, [STAR_STONE] * 2, 2),
    (3, 800, 5, 2000, [STAR_STONE] * 3, 5),
    (3, 1500, 6, 4000, [STAR_CRYSTAL, STAR_STONE], 10),
    (3, 2500, 7, 8000, [STAR_CRYSTAL] * 2, 20),
    (3, 4000, 8, 15000, [STAR_CRYSTAL] * 3, 40),
    (4, 8000, 10, 30000, [STAR_JADE] * 2, 100),
    (4, 12000, 12, 60000, [STAR_JADE] * 3, 160),
    (4, 18000, 15, 120000, [STAR_SEAL, STAR_JADE, STAR_JADE], 240),
    (5, 26000, 18, 250000, [STAR_SEAL] * 2, 400),
    (5, 36000, 22, 500000, [STAR_SEAL] * 4, 600),
    (6, 50000, 26, 800000, [], 900),
    (6, 65000, 30, 1200000, [], 1200),
    (6, 80000, 35, 0, [], 1600),
]
FIRST_JADE_DROP = 50341

EARLY_LEVEL_EXP = [80, 84, 88, 92, 96, 100, 105, 110, 115, 120, 126, 136, 148, 162, 179, 198, 223, 252, 285, 326, 448]
LATE_LEVEL_GROWTH = 1.1
# The totals of the slower curves start from these, not from their first step.
FIRST_TOTALS = (80, 84, 88)

# The grades of the first cards, which also all level on the quickest curve.
FIRST_GRADES = [1, 0.75, 0.5, 0.95, 0.8, 0.9]
PRICES = {"S": 1200, "A": 1200, "B": 600, "C": 100}

FETTERS = [
    ("桃园结义", "刘备 关羽 张飞", {LIFE: 0.15, ATTACK: 0.15}),
    ("五虎上将", "关羽 张飞 赵云 马超 黄忠", {LIFE: 0.25, ATTACK: 0.25}),
    ("卧龙凤雏", "诸葛亮 庞统", {ATTACK: 0.15}),
    ("鱼水之交", "刘备 诸葛亮", {LIFE: 0.15}),
    ("琴瑟机巧", "诸葛亮 黄月英", {ATTACK: 0.1, WARD: 0.05}),
    ("薪火相传", "诸葛亮 姜维", {CRITICAL: 0.1}),
    ("虎父虎子", "关羽 关平", {ATTACK: 0.1}),
    ("西凉旧部", "马超 马岱 庞德", {ATTACK: 0.12, DODGE: 0.05}),
    ("定军扬威", "黄忠 法正", {CRITICAL: 0.1}),
    ("患难相随", "刘备 糜竺 徐庶", {LIFE: 0.18}),
    ("北伐先锋", "魏延 廖化 姜维", {ATTACK: 0.15}),
    ("总角之好", "孙策 周瑜", {ATTACK: 0.15}),
    ("江东二乔", "大乔 小乔", {LIFE: 0.1, DODGE: 0.05}),
    ("顾曲周郎", "周瑜 小乔", {LIFE: 0.12}),
    ("霸王红颜", "孙策 大乔", {LIFE: 0.12}),
    ("四大都督", "周瑜 鲁肃 吕蒙 陆逊", {LIFE: 0.2, ATTACK: 0.2}),
    ("孙氏一门", "孙坚 孙策 孙权 孙尚香", {LIFE: 0.2, ATTACK: 0.2}),
    ("神亭酣斗", "孙策 太史慈", {CRITICAL: 0.1}),
    ("江表虎臣", "程普 黄盖 周泰 甘宁 凌统", {LIFE: 0.25, ATTACK: 0.25}),
    ("吴宫情深", "孙权 步练师", {LIFE: 0.12}),
    ("五子良将", "张辽 乐进 于禁 张郃 徐晃", {LIFE: 0.25, ATTACK: 0.25}),
    ("虎卫双雄", "典韦 许褚", {LIFE: 0.1, ARMOUR: 0.05}),
    ("夏侯兄弟", "夏侯惇 夏侯渊", {ATTACK: 0.12}),
    ("宗族柱石", "曹操 夏侯惇 曹仁", {LIFE: 0.18}),
    ("知遇之恩", "郭嘉 曹操", {ATTACK: 0.15}),
    ("颍川奇士", "郭嘉 荀彧", {LIFE: 0.1, ATTACK: 0.1}),
    ("魏廷五谋", "郭嘉 荀彧 贾诩 程昱 司马懿", {LIFE: 0.25, ATTACK: 0.25}),
    ("棋逢对手", "司马懿 诸葛亮", {WARD: 0.1}),
    ("乱世才女", "甄姬 蔡文姬", {LIFE: 0.12}),
    ("英雄美人", "吕布 貂蝉", {LIFE: 0.1, ATTACK: 0.1}),
    ("下邳同命", "吕布 陈宫 高顺", {LIFE: 0.18}),
    ("权倾朝野", "董卓 李儒 华雄", {ATTACK: 0.18}),
    ("黄天当立", "张角 张宝 张梁", {LIFE: 0.15, ATTACK: 0.15}),
    ("河北双雄", "袁绍 颜良 文丑", {ATTACK: 0.18}),
    ("四世三公", "袁绍 袁术", {LIFE: 0.12}),
    ("白马旧谊", "公孙瓒 赵云", {DODGE: 0.08}),
    ("南中之主", "孟获 祝融", {LIFE: 0.1, ATTACK: 0.1}),
    ("方外高人", "华佗 左慈", {LIFE: 0.15}),
]
FIRST_FETTER_SKILL = 7901


def add_levels(tables):
    totals, step = FIRST_TOTALS, 0
    for level in range(1, LEVEL_CAPS[-1] + 1):
        step = EARLY_LEVEL_EXP[level - 1] if level <= len(EARLY_LEVEL_EXP) else round(step * LATE_LEVEL_GROWTH)
        steps = (step, step * 3 // 2, step * 2)
        if level > 1:
            totals = [total + each for total, each in zip(totals, steps)]
        columns = ("exp", "expT2", "expT3", "expNext", "expT2Next", "expT3Next")
        tables.add("meskar_cardlv.cardlv", level, **dict(zip(columns, (*totals, *steps))))


def add_stars(tables):
    for star, (_, fodder_exp, cost, silver, _, jade) in enumerate(STARS, 1):
        jade_drop = tables.drop(FIRST_JADE_DROP + star - 1, f"炼化{star}星武将", currency(JADE, jade))
        tables.add("meskar_cardlv.cardstar", star, lvLimit=LEVEL_CAPS[star - 1], baseExp=fodder_exp, capacity=cost,
                   moneyCost=silver, rebornCost=10 * star, anychip=jade // 5 if star >= COMPOSED_STAR else 0,
                   anyJade=jade_drop)


def source_of(card):
    if card in roster.beasts:
        return "圣兽探索"
    if card in roster.troops:
        return "征战关卡、友情抽卡"
    chapters = [chapter.name for chapter in CHAPTERS if chapter.prize == card.name]
    ways = [f"通关「{name}」" for name in chapters] + ["商城招募"]
    if card in roster.famous:
        ways.append("碎片合成")
    elif any(f":{card.name}" in chapter.stages for chapter in CHAPTERS):
        ways.append("关卡掉落")
    return "、".join(ways)


def star_materials(card, star):
    """The troops whose cards the early enemies leave take two of their own kind for their last star."""
    if star == card.stars[-1]:
        return []
    if card in roster.troops and card.camp == "群" and star + 1 == card.stars[-1]:
        return [card.template(), card.template(), STAR_STONE]
    return STARS[star - 1][4]


def add_template(tables, card, star, life, attack):
    quality, materials = STARS[star - 1][0], star_materials(card, star)
    skills = skills_of(card, star)
    tables.add("meskar_cardlv.cardextend", card.template(star), card=card.index, star=star, quality=quality,
               material=[[goods_type(item), item] for item in materials], hpCoeffcient=round(life * growth(star)),
               atCoefficient=round(attack * growth(star)), skill=skills)
    tables.add("meskar_resconf.card", card.template(star), name=card.name, desc=card.desc, source=source_of(card),
               head=f"/icon/head/{card.picture}.png", char=f"/card/{card.picture}.png",
               recommend=1 if card.rating == "S" else None, isFlicker=1 if quality >= 5 else None,
               activeSkill=card.skill_name, passiveSkill=card.passive if len(skills) > 2 else None,
               normalAnim=NORMAL_ATTACKS[card.role][2], skillAnim=STYLES[card.style].anim,
               shoutWord=f"{card.picture}.png" if card in roster.heroes else None)


def add_card(tables, card):
    life, attack = (round(base * shape * RATING_FACTORS[card.rating])
                    for base, shape in zip((BASE_LIFE, BASE_ATTACK), CLASS_SHAPES[card.role]))
    is_first = card.index <= len(FIRST_GRADES)
    tables.add("meskar_card.card", card.index, name=card.name, type=2 if card.only_star else 1,
               camp=roster.CAMPS[card.camp], **{"class": roster.CLASSES[card.role]},
               gender=1 if card.gender == "男" else 2, sell=PRICES[card.rating], starLimit=card.stars[-1],
               tier=2 if card.rating == "S" and not is_first else 1, hurtType=1 if card.is_physical else 2,
               combatRating=roster.RATINGS[card.rating], hp=life, at=attack,
               gradeCoefficient=FIRST_GRADES[card.index - 1] if is_first else 1,
               fetter=[number for number, (_, names, _) in enumerate(FETTERS, 1) if card.name in names.split()])
    for star in card.stars:
        add_template(tables, card, star, life, attack)


def add_fetters(tables):
    for number, (name, names, bonuses) in enumerate(FETTERS, 1):
        members = [roster.by_name[member].index for member in names.split()]
        tables.add("meskar_fetter.fetterNew", number, name=name, pair=members, property=list(bonuses.items()))

        # The older page words a fetter by its first bonus, as a skill.
        attribute, bonus = next(iter(bonuses.items()))
        skill = add_passive(tables, FIRST_FETTER_SKILL + number - 1, name, attribute, bonus)
        quality = STARS[COMPOSED_STAR - 1][0]
        tables.add("meskar_fetter.fetter", number, pair=[[member, quality] for member in members], skill=[skill])
        tables.add("meskar_resconf.fetter", number, name=name,
                   des=f"{names.replace(' ', '、')}同时上阵，{ATTRIBUTES[attribute][0]}提高")


def generate(tables):
    add_levels(tables)
    add_stars(tables)
    for card in roster.cards:
        add_card(tables, card)
    add_fetters(tables)
