/*
 * Checks that a life bar hangs under its card, is made once and is skipped without a card.
 */
#include <gtest/gtest.h>

#include "battle/battle.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "support/test_game.h"
#include "ui/pictures.h"

namespace {

// The battle's life bar, as other screens draw it under their own cards.
TEST(LifeBar, HangsUnderItsCardAtTheCardsOwnSizeAndIsMadeOnce) {
    TestGame game;
    const NodeId card = _uiCreatePicture(CQZLayerNode(Layer::UI), "newRes/np/info_box_1.png");
    CharBlood boss{.objectId = card, .hp = 30, .maxhp = 100, .scale = 0.5};
    QZBatCreateCharBlood(boss);
    ASSERT_TRUE(CQZSpriteExists(boss.blood));
    EXPECT_EQ(CQZSpriteGetParent(boss.blood), card);
    // The bar's scale is 1 / 0.5 = 2, which cancels the scale of the card.
    EXPECT_DOUBLE_EQ(CQZSpriteGetScale(boss.blood), 2);

    const NodeId bar = boss.blood;
    CQZSpriteVisible(bar, false);
    boss.hp = 0;
    QZBatCreateCharBlood(boss);
    // A second call must reuse the node and show it again.
    EXPECT_EQ(boss.blood, bar);
    EXPECT_TRUE(CQZSpriteIsVisible(bar));

    CharBlood noCard{.hp = 1, .maxhp = 1};
    QZBatCreateCharBlood(noCard);
    EXPECT_FALSE(noCard.blood);
}

} // namespace
