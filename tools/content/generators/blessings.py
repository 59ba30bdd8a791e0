"""The names and texts of the holy beasts' skills, the secret area's buffs and the guild raid's cheers."""

import roster
from skill_styles import STYLES

FIRST_BEAST_SKILL = 7481
BEAST_SKILL_GRADES = ["初醒", "通灵", "化神"]

# skill id: (name, text, picture of the attribute)
BUFFS = {
    7401: ("战意高昂", "攻击提高25%", "attack"), 7402: ("士气小振", "攻击提高10%", "attack"),
    7403: ("甘泉", "生命恢复8%", "life"), 7404: ("清露", "生命恢复4%", "life"), 7405: ("毒瘴", "生命损失20%", "life"),
    7406: ("铜皮铁骨", "物免提高20%", "armour"), 7407: ("灵光护体", "法免提高20%", "ward"),
    7421: ("美酒", "攻击提高", "attack"),
    7431: ("好友助攻", "攻击提高", "attack"), 7432: ("好友掩护", "物免提高", "armour"),
    7433: ("好友结界", "法免提高", "ward"), 7434: ("好友激励", "暴击提高", "critical"),
    7441: ("献祭", "损失部分生命", "life"), 7442: ("神像之力", "攻击提高", "attack"), 7443: ("神像之佑", "生命恢复", "life"),
    7501: ("战鼓", "全军攻击提高", "attack"), 7502: ("号角", "全军暴击提高", "critical"),
    7503: ("军旗", "全军物免提高", "armour"), 7504: ("壮行酒", "全军生命提高", "life"),
}
SOUL_BUFF = 401


def generate(tables):
    skills = [(beast, grade) for beast in roster.beasts for grade in BEAST_SKILL_GRADES]
    for skill_id, (beast, grade) in enumerate(skills, FIRST_BEAST_SKILL):
        tables.add("meskar_resconf.skill", skill_id, name=f"{beast.skill_name}·{grade}", desc=f"{beast.name}现身助战，重创敌军",
                   icon=f"/icon/head/{beast.picture}.png", skillAnim=STYLES[beast.style].anim)
    for skill_id, (name, text, picture) in BUFFS.items():
        tables.add("meskar_resconf.skill", skill_id, name=name, desc=text, icon=f"/icon/skill/passive_{picture}.png")
    tables.add("meskar_resconf.specialBuff", SOUL_BUFF, name="兽魂涌现", des="获得的兽魂加倍")
