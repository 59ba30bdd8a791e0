/*
 * Plays scripted battle records through the replay and checks the fighters, the queue of timed
 * actions and the pictures in sight. Small helpers here build single records, and everyBranch
 * strings them into a long script that several tests share. A typical test calls begin, which
 * enters a battle and sends the script, then steps the game until a condition holds and looks at
 * the result. Tests of a single effect play a record without actions first, so that the field
 * stands and the queue is their own. A log sink set by a test captures its locals and is cleared
 * before they go.
 */
#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <set>

#include "base/format.h"
#include "base/log.h"
#include "battle/banners.h"
#include "battle/battle_movie.h"
#include "battle/characters.h"
#include "battle/hud.h"
#include "battle/lookups.h"
#include "battle/numbers.h"
#include "battle/opening_buffs.h"
#include "battle/pictures_ahead.h"
#include "battle/replay.h"
#include "battle/replay_fixture.h"
#include "battle/result_frames.h"
#include "battle/stage.h"
#include "battle/timeline.h"
#include "data/tables/instance.h"
#include "data/tables/resconf/skill.h"
#include "host/bridge/scene.h"
#include "host/scene/inspect.h"
#include "ui/pictures.h"
#include "ui/placement.h"

using namespace BattleCode;

namespace {

constexpr int openingAttack = 8002;
constexpr int burn = 8014;
constexpr int weaken = 8016;
constexpr int sunder = 8017;
constexpr int revive = 8020;
constexpr int hasten = 8022;
// The first slot of each side; many scripts need just these two.
constexpr BatPlace hero{ownSide, 1};
constexpr BatPlace foe{enemySide, 1};

// A record that a fighter aims at itself, with no skill and a damage of -1. Round 0 places it
// before the first round, and the effects carry what is to be shown.
BattleActionReply openingBuff(int actionId, BatPlace on, std::vector<ProtBattleEffect> effects) {
    BattleActionReply step = blow(actionId, on, on, 0, -1);
    step.round = 0;
    step.effectList = std::move(effects);
    return step;
}

BattleBuffReply buff(int actionId, BatPlace on, int buffId, int ctype) {
    return {
        .round = 1, .ctype = ctype, .deferSide = on.side, .deferForm = on.form, .buffId = buffId, .actionId = actionId};
}

// Takes the entry by value and gives the changed copy back, so that a record can be altered inside
// an initializer list.
template <class Entry, class Change>
Entry with(Entry entry, Change change) {
    change(entry);
    return entry;
}

// The damage equals the full life, but death is told by deferDead and not worked out from the hit
// points.
BattleActionReply kill(int actionId, BatPlace victim, int dropType = 0, int dropCount = 0) {
    BattleActionReply step = blow(actionId, hero, victim, slash, fullLife);
    step.deferDead = 1;
    step.dropType = dropType;
    step.dropCount = dropCount;
    return step;
}

/// Every kind of record but the choreographies; it ends with a wave of enemy reinforcements.
void addEveryReaction(Script& script) {
    const int healing = skillOfType(1);
    // The ids count up from 101 in playing order, and later steps build on earlier ones: 107 kills
    // the fighter in own slot 2 that 108 revives, and 109 to 112 empty four enemy slots before the
    // new fighters come.
    script.insert(
        script.end(),
        {with(blow(101, foe, hero, slash, -1), [](auto& step) { step.isHit = 0; }),
         with(blow(102, hero, foe, slash, 100),
              [](auto& step) {
                  step.crit = 1, step.restrain = 1;
                  step.effectList = {{burn, 0, 0}, {weaken, 2500, 302}};
              }),
         buff(102, foe, burn, buffAdded), buff(102, foe, weaken, buffAdded), buff(102, foe, sunder, buffAdded),
         buff(103, foe, sunder, buffRemoved), buff(104, hero, hasten, buffAdded),
         with(blow(105, foe, hero), [](auto& step) { step.round = 3, step.restrain = 2; }),
         with(blow(106, hero, hero, healing, 5000), [](auto& step) { step.actionType = heal, step.crit = 1; }),
         with(blow(107, foe, {ownSide, 2}, 0, fullLife), [](auto& step) { step.deferDead = 1; }),
         with(blow(108, hero, {ownSide, 2}, healing, 300),
              [](auto& step) {
                  // The revive effect rides on a heal of 300, which is all the life that the
                  // fighter has afterwards.
                  step.actionType = heal, step.effectList = {{revive, 0, 301}};
              }),
         kill(109, {enemySide, 2}, 1, 50), kill(110, {enemySide, 3}, 24, 3), kill(111, {enemySide, 4}, 21, 7),
         kill(112, foe), with(fighter({enemySide, 1}), [](auto& one) { one.bBoss = boss; }),
         with(fighter({enemySide, 5}), [](auto& one) { one.bBoss = bigBoss, one.appearStatus = heldForStory; }),
         with(fighter({enemySide, 3}), [](auto& one) { one.appearStatus = heldForStory; }),
         blow(113, hero, {enemySide, 5})});
}

Script everyBranch(bool withChoreographies) {
    Script script = fullField();
    // The first entry of fullField is own slot 1, the place that hero names.
    std::get<BattleFighterReply>(script.front()).skillFirstRound = 2;
    std::get<BattleFighterReply>(script.front()).skillCDRound = 3;
    script.push_back(openingBuff(1, hero, {{openingAttack, 150, 300}, {openingAttack, 120, 300}}));
    script.push_back(openingBuff(1, {ownSide, 2}, {{openingAttack, 20, 302}}));
    // Each choreography is played once by each side. The ids 2 * atype and 2 * atype + 1 never
    // meet, and they start at 2 because the opening buffs use 1.
    for (int atype = 1; withChoreographies && atype <= beastSkillAnimType; ++atype) {
        addChoreography(script, 2 * atype, atype, ownSide);
        addChoreography(script, 2 * atype + 1, atype, enemySide);
    }
    addEveryReaction(script);
    return script;
}

// Start times of the queued actions of one type, in queue order and counted from the beginning of
// the current action, so that a test does not depend on when its battle began.
std::vector<double> ticksOf(BatActType type) {
    std::vector<double> ticks;
    for (const BatAction& action : batReplay->batArray_actionWaitingQueque) {
        if (action.actType == type)
            ticks.push_back(action.startTick - batReplay->batVar_curActionBeginTick);
    }
    return ticks;
}

// Counts nodes with exactly this picture. A figure made of several digits therefore counts once
// for each place where the digit appears.
size_t countInSight(std::string_view picture) {
    return std::ranges::count(host::scene::sightings(), picture, &host::scene::Sighting::picture);
}

TEST_F(ReplayTest, ARecordThatTakesEveryBranchLeavesTheFieldAsItSays) {
    begin(everyBranch(true));
    ASSERT_TRUE(untilPlaying());
    std::set<BatActType> queued;
    std::set<std::string> shown;
    // Works as the stop condition and as the recorder: each time it is asked, it notes the queued
    // types before it says whether the wave is over.
    const auto watchUntilWaveEnds = [&] {
        for (const BatAction& action : batReplay->batArray_actionWaitingQueque)
            queued.insert(action.actType);
        // Pictures are gathered only at multiples of 100, so one that comes and goes between two
        // samples is not noted.
        if (game.elapsed() % 100 == 0) {
            for (const auto& sighting : host::scene::sightings())
                shown.insert(sighting.picture);
        }
        return !globalBat->globalBatStartPlayAction;
    };
    ASSERT_TRUE(until(watchUntilWaveEnds, 120));

    EXPECT_EQ(queued.size(), 17u);
    for (const char* picture : {"batnum_miss", "batnum_restrain", "buffnum_kanpo", "batnum_subBg", "batnum_addBg",
                                "batnum_subIcon2", "buffnum_burn", "buffnum_opening_attack", "buffnum_value_08"})
        EXPECT_TRUE(shown.contains(formatText("frames/%s.png", picture))) << picture;
    EXPECT_TRUE(shown.contains("res/uiEffect/uiEffect_skillLight.png"));
    // The opening values 150 and 120 multiply, 1.5 * 1.2 = 1.8, while the 20 under 302 gives 1.2.
    EXPECT_DOUBLE_EQ(mBatCharGet(hero)->buffAccuValues.at(300), 1.8);
    EXPECT_DOUBLE_EQ(mBatCharGet({ownSide, 2})->buffAccuValues.at(302), 1.2);
    EXPECT_TRUE(mBatCharGet(hero)->buffs.empty());
    // The heal of 5000 in action 106 stops at the full life.
    EXPECT_EQ(mBatCharGet(hero)->hp, fullLife);
    EXPECT_EQ(mBatCharGet(hero)->skillCDRound, 2);
    EXPECT_EQ(mBatCharGet({ownSide, 2})->hp, 300);
    // Own slot 3 is hit for 12 by each of the enemy's choreographies and by nothing else in the
    // script.
    EXPECT_EQ(mBatCharGet({ownSide, 3})->hp, fullLife - 12 * beastSkillAnimType);
    // One for each of the four enemies killed by actions 109 to 112. Own slot 2 was revived and
    // has none.
    EXPECT_EQ(countInSight("res/uiEffect/uiEffect_dead.png"), 4u);
    // Each ghost's two flames are found by their tags, which is how the ghosts' fade reaches them.
    for (const int side : {ownSide, enemySide}) {
        for (const BatChar* character : mBatCharsOf(side)) {
            for (const int tag : {101, 102}) {
                if (CQZSpriteExists(character->ghostId)) {
                    EXPECT_TRUE(CQZSpriteExists(CQZGetSpriteByTag(character->ghostId, tag))) << tag;
                }
            }
        }
    }
    // Action 105 carries round 3 and those after it round 1, yet the display does not go back.
    EXPECT_TRUE(isOnScreen("3/20"));
    EXPECT_TRUE(batReplay->batArray_curAttkers.empty() && batReplay->batArray_curDefenders.empty());

    ASSERT_TRUE(untilPlaying());
    EXPECT_EQ(globalBat->batVar_totalWaveCount, 2);
    // The reinforcements replace the old wave as a whole. Enemy slots 5 and 6 were never killed,
    // and still just the three new fighters are left.
    EXPECT_EQ(mBatCharsOf(enemySide).size(), 3u);
    // The rounds count from 1 again, and 50 and 7 are the drop counts of actions 109 and 111.
    for (const char* text : {"1/20", "50", "7"})
        EXPECT_TRUE(isOnScreen(text)) << text;
    ASSERT_TRUE(untilWaveEnds());
    EXPECT_EQ(countInSight("res/uiEffect/uiEffect_dead.png"), 0u);
    // Whatever an action did to a card, the end of the wave must find it at its own place, opaque
    // and visible.
    for (const int side : {ownSide, enemySide}) {
        for (const BatChar* character : mBatCharsOf(side)) {
            EXPECT_EQ(CQZGetSpritePosition(character->objectId), character->pos);
            EXPECT_EQ(CQZGetSpriteOpacity(character->objectId), 255);
            EXPECT_TRUE(CQZSpriteIsVisible(character->objectId));
        }
    }
    EXPECT_TRUE(untilExit());
    requireAllMedia(game);
}

TEST_F(ReplayTest, EveryPictureOfTheFieldAndItsEffectsIsListedAheadFromTheRecord) {
    begin(everyBranch(true));
    ASSERT_TRUE(untilPlaying());
    // Taken once, before the first action plays, so it must already cover the reinforcements that
    // the record brings later.
    const std::vector<std::string> listed = QZBatPicturesOfRecord();
    std::set<std::string> unlisted;
    ASSERT_TRUE(until(
        [&] {
            for (const auto& sighting : host::scene::sightings()) {
                // Only folders that belong to the fight are compared; pictures of the surrounding
                // screen are not expected in the list.
                const bool ofTheFight = std::ranges::any_of(
                    std::array{"res/animation/", "res/card/", "res/pic/skill/", "res/uiEffect/", "frames/"},
                    [&](std::string_view folder) { return sighting.picture.starts_with(folder); });
                if (ofTheFight && std::ranges::find(listed, sighting.picture) == listed.end())
                    unlisted.insert(sighting.picture);
            }
            return !globalBat->underway;
        },
        240));
    EXPECT_TRUE(unlisted.empty()) << fmt::format("{}", fmt::join(unlisted, ", "));
}

TEST_F(ReplayTest, AMalformedRecordEndsWithInputFree) {
    // Puts the two standard fighters in front, so that a case states only what is wrong with it.
    const auto duel = [](Script rest) {
        rest.insert(rest.begin(), {fighter(hero), fighter(foe)});
        return rest;
    };
    const std::pair<const char*, Script> records[] = {
        {"nothing at all", {}},
        {"no actions", duel({})},
        {"no fighters", {blow(1, hero, foe)}},
        {"unknown skill", duel({blow(1, hero, foe, 987654)})},
        {"unknown card", {with(fighter(hero), [](auto& one) { one.mId = -5; }), fighter(foe), blow(1, hero, foe)}},
        {"off the grid", duel({fighter({3, 1}), fighter({ownSide, 7}), blow(1, {ownSide, 7}, {0, 0})})},
        {"absent defender", duel({blow(1, hero, {enemySide, 4}), buff(2, {enemySide, 4}, burn, buffAdded)})},
        {"absent further defender",
         duel({blow(1, hero, foe, skillOfType(6)),
               with(blow(1, hero, {9, 9}, skillOfType(6)), [](auto& step) { step.bMain = 0; })})},
        {"no life", {with(fighter(hero), [](auto& one) { one.maxhp = 0; }), fighter(foe), blow(1, foe, hero)}},
        {"round 0 with nothing to show", duel({openingBuff(1, hero, {{openingAttack, -1, 302}}), blow(2, hero, foe)})},
        {"round 0 on nobody", duel({openingBuff(1, {ownSide, 6}, {{1, 10, 302}}), blow(2, hero, foe)})},
        {"a blow within round 0",
         duel({openingBuff(1, hero, {{openingAttack, 10, 302}}), blow(1, foe, hero), blow(2, hero, foe)})},
        {"a buff that was never added", duel({buff(1, foe, 1, buffRemoved)})},
        {"reinforcements off the grid", duel({blow(1, hero, foe), fighter({5, 1})})},
    };
    // The cases share one game, so a battle that leaves something behind also disturbs the cases
    // after it.
    for (const auto& [name, script] : records) {
        SCOPED_TRACE(name);
        begin(script);
        EXPECT_EQ(QZGameGetNowSceneType(), QZSceneType::battle);
        EXPECT_TRUE(untilExit());
        // A battle blocks touches while it runs; if a broken record left them blocked, the player
        // would be stuck.
        EXPECT_TRUE(CQZGetLayerTouchEnabled());
    }
    requireAllMedia(game);
}

TEST_F(ReplayTest, AChargeIsTimedFromItsRunAndItsMovies) {
    // The record has no actions, so the queue holds only what the two inserts below put there.
    begin({fighter(hero), fighter({ownSide, 2}), fighter(foe)});
    ASSERT_TRUE(untilBarsShow());
    int skillId = 0;
    // The loop runs to the end, so the last skill with that animation is taken; it stays 0 if
    // there is none.
    for (const SkillLook& skill : meskar_resconf::skill)
        skillId = skill.skillAnim == 202 ? skill.id : skillId;
    mBatInsertNewAction(blow(1, foe, hero, skillId));
    // The same action id with bMain 0 makes this a further target of the same charge and not a
    // second charge.
    mBatInsertNewAction(with(blow(1, foe, {ownSide, 2}, skillId), [](auto& step) { step.bMain = 0; }));

    using Ticks = std::vector<double>;
    EXPECT_EQ(ticksOf(BatActType::enum_skillNameAct), Ticks{});
    // The attacker's steps are queued once although two records came in; the defenders' steps
    // further down appear twice.
    EXPECT_EQ(ticksOf(BatActType::enum_skillCastAct), Ticks{147});
    EXPECT_EQ(ticksOf(BatActType::enum_atkerRunBackAct), Ticks{507});
    EXPECT_EQ(ticksOf(BatActType::enum_deleteAtkerAct), Ticks{638});
    EXPECT_EQ(ticksOf(BatActType::enum_skillHitAct), (Ticks{417, 417}));
    // Each response follows its hit by 45 ticks, 462 - 417, and both targets share the same times.
    EXPECT_EQ(ticksOf(BatActType::enum_deferResponseAct), (Ticks{462, 462}));
    EXPECT_EQ(ticksOf(BatActType::enum_deleteDeferAct), (Ticks{822, 822}));
}

TEST_F(ReplayTest, AProjectilePlaysItsFramesOnceAndThenGoesByItself) {
    // A swift projectile arrives before its frames are done, and shows the rest on its target.
    const int skillId = skillOfType(9);
    // The frames are looked up in the table by way of the skill, so the test follows a change of
    // the animation.
    const std::vector<std::string> frames =
        battleMoviePictures(meskar_animconf.skillAnim.at(*meskar_resconf::skill.at(skillId).skillAnim).flyAnim);
    begin({fighter(hero), fighter(foe), blow(1, hero, foe, skillId)});
    ASSERT_TRUE(until([&] { return isOnScreen(frames.front()); }));
    EXPECT_TRUE(game.runUntil([&] { return isOnScreen(frames.back()); }, 1000));
    // A looping movie would come back to its first frame within this time, so here the wait has to
    // run out.
    EXPECT_FALSE(game.runUntil([&] { return isOnScreen(frames.front()); }, 600));
}

TEST_F(ReplayTest, BuffsShareAMovieWhichGoesWithTheLastOfThemOrAtDeath) {
    // Weaken and sunder lie on the foe together, and taking weaken away leaves sunder to hold the
    // movie. The hero's burn is added and removed within the same action. The kill then ends the
    // foe's last buff.
    begin({fighter(hero), fighter(foe), buff(1, foe, weaken, buffAdded), buff(1, foe, sunder, buffAdded),
           buff(1, hero, burn, buffAdded), buff(1, hero, burn, buffRemoved), buff(1, foe, weaken, buffRemoved),
           kill(2, foe)});
    ASSERT_TRUE(until([] { return !mBatCharGet(foe)->buffAnims.empty(); }));
    ASSERT_EQ(mBatCharGet(foe)->buffAnims.size(), 1u);
    EXPECT_TRUE(mBatCharGet(hero)->buffAnims.empty());
    // The node is remembered here so that it can be asked for after the death of its owner.
    const NodeId movie = mBatCharGet(foe)->buffAnims.begin()->second.objectId;
    EXPECT_TRUE(CQZSpriteExists(movie));
    ASSERT_TRUE(untilWaveEnds());
    EXPECT_FALSE(CQZSpriteExists(movie));
}

TEST_F(ReplayTest, AChainShowsItsFigureOncePerHit) {
    begin({fighter(hero), fighter(foe)});
    ASSERT_TRUE(untilBarsShow());
    // 34 holds one digit 4, so three of these pictures mean that each of the three hits shows the
    // whole figure.
    QZBatNumberCreate({.num = 34, .restrain = Restraint::restrains, .hurtCount = 3}, mBatCharGet(foe)->objectId);
    game.step(400);
    EXPECT_EQ(countInSight("frames/batnum_sub_04.png"), 3u);
    // The sign for the restraint belongs to the chain and is not repeated with each hit.
    EXPECT_EQ(countInSight("frames/batnum_restrain.png"), 1u);
    game.step(400);
    EXPECT_EQ(countInSight("frames/batnum_sub_04.png"), 0u);
}

TEST_F(ReplayTest, ANumberStandsWhereItIsToldAndAMultiplierIsAsHighAsItsWholeDigits) {
    begin({fighter(hero), fighter(foe)});
    ASSERT_TRUE(untilBarsShow());
    const NodeId card = mBatCharGet(foe)->objectId;
    // A default figure has nothing to show, so no node is made.
    EXPECT_FALSE(QZBatNumberCreate({}, card));
    const NodeId number = QZBatNumberCreate({.num = 7}, card, {.at = Point{100, 200}});
    EXPECT_EQ(CQZGetSpritePosition(number), (Point{100, 200}));

    // The expected size is built from the real pictures, which keeps the test valid when they are
    // redrawn.
    const double digitHeight = CQZSpriteHeight(_uiCreatePicture({}, "frames/buffnum_value_01.png"));
    const double pointWidth = CQZSpriteWidth(_uiCreatePicture({}, "frames/buffnum_pointIcon.png"));
    const double digitWidth = CQZSpriteWidth(_uiCreatePicture({}, "frames/buffnum_value_01.png"));
    const double signWidth = CQZSpriteWidth(_uiCreatePicture({}, "frames/buffnum_multiplyIcon.png"));
    const BuffValueFigure figure = QZBatNumBuffValueCreate(1.05, {300, 400}, Anchor::centre);
    // 1.05 is drawn as the sign, three digits and a point. The point and the sign add to the width
    // but not to the height.
    EXPECT_EQ(figure.size, (Size{signWidth + 3 * digitWidth + pointWidth, digitHeight}));
    // The position of the node is its corner: the wanted centre less half the size in both
    // directions.
    EXPECT_EQ(CQZGetSpritePosition(figure.node), (Point{300 - figure.size.width / 2, 400 - digitHeight / 2}));
}

TEST_F(ReplayTest, ARecordIsTakenByItsKindAndOnlyANewActionWaitsForTheBanner) {
    begin({fighter(hero), fighter(foe)});
    ASSERT_TRUE(untilBarsShow());
    EXPECT_TRUE(mBatCreatePlayingMemberByProt(openingBuff(1, hero, {{openingAttack, 150, 300}})));
    ASSERT_TRUE(QZBatAnimIsExistCenterBuff());
    // A new action has to wait while the banner stands, so this returns false and the same record
    // can be offered again. Buffs are taken in the meantime.
    EXPECT_FALSE(mBatCreatePlayingMemberByProt(blow(2, hero, foe)));
    EXPECT_TRUE(mBatCreatePlayingMemberByProt(buff(2, foe, burn, buffAdded)));
    EXPECT_EQ(ticksOf(BatActType::enum_buffAnimAct), std::vector<double>{0});
    EXPECT_TRUE(_batCreateBuffOneByProt(buff(2, foe, burn, buffRemoved)));
    EXPECT_EQ(ticksOf(BatActType::enum_buffAnimAct), (std::vector<double>{0, 0}));
    // The blow of action 2 was held back, and a buff does not move this id on, so it stays at the
    // opening record's.
    EXPECT_EQ(batReplay->batVar_lastProtAcionId, 1);
    // An opening record without its buff is told of each time it is offered, also when the banner holds it back.
    std::vector<std::string> warnings;
    setLogSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning)
            warnings.emplace_back(line);
    });
    EXPECT_FALSE(mBatCreatePlayingMemberByProt(openingBuff(3, hero, {})));
    setLogSink({});
    EXPECT_EQ(std::ranges::count(warnings, std::string("【Warning】round==0的103战前buff为空")), 1);
    EXPECT_EQ(batReplay->batVar_lastProtAcionId, 1);
}

