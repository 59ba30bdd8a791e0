/*
 * Gives the growth tests a veteran's game and short ways to change the player on the server.
 */
#pragma once

#include "model/cards/card_store.h"
#include "model/cards/team_roster.h"
#include "server/model/economy.h"
#include "support/veteran_test.h"

class GrowthTest : public VeteranTest {
protected:
    GrowthTest() : VeteranTest("growth") {}

    /* Gives the dynamic id, which tells this card from others of the same template. */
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

    /* A copy made once the base has been set up: later edits do not reach it, so tests can compare
       against it. */
    const RoleCard leader = QZGetCardByDynamicId(QZGetTeamCardHeaderDynamicId(1).value_or(0));
};
