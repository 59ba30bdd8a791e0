/*
 * Checks the player model beneath the messages: card formulas, starting saves, generated players,
 * stamina, experience, pushed changes and drops. Most tests change the model inside edit, whose
 * answer carries the pushes that the change caused, and then compare those with the expected
 * state. The card formula and drop tests need no player, so they load the tables themselves and
 * call the functions directly.
 */
#include <algorithm>

#include <fmt/core.h>

#include "base/text.h"
#include "data/card_formulas.h"
#include "data/static_data.h"
#include "data/tables/playerlv.h"
#include "protocol/messages/cards.h"
#include "protocol/messages/character.h"
#include "protocol/messages/chip.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/function_open.h"
#include "protocol/messages/heartbeat.h"
#include "server/model/economy.h"
#include "server/model/figures.h"
#include "server/model/generated_players.h"
#include "server/model/player.h"
#include "server/test_client.h"

using namespace server;

namespace {

using ModelTest = RulesTest;

// Shared by the tests of saves and of generated players. Both sets drop duplicates, so a size
// equal to teamSize proves at once that the team is full and that no position or base card occurs
// twice.
void expectLegalTeams(const Player& player) {
    // Teams are numbered from 1, and only the opened ones are looked at.
    for (int order = 1; order <= player.openTeams(); ++order) {
        const Team& team = player.team(order);
        std::set<int> positions;
        std::set<int> baseCards;
        for (const TeamMember& member : team.members) {
            const Card& card = player.cards().at(member.cardId);
            EXPECT_LE(card.level, QZGetCardDataLevelLimit(card.templateId));
            positions.insert(member.pos);
            baseCards.insert(QZGetCardIndex(card.templateId));
        }
        EXPECT_EQ(std::ssize(positions), player.teamSize()) << player.name();
        EXPECT_EQ(std::ssize(baseCards), player.teamSize()) << player.name();
        // The leader must be found in this very team, not merely among the player's cards.
        EXPECT_EQ(player.teamOrderOf(team.leader), order);
        EXPECT_LE(teamCost(player, team), player.leadership()) << player.name();
    }
}

TEST(CardFormulas, FollowTheCurves) {
    // The formulas read the static tables, and a plain TEST has no fixture that would have loaded
    // them.
    loadTables();
    EXPECT_EQ(cardSwallowExp(10001, 3, 10), QZGetCardDataBaseExp(10001) + 52);
    EXPECT_EQ(QZGetCardLvByExpToDesLv(1, 163, 10001), 2);
    // 163 experience leaves the card at level 2 and one more point makes it 3, so the threshold
    // itself already counts.
    EXPECT_EQ(QZGetCardLvByExpToDesLv(1, 164, 10001), 3);
    // Surplus experience stops at the limit of the card's template.
    EXPECT_EQ(QZGetCardLvByExpToDesLv(1, 1'000'000, 10001), QZGetCardDataLevelLimit(10001));
    EXPECT_EQ(QZGetCardLvByExp(164), 3);
    EXPECT_EQ(skillLevelReached(1, 1999), 2);
    // The same kind of edge for skills: 1999 gives level 2, 2000 gives 3, and level 10 is the
    // last.
    EXPECT_EQ(skillLevelReached(1, 2000), 3);
    EXPECT_EQ(skillLevelReached(10, 1'000'000), 10);
    // Beyond the last skill level the cost is 0 rather than a failure.
    EXPECT_EQ(QZGetCardSkillUpExpSrcLvToDesLv(10, 11), 0);
    EXPECT_EQ(QZGetCardNextTMId(10001), 10002);
    EXPECT_EQ(QZGetCardNextTMId(2011), 2012);
    // A card at the end of its chain has no next template.
    EXPECT_EQ(QZGetCardNextTMId(10012), std::nullopt);
    EXPECT_EQ(QZGetCardDataHp(19999, 5), 0);
}

TEST_F(ModelTest, StartingSavesAreWhatTheyPromise) {
    // The card numbers are lower bounds; level, VIP state and full bags are compared exactly.
    for (const auto& [save, level, cards] :
         {std::tuple{StartingSave::New, 1, 8u}, {StartingSave::Veteran, 60, 41u}, {StartingSave::Hoarder, 60, 300u}}) {
        const CharDetailPush profile = play(save).get<CharDetailPush>();
        EXPECT_EQ(profile.charLevel, level);
        EXPECT_EQ(profile.charisvip, isSeasoned(save) ? 2 : 0);

        std::string joined;
        const auto parts = ask(RoleCardsRequest{}).all<RoleCardsReply>();
        // The cards may come in several messages, each telling how many there are. The pieces are
        // joined before splitting, so that records of nine fields are counted over the whole list.
        for (const RoleCardsReply& part : parts) {
            EXPECT_EQ(part.batchCount, std::ssize(parts));
            joined += part.cardStr;
        }
        EXPECT_GE(splitIntRecords(joined, 9).size(), cards);

        edit([full = save == StartingSave::Hoarder](Context& context) {
            expectLegalTeams(context.player);
            EXPECT_EQ(context.player.isCardBagFull(), full);
            EXPECT_EQ(context.player.isEquipBagFull(), full);
        });
    }
}

TEST_F(ModelTest, GeneratedPlayersHaveLegalTeamsAndNamesOfTheirOwn) {
    play(StartingSave::Rookie);
    edit([](Context& context) {
        std::set<std::string> names;
        const auto everyone = playersNear(context.world, context.random, 1, 1000);
        for (const Player* other : everyone) {
            expectLegalTeams(*other);
            // The older arena shows the player's level as his leader's: it stays within the leader's cap.
            EXPECT_LE(other->level(), QZGetCardDataLevelLimit(leaderCard(*other).templateId)) << other->name();
            names.insert(other->name());
            // Compares pointers: the lookup by id must return the very same player object, not an
            // equal copy.
            EXPECT_EQ(context.findPlayer(other->id()), other);
        }
        // A name used twice would shrink the set below the number of players.
        EXPECT_EQ(names.size(), everyone.size());
        for (const Player* other : playersNear(context.world, context.random, 30, 5))
            EXPECT_NEAR(other->level(), 30, 2);
    });
}

TEST_F(ModelTest, StaminaRecoversFromTheFirstSpendingUpToTheCap) {
    play(StartingSave::Rookie);
    standIn.advanceClock(1000);
    // Read before the charge, because recovery is counted from the moment of spending.
    const int64_t spentAt = standIn.now();
    EXPECT_EQ(edit([](Context& context) { charge(context, stamina(10)); }).get<StaminaClockPush>().cdtime, spentAt);

    // Two whole steps and 299 seconds: 90 + 2 = 92. The clock moves on by the two steps only, so
    // the unfinished remainder is kept for the next point.
    standIn.advanceClock(2 * secondsPerStamina + 299);
    const Answer later = ask(TeamsRequest{});
    EXPECT_EQ(later.get<CharDetailPush>().charVP, 92);
    EXPECT_EQ(later.get<StaminaClockPush>().cdtime, spentAt + 2 * secondsPerStamina);
    // The pushes precede the reply, which closes the answer.
    EXPECT_EQ(later.back().protId(), TeamsReply::protId);

    standIn.advanceClock(86'400);
    // The missing 8 points come back and recovery then stops at 100.
    EXPECT_EQ(ask(TeamsRequest{}).get<CharDetailPush>().charVP, 100);
}

TEST_F(ModelTest, AFeatureThatTheStandInOpensAtALevelOfItsOwnIsAnnouncedInPlayWhenThatLevelIsReached) {
    constexpr int secretArea = 32;
    play(StartingSave::Rookie);
    // Grants exactly the experience between the current level and the given one, then counts the
    // announcements of the feature. A count, unlike a yes or no, would also show one sent twice.
    const auto openedReaching = [&](int level) {
        int exp = 0;
        edit([&](Context& context) {
            for (int from = context.player.level(); from < level; ++from)
                exp += meskar_playerlv.playerlv.at(from).exp;
        });
        std::vector<int> opened;
        for (const FeatureOpenedPush& push :
             edit([&](Context& context) { grant(context, playerExp(exp)); }).all<FeatureOpenedPush>())
            opened.push_back(push.id);
        return std::ranges::count(opened, secretArea);
    };
    // The three calls climb one after another: nothing just below the level, one announcement on
    // reaching it, none above.
    EXPECT_EQ(openedReaching(featureOpeningLevel(secretArea) - 1), 0);
    EXPECT_EQ(openedReaching(featureOpeningLevel(secretArea)), 1);
    EXPECT_EQ(openedReaching(featureOpeningLevel(secretArea) + 1), 0);
}

TEST_F(ModelTest, ExperienceRaisesLevelsGivesStaminaAndOpensFeatures) {
    play(StartingSave::Rookie);
    // The cost of levels 1 and 2 plus 3 points ends at level 3 with 3 left over. The 104 stamina
    // shows that gains from levels may pass the 100 at which recovery stops.
    const int twoLevels = meskar_playerlv.playerlv.at(1).exp + meskar_playerlv.playerlv.at(2).exp;
    const Answer answer = edit([&](Context& context) { grant(context, playerExp(twoLevels + 3)); });
    const auto profile = answer.get<CharDetailPush>();
    EXPECT_EQ(std::tuple(profile.charLevel, profile.charExp, profile.charVP, profile.charcontrol),
              std::tuple(3, 3, 104, 17));
    std::vector<int> opened;
    for (const FeatureOpenedPush& push : answer.all<FeatureOpenedPush>())
        opened.push_back(push.id);
    EXPECT_EQ(opened, (std::vector{19, 65, 67, 68}));

    // Gives -1 for a feature missing from the list, which keeps it apart from 0, open but not yet
    // shown, and 1, shown.
    const auto stateOf = [&](int id) {
        const auto list = ask(OpenFeaturesRequest{}).get<OpenFeaturesReply>().openList;
        const auto found = std::ranges::find(list, id, &ProtFeatureState::id);
        return found == list.end() ? -1 : found->state;
    };
    EXPECT_EQ(stateOf(21), -1);
    // The largest int is granted on top of experience already held: the level must stop at 80 and
    // the sum must not wrap around.
    EXPECT_EQ(edit([](Context& context) { grant(context, playerExp(INT_MAX)); }).get<CharDetailPush>().charLevel, 80);
    EXPECT_EQ(stateOf(21), 0);
    ask(FeatureShownRequest{.id = 21});
    EXPECT_EQ(stateOf(21), 1);
}

TEST_F(ModelTest, ChangesToBelongingsArePushedUnasked) {
    play(StartingSave::Rookie);
    int cardId = 0;
    int weaponId = 0;
    const Answer gained = edit([&](Context& context) {
        grant(context, {goodsOf(2011, 3), goodsOf(2702, 4), currency(Currency::strongStone, 6)});
        cardId = context.player.addCard(10001).id;
        weaponId = context.player.addEquip(3011).id;
    });
    // Counts are pushed as changes, id_change with a closing bar; taking the same three away later
    // gives 2011_-3.
    EXPECT_EQ(gained.get<ItemCountsPush>().cardStr, "2011_3|");
    EXPECT_EQ(gained.get<ChipChangePush>().ChipList, "2702_2702_4|");
    EXPECT_EQ(gained.get<StrongStonePush>().strongStone, 6);
    // The attack is the ninth field of the first card's record.
    const auto attackIn = [](const Answer& answer) {
        return splitIntRecords(answer.get<RoleCardsAddedPush>().cardStr, 9).at(0).at(8);
    };

    // Putting on the weapon changes the card's values, so the card itself is pushed again.
    const Answer armed = edit([&](Context& context) { context.player.findEquip(weaponId)->wearer = cardId; });
    EXPECT_GT(attackIn(armed), attackIn(gained));

    const Answer lost = edit([&](Context& context) {
        charge(context, goodsOf(2011, 3));
        context.player.removeCard(cardId);
    });
    EXPECT_EQ(lost.get<ItemCountsPush>().cardStr, "2011_-3|");
    EXPECT_EQ(lost.get<RoleCardsRemovedPush>().cardDynamicIdStr, fmt::format("{}|", cardId));
    // Removing the card leaves the weapon with the player but clears its wearer.
    EXPECT_EQ(lost.get<EquipAddedPush>().equipInWearList.at(0).roleCardDynamicId, 0);

    EXPECT_THROW(edit([](Context& context) { context.player.removeCard(context.player.team(1).leader); }), Refusal);
    // A negative price is refused, since charging it would otherwise hand out silver.
    EXPECT_THROW(edit([](Context& context) { charge(context, silver(-1)); }), Refusal);
}

TEST(Drops, FollowTheirWeights) {
    loadTables();
    // A fixed seed makes the draws repeat from run to run.
    Random random(1);
    std::set<int> drawn;
    int blanks = 0;
    for (int i = 0; i < 2000; ++i) {
        const auto goods = rollDrop(random, 50002);
        if (goods.empty())
            ++blanks;
        else
            drawn.insert(goods.front().id);
    }
    EXPECT_EQ(drawn.size(), 18u);
    // Expects about 618 blanks of 2000; 80 is nearly four standard deviations, wide enough for
    // chance but not for wrong weights.
    EXPECT_NEAR(blanks, 2000 * (1 - 0.6912), 80);
    EXPECT_TRUE(rollDrop(random, 0).empty());
}

} // namespace