TEST_F(ReplayTest, AGlowingCardKeepsItsGlowThroughItsRunUntilItsOwnTurnEnds) {
    // With a first skill round of 2, the card begins to glow ahead of the charge, which is set in
    // round 2.
    BattleFighterReply runner = fighter(hero);
    runner.skillFirstRound = 2;
    runner.skillCDRound = 3;
    BattleActionReply charge = blow(2, hero, foe, skillOfType(2));
    charge.round = 2;
    begin({runner, fighter(foe), blow(1, hero, foe), charge});
    ASSERT_TRUE(until([] { return CQZSpriteExists(mBatCharGet(hero)->skillPromptId); }));
    const NodeId glow = mBatCharGet(hero)->skillPromptId;
    // Waits for a moment within the run: action 2 has been taken up and the card is away from its
    // place. A glow that was deleted at the start of the run would be missing here.
    ASSERT_TRUE(until([] {
        const BatChar& card = *mBatCharGet(hero);
        return batReplay->batVar_lastProtAcionId == 2 && !(CQZGetSpritePosition(card.objectId) == card.pos);
    }));
    EXPECT_TRUE(CQZSpriteExists(glow));
    // The turn is over when the hero leaves the list of attackers; checking the glow any earlier
    // would be too soon.
    ASSERT_TRUE(until([] { return !_batIsInAttackers(hero); }));
    EXPECT_FALSE(CQZSpriteExists(glow));
}

