/*
 * Plays the campaign as a client would, from starting a stage through fighting its groups to
 * asking for the result, and checks payment, refusals and balance. The free functions imitate a
 * player's care for his team between battles: train fills the team and then calls feed and
 * raiseStar on each member. The fixture joins requests into whole attempts and chapters, on which
 * the long balance tests are built. Those tests pass train to edit, so it works straight on the
 * server's player.
 */
#include "data/card_formulas.h"
#include "data/stamina.h"
#include "data/tables/functionopen.h"
#include "data/tables/item.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/battle_helper.h"
#include "protocol/messages/instance.h"
#include "server/battle/simulator.h"
#include "server/campaign/progress.h"
#include "server/frame/world.h"
#include "server/model/economy.h"
#include "server/model/figures.h"
#include "server/model/generated_players.h"
#include "server/model/roster.h"
#include "server/test_client.h"

using namespace server;

namespace {

// Identifies a difficulty of a stage rather than the stage, so it is looked up in levels and sent
// as fbId.
constexpr int firstStage = 400011;
/// The veteran's next stage, which has three groups.
constexpr int nightBattle = 400861;

/// Feeds a card, as long as it can grow, with pills and the troops outside the team.
void feed(Context& context, Card& card) {
    Player& player = context.player;
    // Reads the card anew at each call, so every meal is followed by a fresh check against the
    // limit.
    const auto isHungry = [&] { return card.level < QZGetCardDataLevelLimit(card.templateId); };
    // Turns the experience into levels and keeps the rest. If a card with 40 experience swallows
    // 100 and the next level costs 120, it rises one level and keeps 20. The cost has to be taken
    // off before the level is overwritten, as it is counted from the old level.
    const auto swallow = [&](int exp) {
        const int reached = QZGetCardLvByExpToDesLv(card.level, card.exp + exp, card.templateId);
        card.exp += exp - QZGetCardDataExpSrcLvToDesLv(card.level, reached, card.templateId);
        card.level = reached;
        // At the level limit the surplus is dropped instead of being carried over.
        if (!isHungry())
            card.exp = 0;
    };
    const std::vector<int> worthKeeping = heroes();
    // Walks over a copy, because cards are removed from the player inside the loop. The card being
    // fed has to be in the team: a troop outside it would count as food for itself.
    for (const auto& [id, spare] : std::map(player.cards())) {
        const bool isTroop = std::ranges::count(worthKeeping, QZGetCardIndex(spare.templateId)) == 0;
        if (isHungry() && isTroop && player.teamOrderOf(id) == 0) {
            swallow(cardSwallowExp(spare.templateId, spare.level, spare.exp));
            player.removeCard(id);
        }
    }
    for (const ItemRow& item : meskar_item.item) {
        // Pills come after the spare troops and are used one at a time, so those not needed stay
        // in the bag.
        while (item.type == ItemType::expPill && isHungry() && player.itemCount(item.id) > 0) {
            charge(context, goodsOf(item.id));
            swallow(item.effect);
        }
    }
}

// Raises a card by one star if it has a next template, stands at its level limit, still fits the
// leadership and can be paid for. If any of these fails, nothing is changed.
void raiseStar(Context& context, Card& card) {
    const Player& player = context.player;
    const std::optional<int> next = QZGetCardNextTMId(card.templateId);
    if (!next || card.level < QZGetCardDataLevelLimit(card.templateId))
        return;
    // Adds up repeated materials, so a list of 7, 7, 9 asks for two of item 7. Checking the
    // entries singly would accept a player who holds just one.
    std::map<int, int> needed;
    for (const GoodsPair& material : QZGetCardPromoteMaterial(card.templateId))
        ++needed[material.id];
    // The team's cost already includes the card as it is, so only the difference counts: going
    // from 8 to 10 adds 2.
    const int extraCost = QZGetCardDataCapacity(*next) - QZGetCardDataCapacity(card.templateId);
    if (teamCost(player, player.team(1)) + extraCost > player.leadership() ||
        std::ranges::any_of(needed, [&](const auto& each) { return player.itemCount(each.first) < each.second; }))
        return;
    // Charging starts only once every material is known to suffice, so a raise is never half paid.
    for (const auto& [item, count] : needed)
        charge(context, goodsOf(item, count));
    // Level and experience stay as they are; later feeding goes by the new template's limit.
    card.templateId = *next;
}

/// What a sensible player does between battles: fills the team, and grows its weakest card first.
void train(Context& context) {
    Player& player = context.player;
    const std::vector<int> pool = heroes();
    // Team size and cost are read again for each card, since every enlisted one leaves less room
    // for the next.
    for (const auto& [id, card] : player.cards()) {
        if (std::ssize(player.team(1).members) < player.teamSize() && player.teamOrderOf(id) == 0 &&
            std::ranges::count(pool, QZGetCardIndex(card.templateId)) > 0 &&
            teamCost(player, player.team(1)) + cardCost(player, card) <= player.leadership())
            enlist(player, 1, card);
    }
    // A copy is sorted, so the team's own order stays untouched. Lowest level goes first because
    // feeding uses up troops and pills that later members then lack; equal levels keep their team
    // order.
    std::vector<TeamMember> members = player.team(1).members;
    std::ranges::stable_sort(members, {}, [&](const TeamMember& each) { return player.findCard(each.cardId)->level; });
    for (const TeamMember& member : members) {
        Card& card = *player.findCard(member.cardId);
        // Feeding comes first, as raiseStar demands the level limit. Any growth that a new star
        // allows waits for the next training.
        feed(context, card);
        raiseStar(context, card);
    }
}

class CampaignRules : public RulesTest {
protected:
    // By default the start uses flag 0 and names no helper, which is what -1 stands for.
    int start(int hardId, int flag = 0, int friendId = -1) {
        return ask(StageStartRequest{.fbId = hardId, .flag = flag, .friendId = friendId}).get<StageStartReply>().result;
    }

