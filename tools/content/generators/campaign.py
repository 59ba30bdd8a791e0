"""The campaign: chapters, stages, difficulties, their enemies and everything that they drop."""

import functools
import itertools
from dataclasses import dataclass

import catalogue as ids
import roster
from balance import player_exp
from chapters import BOSS_WORDS, CHAPTERS, FINAL_PLAYER_LEVEL, FIRST_CHAPTER, INTRODUCTORY_CHAPTERS, SCENES
from drops import DIAMOND, SILVER, chance, currency, goods, one_of
from enemies import BOSS, ELITE, Army, Enemy, team_power

FIRST_MONSTER, FIRST_GROUP, FIRST_MONSTER_DROP, FIRST_STAGE_DROP = 20001, 30001, 52001, 54001
FIRST_BOSS_DIALOGUE = 9001

# Per difficulty: enemy level and rewards, relative to the easiest.
LEVEL_FACTORS = (1, 1.15, 1.35)
REWARD_FACTORS = (1, 1.25, 1.5)
# Up to this chapter the easiest difficulties alone earn the next chapter's level; later they earn this share of it.
LAST_GENEROUS_CHAPTER, LATER_EXP_SHARE = 6, 0.75
# The player levels at which a team grows to four and five cards.
TEAM_GROWS_AT = (12, 40)
TROOP_CARD_CHANCE = 10
FIRST_EQUIPMENT_CHAPTER = 8
# A stage suggests this share of the power of a full team at its enemies' level; a special one asks for more.
SUGGESTED_POWER_SHARE, SPECIAL_POWER_SHARE = 0.85, 0.95
ORDINALS = "一 二 三 四 五 六 七 八 九 十 十一 十二 十三 十四 十五 十六".split()

# What drops, from each enemy level on.
STAR_MATERIALS = {1: ids.STAR_STONE, 18: ids.STAR_CRYSTAL, 32: ids.STAR_JADE, 56: ids.STAR_SEAL}
PILLS = {13: ids.PILL_1K, 25: ids.PILL_3K, 39: ids.PILL_10K, 56: ids.PILL_50K}
OUTFITS = {1: ids.MILITIA, 37: ids.IRONCLAD, 47: ids.TEMPERED}

# The first rows of the monster sheet: the turbans of the opening stages, and their captain.
OPENING_ENEMIES = [Enemy(name, 1) for name in ("黄巾兵", "黄巾弓手", "黄巾术士", "山贼", "随军医女", "西凉铁骑")]
OPENING_ENEMIES += [Enemy("黄巾弓手", 1, (0.6, 0.496)), Enemy("黄巾兵", 1, (0.68, 0.742))]


@dataclass(frozen=True)
class Stage:
    number: int  # of its chapter, from 1
    place: int  # within the chapter, from 0
    name: str
    boss: str

    @property
    def chapter(self):
        return CHAPTERS[self.number - 1]

    @property
    def count(self):
        return len(self.chapter.stages.split())

    @property
    def id(self):
        return self.chapter.first_stage + self.place

    @property
    def is_last(self):
        return self.place == self.count - 1

    @property
    def is_special(self):
        """Special stages show their boss on the list, and take a third fight."""
        return self.is_last or (self.number > INTRODUCTORY_CHAPTERS and self.place % 3 == 2 and self.has_hero)

    @property
    def has_hero(self):
        return roster.by_name[self.boss] in roster.heroes

    @property
    def next_player_level(self):
        return CHAPTERS[self.number].player_level if self.number < len(CHAPTERS) else FINAL_PLAYER_LEVEL

    def between(self, first, last):
        return first + (last - first) * self.place / (self.count - 1)

    @property
    def team_size(self):
        """How many cards the player fields by now."""
        level = self.between(self.chapter.player_level, self.next_player_level - 1)
        return 3 + sum(level > grows_at for grows_at in TEAM_GROWS_AT)

    def enemy_level(self, difficulty):
        return round(self.between(*self.chapter.enemy_levels) * LEVEL_FACTORS[difficulty])

    @property
    def exp(self):
        needed = sum(player_exp(level) for level in range(self.chapter.player_level, self.next_player_level))
        share = 1.02 if self.number <= LAST_GENEROUS_CHAPTER else LATER_EXP_SHARE
        return needed * share / self.count * self.between(0.92, 1.08)


def stages_of(number):
    return [Stage(number, place, *text.split(":")) for place, text in enumerate(CHAPTERS[number - 1].stages.split())]