TEST_F(ReplayTest, ARefusalLeavesOnlyWhenNothingOfItsRecordHasCome) {
    for (const bool partOfARecord : {false, true}) {
        SCOPED_TRACE(partOfARecord);
        QZBatEnter(plainModule, 1);
        game.settle();
        if (partOfARecord)
            send(fullField());
        // The result 100 stands for a refusal here and outweighs the victory flag, as the check of
        // QZBatIsVictory shows.
        game.push(BattleOverReply{.victory = 1, .result = 100});
        // With nothing received the battle is left; once fighters have come, it stays underway
        // with all twelve records kept.
        EXPECT_EQ(globalBat->underway, partOfARecord);
        EXPECT_EQ(batRecord->batArray_protCaches.size(), partOfARecord ? 12u : 0u);
        EXPECT_FALSE(QZBatIsVictory());
        EXPECT_NE(QZGameGetNowSceneType(), QZSceneType::battle);
        EXPECT_TRUE(CQZGetLayerTouchEnabled());
        // Without this flag set again the player could not start another battle.
        EXPECT_TRUE(batRecord->batVar_canSendBattleStartProt);
    }
}

TEST_F(ReplayTest, ADuplicateStartChangesNothingAndAReconnectDropsThePartialRecord) {
    QZBatEnter(plainModule, 1);
    send(fullField());
    std::vector<std::string> warnings;
    setLogSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning)
            warnings.emplace_back(line);
    });
    // A second start while the first still waits for its record. It must send nothing, keep the
    // twelve cached records and leave the module as it was.
    QZBatEnter(BattleModule::arena, 2);
    setLogSink({});
    game.settle();
    EXPECT_EQ(game.sent<BattleStartRequest>().size(), 1u);
    EXPECT_EQ(batRecord->batArray_protCaches.size(), 12u);
    EXPECT_EQ(globalBat->globalBatModule, plainModule);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("重复发送战斗开始协议"), std::string::npos);

    // Drops the half record, so the answer below starts from an empty cache.
    QZBatForgetPendingStart();
    answer({fighter(hero), fighter(foe)});
    // Old records that stayed in the cache would leave six fighters on this side and not one.
    EXPECT_EQ(mBatCharsOf(ownSide).size(), 1u);
}

