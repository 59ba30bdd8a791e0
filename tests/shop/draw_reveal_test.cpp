#include <gtest/gtest.h>

#include <string>

#include "support/journey.h"
#include "support/screen.h"
#include "support/test_game.h"

namespace {

size_t occurrences(const std::string& text, const std::string& word) {
    size_t count = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + word.size()))
        ++count;
    return count;
}

// The tenth dealt card's sequence ends a deal of ten or more; a deal of any other size ends after its cards are out.
// Either way the reveal ends once: one tap catcher, one name under each card.
TEST(DrawReveal, EveryDealEndsOnce) {
    for (const int count : {1, 3, 10, 12}) {
        SCOPED_TRACE(count);
        TestGame game(server::StartingSave::Veteran);
        playJourney(game, R"(server push 2001 {"result": 0, "giftId": 2, "drawList": [{"itemId": 10047, "count": )" +
                              std::to_string(count) + R"(, "cardDynamicId": -1}]}
see "点击屏幕继续"
wait 3000
)");
        const std::string screen = describeScreen();
        EXPECT_EQ(occurrences(screen, "点击屏幕继续"), 1U) << screen;
        EXPECT_EQ(occurrences(screen, "曹操"), static_cast<size_t>(std::min(count, 10))) << screen;
        playJourney(game, "tap 320 120\nnot see \"点击屏幕继续\"");
    }
}

} // namespace
