"""The bands of the recharge ranking, paid by mail at settlement to the players who bought the most diamonds."""

import catalogue as ids
import roster
from drops import DIAMOND, SILVER, currency, goods

FIRST_RANK_DROP = 58361

# first place, last place: the band's goods; the first goods are the ones that the ranking screen shows
RANK_BANDS = [
    (1, 1, [goods(roster.template("赵云", 7)), currency(DIAMOND, 1000)]),
    (2, 3, [goods(roster.template("马超", 5)), currency(DIAMOND, 500)]),
    (4, 10, [goods(ids.STAR_CRYSTAL, 5), currency(SILVER, 800000)]),
    (11, 20, [goods(ids.STAR_JADE, 5), currency(SILVER, 500000)]),
    (21, 50, [goods(ids.PILL_100K, 3), currency(SILVER, 300000)]),
]


def generate(tables):
    for step, (first, last, prizes) in enumerate(RANK_BANDS):
        drop = tables.drop(FIRST_RANK_DROP + step, "充值排名", *prizes)
        tables.add("meskar_activity.rechargeRank", step + 1, minRank=first, maxRank=last, reward=drop)