TEST_F(ReplayTest, AttackerAndDefenderAreBusyWhileTheirActionPlays) {
    begin({fighter(hero), fighter(foe), kill(1, foe)});
    ASSERT_TRUE(until([] { return _batIsInAttackers(hero); }));
    EXPECT_TRUE(_batIsInDefenders(foe));
    EXPECT_FALSE(_batIsInAttackers(foe));
    ASSERT_TRUE(untilWaveEnds());
    EXPECT_FALSE(_batIsInAttackers(hero));
    EXPECT_FALSE(_batIsInDefenders(foe));

    // Places are counted: after two additions and one removal the foe is still busy, as it must be
    // when two actions overlap on it.
    _batAddDefendersOne(foe);
    _batAddDefendersOne(foe);
    LQZBatDeleteDefendersOne(foe);
    EXPECT_TRUE(_batIsInDefenders(foe));
    std::string warned;
    setLogSink([&](LogLevel, std::string_view line) { warned = line; });
    // The first call takes the last entry, the second finds none and warns with the key 2_1, made
    // of side and slot.
    _batDeleteDefendersOne(foe);
    _batDeleteDefendersOne(foe);
    setLogSink({});
    EXPECT_FALSE(_batIsInDefenders(foe));
    EXPECT_NE(warned.find("_batDeleteDefener删除的防守者不存在,key=2_1"), std::string::npos);
}

