"""The first-recharge wheel and the online rewards, whose wheel has physical prizes among its slots."""

import catalogue as ids
import roster
from drops import DIAMOND, SILVER, STAMINA, currency, goods

FIRST_RECHARGE_DROP = 58221
ONLINE_DROP, ONLINE_WHEEL_DROP = 58241, 58251
# minutes online: the gift, or None for the spin of the wheel
ONLINE_GIFTS = {5: currency(SILVER, 10000), 10: None, 20: goods(ids.PILL_10K, 2), 30: currency(STAMINA, 30),
                60: currency(DIAMOND, 50)}


def hero(name, star):
    return goods(roster.template(name, star))


def wheel_slots(tables, first_drop, name, ordinary, special):
    """Drops the prizes of a wheel; each is a {slot: prize}. Returns the two lists of [slot, drop id]."""
    rows = {}
    for offset, (slot, prize) in enumerate(sorted((ordinary | special).items())):
        rows[slot] = [slot, tables.drop(first_drop + offset, name, prize)]
    return [rows[slot] for slot in sorted(ordinary)], [rows[slot] for slot in sorted(special)]


def add_first_recharge_wheel(tables):
    ordinary = {1: currency(DIAMOND, 200), 2: currency(SILVER, 50000), 3: hero("张飞", 4), 5: goods(ids.STAR_CRYSTAL, 2),
                6: currency(SILVER, 100000), 7: goods(ids.PILL_50K, 2)}
    special = {4: goods(ids.BRONZE_SWORD), 8: goods(ids.JADE_PENDANT)}
    reward, special_award = wheel_slots(tables, FIRST_RECHARGE_DROP, "首充转盘", ordinary, special)
    tables.add("meskar_activity.rechargeLuck", 1, reward=reward, specialAward=special_award)


def add_online_rewards(tables):
    gift_drop = ONLINE_DROP
    for minutes, gift in ONLINE_GIFTS.items():
        if gift:
            tables.add("meskar_activity.onlineReward", minutes, type=1,
                       reward=[[1, tables.drop(gift_drop, "在线奖励", gift)]])
            gift_drop += 1
            continue
        ordinary = {1: currency(SILVER, 20000), 2: goods(ids.PILL_10K), 4: currency(DIAMOND, 50),
                    5: currency(SILVER, 50000), 6: goods(ids.STAR_STONE, 3), 8: currency(STAMINA, 20)}
        special = {3: goods(ids.JADE_PENDANT), 7: goods(ids.BRONZE_SWORD)}
        reward, special_award = wheel_slots(tables, ONLINE_WHEEL_DROP, "在线转盘", ordinary, special)
        tables.add("meskar_activity.onlineReward", minutes, type=2, reward=reward, specialAward=special_award)


def generate(tables):
    add_first_recharge_wheel(tables)
    add_online_rewards(tables)
