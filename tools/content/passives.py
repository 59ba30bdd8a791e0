"""Passive skills, which cards, suits and fetters all grant."""

from skill_styles import OWN, SELF

# attribute id: (name, picture name)
ATTRIBUTES = {
    301: ("生命", "life"), 302: ("攻击", "attack"), 303: ("物免", "armour"), 304: ("法免", "ward"), 305: ("命中", "hit"),
    306: ("闪避", "dodge"), 307: ("暴击", "critical"), 308: ("致命", "fatal"), 309: ("易伤", "vulnerability"),
}


def add_passive(tables, skill_id, name, attribute, bonus, growth=0):
    """Adds a skill that raises one attribute of its owner, and returns its id."""
    attribute_name, picture = ATTRIBUTES[attribute]
    # Only a skill that grows has its text filled in by the screens; the others show it as it stands.
    desc = f"{attribute_name}提高%d%%" if growth else f"{attribute_name}提高{round(bonus * 100)}%"
    tables.add("meskar_skill.skill", skill_id, Type=2, first=0, coldtime=0, target=OWN, chooseMode=SELF, targetNum=1,
               coeffcient=bonus, upCoeffcient=growth, desc=desc, effectType=2, effectValue=[0, attribute, bonus])
    tables.add("meskar_resconf.skill", skill_id, name=name, desc=desc, icon=f"/icon/skill/passive_{picture}.png")
    return skill_id
