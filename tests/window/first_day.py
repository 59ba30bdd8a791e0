"""A new player's first day in a real window, by clicks alone: the tutorial, the first stages of the campaign, every
button of the hub, and a quit from the exit dialog and a new start that has lost nothing. Each step waits on the line of
the debug log that shows where the click led, and a picture of each place goes to the pictures folder."""

import re
import time

from game_window import BESIDE_THE_NOTICE, HUB, NOTICE_OPENS, PATIENCE_SECONDS, QUICK_LOGIN, START, Failure

NAME_FIELD = (240, 160)
ANYWHERE = (320, 480)
HAND_SHOWS = "the guide's hand shows"

# The hub, from the bottom left: its bottom bar, the side columns, the fold-out box and the team bar.
HOME, CAMPAIGN, ARENA, LEVEL_UP, STAR_UP, SHOP = (70, 56), (170, 56), (270, 56), (370, 56), (470, 56), (570, 56)
ACTIVITIES, DAILY, VIP, RECHARGE = (52, 645), (588, 645), (52, 545), (588, 545)
MORE, FOLD_AWAY = (320, 682), (320, 304)
EQUIPMENT, FURNACE, FRAGMENTS, FRIENDS = (118, 594), (252, 594), (388, 594), (522, 594)
MAIL, TASKS, ACHIEVEMENTS, GUIDE_BOOK = (118, 504), (252, 504), (388, 504), (522, 504)
SETTINGS, LIVENESS = (118, 414), (252, 414)
LORD, REINFORCEMENTS, LEADER = (320, 908), (582, 768), (66, 768)
CARD_HALL, BEACON_TOWER = (180, 339), (570, 300)
# A framed screen's back button, and the exit dialog's confirmation.
BACK, CONFIRM_EXIT = (561, 793), (205, 373)

# The seven-day reward that a first sign-in opens over the hub, and its box of what was given.
CLAIM_LOGIN_REWARD, CONFIRM_GIFT = (320, 44), (320, 378)
# The campaign: the first chapter, its newest stage, the easy difficulty, the start; then the boxes after a battle.
CHAPTER, NEWEST_STAGE, EASY, FIGHT = (193, 676), (284, 699), (132, 699), (213, 188)
PAST_THE_RESULT = (320, 243)
# Levelling a hero up: the empty slot, the hero, his picker's first row, the five below, the picker's confirmation
# and the level-up button. Raising his star: the tab, the hero, and the button.
CHOOSE_CARD, XIAHOU_DUN, FIRST_ROW, CONFIRM_PICK, LEVEL_UP_BUTTON = (320, 535), (250, 734), (527, 382), (548, 56), \
    (430, 184)
FURTHER_ROWS = [(389, 688), (389, 563), (389, 438), (389, 313), (389, 188)]
STAR_UP_TAB, STAR_UP_HERO, STAR_UP_BUTTON = (483, 66), (193, 697), (494, 180)
FIRST_DAY_STAGES = 2

LOCKED, CAMPAIGN_SCREEN, LIVENESS_SCREEN = None, 401, 701
# Into the opening story, past its fade.
STORY_SECONDS = 4
# Long enough for the prompt of a locked button to show in its picture.
TOAST_SECONDS = 0.8
# What each button opens for a player of level 3: a screen type, or a prompt of the level that it needs.
HUB_BUTTONS = [
    ("campaign", CAMPAIGN, CAMPAIGN_SCREEN), ("arena", ARENA, LOCKED), ("level-up", LEVEL_UP, 2002),
    ("star-up", STAR_UP, 2002), ("shop", SHOP, LOCKED), ("activities", ACTIVITIES, 701), ("daily", DAILY, 7601),
    ("vip", VIP, 7008), ("recharge", RECHARGE, 213), ("leader", LEADER, 202), ("reinforcements", REINFORCEMENTS, LOCKED),
    ("card-hall", CARD_HALL, 2001), ("beacon-tower", BEACON_TOWER, LOCKED),
]
FOLD_OUT_BUTTONS = [
    ("equipment", EQUIPMENT, LOCKED), ("furnace", FURNACE, LOCKED), ("fragments", FRAGMENTS, LOCKED),
    ("friends", FRIENDS, 501), ("mail", MAIL, 6001), ("tasks", TASKS, 2200), ("achievements", ACHIEVEMENTS, LOCKED),
    ("guide-book", GUIDE_BOOK, 399), ("settings", SETTINGS, 7001), ("liveness", LIVENESS, LIVENESS_SCREEN),
]