TEST_F(ReplayTest, BothSidesCanBeDrawnAnewAndShown) {
    begin({fighter(hero), fighter(foe)});
    ASSERT_TRUE(untilBarsShow());
    const NodeId oldFoe = mBatCharGet(foe)->objectId;
    // Hidden first, so that the check below proves that the new cards are shown and not just left
    // as they were.
    CQZSpriteVisible(oldFoe, false);
    QZBatCreateAllChars();
    EXPECT_FALSE(CQZSpriteExists(oldFoe));
    for (const BatPlace place : {hero, foe})
        EXPECT_TRUE(CQZSpriteIsVisible(mBatCharGet(place)->objectId));
}

TEST_F(ReplayTest, StepsOfABattleThatWasResetLeaveTheNextAlone) {
    begin({fighter(hero), fighter(foe)});
    ASSERT_TRUE(untilBarsShow());
    game.step(100);
    // Resets while steps of the old battle are still waiting for their time.
    QZBatResetAllData();
    QZBatEnter(plainModule, 2);
    // Long enough for the old steps to come due. The stalled server sends the new battle no
    // record, so only such a step could end it.
    game.step(3000);
    EXPECT_TRUE(globalBat->underway);
}

TEST_F(ReplayTest, GroupsAreAskedForInTurnUntilOneIsLost) {
    // Any level with three groups will do, so the test takes the first and names no id.
    const auto row =
        std::ranges::find_if(meskar_instance.levels, [](auto& one) { return one.monsterGroup.size() == 3; });
    ASSERT_NE(row, meskar_instance.levels.end());
    // The winning run asks for three groups. The other wins the first, loses the second and never
    // asks for the third.
    for (const bool winsAll : {true, false}) {
        QZBatEnter(BattleModule::campaign, row->id);
        for (size_t group = 0; group < (winsAll ? 3u : 2u); ++group) {
            game.settle();
            EXPECT_EQ(game.sent<BattleStartRequest>().back().targetId, row->monsterGroup[group]);
            // Only the last of the three groups counts as the boss.
            EXPECT_EQ(globalBat->batVar_fightToBoss, group == 2);
            answer({fighter(hero), fighter(foe)}, winsAll || group == 0);
            // Either the next group is being asked for or the battle is over; waiting for one
            // alone would hang in the other case.
            ASSERT_TRUE(until([] { return batRecord->awaited || !globalBat->underway; }));
        }
        EXPECT_FALSE(globalBat->underway);
        EXPECT_EQ(QZBatIsVictory(), winsAll);
    }
    // Three requests of the winning run and two of the losing one.
    EXPECT_EQ(game.sent<BattleStartRequest>().size(), 5u);
}

