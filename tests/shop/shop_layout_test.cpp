/*
 * Checks where the shop's layout rows place a picture or label: position, anchor and text style
 * all come from the row that is named. The fixture starts a game and makes one node on the UI
 * layer, which serves as parent for what is drawn. Deleting that node shows that drawing needs a
 * living parent.
 */
#include <gtest/gtest.h>

#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "shop/shop_layout.h"
#include "support/test_game.h"
#include "ui/labels.h"
#include "ui/pictures.h"

namespace {

class ShopLayout : public testing::Test {
protected:
    // The parent is made in the body, after the launch, because it is hung on a layer of the
    // running game.
    ShopLayout() {
        game.launch();
        row = _uiCreateNode(CQZLayerNode(Layer::UI));
    }

    TestGame game;
    NodeId row;
};

TEST_F(ShopLayout, RowsPlaceTheirPicturesAndLabels) {
    const NodeId title = QZShopDrawSprite(ShopSpriteRow::rowTitle, row, 2, "newRes/nb/label/shangcheng.png");
    EXPECT_EQ(CQZGetSpritePosition(title), (Point{21, 78}));
    EXPECT_EQ(CQZGetSpriteAnchorPoint(title), Anchor::left);

    const NodeId desc = QZShopDrawLabel(ShopLabelRow::rowDescription, "每日限购，越买越贵", row);
    EXPECT_EQ(CQZGetSpritePosition(desc), (Point{40, 40}));
    EXPECT_EQ(CQZGetSpriteAnchorPoint(desc), Anchor::left);
    // Style 2, whichever of the row's styles is asked for beyond its list.
    const double height = CQZSpriteHeight(_uiCreateQZLabelTTF({}, "每日限购，越买越贵", 2));
    EXPECT_EQ(CQZSpriteHeight(desc), height);
    // Index 3 lies beyond the row's list of styles and must give the same height as the default.
    EXPECT_EQ(CQZSpriteHeight(QZShopDrawLabel(ShopLabelRow::rowDescription, "每日限购，越买越贵", row, 0, 3)), height);

    const NodeId name = QZShopDrawLabel(ShopLabelRow::cardName, "关羽", row);
    EXPECT_EQ(CQZGetSpritePosition(name), (Point{97, -20}));
    EXPECT_EQ(CQZGetSpriteAnchorPoint(name), Anchor::centre);
}

TEST_F(ShopLayout, NothingIsDrawnWithoutAParent) {
    // The id in row outlives its node, so both calls get a parent that no longer exists and return
    // an empty id.
    CQZSpriteDelete(row);
    EXPECT_FALSE(QZShopDrawLabel(ShopLabelRow::cardName, "关羽", row));
    EXPECT_FALSE(QZShopDrawSprite(ShopSpriteRow::rowTitle, row, 0, "newRes/nb/label/shangcheng.png"));
}

} // namespace
