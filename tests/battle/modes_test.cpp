/*
 * Checks that a battle kind without a mode and a slot without a feature log an error and do not
 * stop the game.
 */
#include <gtest/gtest.h>

#include "base/log.h"
#include "battle/battle.h"
#include "core/slot.h"
#include "support/journey.h"
#include "support/test_game.h"

// What the battle modes do with a kind that none of them has, and a slot that no feature filled.

namespace {

class ModeMissing : public testing::Test {
protected:
    ModeMissing() {
        // The sink captures this, so the destructor has to remove it before errors is destroyed.
        setLogSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error)
                errors.emplace_back(line);
        });
    }
    ~ModeMissing() override { setLogSink({}); }

    static constexpr int kindWithoutMode = 5;
    std::vector<std::string> errors;
    TestGame game{server::StartingSave::Veteran};
};

TEST_F(ModeMissing, AKindThatNoModeStartsIsAnErrorAndItsBackButtonLeadsToTheCity) {
    playJourney(game, "tap \"征战\"\nscreen 401");
    startModeBattle(kindWithoutMode, false);
    game.step();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("formation kind 5"), std::string::npos);
    // The failed start leaves the player on the same screen.
    playJourney(game, "screen 401");

    returnToMode(kindWithoutMode, false);
    playJourney(game, "screen 101");
    // The way back logs a second error but still reaches the city.
    EXPECT_EQ(errors.size(), 2u);
}

using EmptySlot = ModeMissing;

TEST_F(EmptySlot, ThatNoFeatureFilledIsAnErrorAndGivesItsDefault) {
    const Slot<int(int)> nobodys{"arena", "nobodysSlot"};
    // The default is a value-initialised int, hence 0.
    EXPECT_EQ(nobodys(3), 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("nobodysSlot"), std::string::npos);
}

} // namespace