def guide_step(number):
    return rf'GuideStepRequest \{{newcode = "{number}"\}}'


def screen(number):
    return rf"screen {number}$"


def character_figures(game, since=0):
    """The level, experience, silver and diamonds of the last record of the character that the server pushed."""
    fields = ("charLevel", "charExp", "charGold", "charDiamond")
    records = [line for line in game.log[since:] if "CharDetailPush" in line]
    if not records:
        raise Failure("the server pushed no character record")
    return {field: re.search(rf"{field} = (-?\d+)", records[-1]).group(1) for field in fields}


class FirstDay:
    def __init__(self, game, pictures):
        self.game, self.pictures = game, pictures

    def picture(self, name):
        self.game.picture(self.pictures / f"window-{name}.png")

    def follow(self, places, pattern):
        """Clicks there, or at each place in turn, until the log shows that; then lets the screen settle."""
        found = self.game.tap_until(places, pattern)
        time.sleep(0.4)
        return found

    def enter(self):
        game = self.game
        game.tap_until(QUICK_LOGIN, NOTICE_OPENS)
        self.picture("notice")
        game.tap_until(BESIDE_THE_NOTICE, "the notice board closes")
        self.picture("title")
        game.start_game()
        game.wait_for("RandNameReply")
        game.fill_in(NAME_FIELD, "云中鹤")
        self.picture("creation")
        game.tap_until(START, "CharCreateMessage")
        time.sleep(STORY_SECONDS)
        self.picture("story")
        game.wait_for(HUB)

    def tutorial(self):
        """The guides lead into the first battle, level a hero up and raise his star."""
        follow = self.follow
        follow(CLAIM_LOGIN_REWARD, "LoginRewardClaimReply")
        self.picture("login-reward")
        # The box of what was given goes, and the adviser's remark takes a tap anywhere before the hand points.
        follow([CONFIRM_GIFT, ANYWHERE], HAND_SHOWS)
        self.picture("first-guide")
        follow(CAMPAIGN, screen(401))
        follow(CHAPTER, guide_step("1,4"))
        follow(NEWEST_STAGE, guide_step("1,5"))
        follow(EASY, screen(200))
        self.picture("formation")
        self.battle()

        follow(ANYWHERE, HAND_SHOWS)
        follow(LEVEL_UP, screen(2002))
        follow(CHOOSE_CARD, screen(2001))
        follow(XIAHOU_DUN, screen(2002))
        follow(FIRST_ROW, screen(204))
        for row, step in zip(FURTHER_ROWS, range(7, 12)):
            follow(row, guide_step(f"2,{step}"))
        self.picture("materials")
        follow(CONFIRM_PICK, screen(2002))
        follow(LEVEL_UP_BUTTON, "CardLevelUpReply")
        self.picture("levelled-up")

    def star_up_guide(self):
        """The guide's closing remark waits on what no screen shows, so the star-up guide opens at the next start."""
        game, follow = self.game, self.follow
        game.close_notice()
        game.start_game()
        game.wait_for(HUB)
        game.wait_for(screen(LIVENESS_SCREEN))
        time.sleep(0.6)
        follow(BACK, HUB)
        # The guide may have told its first step as the start drew the hub, before its dialogue takes a tap.
        if not game.find(guide_step("3,1")):
            follow(ANYWHERE, guide_step("3,1"))
        follow(ANYWHERE, HAND_SHOWS)
        follow(STAR_UP_TAB, guide_step("3,3"))
        follow(STAR_UP_HERO, screen(203))
        follow(STAR_UP_HERO, screen(2002))
        follow(STAR_UP_BUTTON, "CardStarUpReply")
        self.picture("starred-up")
        follow(ANYWHERE, HAND_SHOWS)
        follow(CAMPAIGN, screen(401))

    def battle(self):
        """From the formation to the stage list again: the battle, its story, and the boxes of the result."""
        self.follow(FIGHT, screen(1001))
        time.sleep(3)
        self.picture("battle")
        # The story after a battle, the box of a level gained and the result all give way to a tap there.
        self.follow(PAST_THE_RESULT, "StageResultReply")
        time.sleep(1)
        self.picture("result")
        self.follow(PAST_THE_RESULT, screen(401))

    def campaign(self):
        """On his own now: the next stages of the first chapter, each the newest on the list."""
        for _ in range(FIRST_DAY_STAGES):
            self.follow([CHAPTER, NEWEST_STAGE, EASY], screen(200))
            self.battle()
        self.follow(BACK, HUB)

    def hub(self):
        """Every button of the hub leads to its screen, or says at which level it opens and stays at the hub."""
        self.picture("hub")
        for name, place, leads_to in HUB_BUTTONS:
            self.press(name, place, leads_to)
        self.game.tap_until(MORE, "touch ends")
        self.picture("fold-out-box")
        self.game.tap(FOLD_AWAY)
        for name, place, leads_to in FOLD_OUT_BUTTONS:
            self.game.tap(MORE)
            time.sleep(0.5)
            self.press(name, place, leads_to)

    def press(self, name, place, leads_to):
        game = self.game
        since = len(game.log)
        if leads_to is LOCKED:
            game.tap(place)
            time.sleep(TOAST_SECONDS)
            self.picture(name)
            if found := game.find(r"screen \d+$", since):
                raise Failure(f"the locked {name} opened {found.group()}")
            return
        self.follow(place, screen(leads_to))
        time.sleep(0.6)
        self.picture(name)
        self.follow(BACK if leads_to == CAMPAIGN_SCREEN else HOME, HUB)

    def quit(self):
        """Quits from the exit dialog that the back key opens."""
        game = self.game
        game.key("Escape")
        time.sleep(0.8)
        self.picture("exit-dialog")
        game.tap(CONFIRM_EXIT)
        if game.process.wait(PATIENCE_SECONDS) != 0:
            raise Failure(f"the game quit with exit code {game.process.returncode}")

    def come_back(self, figures):
        """A new start finds the same character, where he was, with no guide to play again."""
        game = self.game
        game.close_notice()
        game.start_game()
        game.wait_for(HUB)
        progress = game.wait_for(r'CampaignProgressReply \{finishList = "([^"]*)"').group(1)
        game.wait_for("GuideProgressReply")
        # The second start of a day greets the player with the day's list.
        game.wait_for(screen(LIVENESS_SCREEN))
        time.sleep(0.6)
        self.picture("day-list")
        self.follow(BACK, HUB)
        self.picture("hub-again")
        found = character_figures(game)
        if found != figures:
            raise Failure(f"the character came back as {found}, not {figures}")
        if len(progress.split("_")) != 1 + FIRST_DAY_STAGES:
            raise Failure(f"the campaign came back as {progress}")
        if started := game.find(guide_step("1,1")):
            raise Failure(f"a guide starts again: {started.group()}")


def play_a_first_day(launch, folder, pictures):
    with launch(folder) as game:
        day = FirstDay(game, pictures)
        day.enter()
        day.tutorial()
        day.quit()
    with launch(folder) as game:
        day = FirstDay(game, pictures)
        day.star_up_guide()
        day.campaign()
        day.hub()
        figures = character_figures(game)
        day.quit()
    with launch(folder) as game:
        FirstDay(game, pictures).come_back(figures)
