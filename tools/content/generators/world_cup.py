"""The football quiz: the teams, the rank rewards, and two leagues that each hold a cup every five days.

A cup is eight teams in two groups of four, three days of group matches, the semi-finals on the fourth day and the
match for third place and the final on the fifth. The second league's cups start three days after the first's, so
that any two days hold group matches and knockouts. Kick-offs are fixed, so the client and the stand-in read the same
schedule; the stand-in decides the scores and the knockout pairings as the matches come due.
"""

import calendar

import roster
from drops import DIAMOND, goods

# name, flag picture under res/pic/football/
TEAMS = [
    ("青龙队", "qinglong"), ("白虎队", "baihu"), ("朱雀队", "zhuque"), ("玄武队", "xuanwu"),
    ("麒麟队", "qilin"), ("凤凰队", "fenghuang"), ("飞熊队", "feixiong"), ("苍狼队", "canglang"),
    ("赤兔队", "chitu"), ("金雕队", "jindiao"), ("锦鲤队", "jinli"), ("黑豹队", "heibao"),
    ("雪鹤队", "xuehe"), ("铁牛队", "tieniu"), ("银狐队", "yinhu"), ("神鹿队", "shenlu"),
]
GROUP, SEMI_FINAL, THIRD_PLACE, FINAL = 1, 4, 5, 6
STAKES = [100, 500, 2000]
WIN_DROPS = [58811, 58813, 58815]
LOSE_DROPS = [58812, 58814, 58816]
# lowest rank, highest rank, drop id, the card and its stars. The ranking's rules promise the top ten a premium card,
# and the reward list names each goods without a count: a currency there would read as an amount left out.
RANK_REWARDS = [(1, 1, 58821, "赵云", 5), (2, 3, 58822, "关羽", 4), (4, 10, 58823, "周瑜", 4)]

FIRST_CUP = calendar.timegm((2026, 2, 27, 0, 0, 0))
CUP_DAYS = 5
LEAGUES = 2
LEAGUE_OFFSET_DAYS = 3
CUPS = 2 * 220
MATCHES_PER_CUP = 16
DAY = 86400
HOUR = 3600
# Round-robin rounds of a group of four, by the group's places 0-3.
ROUNDS = [((0, 1), (2, 3)), ((0, 2), (1, 3)), ((0, 3), (1, 2))]


def cup_teams(cup):
    """The eight teams of a cup, group A first: team ids from 1. Each league has its own eight, drawn anew."""
    league, round_number = cup % LEAGUES, cup // LEAGUES
    return [league * 8 + (place * 3 + round_number) % 8 + 1 for place in range(8)]


def cup_matches(cup):
    """(kick-off, game type, left team, right team) of a cup's sixteen matches, in id order; 0 for an open side."""
    start = FIRST_CUP + (cup // LEAGUES * CUP_DAYS + cup % LEAGUES * LEAGUE_OFFSET_DAYS) * DAY
    teams = cup_teams(cup)
    matches = []
    for day, pairs in enumerate(ROUNDS):
        for group, hours in ((0, (12, 15)), (4, (18, 21))):
            for (left, right), hour in zip(pairs, hours):
                matches.append((start + day * DAY + hour * HOUR, GROUP, teams[group + left], teams[group + right]))
    matches.append((start + 3 * DAY + 15 * HOUR, SEMI_FINAL, 0, 0))
    matches.append((start + 3 * DAY + 20 * HOUR, SEMI_FINAL, 0, 0))
    matches.append((start + 4 * DAY + 15 * HOUR, THIRD_PLACE, 0, 0))
    matches.append((start + 4 * DAY + 20 * HOUR, FINAL, 0, 0))
    return matches


def generate(tables):
    for team_id, (name, picture) in enumerate(TEAMS, 1):
        tables.add("meskar_activityWorldCup.res", team_id, countryName=name,
                   imageResources=f"pic/football/flag_{picture}.png")
    for row, (low, high, drop_id, hero, stars) in enumerate(RANK_REWARDS, 1):
        tables.drop(drop_id, "竞猜排名", goods(roster.template(hero, stars)))
        tables.add("meskar_activityWorldCup.rank", row, minrank=low, maxrank=high, reward=drop_id)
    bets = [[tier, DIAMOND, stake] for tier, stake in enumerate(STAKES, 1)]
    wins = [[tier, drop] for tier, drop in enumerate(WIN_DROPS, 1)]
    losses = [[tier, drop] for tier, drop in enumerate(LOSE_DROPS, 1)]
    for cup in range(CUPS):
        for number, (kick_off, game_type, left, right) in enumerate(cup_matches(cup), 1):
            tables.add("meskar_activityWorldCup.match", cup * MATCHES_PER_CUP + number, countryA=left,
                       countryB=right, gameTime=kick_off, gameType=game_type, betNum=bets, failReward=losses,
                       winReward=wins)
