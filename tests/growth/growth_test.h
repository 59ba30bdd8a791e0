#pragma once

#include <gtest/gtest.h>

#include "cards/card_store.h"
#include "cards/team_roster.h"
#include "server/model/economy.h"
#include "support/journey.h"
#include "support/screen.h"
#include "support/test_game.h"

/// A veteran at the hub, whose save the test can change on the server.
class GrowthTest : public testing::Test {
protected:
    void TearDown() override { requireAllMedia(game); }

    void edit(const std::function<void(server::Context&)>& change) {
        game.server().editPlayer(game.player().charId, change);
        game.step();
    }

    int addCard(int TMId, int level = 1, bool locked = false) {
        int dynamicId = 0;
        edit([&](server::Context& context) {
            server::Card& card = context.player.addCard(TMId);
            card.level = level;
            card.locked = locked;
            dynamicId = card.id;
        });
        return dynamicId;
    }

    void addItems(int id, int count) {
        edit([&](server::Context& context) { server::grant(context, server::goodsOf(id, count)); });
    }

    void setSilver(int amount) {
        edit([&](server::Context& context) { context.player.profile().wallet[rewardsType::money] = amount; });
    }

    void play(std::string_view script) { playJourney(game, script, "growth"); }

    TestGame game{server::StartingSave::Veteran};
    const RoleCard leader = QZGetCardByDynamicId(QZGetTeamCardHeaderDynamicId(1).value_or(0));
};