def suited(by_level, level):
    """The entry of the highest key that the level has reached."""
    return by_level[max(key for key in by_level if key <= max(level, min(by_level)))]


def star_material(level):
    """What a card at a level needs for its next star."""
    return suited(STAR_MATERIALS, level)


def fodder(stage, level):
    """Card experience in a portion that suits the level."""
    if level < min(PILLS):
        return goods(roster.template(stage.chapter.troops.split()[stage.place % 2], 2))
    return goods(suited(PILLS, level))


@functools.cache
def fragment_heroes():
    """Whose fragments each stage drops: a famous boss's own; the other stages share those who are no boss."""
    stages = [stage for number in range(INTRODUCTORY_CHAPTERS + 1, len(CHAPTERS) + 1) for stage in stages_of(number)]
    bosses = {stage: roster.by_name[stage.boss] for stage in stages}
    others = itertools.cycle(hero for hero in roster.famous if hero not in bosses.values())
    return {stage: boss if boss in roster.famous else next(others) for stage, boss in bosses.items()}


def boss_loot(stage, difficulty):
    boss, hero = roster.by_name[stage.boss], fragment_heroes().get(stage)
    loot = [chance(8, goods(boss.template()))] if boss.rating == "B" else []
    if hero is boss or (hero and difficulty > 0):
        loot.append(chance(50 + 25 * difficulty, goods(ids.card_fragment(hero), 2 + difficulty)))
    return loot


