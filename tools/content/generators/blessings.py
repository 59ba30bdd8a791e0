"""The secret area's buffs and the guild raid's cheers: each is a skill with one effect that lasts the whole battle."""

from passives import ATTRIBUTES
from skill_styles import ALL, ARMOUR, ATTACK, CRITICAL, ENEMY, LIFE, OWN, STUN, WARD

FIRST_EFFECT = 8101
PASSIVE_SKILL, ATTRIBUTE_EFFECT = 2, 2

# skill id: (name, attribute, share). Those of the trap's wheel repeat the figures of meskar_holyDailyFam.trap.
SECRET_AREA_BUFFS = {
    7401: ("战意高昂", ATTACK, 0.25), 7402: ("士气小振", ATTACK, 0.1), 7403: ("甘泉", LIFE, 0.08),
    7404: ("清露", LIFE, 0.04), 7405: ("毒瘴", LIFE, -0.2), 7406: ("铜皮铁骨", ARMOUR, 0.2), 7407: ("灵光护体", WARD, 0.2),
    7421: ("美酒", ATTACK, 0.1),
    7431: ("好友助攻", ATTACK, 0.15), 7432: ("好友掩护", ARMOUR, 0.1), 7433: ("好友结界", WARD, 0.1),
    7434: ("好友奇袭", STUN, 0),
    7441: ("献祭", LIFE, -0.15), 7442: ("神像之力", ATTACK, 0.2), 7443: ("神像之佑", LIFE, 0.3),
}
CHEERS = {
    7501: ("战鼓", ATTACK, 0.2), 7502: ("号角", CRITICAL, 0.2), 7503: ("军旗", ARMOUR, 0.15), 7504: ("壮行酒", LIFE, 0.2),
}
# A cheer has an icon of its own, drawn at half the size shown: the raid's screens show it doubled.
CHEER_ICONS = {7501: "drum", 7502: "horn", 7503: "banner", 7504: "wine"}
SOUL_BUFF = 401
# The friend's stun is laid on the enemies as they enter the next battle, and lasts its effect's one round.
FRIEND_STUN = 7434


def text_of(skill_id, attribute, share):
    """Wounds last in the secret area, so its life buffs heal or hurt; a cheer raises life itself."""
    heals = attribute == LIFE and skill_id in SECRET_AREA_BUFFS
    change = "损失" if share < 0 else "恢复" if heals else "提高"
    return f"全军{ATTRIBUTES[attribute][0]}{change}{round(abs(share) * 100)}%"


def generate(tables):
    buffs = SECRET_AREA_BUFFS | CHEERS
    for effect_id, (skill_id, (name, attribute, share)) in enumerate(buffs.items(), FIRST_EFFECT):
        if skill_id == FRIEND_STUN:
            text = "敌方全体眩晕1回合"
            tables.add("meskar_skill.skill", skill_id, Type=PASSIVE_SKILL, first=0, coldtime=0, target=ENEMY,
                       chooseMode=ALL, coeffcient=0, effect=[STUN], effectUpCoeffcient=[0], probability=[1], desc=text)
            tables.add("meskar_resconf.skill", skill_id, name=name, desc=text, icon="/icon/skill/roar.png")
            continue
        text = text_of(skill_id, attribute, share)
        tables.add("meskar_skill.skill", skill_id, Type=PASSIVE_SKILL, first=0, coldtime=0, target=OWN, chooseMode=ALL,
                   coeffcient=share, effect=[effect_id], effectUpCoeffcient=[0], probability=[1], desc=text)
        tables.add("meskar_skill.effect", effect_id, effectType=ATTRIBUTE_EFFECT, effectValue=[0, attribute, share])
        icon = f"cheer_{CHEER_ICONS[skill_id]}" if skill_id in CHEERS else f"passive_{ATTRIBUTES[attribute][1]}"
        tables.add("meskar_resconf.skill", skill_id, name=name, desc=text, icon=f"/icon/skill/{icon}.png")
        tables.add("meskar_resconf.buff", effect_id, des=text)
    tables.add("meskar_resconf.specialBuff", SOUL_BUFF, name="魂魄涌现", des="获得的魂魄加倍")
