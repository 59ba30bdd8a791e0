/*
 * Breaks the link during a battle and checks that the record arrives whole once and that a running
 * replay survives a reconnect.
 */
#include <gtest/gtest.h>

#include "battle/battle_state.h"
#include "battle/record.h"
#include "support/journey.h"
#include "support/screen.h"
#include "support/test_game.h"

// Battles of the real stand-in, over a link that breaks.

namespace {

constexpr std::string_view toFormation = R"(
    tap "征战"
    tap "第九章 赤壁鏖兵"
    tap "华容道"
    tap "简单"
    tap "可获得 10 友情点"
)";

// Counts the records of the first battle once it has loaded, then plays on to the victory to show
// that the battle can still end.
size_t firstRecordLength(bool linkBreaks) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, toFormation);
    if (linkBreaks)
        game.server().dropAfter(BattleActionReply::protId);
    playJourney(game, R"(tap "开始战斗")");
    playJourney(game, "screen 1001");
    // The broken attempt costs a second start request.
    EXPECT_EQ(game.sent<BattleStartRequest>().size(), linkBreaks ? 2u : 1u);
    const size_t length = batRecord->batArray_protCaches.size();
    playJourney(game, R"(tap 320 480 until "战斗胜利")");
    return length;
}

TEST(BattleLink, ARecordThatBreaksOffIsSentAgainAndPlayedOnce) {
    // Leftovers of the broken record would make the first count larger.
    EXPECT_EQ(firstRecordLength(true), firstRecordLength(false));
}

TEST(BattleLink, AReplayGoesOnThroughAReconnect) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, toFormation);
    playJourney(game, R"(tap "开始战斗"
                         tap 320 480 until newRes/np/bat_bloodGreen.png
                         server forget
                         server drop
                         sent 9101
                         tap 320 480 until "战斗胜利")");
}

} // namespace