    // Returns the whole answer, so callers can read the verdict or the fighters' entries from the
    // same battle.
    Answer fightGroup(int groupId) {
        return ask(BattleStartRequest{.targetId = groupId, .moduleId = static_cast<int>(BattleModule::campaign)});
    }

    /// A whole attempt, on fresh stamina; true for a win.
    bool attempt(int hardId) {
        // Stamina is granted first so that a long run of attempts is not stopped by its lack;
        // tests that care about stamina count it themselves.
        edit([](Context& context) { grant(context, stamina(5)); });
        EXPECT_EQ(start(hardId), 0) << hardId;
        // Stops at the first group that is not beaten, but the result is still asked for, which
        // closes the attempt.
        for (const int groupId : meskar_instance.levels.at(hardId).monsterGroup) {
            if (fightGroup(groupId).get<BattleOverReply>().victory != 1)
                break;
        }
        return ask(StageResultRequest{}).get<StageResultReply>().battleRes == 1;
    }

    /// Plays a difficulty of each of a chapter's stages, training after every battle and going back a stage to its
    /// easiest after a loss. Gives the number of battles that it took, giving up at `most`.
    int battlesToClear(int chapterId, int most, size_t difficulty = 0) {
        int battles = 0;
        for (const int stageId : meskar_instance.instancegroup.at(chapterId).instance) {
            const StageRow& stage = meskar_instance.instance.at(stageId);
            // Each attempt counts, so a loss, the step back and then a win make 3. A loss on the
            // last permitted battle can push the count one past the limit, while a count below the
            // limit means that every stage was won.
            for (bool won = false; !won && battles < most; ++battles) {
                won = attempt(stage.levels.at(difficulty));
                if (!won) {
                    // Takes the row just before this stage in the table, which relies on the rows
                    // lying next to each other in stage order. Whether this easier attempt is won
                    // does not matter.
                    attempt((&stage - 1)->levels.front());
                    ++battles;
                }
                edit(train);
            }
        }
        return battles;
    }

    int level() {
        int reached = 0;
        edit([&](Context& context) { reached = context.player.level(); });
        return reached;
    }

