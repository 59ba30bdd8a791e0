// Draws the toolkit's pieces to build/shots/toolkit-*.png, and fails on any picture that they lack.

#include "ui/toolkit_fixture.h"

#include "data/text_styles.h"
#include "host/bridge/nodes.h"
#include "ui/daily_boxes.h"
#include "ui/level_up.h"
#include "ui/reel.h"

namespace {

// Each test builds a scene and ends a picture with shoot. The base class is constructed first, so
// the background is drawn into a toolkit that is already set up.
class Gallery : public Toolkit {
protected:
    Gallery() { CQZDrawInitBg(); }

    // Time runs first, so that opening animations have moved on by the moment of the shot. The
    // picture is saved before the check, so it exists even when the check fails and names the
    // missing files.
    void shoot(const std::string& name, int afterMs = 400) {
        game.step(afterMs);
        saveShot(game, "toolkit-" + name);
        EXPECT_EQ(game.screen().missingPictures(), std::vector<std::string>{}) << name;
    }

    NodeId drawFrame() {
        return QZGuildPublicFunc::drawBox(
                   root, {.tabs = {button_pic::instance, button_pic::honour, button_pic::wonderful_act}})
            .box;
    }

    // A mix of kinds for the reward boxes. Money and diamonds carry no id. The test of the boxes
    // takes the item at index 2 by its position, so a change of order changes its pictures.
    static std::vector<Goods> someGoods() {
        return {{rewardsType::money, {}, 128000},
                {rewardsType::diamond, {}, 60},
                {rewardsType::item, 2001, 5},
                {rewardsType::equip, 3001, 1},
                {rewardsType::card, cardOfQuality(Quality::yellow), 1}};
    }

