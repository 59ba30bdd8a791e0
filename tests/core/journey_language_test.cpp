/*
 * Plays short scripts through playJourney and judges them by two traces: how far the game's or the
 * server's clock moved, and the text of the exception a failing script throws. Waits of known
 * length make the rounds of a repeat countable, since each round adds its own milliseconds to
 * game.elapsed(). The failure texts must lead a script's writer back to the line and the rounds
 * where it stopped.
 */
#include <gtest/gtest.h>

#include "host/bridge/boxes.h"

#include "support/journey.h"
#include "support/test_game.h"

#include <stdexcept>
#include <string>

namespace {

// Returns an empty string when the script passes, so a search for the expected words then fails
// the test. Exceptions that are not a std::runtime_error go through to the test framework.
std::string failureOf(TestGame& game, std::string_view script) {
    try {
        playJourney(game, script);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

TEST(JourneyLanguage, ARepeatPlaysItsBlockSoOftenAndBlocksNest) {
    TestGame game(server::StartingSave::Veteran);
    const int64_t before = game.elapsed();
    // The "end" behind the # must not close the inner block; if it did, the last "end" would match
    // no repeat. The final wait counts once, which gives 2 * 130 + 1000 = 1260.
    playJourney(game, "repeat 2\n"
                      "  wait 100\n"
                      "  repeat 3\n"
                      "    wait 10  # end\n"
                      "  end\n"
                      "end\n"
                      "wait 1000");
    EXPECT_EQ(game.elapsed() - before, 2 * (100 + 3 * 10) + 1000);
}

TEST(JourneyLanguage, ARepeatUntilOrWhileStopsOnWhatIsInSightAndFailsWhenItNeverStops) {
    TestGame game(server::StartingSave::Veteran);
    int64_t before = game.elapsed();
    // The condition is tested before the first round, so neither repeat plays its wait and the
    // clock stands still.
    playJourney(game, "repeat 5 until \"商城\"\nwait 100\nend\nrepeat 5 while \"没有这种字\"\nwait 100\nend");
    EXPECT_EQ(game.elapsed(), before);

    before = game.elapsed();
    std::string failure = failureOf(game, "wait 1\nrepeat 3 until \"没有这种字\"\nwait 100\nend");
    EXPECT_EQ(game.elapsed() - before, 1 + 3 * 100);
    EXPECT_NE(failure.find("test:2: repeat 3 until"), std::string::npos) << failure;
    EXPECT_NE(failure.find("not there after 3 rounds"), std::string::npos) << failure;

    before = game.elapsed();
    failure = failureOf(game, "repeat 2 while \"商城\"\nwait 100\nend");
    EXPECT_EQ(game.elapsed() - before, 2 * 100);
    EXPECT_NE(failure.find("still there after 2 rounds"), std::string::npos) << failure;
}

TEST(JourneyLanguage, AFailureInABlockNamesItsLineAndEachRound) {
    TestGame game(server::StartingSave::Veteran);
    const std::string failure = failureOf(game, "repeat 2\n"
                                                "wait 10\n"
                                                "repeat 4 until \"商城\"\n"
                                                "end\n"
                                                "repeat 1\n"
                                                "tap \"没有这种字\" within 0\n"
                                                "end\n"
                                                "end");
    EXPECT_NE(failure.find("test:6: tap"), std::string::npos) << failure;
    EXPECT_NE(failure.find("in round 1 of the repeat on line 5\nin round 1 of the repeat on line 1"), std::string::npos)
        << failure;
    for (const char* unmatched : {"end", "repeat 2\nwait 10", "repeat 2 3\nend", "repeat\nend"})
        EXPECT_THROW(playJourney(game, unmatched), std::runtime_error) << unmatched;
}

TEST(JourneyLanguage, TappingUntilSomethingTakesATapWaitsForWhatCoversIt) {
    TestGame game(server::StartingSave::Veteran);
    CQZMsgBoxCreateWithString("整装待发");
    playJourney(game, "see \"整装待发\"");
    // Under a message box the hub's buttons are in sight, but take no tap.
    playJourney(game, "tap 600 900 until \"商城\"");
    // Plain "until" is content with the text being visible, while "until tap" needs it to accept a
    // tap, so here the time runs out.
    EXPECT_THROW(playJourney(game, "tap 600 900 until tap \"商城\" within 1000"), std::runtime_error);
    playJourney(game, "tap \"确定\" until tap \"商城\"\nnot see \"整装待发\"");
}

TEST(JourneyLanguage, TheClockMovesBySecondsOrToTheNextTimeOfDay) {
    TestGame game(server::StartingSave::Veteran);
    const auto localTime = [&] { return (game.server().now() + TestGame::utcOffset) % 86400; };
    const int64_t start = game.server().now();
    playJourney(game, "server clock +90");
    EXPECT_EQ(game.server().now() - start, 90);
    // Later the same day, at that time already, and on the next day.
    for (const auto& [time, seconds] :
         {std::pair{"20:05", 20 * 3600 + 5 * 60}, {"20:05", 20 * 3600 + 5 * 60}, {"06:30", 6 * 3600 + 30 * 60}}) {
        // A time already reached moves the clock by nothing, and one already past means tomorrow:
        // 20:05 to 06:30 is 37500 seconds.
        const int64_t before = game.server().now();
        playJourney(game, std::string("server clock ") + time);
        EXPECT_EQ(localTime(), seconds) << time;
        EXPECT_GE(game.server().now(), before) << time;
        EXPECT_LT(game.server().now() - before, 86400) << time;
    }
    EXPECT_NE(failureOf(game, "server clock 24:00"), "");
}

} // namespace
