"""The tiers of the daily and the cumulative recharge rewards, which count the diamonds that the player buys."""

import catalogue as ids
import roster
from drops import DIAMOND, SILVER, STAMINA, currency, goods

FIRST_DAILY_DROP, FIRST_TOTAL_DROP = 58301, 58331

# diamonds bought today: the tier's goods
DAILY_TIERS = [
    (60, [currency(SILVER, 20000), goods(ids.PILL_1K, 2)]),
    (120, [currency(SILVER, 40000), currency(STAMINA, 30)]),
    (300, [goods(ids.PILL_10K, 2), goods(ids.STAR_STONE, 2)]),
    (600, [goods(ids.STAR_JADE, 1), currency(SILVER, 80000)]),
    (980, [goods(ids.STAR_CRYSTAL, 1), goods(ids.PILL_50K, 1)]),
]

# diamonds bought during the activity: the tier's goods
TOTAL_TIERS = [
    (120, [currency(SILVER, 50000), goods(ids.PILL_10K, 1)]),
    (600, [goods(roster.template("甘宁", 4)), currency(SILVER, 100000)]),
    (1200, [goods(ids.STAR_JADE, 2), goods(ids.PILL_50K, 2)]),
    (3000, [goods(roster.template("马超", 5)), currency(DIAMOND, 200)]),
    (6000, [goods(ids.STAR_CRYSTAL, 3), goods(ids.PILL_100K, 2)]),
    (12000, [goods(roster.template("赵云", 7)), currency(SILVER, 500000)]),
]


def generate(tables):
    for step, (cash, prizes) in enumerate(DAILY_TIERS):
        drop = tables.drop(FIRST_DAILY_DROP + step, "每日充值", *prizes)
        tables.add("meskar_activity.rechargeEveryDay", step + 1, cashLimit=cash, reward=drop)
    for step, (cash, prizes) in enumerate(TOTAL_TIERS):
        drop = tables.drop(FIRST_TOTAL_DROP + step, "累计充值", *prizes)
        tables.add("meskar_activity.rechargeIntegral", step + 1, cashLimit=cash, dropidOneself=drop)