    int amount(int type) {
        int held = 0;
        edit([&](Context& context) { held = context.player.amount(type); });
        return held;
    }
};

TEST_F(CampaignRules, AResultPaysOnceHoweverOftenItIsAskedFor) {
    play(StartingSave::Rookie);
    const int silverBefore = amount(rewardsType::money);
    ASSERT_EQ(start(firstStage), 0);
    // Starting the first stage costs 3 stamina, taken at the start and not at the result.
    EXPECT_EQ(amount(rewardsType::calibration), staminaCap - 3);
    for (const int groupId : meskar_instance.levels.at(firstStage).monsterGroup)
        fightGroup(groupId);

    const auto first = ask(StageResultRequest{}).get<StageResultReply>();
    // A second client with the same login asks again. It must be shown the same cards, while the
    // silver grows only by the first reply's gold.
    TestClient reconnected(standIn);
    reconnected.logIn(login);
    const auto again = reconnected.ask(StageResultRequest{}).get<StageResultReply>();

    EXPECT_EQ(first.battleRes, 1);
    EXPECT_FALSE(first.total_card.empty());
    EXPECT_EQ(again.total_card, first.total_card);
    EXPECT_EQ(amount(rewardsType::money), silverBefore + first.total_gold);
    EXPECT_EQ(reconnected.ask(CampaignProgressRequest{}).get<CampaignProgressReply>().finishList, "400011");
}

TEST_F(CampaignRules, AWinThatWasLeftIsPaidAtTheNextSignInOrStartButNotAtAReconnect) {
    play(StartingSave::Rookie);
    // Wins every group but never asks for the result, which leaves the payment open.
    const auto winAndLeave = [&] {
        ASSERT_EQ(start(firstStage), 0);
        for (const int groupId : meskar_instance.levels.at(firstStage).monsterGroup)
            fightGroup(groupId);
    };
    // Logs in again and gives the list of passed stages, which shows whether the open win has been
    // settled.
    const auto passedAfterLogIn = [&] {
        client.logIn(login);
        return ask(CampaignProgressRequest{}).get<CampaignProgressReply>().finishList;
    };
    winAndLeave();
    EXPECT_EQ(passedAfterLogIn(), "");
    // Logging in alone counted as a reconnect and left the list empty; after this mark the next
    // login counts as a sign-in and settles the win.
    edit([&](Context& context) { context.world.accounts.markSignedIn(login.accountId); });
    EXPECT_EQ(passedAfterLogIn(), "400011");

    const int paidOnce = amount(rewardsType::money);
    winAndLeave();
    EXPECT_EQ(amount(rewardsType::money), paidOnce);
    // The new start pays for the win left just before, without any result being asked for.
    ASSERT_EQ(start(firstStage), 0);
    EXPECT_GT(amount(rewardsType::money), paidOnce);
}

TEST_F(CampaignRules, AStageDropsOnlyWhatItsResultCanShow) {
    Random random(1);
    for (const DifficultyRow& hard : meskar_instance.levels) {
        // The first win has its own drop, so both are rolled. Goods with id 0 are accepted only
        // when they are money.
        for (const int dropId : {hard.dropID, hard.firstDropID}) {
            for (const Goods& goods : rollDrop(random, dropId))
                EXPECT_TRUE(goods.id != 0 || goods.type == rewardsType::money) << hard.id;
        }
    }
}

TEST_F(CampaignRules, NothingIsWonWithoutFightingEveryGroupInOrder) {
    play(StartingSave::Rookie);
    const std::vector<int>& groups = meskar_instance.levels.at(firstStage).monsterGroup;
    // No stage has been started yet, so even the right first group is refused.
    EXPECT_NE(fightGroup(groups[0]).get<BattleOverReply>().result, 0);
    ASSERT_EQ(start(firstStage), 0);
    // Skipping ahead is refused but leaves the attempt open, and the first group can still be
    // fought. With only that one beaten, the result is no win and gives no experience.
    EXPECT_NE(fightGroup(groups[1]).get<BattleOverReply>().result, 0);
    fightGroup(groups[0]);
    const auto result = ask(StageResultRequest{}).get<StageResultReply>();
    EXPECT_EQ(result.battleRes, 0);
    EXPECT_EQ(result.total_exp, 0);
}

TEST_F(CampaignRules, RefusesWhatHasNotBeenEarned) {
    play(StartingSave::Veteran);
    EXPECT_EQ(start(400871), errcode::Instance_LastInstanceNotPass);
    EXPECT_EQ(start(400862), errcode::Instance_InstancePassLevelNotEnough);
    EXPECT_EQ(start(nightBattle, 1), errcode::Instance_InstanceFirstPass);
    EXPECT_EQ(start(nightBattle, 0, 900001), errcode::Instance_HaveUpdateHelper);
    // None of the refused starts above may have cost stamina.
    EXPECT_EQ(amount(rewardsType::calibration), staminaCap);

    const auto claim = [&](int chapterId, int box) {
        return ask(StarRewardRequest{.chapterId = chapterId, .rewardId = box}).get<StarRewardReply>().result;
    };
    EXPECT_EQ(claim(4010, 1), errcode::Instance_RewardNotAchieve);
    EXPECT_EQ(claim(4009, 3), errcode::Instance_RecvProtDataError);
    // The second box pays once and then reports that it has been collected; the unreached box and
    // the third one above each have their own error.
    EXPECT_EQ(claim(4009, 2), 0);
    EXPECT_EQ(claim(4009, 2), errcode::Instance_RewardHaveCollect);
}

TEST_F(CampaignRules, AFamousBossLeavesFragments) {
    play(StartingSave::Veteran);
    const auto fragments = [&] {
        std::map<int, int> held;
        // Copies the fragments out, so the later comparison is with the state before the battles.
        // Comparing whole maps notices a gain of any kind.
        edit([&](Context& context) { held = context.player.read<Belongings>().fragments; });
        return held;
    };
    const std::map<int, int> before = fragments();
    for (const int stageId : meskar_instance.instancegroup.at(4007).instance)
        EXPECT_TRUE(attempt(meskar_instance.instance.at(stageId).levels.front())) << stageId;
    EXPECT_NE(fragments(), before);
}

TEST_F(CampaignRules, WoundsCarryFromGroupToGroup) {
    play(StartingSave::Rookie);
    ASSERT_EQ(start(firstStage), 0);
    const auto ownWounds = [&](int groupId) {
        int wounds = 0;
        // Fighters are recorded as they enter, so life missing at that moment was lost in an
        // earlier group. The first group must therefore show none and the second some.
        for (const BattleFighterReply& fighter : fightGroup(groupId).all<BattleFighterReply>())
            wounds += fighter.side == BattleCode::ownSide ? fighter.maxhp - fighter.hp : 0;
        return wounds;
    };
    const std::vector<int>& groups = meskar_instance.levels.at(firstStage).monsterGroup;
    EXPECT_EQ(ownWounds(groups[0]), 0);
    EXPECT_GT(ownWounds(groups[1]), 0);
}

TEST_F(CampaignRules, ANewPlayerClearsChapterOneUntrainedAndTheNextOnWhatDrops) {
    play(StartingSave::Rookie);
    for (const int stageId : meskar_instance.instancegroup.at(4001).instance)
        EXPECT_TRUE(attempt(meskar_instance.instance.at(stageId).levels.front())) << stageId;
    edit(train);
    // Each chapter may take at most 12 battles, counting losses and steps back; the limit of 30
    // merely ends a hopeless run.
    for (const int chapterId : {4002, 4003, 4004})
        EXPECT_LE(battlesToClear(chapterId, 30), 12) << chapterId;
}

/// A new player who grows his team on what drops wins each chapter's easiest stages, and its harder ones where his
/// level falls short of the next chapter's, until he can enter the hero ladder.
TEST_F(CampaignRules, ANewPlayerTrainedOnWhatDropsReachesTheHeroLadderInAWeek) {
    constexpr int heroLadder = 30;
    const int ladderLevel = meskar_functionopen.func.at(heroLadder).Lv;
    // A full store at the beginning plus what seven days restore, one point for every
    // secondsPerStamina.
    constexpr int weekStamina = staminaCap + 7 * 24 * 3600 / secondsPerStamina;
    play(StartingSave::Rookie);
    int stamina = 0;
    const auto clear = [&](const ChapterRow& chapter, size_t difficulty) {
        edit([](Context& context) { context.player.profile().boughtBagSlots += 20; });
        const int battles = battlesToClear(chapter.id, 200, difficulty);
        // Every battle is priced at the cost of the chapter's first stage, the steps back
        // included. attempt grants stamina freely, so this sum is what is held against the week.
        stamina += battles * meskar_instance.instance.at(chapter.instance.front()).power;
        return battles;
    };
    const ChapterRow* previous = nullptr;
    for (const ChapterRow& chapter : meskar_instance.instancegroup) {
        // The first chapter has none before it, so the value 1 keeps the loop below from running.
        // With three difficulties in the previous chapter, 1 and 2 are played in turn until the
        // level suffices.
        const size_t harder = previous ? meskar_instance.instance.at(previous->instance.front()).levels.size() : 1;
        for (size_t difficulty = 1; difficulty < harder && level() < chapter.intoLevel; ++difficulty)
            EXPECT_LT(clear(*previous, difficulty), 200) << previous->name << " " << difficulty;
        // Checked before the chapter's entry level, so the run can end as soon as the ladder is
        // open.
        if (level() >= ladderLevel)
            break;
        ASSERT_GE(level(), chapter.intoLevel) << chapter.name;
        EXPECT_LT(clear(chapter, 0), 200) << chapter.name;
        previous = &chapter;
    }
    EXPECT_GE(level(), ladderLevel);
    EXPECT_LE(stamina, weekStamina);
}

TEST_F(CampaignRules, TheSuggestedPowerIsFairOnEveryDifficulty) {
    play(StartingSave::Rookie);
    // Holds a team for each power found among generated players of levels 1 to 80; if two have
    // equal power, the later one replaces the earlier.
    std::map<int, Wave> teamsByPower;
    edit([&](Context& context) {
        for (int level = 1; level <= 80; ++level) {
            const Player& player = *playersNear(context.world, context.random, level, 1).front();
            teamsByPower[teamPower(player)] = teamWave(player, 1);
        }
    });
    const auto teamOfPower = [&](double power) {
        // Finds the weakest team with at least the wanted power, or the strongest of all if none
        // reaches it.
        const auto enough = teamsByPower.lower_bound(static_cast<int>(power));
        return (enough == teamsByPower.end() ? std::prev(enough) : enough)->second;
    };
    const auto shareWon = [&](size_t difficulty, double powerShare) {
        double wins = 0, battles = 0;
        for (const StageRow& stage : meskar_instance.instance) {
            if (stage.levels.size() == 1)
                continue;
            const DifficultyRow& hard = meskar_instance.levels.at(stage.levels[difficulty]);
            // Starts as won so that the first group is fought at all.
            BattleOutcome outcome{.won = true};
            outcome.after.own = {teamOfPower(hard.battlePower * powerShare)};
            // The survivors go on to the next group with their wounds. After a loss the outcome is
            // passed along unchanged, so the stage stays lost.
            for (const int groupId : hard.monsterGroup)
                outcome = outcome.won ? simulateBattle({outcome.after.own, monsterArmy(groupId)}, 1).outcome : outcome;
            wins += outcome.won;
            ++battles;
        }
        return wins / battles;
    };
    for (const size_t difficulty : {0, 1, 2}) {
        // A team of the suggested power must win over three quarters of the stages, and one at 65
        // percent, such as 650 where 1000 is suggested, under a quarter.
        EXPECT_GT(shareWon(difficulty, 1), 0.75) << difficulty;
        EXPECT_LT(shareWon(difficulty, 0.65), 0.25) << difficulty;
    }
}

TEST_F(CampaignRules, AVeteranWinsToTheLastStage) {
    play(StartingSave::Veteran);
    for (const StageRow& stage : meskar_instance.instance) {
        // Difficulty ids rise with the stages, so this skips those before the veteran's next one.
        if (stage.levels.front() < nightBattle)
            continue;
        edit([](Context& context) {
            context.player.profile().boughtBagSlots += 10;
            // Makes room by removing the equipment with the highest id until the bag is no longer
            // full.
            while (context.player.isEquipBagFull())
                context.player.removeEquip(context.player.equips().rbegin()->first);
        });
        EXPECT_TRUE(attempt(stage.levels.front())) << stage.id;
    }
}

} // namespace

