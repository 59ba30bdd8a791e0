"""The achievement chapters, and the gifts that the mail brings.

Achievements are card goals that pay a drop each, and a chapter reward for enough of them done. Goals are counted from
1, eight to a chapter. Drops from 51101: three per chapter for the goals, by their weight. The stand-in's gift codes
mail drop 58607.
"""

import catalogue as ids
import roster
from balance import LEVEL_CAPS
from drops import DIAMOND, SILVER, currency, goods

FIRST_GOAL_DROP = 51101
GIFT_CODE_DROP = 58607
GOALS_PER_CHAPTER = 8
CARD_LEVEL, OWN_CARD, SKILL_LEVEL = 1, 2, 3

# finishNum, hpReward, atReward by chapter
CHAPTERS = [(5, 250, 50), (5, 500, 100), (5, 750, 150), (5, 1000, 200), (5, 1250, 250), (6, 1500, 300),
            (6, 1750, 350), (6, 2000, 400), (6, 2250, 450), (6, 2500, 500), (7, 2750, 550), (7, 3000, 600)]


def star_for(level):
    """The lowest star whose level cap reaches the level."""
    return next(star for star, cap in enumerate(LEVEL_CAPS, 1) if cap >= level)


def chapter_drops(tables, chapter):
    """A light, a middling and a rich reward for the goals of a chapter."""
    first = FIRST_GOAL_DROP + 3 * (chapter - 1)
    silver = 5000 * chapter
    light = tables.drop(first, "成就奖励", currency(SILVER, silver))
    middling = tables.drop(first + 1, "成就奖励", currency(SILVER, 2 * silver), goods(ids.PILL_10K, 1 + chapter // 4))
    rich = tables.drop(first + 2, "成就奖励", currency(DIAMOND, 20 * chapter), goods(ids.STAR_CRYSTAL, 1 + chapter // 6))
    return light, middling, rich


def goals_of(chapter):
    """(type, hero, star, level, skill level, weight) for each goal: the first chapters train cards, the later ones
    also ask to own stronger stars and to raise skills."""
    heroes = roster.heroes
    goals = []
    for slot in range(GOALS_PER_CHAPTER):
        hero = heroes[((chapter - 1) * 5 + slot) % len(heroes)]
        if slot == GOALS_PER_CHAPTER - 1:
            level = min(50 + 5 * (chapter - 1), LEVEL_CAPS[-1])
            goals.append((CARD_LEVEL, hero, star_for(level), level, -1, 2))
        elif chapter > 3 and slot == 5:
            goals.append((OWN_CARD, hero, min(3 + chapter // 2, 9), -1, -1, 1))
        elif chapter > 3 and slot == 6:
            goals.append((SKILL_LEVEL, hero, star_for(10 * chapter // 2), -1, 2 + chapter // 3, 1))
        else:
            level = (15 if slot % 2 == 0 else 30) + 5 * (chapter - 1)
            goals.append((CARD_LEVEL, hero, star_for(level), level, -1, slot % 2))
    return goals


def generate(tables):
    tables.drop(GIFT_CODE_DROP, "礼包码", currency(DIAMOND, 200), currency(SILVER, 50000), goods(ids.PILL_10K, 2))
    goal_id = 1
    for chapter, (finish, life, attack) in enumerate(CHAPTERS, 1):
        drops = chapter_drops(tables, chapter)
        for kind, hero, star, level, skill, weight in goals_of(chapter):
            tables.add("meskar_achieve.achieve", goal_id, volume=chapter, type=kind, card=hero.template(star),
                       cardLv=level, skillLv=skill, dropID=drops[weight])
            goal_id += 1
        tables.add("meskar_achieve.achievegroup", chapter, finishNum=finish, hpReward=life, atReward=attack)
