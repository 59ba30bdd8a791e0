"""The pets that cards wear. Each has a region of its own, keyed from 1 (see encounters.py)."""

import roster
from catalogue import PET
from skill_styles import ATTACK, LIFE

FIRST_PET, FIRST_BASE, STAR, MAX_LEVEL = 5001, 61, 1, 50

# The rays that turn behind a holy beast's picture: base animation, x on the picture, distance from its top.
BEAST_HALO = [20361, 89, 111]

DESIGN_PETS = ["灵狐", "玄鹿", "苍狼", "雪豹", "金雕", "赤骥", "白泽", "貔貅", "麒麟"]


def add_pet(tables, number, beast):
    pet_id, base = FIRST_PET + number, FIRST_BASE + number
    attack, life = 100 + 50 * number, 600 + 300 * number
    icon = f"/icon/head/{beast.picture}.png"
    tables.add("meskar_equip.equip", base, name=beast.name, desc=beast.desc, part=PET, sell=1000,
               mainProperty=[[ATTACK, attack], [LIFE, life]], potential=15)
    tables.add("meskar_equip.equipextend", pet_id, equip=base, star=STAR, quality=5,
               coeffcient=[[ATTACK, attack // 5], [LIFE, life // 5]])
    tables.add("meskar_equip.pet", base, instance=number + 1)
    tables.add("meskar_resconf.pet", number + 1, petName=beast.name, petPic=f"/pet/{beast.picture}.png")
    tables.add("meskar_resconf.equip", pet_id, name=beast.name, desc=beast.desc, icon=icon, card=beast.template())
    tables.add("meskar_resconf.holyBeast", pet_id, name=beast.name, icon=icon, bigIcon=f"/card/{beast.picture}.png",
               textTitle=f"/pic/word/{beast.picture}.png", animation=[BEAST_HALO])


def generate(tables):
    for number, beast in enumerate(roster.beasts):
        add_pet(tables, number, beast)
    for level in range(1, MAX_LEVEL + 1):
        tables.add("meskar_equip.petlv", level, nextExp=5 + 5 * level)
    for number, name in enumerate(DESIGN_PETS, 1):
        tables.add("meskar_pet.pet", number, name=name,
                   baseProperty=[[ATTACK, 50 + 50 * number], [LIFE, 300 + 300 * number]],
                   coefficient=[[ATTACK, 40 + 10 * number], [LIFE, 240 + 60 * number]])
