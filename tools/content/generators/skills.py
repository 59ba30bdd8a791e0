"""Skills, their effects, and the texts of both."""

import itertools

import roster
from skill_styles import (ACTIVE_IDS, ALL, ARMOUR, ATTACK, BACK_ROW, BURN, COLUMN, DELAY, ENEMY, FACING, FRONT_ROW,
                          GUARD, HASTEN, INSPIRE, LIFE, LOWEST_LIFE, NORMAL_ATTACKS, OWN, PASSIVE_IDS, PASSIVES, POISON,
                          RANDOM, REGENERATE, REVIVE, SILENCE, STUN, STYLES, SUNDER, VULNERABILITY, WEAKEN)
from passives import ATTRIBUTES, add_passive

WOUND, ATTRIBUTE, STUNNED, SILENCED, REGENERATION, REVIVAL, COOLDOWN = 1, 2, 3, 4, 5, 6, 11
GROWTH_PER_LEVEL = 0.06

# The skills that a holy beast learns as it grows, with their strengths.
FIRST_BEAST_SKILL, BEAST_GRADES = 7481, {"初醒": 1, "通灵": 1.25, "化神": 1.6}

# id: (type, rounds, attribute, value, word picture, looping movie, text)
EFFECTS = {
    8001: (ATTRIBUTE, 2, ATTACK, 0.1, "attack", 11001, "攻击提高%d%%"),
    REGENERATE: (REGENERATION, 2, 0, 0.2, "regenerate", 11009, "回春：每回合按攻击的%d%%恢复生命"),
    STUN: (STUNNED, 1, 0, 0, "stun", 11007, "眩晕：1回合无法行动"),
    SILENCE: (SILENCED, 2, 0, 0, "silence", 11006, "沉默：2回合无法施放技能"),
    BURN: (WOUND, 2, 0, 0.25, "burn", 11004, "灼烧：2回合内每回合受到%d%%伤害"),
    POISON: (WOUND, 3, 0, 0.2, "poison", 11005, "中毒：3回合内每回合受到%d%%伤害"),
    WEAKEN: (ATTRIBUTE, 2, ATTACK, -0.25, "weaken", 11003, "虚弱：2回合内攻击%d%%"),
    SUNDER: (ATTRIBUTE, 2, VULNERABILITY, 0.2, "sunder", 11003, "破甲：2回合内受到的伤害提高%d%%"),
    INSPIRE: (ATTRIBUTE, 3, ATTACK, 0.3, "inspire", 11001, "鼓舞：3回合内攻击提高%d%%"),
    GUARD: (ATTRIBUTE, 3, ARMOUR, 0.3, "guard", 11002, "坚守：3回合内物免提高%d%%"),
    REVIVE: (REVIVAL, 0, 0, 0.3, "revive", 11010, "续命：阵亡时以%d%%生命复活一次"),
    DELAY: (COOLDOWN, 0, 0, -1, "delay", None, "迟滞：技能冷却延长1回合"),
    HASTEN: (COOLDOWN, 0, 0, 1, "hasten", None, "振奋：技能冷却缩短1回合"),
}
# Announced before the battle: what a team is granted as a whole.
OPENING_EFFECTS = {8002: ATTACK, 8003: LIFE}

# How a skill of each style reaches its targets.
DEEDS = {
    "heal": "救治{}", "sweep": "横扫{}", "pierce": "贯穿{}", "pierce_stun": "纵马冲穿{}", "hex_back": "设计困住{}",
    "volley": "连射{}", "wildfire": "纵火焚烧{}", "strike": "猛击{}", "flurry": "四度连击{}", "leap": "跃入敌阵扑向{}",
    "ambush": "绕道突袭{}", "smash": "全力重砸{}", "quake": "以千钧之力撼动{}", "cleave": "挥刃劈开{}", "roar": "怒吼震慑{}",
    "snipe": "一箭射向{}", "arrow_rain": "以箭雨覆盖{}", "beam": "聚气轰穿{}", "fireball": "以烈火袭向{}",
    "inferno": "借风势火攻{}", "tempest": "召来雷霆轰击{}", "frost": "以寒霜笼罩{}", "void": "以杀气压制{}",
    "poison": "暗中毒害{}", "charm": "起舞迷惑{}", "chain": "用计牵制{}", "weaken": "扰乱{}", "heal_all": "抚慰{}",
    "revive": "以秘术救治{}", "hasten": "调养{}", "rally": "激励{}", "bulwark": "护住{}",
    "beast_1": "降下雷雨轰击{}", "beast_2": "卷起狂风撕裂{}", "beast_3": "振翅焚烧{}", "beast_4": "掀起巨浪冲垮{}",
}


