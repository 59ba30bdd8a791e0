"""The enemies of the pet regions, the secret area, the guild raid and the invasion, and the pet regions themselves."""

import catalogue as ids
import roster
from chapters import NORTHERNERS, SHU, WEI, WU
from drops import SILVER, chance, currency, goods, one_of
from enemies import BOSS, ELITE, Army, Enemy

PET_GROUP = 11
# name, level; in the order of roster.beasts and keyed from 1
PET_REGIONS = [("东海龙渊", 45), ("西岭虎丘", 50), ("南荒炎谷", 55), ("北冥寒潭", 60)]

SECRET_FLOORS, PLAIN_SECRET_GROUPS = 25, 20
FIRST_SECRET_DROP = 56001
GATEKEEPER_GROUP, GATEKEEPER_LEVEL = 35100, 100
RAID_BOSSES = "张梁 张宝 左慈 孟获 张角 华雄 李儒 高顺 董卓 吕布 甘宁 黄盖 庞统 周瑜 关羽".split()
INVADERS = "张角 董卓 袁绍 孟获 吕布".split()
GARRISONS = {"魏": WEI, "蜀": SHU, "吴": WU, "群": NORTHERNERS}


def guards(leader, level):
    return [Enemy(name, level, ELITE) for name in GARRISONS[leader.camp].split()]


def add_pet_regions(tables):
    army = Army(tables, 28001)
    for region, ((name, level), beast) in enumerate(zip(PET_REGIONS, roster.beasts), 1):
        group = army.group(38000 + region, guards(beast, level)[:3], Enemy(beast.name, level, BOSS))
        tables.add("meskar_activity.activityinstance", region, name=name, openLevel=level, power=0,
                   activityinstancegroup=PET_GROUP, monsterGroup=[group])
    first_level = PET_REGIONS[0][1]
    tables.add("meskar_activity.activityinstancegroup", PET_GROUP, name="圣兽探索", visibleLevel=first_level - 5,
               intoLevel=first_level, instance=list(range(1, len(PET_REGIONS) + 1)))


def secret_area_drops(tables):
    """Guards may leave some silver; a floor's keeper leaves silver and a star-up material for certain."""
    drops = {}

    def drop_of(enemy):
        key = (enemy.rank == BOSS, enemy.level // 10)
        if key not in drops:
            silver = 200 * (enemy.level // 10)
            loot = ([currency(SILVER, 3 * silver), one_of(goods(ids.STAR_STONE, 2), goods(ids.STAR_JADE))]
                    if enemy.rank == BOSS else [chance(35, currency(SILVER, silver))])
            drops[key] = tables.drop(FIRST_SECRET_DROP + len(drops), "秘境敌军掉落", *loot)
        return drops[key]

    return drop_of


def add_secret_area(tables):
    army = Army(tables, 25001, secret_area_drops(tables))
    for floor, keeper in enumerate(roster.famous[:SECRET_FLOORS], 1):
        level = 44 + floor
        # The boss groups begin at 35021, so the last five floors meet the bosses of the first five.
        if floor <= PLAIN_SECRET_GROUPS:
            army.group(35000 + floor, guards(keeper, level))
        army.group(35020 + floor, guards(keeper, level), Enemy(keeper.name, level, BOSS))
    # The gatekeeper of the deep area's 49th floor, whom no team beats: the way on is the door.
    gatekeeper = roster.by_name["吕布"]
    army.group(GATEKEEPER_GROUP, guards(gatekeeper, GATEKEEPER_LEVEL), Enemy(gatekeeper.name, GATEKEEPER_LEVEL, BOSS))


def add_raid(tables):
    army = Army(tables, 26001)
    for stage, name in enumerate(RAID_BOSSES):
        level = 50 + 3 * stage
        army.group(36001 + stage, guards(roster.by_name[name], level), Enemy(name, level, BOSS))


def add_invaders(tables):
    """Each invader comes alone, in three qualities, under the monster ids of meskar_dawninvade.bosslist."""
    for band, name in enumerate(INVADERS):
        army = Army(tables, 29001 + 5 * band)
        for quality in range(3):
            army.group(39001 + 3 * band + quality, [], Enemy(name, 25 + 15 * band + 5 * quality, BOSS))


def generate(tables):
    add_pet_regions(tables)
    add_secret_area(tables)
    add_raid(tables)
    add_invaders(tables)