def late_loot(stage, difficulty, level):
    """Equipment and skill materials, which begin to drop a while before their features open."""
    part = stage.place % 4 + 1
    if stage.number < FIRST_EQUIPMENT_CHAPTER:
        return []
    if difficulty == 0:
        return [chance(12, goods(suited(OUTFITS, level).template(part)))]
    if difficulty == 1:
        return [chance(35, goods(ids.BOOK_100 if stage.number < 11 else ids.BOOK_300))]
    suit = ids.SUITS[min(stage.number - FIRST_EQUIPMENT_CHAPTER, 4) * 3 // 5]
    return [chance(50, goods(suit.fragment(part), 2)), chance(30, goods(ids.IRON if stage.number < 11 else ids.STEEL))]


def regular_loot(stage, difficulty):
    level = stage.enemy_level(difficulty)
    material = one_of((goods(star_material(level)), 3), goods(star_material(level - 12)))
    return [chance(60, fodder(stage, level)), chance(45, material), *boss_loot(stage, difficulty),
            *late_loot(stage, difficulty, level)]


def first_loot(stage, difficulty):
    level = stage.enemy_level(difficulty)
    if difficulty > 0:
        return [fodder(stage, level), goods(star_material(level), difficulty)]
    loot = [fodder(stage, level), goods(star_material(level))]
    if stage.is_last:
        loot = [goods(roster.template(stage.chapter.prize, min(stage.number, 7))), *loot]
    return loot


def box_loot(number, box):
    """A battle's result can show silver and goods only, so the campaign's other currencies come in its star boxes."""
    level = CHAPTERS[number - 1].enemy_levels[1]
    stones = [currency(ids.STONE, 15 * number * box)] if number >= FIRST_EQUIPMENT_CHAPTER else []
    return [currency(DIAMOND, 200 * box), currency(SILVER, 3000 * number * box), *stones,
            goods(star_material(level + 5 * box), 2)]


class Campaign:
    def __init__(self, tables):
        self.tables = tables
        self.group_ids = itertools.count(FIRST_GROUP)
        self.stage_drop_ids = itertools.count(FIRST_STAGE_DROP)
        self.dialogue_ids = itertools.count(FIRST_BOSS_DIALOGUE)
        self.monster_drops = {}
        self.army = Army(tables, FIRST_MONSTER, self.monster_drop)
        for enemy in OPENING_ENEMIES:
            self.army.monster(enemy)

    def monster_drop(self, enemy):
        """Early troops may leave their card, as fodder; every other enemy leaves some silver."""
        key = enemy if enemy.level == 1 else (enemy.name if enemy.level <= 20 else "", enemy.level // 10)
        if key not in self.monster_drops:
            leaves_card = enemy.card in roster.troops and enemy.level <= 20
            loot = (chance(TROOP_CARD_CHANCE, goods(enemy.card.template())) if leaves_card
                    else chance(50, currency(SILVER, 50 + 100 * (enemy.level // 10))))
            self.monster_drops[key] = self.tables.drop(FIRST_MONSTER_DROP + len(self.monster_drops), "敌军掉落", loot)
        return self.monster_drops[key]

    def groups(self, stage, level):
        names = stage.chapter.troops.split()

        def troops(count, shift):
            # The hardy ones lead, whichever the rest are.
            picks = [names[0]] + [names[(stage.place + shift + step) % len(names)] for step in range(count - 1)]
            return [Enemy(name, level) for name in picks]

        size = stage.team_size
        groups = [self.army.group(next(self.group_ids), troops(size, 1))]
        if stage.is_special and stage.number > 1:
            groups.append(self.army.group(next(self.group_ids), troops(size, 2)))
        boss = Enemy(stage.boss, level, BOSS if stage.has_hero else ELITE)
        if stage.id == CHAPTERS[0].first_stage:
            boss = OPENING_ENEMIES[-1]
        return groups + [self.army.group(next(self.group_ids), troops(size - 1, 3), boss, giant=stage.is_last)]

    def add_boss_words(self, stage, group_id):
        for sheet, words in zip(("batStory", "assistStory"), BOSS_WORDS.get(stage.id, ())):
            story_id = next(self.dialogue_ids)
            self.tables.add("meskar_story.dialogue", story_id, dialogue=[[roster.template(stage.boss), words]])
            self.tables.add(f"meskar_story.{sheet}", story_id, monsterGroup=group_id, dialogue=story_id)

    def add_difficulty(self, stage, difficulty):
        difficulty_id, level = stage.id * 10 + difficulty + 1, stage.enemy_level(difficulty)
        factor, groups = REWARD_FACTORS[difficulty], self.groups(stage, level)
        share = SPECIAL_POWER_SHARE if stage.is_special else SUGGESTED_POWER_SHARE
        if difficulty == len(LEVEL_FACTORS) - 1:
            self.add_boss_words(stage, groups[-1])
        self.tables.add("meskar_instance.levels", difficulty_id, instance=stage.id, expReward=round(stage.exp * factor),
                        moneyReward=round((60 + 8 * level + level * level // 4) * factor) * 10,
                        battlePower=round(team_power(level, stage.team_size) * share / 10) * 10,
                        monsterGroup=groups,
                        dropID=self.tables.drop(next(self.stage_drop_ids), stage.name,
                                                *regular_loot(stage, difficulty)),
                        firstDropID=self.tables.drop(next(self.stage_drop_ids), f"首胜{stage.name}",
                                                     *first_loot(stage, difficulty)))
        self.tables.add("meskar_resconf.levels", difficulty_id,
                        scene=stage.chapter.scenes[2 * stage.place >= stage.count])
        return difficulty_id

    def add_stage(self, stage):
        is_introductory = stage.number <= INTRODUCTORY_CHAPTERS
        levels = [self.add_difficulty(stage, difficulty) for difficulty in range(1 if is_introductory else 3)]
        self.tables.add("meskar_instance.instance", stage.id, name=stage.name, levels=levels,
                        power=3 if is_introductory else 5, instanceGroup=FIRST_CHAPTER + stage.number - 1)
        self.tables.add("meskar_resconf.instance", stage.id, name=stage.name, extra=int(stage.is_special),
                        showCard=roster.template(stage.boss, min(stage.number, 7)))

    def add_chapter(self, number, chapter):
        stages = stages_of(number)
        for stage in stages:
            self.add_stage(stage)
        for box, (_, drop_id) in enumerate(chapter.boxes, 1):
            self.tables.drop(drop_id, f"{chapter.name}星级宝箱", *box_loot(number, box))
        chapter_id = FIRST_CHAPTER + number - 1
        self.tables.add("meskar_instance.instancegroup", chapter_id, name=chapter.name, intoLevel=chapter.player_level,
                        instance=[stage.id for stage in stages], starReward=chapter.boxes)
        self.tables.add("meskar_resconf.instancegroup", chapter_id, chapter=f"第{ORDINALS[number - 1]}章",
                        name=chapter.name, desc=chapter.desc,
                        iconLow="icon/chest/bronze.png", iconMid="icon/chest/silver.png",
                        iconHigh="icon/chest/gold.png", chestLow="青铜宝箱", chestMid="白银宝箱", chestHigh="黄金宝箱")


def generate(tables):
    campaign = Campaign(tables)
    for number, chapter in enumerate(CHAPTERS, 1):
        campaign.add_chapter(number, chapter)
    for scene_id, name in enumerate(SCENES, 1):
        tables.add("meskar_resconf.scene", scene_id, top=f"{name}_top.png", loop=[f"{name}_1.png", f"{name}_2.png"])
