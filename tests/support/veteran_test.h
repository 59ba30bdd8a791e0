#pragma once

#include <gtest/gtest.h>

#include "support/journey.h"
#include "support/screen.h"
#include "support/test_game.h"

/// A veteran at the hub, whose save the test can change on the server. A missing picture or sound fails the test.
class VeteranTest : public testing::Test {
protected:
    /// The test's shots are saved under that name.
    explicit VeteranTest(std::string shotName) : shotName_(std::move(shotName)) {}

    void TearDown() override { requireAllMedia(game); }

    void play(std::string_view script) { playJourney(game, script, shotName_); }

    void edit(const std::function<void(server::Context&)>& change) {
        game.server().editPlayer(game.player().charId, change);
        game.settle();
    }

    TestGame game{server::StartingSave::Veteran};

private:
    std::string shotName_;
};