TEST_F(ReplayTest, TheSpeedButtonCyclesThroughTheOpenLevelsAndNamesTheNextGate) {
    // Finds the button by its label, so the test does not depend on where it stands.
    const auto tapSpeed = [&] {
        tapAt(game, tapPointOf({"加速"}).value());
        game.step();
    };
    globalCharData->charisvip = 0;
    begin(everyBranch(false));
    tapSpeed();
    // Compared through the lookup, so the test holds the level and not the speed that belongs to
    // it.
    EXPECT_EQ(batVar_playSpeedMultiple(), battleSpeedMultiple(2));
    EXPECT_FALSE(isOnScreen("即可提高战斗速度"));
    game.push(BattleSpeedReply{.result = 0});
    tapSpeed();
    EXPECT_EQ(batVar_playSpeedLv(), 1);
    EXPECT_TRUE(isOnScreen("即可提高战斗速度"));

    globalCharData->charisvip = 1;
    begin(everyBranch(false));
    EXPECT_TRUE(isOnScreen("newRes/np/speedTwo.png"));
    // One step higher in charisvip opens level 3, where the cycle turned back to level 1 before.
    tapSpeed();
    EXPECT_EQ(game.sent<BattleSpeedRequest>().back().battleSpeed, 3);

    // A level that has no multiple plays at 0.7, and the cycle goes on from it: (5 + 1) mod (cap 3 + 1).
    globalCharData->battleSpeedLv = 5;
    begin(everyBranch(false));
    EXPECT_EQ(batVar_playSpeedMultiple(), 0.7);
    tapSpeed();
    EXPECT_EQ(game.sent<BattleSpeedRequest>().back().battleSpeed, 2);
}