def targets_text(style):
    side = "我方" if style.side == OWN else "敌方"
    return side + {
        RANDOM: f"随机{style.count}名武将",
        ALL: "全体",
        FACING: "正面的武将",
        FRONT_ROW: "前排",
        BACK_ROW: "后排" if style.count > 1 else "后排1名武将",
        LOWEST_LIFE: f"生命最低的{style.count}名武将",
        COLUMN: "一列",
    }[style.mode]


def add_active(tables, card, skill_id, name, strength=1):
    """Adds a card's active skill, or with `strength` a stronger grade of it."""
    style = STYLES[card.style]
    power = round(style.power * strength, 3)
    outcome = "按攻击的%d%%恢复生命" if power < 0 else f"造成%d%%{'物理' if card.is_physical else '法术'}伤害"
    desc = f"{DEEDS[card.style].format(targets_text(style))}，{outcome}"
    effects = {}
    if style.effect:
        effects = {"effect": [style.effect], "effectUpCoeffcient": [0], "probability": [style.chance]}
    tables.add("meskar_skill.skill", skill_id, Type=1, first=style.first, coldtime=style.cooldown, target=style.side,
               chooseMode=style.mode, targetNum=style.count, coeffcient=power,
               upCoeffcient=round(power * GROWTH_PER_LEVEL, 3), desc=desc, **effects)
    tables.add("meskar_resconf.skill", skill_id, name=name, desc=desc, icon=f"/icon/skill/{card.style}.png",
               skillAnim=style.anim, hurtNum=style.hits)


def add_effects(tables):
    for effect_id, (kind, rounds, attribute, value, word, movie, text) in EFFECTS.items():
        tables.add("meskar_skill.effect", effect_id, effectType=kind, effectValue=[rounds, attribute, value])
        tables.add("meskar_resconf.buff", effect_id, des=text, buffNum=[f"buffnum_{word}.png"], buffAnim=movie)
    for effect_id, attribute in OPENING_EFFECTS.items():
        name, picture = ATTRIBUTES[attribute]
        tables.add("meskar_skill.effect", effect_id, effectType=ATTRIBUTE, effectValue=[0, attribute, 0.1])
        tables.add("meskar_resconf.buff", effect_id, des=f"全军{name}提高%d%%", buffNum=[f"buffnum_opening_{picture}.png"],
                   buffAppear=2)


def generate(tables):
    for skill_id, name, _ in NORMAL_ATTACKS.values():
        desc = "对敌方正面的武将造成%d%%伤害"
        tables.add("meskar_skill.skill", skill_id, Type=1, first=1, coldtime=1, target=ENEMY, chooseMode=FACING,
                   targetNum=1, coeffcient=1, desc=desc)
        tables.add("meskar_resconf.skill", skill_id, name=name, desc=desc, icon="/icon/skill/strike.png")
    for card in roster.cards:
        add_active(tables, card, ACTIVE_IDS[card.name], card.skill_name)
    for skill_id, (beast, grade) in enumerate(itertools.product(roster.beasts, BEAST_GRADES), FIRST_BEAST_SKILL):
        add_active(tables, beast, skill_id, f"{beast.skill_name}·{grade}", BEAST_GRADES[grade])
    for name, (attribute, bonus) in PASSIVES.items():
        add_passive(tables, PASSIVE_IDS[name], name, attribute, bonus, growth=round(bonus / 20, 4))
    add_effects(tables)
    for attribute, (_, picture) in ATTRIBUTES.items():
        tables.add("meskar_resconf.attribute", attribute, attributePic=[f"buffnum_{picture}1.png"])
