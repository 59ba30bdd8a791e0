"""The rewards of the guild, its raid, the hero ladder, the ranked arena, the invasion, the secret area and the football
quiz."""

import catalogue as ids
from drops import DIAMOND, SILVER, SOUL, currency, goods, one_of

CONTRIBUTION, BEAST_SOUL = 15, 29

# Best rank first; the band 16-20 has the last id.
LADDER_DROPS = [*range(51601, 51607), 51624, *range(51607, 51624)]


def add_series(tables, first_drop, count, desc, groups_of_step):
    """Drops with consecutive ids, whose groups come from their step, counted from 1."""
    for step in range(1, count + 1):
        tables.drop(first_drop + step - 1, desc, *groups_of_step(step))


def any_fragment(suit, count):
    return one_of(*(goods(suit.fragment(part), count) for part in range(1, len(suit.pieces) + 1)))


def add_guild(tables):
    for drop_id, contribution in enumerate([20, 100, 1000], 53001):
        tables.drop(drop_id, "盟会祭拜", currency(CONTRIBUTION, contribution))
    add_series(tables, 53501, 15, "盟会副本", lambda n: [goods(ids.BOOK_300, 1 + n // 3), currency(CONTRIBUTION, 50 * n)])
    add_series(tables, 53551, 15, "盟会副本战利品", lambda n: [any_fragment(ids.SUITS[(n - 1) // 5], 3)])
    add_series(tables, 53601, 9, "盟会副本首杀", lambda n: [goods(ids.STAR_JADE, n)])
    add_series(tables, 53651, 3, "盟会副本全服首通", lambda n: [goods(ids.SUITS[n].template(ids.WEAPON))])


def add_secret_area(tables):
    add_series(tables, 55001, 25, "秘境通关", lambda n: [currency(BEAST_SOUL, 40 + 10 * n)])
    add_series(tables, 55051, 25, "秘境宝箱", lambda n: [currency(SILVER, 2000 + 400 * n)])
    add_series(tables, 55101, 5, "秘境里程", lambda n: [currency(DIAMOND, 10 * n)])
    add_series(tables, 55111, 8, "秘境首领宝箱", lambda n: [currency(BEAST_SOUL, 100 * n)])
    add_series(tables, 55201, 6, "深渊宝箱", lambda n: [currency(BEAST_SOUL, 60 * n)])


def add_invasion(tables):
    add_series(tables, 59001, 10, "BOSS入侵", lambda n: [currency(SOUL, 20 * ((n + 1) // 2) * (1 + n % 2))])
    add_series(tables, 59101, 5, "战绩点赞", lambda n: [currency(SILVER, 6000 - 1000 * n)])
    for band, first_drop in enumerate(range(59111, 59172, 15)):
        add_series(tables, first_drop, 8, "战绩排名", lambda rank: [currency(SOUL, (9 - rank) * (100 + 50 * band))])


def generate(tables):
    add_guild(tables)
    add_secret_area(tables)
    add_invasion(tables)
    for place, drop_id in enumerate(LADDER_DROPS):
        tables.drop(drop_id, "英雄榜俸禄", currency(DIAMOND, round(50 * 0.88 ** place) * 10))
    for tier, stake in enumerate([100, 500, 2000]):
        tables.drop(58811 + 2 * tier, "竞猜获胜", currency(DIAMOND, 2 * stake))
        tables.drop(58812 + 2 * tier, "竞猜安慰", currency(SILVER, 100 * stake))