TEST_F(ReplayTest, TheResultFramesSlideToTheCentre) {
    begin(everyBranch(false));
    for (const bool won : {true, false}) {
        const ResultFrame frame = won ? QZCreateResultSuccessUI() : QZCreateResultFailUI();
        // The slide must be over after this time, since the position is compared exactly.
        game.step(600);
        EXPECT_EQ(CQZGetSpritePosition(frame.panel), designSize.centre());
        EXPECT_EQ(CQZGetSpriteConSize(frame.panel), resultPanelSize);
        // The text belongs to the defeat frame alone, which also shows that each call made the
        // right one.
        EXPECT_EQ(isOnScreen("战斗失败"), !won);
        // Both frames are checked on one screen, so the first has to go before the second is made.
        CQZSpriteDelete(frame.box);
    }
    requireAllMedia(game);
}

TEST_F(ReplayTest, TheResultBannerLeavesTheBattleWhenItEnds) {
    for (const bool won : {true, false}) {
        begin(everyBranch(false));
        game.step(3000);
        // Cleared by hand, so that the wave counts as over although its record has not been played
        // to the end.
        globalBat->globalBatStartPlayAction = false;
        QZBatAnimWinBlinkCreate(0);
        QZBatAnimResultCreate(won);
        game.step(600);
        EXPECT_TRUE(isOnScreen(won ? "胜利" : "战败"));
        saveShot(game, won ? "battle-win-banner" : "battle-lose-banner");
        // Nothing else here leaves the battle, so the banner itself has to do it when it ends.
        EXPECT_TRUE(game.runUntil([] { return !globalBat->underway; }));
    }
    requireAllMedia(game);
}

TEST_F(ReplayTest, EachSideOfTheGridKeepsToItsOwnEdgeOfATallScreen) {
    QZBatFormationInit(88);
    EXPECT_EQ(QZBatFormationGetPos(hero), (Point{155, 207}));
    EXPECT_EQ(QZBatFormationGetPos({enemySide, 4}), (Point{155, 883}));
    EXPECT_EQ(QZBatFormationGetCenterBeforeFirstRow(ownSide), (Point{335, 357}));
    // Every battle's init takes the grid of the screen again.
    QZBatEnter(plainModule, 1);
    // The table is indexed from 0 and the places from 1, so slot 4 of the second side is at
    // [1][3].
    EXPECT_EQ(QZBatFormationGetPos(hero), batConst_orgCharForms[0][0]);
    EXPECT_EQ(QZBatFormationGetPos({enemySide, 4}), batConst_orgCharForms[1][3]);
}

