#pragma once

#include <gtest/gtest.h>

#include "core/scenes.h"
#include "data/tables/cardlv.h"
#include "support/screen.h"
#include "support/test_game.h"
#include "ui/hooks.h"
#include "ui/toolkit.h"

/// A running game with nothing on screen but an empty root.
class Toolkit : public testing::Test {
protected:
    Toolkit() {
        game.launch();
        clearScreen();
    }

    void clearScreen() {
        QZResetAllLayer();
        root = _uiCreateNode(CQZLayerNode(Layer::UI));
    }

    /// Taps what has that name, as a player would; false when a tap cannot reach it.
    [[nodiscard]] bool tap(std::string name, int number = 1) {
        game.step(300);
        const auto point = tapPointOf(Target{.name = std::move(name), .number = number});
        if (point)
            tapAt(game, *point);
        return point.has_value();
    }

    /// A different hero for each quality.
    static int cardOfQuality(int quality) {
        for (const CardExtendRow& card : meskar_cardlv.cardextend)
            if (card.quality == quality && card.card >= quality)
                return card.id;
        ADD_FAILURE() << "no card of quality " << quality;
        return 0;
    }

    TestGame game;
    NodeId root;
};
