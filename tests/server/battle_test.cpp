/*
 * Checks the battle simulator mostly by calling it directly with armies built in the test and a
 * seed, and then reading the record and the outcome it returns. An army is a list of waves and a
 * wave is a list of fighters; an encounter sets the own army against the enemy's, and winning is
 * always told from the own side. checkRecord replays a record independently of the simulator's
 * outcome and compares the two. The last test goes through client requests instead.
 */
#include "data/tables/cardlv.h"
#include "data/tables/fetter.h"
#include "data/tables/monster.h"
#include "server/battle/battle.h"
#include "server/model/generated_players.h"
#include "server/model/roster.h"
#include "server/test_client.h"

using namespace server;

namespace {

using Place = std::pair<int, int>;

/// Follows a record as the client does, and checks that it tells one possible story, which ends as the outcome says.
void checkRecord(const Battle& battle) {
    // A place not seen before starts with zero life, so an empty place and one whose fighter has
    // fallen look alike, and a reinforcement may enter either.
    struct Life {
        int now, most;
    };
    std::map<Place, Life> field;
    std::map<std::pair<Place, int>, int> buffs;
    for (const RecordEntry& entry : battle.record) {
        if (const auto* fighter = std::get_if<BattleFighterReply>(&entry)) {
            Life& life = field[{fighter->side, fighter->formation}];
            ASSERT_EQ(life.now, 0) << "a fighter enters on a living one";
            life = {fighter->hp, fighter->maxhp};
        } else if (const auto* buff = std::get_if<BattleBuffReply>(&entry)) {
            int& count = buffs[{{buff->deferSide, buff->deferForm}, buff->buffId}];
            // Counts how often each buff lies on a place; a removal without an earlier addition
            // would take the count to -1 and fail.
            ASSERT_GE(count += buff->ctype == BattleCode::buffAdded ? 1 : -1, 0);
        } else {
            // The remaining kind must be an action, as std::get throws on any other.
            const auto& step = std::get<BattleActionReply>(entry);
            ASSERT_LE(step.round, BattleCode::maxRound);
            // Only a main action needs a living attacker; other steps may come from one who has
            // already fallen.
            ASSERT_TRUE(!step.bMain || field.at({step.atkerSide, step.atkerForm}).now > 0);
            Life& life = field.at({step.deferSide, step.deferForm});
            // A negative damage changes no life, yet the death flag is still checked below.
            // Otherwise life stays within 0 and its maximum: 250 damage to 200 life gives 0, and
            // healing 50 at 180 of 200 gives 200.
            if (step.damage >= 0)
                life.now =
                    std::clamp(life.now + (step.actionType == BattleCode::heal ? 1 : -1) * step.damage, 0, life.most);
            ASSERT_EQ(step.deferDead == 1, life.now == 0);
        }
    }
    // A fight that ends with an enemy still alive counts as lost, even if own fighters stand too.
    const bool enemyStands = std::ranges::any_of(
        field, [](const auto& one) { return one.first.first == BattleCode::enemySide && one.second.now > 0; });
    EXPECT_EQ(battle.outcome.won, !enemyStands);
}

class BattleTest : public RulesTest {
protected:
    BattleTest() { play(StartingSave::Veteran); }
};

TEST_F(BattleTest, RecordsAreConsistentAndTheStrongerArmyWins) {
    edit([](Context& context) {
        int wins = 0;
        constexpr int battles = 60;
        for (int seed = 0; seed < battles; ++seed) {
            const Army strong = playerArmy(*playersNear(context.world, context.random, 45, 1).front());
            const Army weak = playerArmy(*playersNear(context.world, context.random, 30, 1).front());
            // The stronger side attacks on even seeds and defends on odd ones, so attacking first
            // cannot explain its wins. On an odd seed the weak attacker's loss gives false ==
            // false, which counts as a win for the strong. At least 54 of the 60 are needed.
            const bool strongAttacks = seed % 2 == 0;
            const Battle battle =
                simulateBattle(strongAttacks ? Encounter{strong, weak} : Encounter{weak, strong}, seed);
            checkRecord(battle);
            wins += battle.outcome.won == strongAttacks;
        }
        EXPECT_GE(wins, battles * 9 / 10);
    });
}

TEST_F(BattleTest, ReinforcementsFollowAFallenWaveAndItsDropsAreCollected) {
    const Fighter giant{.templateId = 10001, .maxLife = 9000, .life = 9000, .attack = 500};
    // The table must hold a monster with a drop, since the iterator is used without a check.
    const auto monster = std::ranges::find_if(meskar_monster.monster, [](auto& row) { return row.dropID != 0; });
    const Fighter minion{.templateId = 10001, .attack = 1};
    const Fighter guard{
        .templateId = monster->id, .maxLife = 600, .life = 600, .attack = 10, .dropId = monster->dropID};
    // The minion forms the first own wave and the giant the second, against 30 waves of one guard
    // each.
    const Battle battle = simulateBattle({.own = {{minion}, {giant}}, .enemy = Army(30, Wave{guard})}, 1);
    checkRecord(battle);
    EXPECT_TRUE(battle.outcome.won);
    EXPECT_EQ(battle.outcome.ownFallen, 1);
    EXPECT_FALSE(battle.outcome.drops.empty());
    // Fallen waves keep their index in the remaining army, so the giant is still found in wave 1.
    EXPECT_LT(battle.outcome.after.own[1][0].life, giant.life);
}

TEST_F(BattleTest, AFightThatOutlastsItsRoundsIsLost) {
    // With a million life against an attack of 1, neither side can fall before the rounds run out.
    const Fighter wall{.maxLife = 1'000'000, .life = 1'000'000, .attack = 1};
    const BattleOutcome outcome = simulateBattle({{{wall}}, {{wall}}}, 1).outcome;
    EXPECT_FALSE(outcome.won);
    EXPECT_EQ(outcome.rounds, BattleCode::maxRound);
}

TEST_F(BattleTest, AClassRestrainsTheNextOneOnly) {
    using namespace CardClass;
    const auto firstBlow = [](int attackerClass, int targetClass) {
        const Fighter attacker{.attack = 1000, .attributes = {{AttributeId::hit, 1000}}, .cardClass = attackerClass};
        // The record opens with the entry of the two fighters, so index 2 is the first blow. The
        // seed is the same in each call, which leaves the classes as the only difference.
        return std::get<BattleActionReply>(simulateBattle({{{attacker}}, {{{.cardClass = targetClass}}}}, 1).record[2]);
    };
    EXPECT_EQ(firstBlow(schemer, warrior).restrain, BattleCode::restrains);
    EXPECT_EQ(firstBlow(warrior, schemer).restrain, 0);
    EXPECT_EQ(firstBlow(healer, warrior).restrain, 0);
    EXPECT_GT(firstBlow(warrior, champion).damage, firstBlow(warrior, healer).damage);
}

TEST_F(BattleTest, AFetterCountsOnlyWhenAllItsMembersHaveTheStars) {
    // Picks a fetter that begins with an attack bonus, because the comparison below looks at
    // attack.
    const FetterRow& fetter = *std::ranges::find_if(
        meskar_fetter.fetterNew, [](auto& row) { return row.property.front().attribute == AttributeId::attack; });
    for (const int star : {FetterRow::leastStar - 1, FetterRow::leastStar}) {
        Player player(1);
        for (const int baseCard : fetter.pair)
            enlist(player, 1, player.addCard(templateAtStar(baseCard, star)));
        // Both fighters come from the same card; teamWave adds what the team brings while
        // cardFighter takes the card by itself, so a difference in attack shows the fetter. It
        // must appear at the least star and be absent one star below.
        const Fighter member = teamWave(player, 1).back();
        const Fighter alone = cardFighter(player, *player.findCard(member.cardId), 1);
        EXPECT_EQ(member.attack > alone.attack, star == FetterRow::leastStar);
    }
}

TEST_F(BattleTest, AModuleWithoutAModeAndALockedSpeedAreRefused) {
    EXPECT_NE(ask(BattleStartRequest{.targetId = 1, .moduleId = 11}).get<BattleOverReply>().result, 0);
    edit([](Context& context) {
        Profile& profile = context.player.profile();
        // Without any of these cards speed 3 is locked while 2 stays open, and the refused request
        // must leave the stored speed at 2.
        profile.weekCard = profile.monthCard = profile.hourCard = {};
    });
    EXPECT_EQ(ask(BattleSpeedRequest{.battleSpeed = 2}).get<BattleSpeedReply>().result, 0);
    EXPECT_NE(ask(BattleSpeedRequest{.battleSpeed = 3}).get<BattleSpeedReply>().result, 0);
    edit([](Context& context) { EXPECT_EQ(context.player.profile().battleSpeed, 2); });
}

} // namespace