TEST_F(ReplayTest, ACharacterIsPutAndTakenOnlyOnTheGrid) {
    // Side 3 does not exist, so the insert is dropped and the lookup gives null.
    mBatCharInsert({3, 1}, {.mId = 7});
    EXPECT_EQ(mBatCharGet({3, 1}), nullptr);
    mBatCharInsert(hero, {.place = hero, .mId = 7});
    // A second insert at the same place replaces the first, hence the 8 below.
    mBatCharInsert(hero, {.place = hero, .mId = 8});
    ASSERT_NE(mBatCharGet(hero), nullptr);
    EXPECT_EQ(mBatCharGet(hero)->mId, 8);
    // A place off the grid is ignored here as well; it must not touch the hero, who is removed
    // next.
    mBatCharRemove({0, 1});
    mBatCharRemove(hero);
    EXPECT_EQ(mBatCharGet(hero), nullptr);
}

TEST_F(ReplayTest, EveryNameHangsAtTheLeftOfItsCardWhateverItsSize) {
    // The big boss brings a card of another scale, without which the division below would not be
    // tested.
    begin({with(fighter(foe), [](auto& one) { one.bBoss = bigBoss; }), fighter({enemySide, 2}), fighter(hero)});
    ASSERT_TRUE(untilBarsShow());
    for (const BatPlace place : {foe, BatPlace{enemySide, 2}, hero}) {
        const BatChar& character = *mBatCharGet(place);
        // The name is a child of the card and is scaled with it, so the offset is divided by the
        // scale first. At a scale of 0.5 it is -50, which is 25 on the screen again.
        EXPECT_EQ(CQZGetSpritePosition(character.nameId), (Point{-25 / character.scale, 235}));
        EXPECT_EQ(CQZGetSpriteConSize(character.nameId).width, 1);
    }
}

TEST_F(ReplayTest, MasksThatOverlapInTimeAreEachTheirOwn) {
    begin({fighter(hero), fighter(foe)});
    ASSERT_TRUE(untilBarsShow());
    // Counts nodes because the masks give back nothing that the test could hold on to.
    const size_t before = host::scene::nodeCount();
    QZBatAnimTimingMaskCreate(1);
    QZBatAnimTimingMaskCreate(2, 2);
    // One node more would mean that the second mask had replaced the first.
    EXPECT_EQ(host::scene::nodeCount(), before + 2);
}

TEST_F(ReplayTest, ThePromptsAreKeptUntilTheNextBattle) {
    begin({fighter(hero), fighter(foe)});
    ASSERT_TRUE(until([] { return CQZSpriteExists(batArray_animationIds().preWarPromptId); }));
    EXPECT_TRUE(isOnScreen("res/uiEffect/uiEffect_encounter.png"));
    // Made while the first prompt is still known, so that the reset has both ids to clear.
    QZBatAnimReinforcementsCreate();
    EXPECT_TRUE(CQZSpriteExists(batArray_animationIds().reinforcementsId));
    QZBatResetAllData();
    // The ids must be emptied along with the battle, or the next one would take old nodes for its
    // own.
    EXPECT_FALSE(batArray_animationIds().preWarPromptId);
    EXPECT_FALSE(batArray_animationIds().reinforcementsId);
}

TEST_F(ReplayTest, AMissingRowFallsBackWithAWarningThatNamesTheLookupAndTheId) {
    std::vector<std::string> warnings;
    setLogSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning)
            warnings.emplace_back(line);
    });
    // An unknown id gives the fallback row and not a failure, so the caller can go on.
    EXPECT_EQ(QZBatDataGetSkillConf(999).id, SkillLook::fallbackId);
    setLogSink({});
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("QZBatDataGetSkillConf"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("999"), std::string::npos);
}

TEST_F(ReplayTest, OnlyTheArenaLadderAndInvasionResultsAreDrawnHere) {
    std::vector<BattleModule> shown;
    using enum BattleModule;
    // Each mode gets a callback, also those that must not be drawn, so that a wrong call shows up
    // in the list.
    for (const BattleModule module : {campaign, arena, invasion, activity, heroLadder, towerFloor})
        addBattleMode({.module = module, .result = [&shown, module](bool) { shown.push_back(module); }});
    for (const BattleModule module : {campaign, arena, invasion, activity, heroLadder, towerFloor})
        QZDrawBattleResultUI(true, module);
    // Campaign, activity and towerFloor are asked for as well but leave no entry.
    EXPECT_EQ(shown, (std::vector{arena, invasion, heroLadder}));
}

// For judging the look: run with --gtest_also_run_disabled_tests and see build/shots/strip-*.png.
TEST_F(ReplayTest, DISABLED_SavesAStripOfFramesOfEveryAction) {
    // The full script with all choreographies, so that each action is seen in the strip.
    begin(everyBranch(true));
    int frame = 0;
    until(
        [&] {
            // One picture for every 100 of game time, named by the action and a running number
            // that keeps the names apart; before the first action the id is 0.
            if (game.elapsed() % 100 == 0)
                saveShot(game, formatText("strip-%03d-%04d", batReplay->batVar_lastProtAcionId.value_or(0), frame++));
            return !globalBat->underway;
        },
        150);
}

} // namespace
