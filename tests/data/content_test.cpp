/*
 * Loads the game's tables and checks the rules that tie their rows together, along with chosen
 * figures from them. Several tests follow links across tables, such as drops to star materials or
 * stage rewards to player levels, so an edit in one table can fail a test about another. Where a
 * test pins an exact number or list, a deliberate content change has to update it here as well.
 */
#include "data/static_data.h"
#include "data/tables/animconf.h"
#include "data/tables/card.h"
#include "data/tables/cardlv.h"
#include "data/tables/compose.h"
#include "data/tables/dropdb.h"
#include "data/tables/fetter.h"
#include "data/tables/instance.h"
#include "data/tables/lottery.h"
#include "data/tables/monster.h"
#include "data/tables/platform.h"
#include "data/tables/playerlv.h"
#include "data/tables/resconf/card.h"
#include "data/tables/share_info.h"

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

namespace {

// Loads the tables anew before each test that uses the fixture. The load test below does without
// it, so that a loading error is reported there as its own failure.
class Content : public testing::Test {
    void SetUp() override { loadTables(); }
};

TEST(Tables, LoadAndEveryReferenceHolds) {
    EXPECT_NO_THROW(loadTables());
}

TEST_F(Content, GeneratedCurvesPassThroughTheDesignedFigures) {
    // Three totalExp figures come first, then three nextExp figures, for the arguments 1 to 3. In
    // the sampled rows nextExp keeps the ratio 2 : 3 : 4, as in 80, 120, 160 at level 1.
    const auto card = [](int level) {
        const CardLevelRow& row = meskar_cardlv.cardlv.at(level);
        return std::vector{row.totalExp(1), row.totalExp(2), row.totalExp(3),
                           row.nextExp(1),  row.nextExp(2),  row.nextExp(3)};
    };
    EXPECT_EQ(card(1), (std::vector{80, 84, 88, 80, 120, 160}));
    EXPECT_EQ(card(10), (std::vector{990, 1448, 1908, 120, 180, 240}));
    EXPECT_EQ(card(21), (std::vector{3473, 5171, 6874, 448, 672, 896}));

    const auto player = [](int level) {
        const PlayerLevelRow& row = meskar_playerlv.playerlv.at(level);
        return std::vector{row.exp, row.capacity, row.friendLimit, row.cardLimit, row.giftPower};
    };
    EXPECT_EQ(player(1), (std::vector{120, 15, 10, 20, 2}));
    EXPECT_EQ(player(30), (std::vector{52200, 48, 34, 34, 18}));
    EXPECT_EQ(player(75), (std::vector{24562620, 206, 54, 54, 58}));
    EXPECT_EQ(player(80), (std::vector{38026955, 231, 59, 59, 68}));
    // Neighbouring levels may need the same experience; a drop from one level to the next fails.
    EXPECT_TRUE(std::ranges::is_sorted(meskar_playerlv.playerlv, {}, &PlayerLevelRow::exp));
}

TEST_F(Content, EveryStarChainIsWholeAndItsMaterialsDropInTheCampaign) {
    std::set<int> dropped;
    const auto noteDrop = [&dropped](int dropId) {
        // Each candidate of each group counts, whatever its odds. One without a matID is noted as
        // 0.
        for (const auto& group : DropDB.at(dropId).ids)
            for (const DropCandidate& candidate : group)
                dropped.insert(candidate.matID.value_or(0));
    };
    for (const DifficultyRow& difficulty : meskar_instance.levels)
        noteDrop(difficulty.dropID);
    // A monster may name a drop that has no row and is then passed over, whereas the drop of a
    // difficulty must exist.
    for (const MonsterRow& monster : meskar_monster.monster)
        if (DropDB.find(monster.dropID))
            noteDrop(monster.dropID);

    for (const CardExtendRow& row : meskar_cardlv.cardextend) {
        // The checks hold in both directions. With a starLimit of 5, the row at star 5 must have
        // no materials and no template at star 6, while a row at star 4 must have both.
        const bool isTop = row.star == meskar_card.card.at(row.card).starLimit;
        EXPECT_EQ(meskar_cardlv.findTemplate(row.card, row.star + 1) == nullptr, isTop) << row.id;
        EXPECT_EQ(row.material.empty(), isTop) << row.id;
        for (const GoodsPair& material : row.material)
            EXPECT_TRUE(dropped.contains(material.id)) << row.id;
    }
}

TEST_F(Content, EveryFetterCanHoldAndItsMembersKnowIt) {
    for (const FetterRow& fetter : meskar_fetter.fetterNew) {
        for (const int member : fetter.pair) {
            EXPECT_NE(meskar_cardlv.findTemplate(member, FetterRow::leastStar), nullptr) << fetter.name;
            // The link is stored on both sides, in the fetter's pair and in the card's own list,
            // so a change to one needs the other. Naming a fetter twice on a card fails too.
            EXPECT_EQ(std::ranges::count(meskar_card.card.at(member).fetter, fetter.id), 1) << fetter.name;
        }
    }
}

TEST_F(Content, WinningEachDifficultyOnceOpensTheNextChapter) {
    int level = 1;
    int exp = 0;
    for (const ChapterRow& chapter : meskar_instance.instancegroup) {
        // The level is compared before the chapter's own rewards are added, so what the earlier
        // chapters gave must suffice by itself.
        EXPECT_GE(level, chapter.intoLevel) << chapter.name;
        for (const int stage : chapter.instance)
            for (const int difficulty : meskar_instance.instance.at(stage).levels)
                exp += meskar_instance.levels.at(difficulty).expReward;
        // Experience is spent on each level gained and the rest carries over. Level 1 costs 120,
        // so 150 points lead to level 2 with 30 left.
        while (exp >= meskar_playerlv.playerlv.at(level).exp)
            exp -= meskar_playerlv.playerlv.at(level++).exp;
    }
    EXPECT_EQ(meskar_instance.instance.size(), 145U);
}

TEST_F(Content, CardsUseEveryChoreography) {
    std::set<int> kinds;
    // Both animations of a card are followed to their kind, and the set counts a kind once however
    // many cards share it. A new kind in use changes the expected 18.
    for (const CardLook& card : meskar_resconf::card)
        for (const int anim : {card.normalAnim, card.skillAnim})
            kinds.insert(static_cast<int>(meskar_animconf.skillAnim.at(anim).atype));
    EXPECT_EQ(kinds.size(), 18U);
}

TEST_F(Content, CompositionsAreFoundFromEitherEndAndTakeUniversalFragments) {
    EXPECT_EQ(meskar_compose.byFragment(2713).target.id, 10227);
    EXPECT_EQ(meskar_compose.byTarget(10027).material.id, 2703);

    const ComposeRow& fallback = meskar_compose.byFragment(2001);
    EXPECT_EQ(fallback.target.id, 10007);
    // Here 70 own fragments fall short and 20 universal ones fill the gap, but even 500 universal
    // ones cannot replace having no own fragment.
    EXPECT_TRUE(fallback.canCompose(70, 20));
    EXPECT_FALSE(fallback.canCompose(70, 0));
    EXPECT_FALSE(fallback.canCompose(0, 500));
}

TEST_F(Content, TheLevelWheelShipsItsEightSlotsAndNoText) {
    ASSERT_EQ(meskar_lottery.lottery.size(), 1U);
    const LotteryRow& wheel = meskar_lottery.lottery.at(5);
    std::vector<int> drops;
    for (const KeyedDrop& slot : wheel.reward)
        drops.push_back(slot.dropId);
    // The order of the slots is compared too, and repeated drops such as 58205 and 58207 are
    // intended to stay.
    EXPECT_EQ(drops, (std::vector{58209, 58207, 58211, 58205, 58210, 58205, 58206, 58207}));
    EXPECT_EQ(wheel.dex, "") << "the prize page shows no line of its own under the prize";
    EXPECT_EQ(nextLotteryLevel(5), std::nullopt);
}

TEST_F(Content, ChannelsWithoutARowGetTheDefaults) {
    EXPECT_EQ(meskar_platform.loginKind(105), LoginKind::OwnAccounts);
    EXPECT_EQ(meskar_platform.loginKind(101), LoginKind::ChannelKit);
    EXPECT_FALSE(meskar_platform.loginCorner(129).accountName);
    EXPECT_TRUE(meskar_platform.loginCorner(150).accountName);
    // The row found carries id 100 rather than 150, which shows that a fallback answered for the
    // channel.
    EXPECT_EQ(meskar_shareInfo.forChannel(150).id, 100);
}

} // namespace