namespace {

/// Places are for sale once the shop opens. Until then a new player who trains only when a stage beats him keeps room
/// for what drops, as the items of each kind share their places.
TEST_F(CampaignRules, ANewPlayersBagHoldsWhatDropsUntilTheShopSellsPlaces) {
    constexpr int shop = 16;
    const int shopLevel = meskar_functionopen.func.at(shop).Lv;
    play(StartingSave::Rookie);
    for (const ChapterRow& chapter : meskar_instance.instancegroup) {
        for (const int stageId : chapter.instance) {
            // Reaching the shop's level ends the test as passed; running out of stages first fails
            // it at the end.
            if (level() >= shopLevel)
                return;
            // Trains only after a loss and tries a stage up to five times, so the bag fills as it
            // would for a player who seldom tidies up.
            for (int tries = 0; tries < 5 && !attempt(meskar_instance.instance.at(stageId).levels.front()); ++tries)
                edit(train);
            edit([&](Context& context) {
                // More than 5 places must be free after every stage: in a bag of 50, at most 44
                // may be used.
                EXPECT_LT(context.player.cardBagUsed(), context.player.cardBagSize() - 5)
                    << "level " << context.player.level() << ", stage " << stageId;
            });
        }
    }
    FAIL() << "the campaign ends before level " << shopLevel;
}

} // namespace
