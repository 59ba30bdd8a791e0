"""The weekly recharge packages of the gift exchange: the chest that the claimer keeps and the box for a friend."""

import catalogue as ids
from drops import DIAMOND, SILVER, STAMINA, currency, goods

FIRST_DROP = 58641
# threshold, name, quality, icon, box name, the claimer's chest, the friend's box
PACKAGES = [
    (100, "青铜礼包", 2, "present_bronze", "青铜礼盒", [currency(SILVER, 20000)], [currency(SILVER, 10000)]),
    (300, "白银礼包", 3, "present_silver", "白银礼盒", [currency(SILVER, 50000), goods(ids.PILL_10K, 2)],
     [goods(ids.PILL_10K, 2)]),
    (500, "黄金礼包", 4, "present_gold", "黄金礼盒", [currency(DIAMOND, 50), goods(ids.STAR_STONE, 3)],
     [currency(STAMINA, 30)]),
    (1000, "翡翠礼包", 4, "present_jade", "翡翠礼盒", [currency(DIAMOND, 100), goods(ids.STAR_CRYSTAL)],
     [goods(ids.STAR_STONE, 3)]),
    (2000, "玉玺礼包", 5, "present_seal", "玉玺礼盒", [currency(DIAMOND, 200), goods(ids.STAR_JADE, 2)],
     [goods(ids.STAR_CRYSTAL)]),
    (5000, "帝王礼包", 6, "present_crown", "帝王礼盒", [currency(DIAMOND, 500), goods(ids.STAR_SEAL)],
     [currency(DIAMOND, 100)]),
]


def generate(tables):
    for package, (limit, name, quality, icon, box, own, other) in enumerate(PACKAGES, 1):
        own_drop = tables.drop(FIRST_DROP + 2 * (package - 1), name, *own)
        other_drop = tables.drop(FIRST_DROP + 2 * (package - 1) + 1, box, *other)
        tables.add("meskar_activity.present", package, cashLimit=limit, dropidOneself=own_drop, dropidOthers=other_drop)
        tables.add("meskar_resconf.present", package, name=name, quality=quality, icon=f"/icon/item/{icon}.png",
                   boxName=box)