    static NodeId cardRow(size_t index) {
        // The quality steps down from red and starts again after five rows. The index is cast to a
        // signed type before it is subtracted.
        const int id = cardOfQuality(Quality::red - static_cast<int>(index % 5));
        const NodeId row = _uiCreateRow({}, index == 1 ? public_pic::slider_red_cell_bg : public_pic::cell_box_bg);
        QZCreateCardHead(row, id,
                         {.at = {12, 58}, .anchor = Anchor::left, .level = 100 - 17 * static_cast<int>(index)});
        QZDrawScollCellName(row, QZGetResConfArticleName(id), {.at = {118, 82}, .colour = QZGetNameColorOnQuality(id)});
        QZCreatePowerBox(row, 18650, 120, {.at = {118, 36}, .anchor = Anchor::left});
        QZCreateProgress(row, 0.2 * static_cast<double>(index), {.at = {345, 36}, .width = 110});
        // The rows differ so that one picture shows the variants: row 0 has an enabled button, the
        // other even rows a disabled one, and odd rows the mark for a reward already received.
        if (index % 2 == 0)
            QZCreateTinyButton(row, button_pic::get_stamina, [] {}, {.at = {462, 58}, .enabled = index == 0});
        else
            _uiCreatePicture(row, public_pic::already_received, {.at = {456, 58}});
        return row;
    }
};

TEST_F(Gallery, AFramedList) {
    const NodeId box = drawFrame();
    const NodeId bar = QZDrawScorllTopBar(box);
    QZCreateBorderTitle(bar, "群英点将", TitleKind::Text, {.at = {298, 80}});
    // This text ends at x 298 and the timer below starts there, so the two join without a gap
    // whatever their widths.
    QZDrawLabelColors(bar, {{"距离刷新：", 2}}, {.at = {298, 34}, .anchor = Anchor::right});
    _uiCreateTimerLabelTTF(bar, 7384, QZGetGreenFont(2), {.at = {298, 34}, .anchor = Anchor::left});
    QZCreateCountImage(box, 12, {.at = {236, 678}});
    QZCreateNoticeTips(box, NoticeFlag::New, {.at = {362, 688}});
    _uiCreatePagedList(box, 45, cardRow, {.size = {595, c_ScorllH - c_ScorllTopH_1}});
    shoot("list");
}

TEST_F(Gallery, IconsAndCards) {
    // Takes away the background that the constructor drew.
    clearScreen();
    const NodeId backdrop = QZRenderPopLayerBgCreate();
    for (int quality = Quality::white; quality <= Quality::red; ++quality) {
        const int index = quality - 1;
        // White borrows a green card, and the quality passed with the card below overrides the
        // look.
        const int id = cardOfQuality(std::max(quality, Quality::green));
        // Three cards to a row, 208 apart, with rows 244 apart. Index 4 lands in the second column
        // of the second row, at x 112 + 208 = 320 and y 795 - 244 = 551.
        CQZAddSpriteToSprite(
            backdrop,
            QZCharCardCreate(id, {.at = {112.0 + 208 * (index % 3), 795.0 - 244 * (index / 3)}, .quality = quality}));
        // White passes no card at all, so the strip also shows an empty head.
        QZCreateCardHead(backdrop, quality > Quality::white ? std::optional(id) : std::nullopt,
                         {.at = {57.0 + 105 * index, 372}, .level = 20 * index});
    }
    QZItemCardCreate(backdrop, 2001, {.at = {80, 210}, .scale = 0.7});
    QZItemCardCreate(backdrop, 3001, {.at = {222, 210}, .scale = 0.7});
    _uiCreateRewardLine(backdrop, someGoods(), {.at = {466, 270}, .scale = 0.6, .gap = 8, .showName = true});
    QZCreateDropTypeIcon(backdrop, rewardsType::money,
                         {.at = {360, 160}, .text = "x3", .picture = QZGetDropGoodsImage(rewardsType::diamond)});
    QZCreateDropTypeIcon(backdrop, rewardsType::calibration, {.at = {470, 160}, .text = "120"});
    QZCreateNoItemHead(backdrop, rewardsType::energy, {580, 160});
    QZCreateEquipBigBox(backdrop, 3001, {.at = {80, 62}, .z = 2, .scale = 0.5});
    // No equipment id, which draws the empty slot beside the filled one.
    QZCreateEquipBigBox(backdrop, {}, {.at = {222, 62}, .z = 2, .scale = 0.5});
    shoot("goods");
}

TEST_F(Gallery, Boxes) {
    // The first value names the picture, the second opens the box. One, five and 24 goods show the
    // reward box at different lengths.
    const std::pair<const char*, Callback> boxes[] = {
        {"bag-full", QZCreateBagFullBox},
        {"equip-bag-full", QZCreateEquipBagFullBox},
        {"daily", [] { _uiCreateCheckMsgBox("是否整理技能书？", BoxKind::OkCancel, {}, "QZBookClear"); }},
        {"stamina", QZCreateBuyStaminaBox},
        {"gift-code", QZCreateInputSerialNumberBox},
        {"reward", [] { QZCreateGetItemMsgBox(someGoods()); }},
        {"reward-one", [] { QZCreateGetItemMsgBox(std::vector<Goods>{someGoods()[2]}); }},
        {"reward-long", [] { QZCreateGetItemMsgBox(std::vector<Goods>(24, someGoods()[2])); }},
        {"preview", [] { QZCreateLookItemMsgBox(someGoods(), "黄金宝箱"); }},
        {"reel", [] {
             QZRollPlateCreate({}, {"银两", "元宝", "体力", "名将"}, 2, {}, screenCentre);
         }}};
    // Drawn once, as the backdrop for the whole series. Both layers are emptied after every shot,
    // so the loop need not know which of them a box uses.
    drawFrame();
    for (const auto& [name, open] : boxes) {
        open();
        shoot(name);
        CQZResetPopLayer();
        CQZResetMsgBoxLayer();
    }
}

TEST_F(Gallery, LevelUp) {
    QZLevelupEffectCreate();
    shoot("level-up", 800);
    // The first effect has to go before the second is made, or both would be in the picture. The
    // second hands its node straight to the fan.
    CQZResetMsgBoxLayer();
    QZLevelupEffectFanShow1(QZLevelupEffectCreate());
    shoot("level-up-fan", 800);
}

} // namespace
