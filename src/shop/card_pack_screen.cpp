/*
 * Draws the screen of a card pack and refreshes its counters after each draw. Entering stores the
 * goods row, then draws the common frame, the layout for the pack's kind and the showcase of
 * cards, in that order, since the later parts are placed into the frame's box. A button checks the
 * VIP gate and sends the draw; the signal that follows a draw then replaces only the lines that
 * change. The node ids are shared through one state that is cleared with the scene, so callbacks
 * check it before they draw.
 */
#include "shop/card_pack_screen.h"

#include "base/format.h"
#include "core/localisation.h"
#include "core/player.h"
#include "core/scenes.h"
#include "data/conf_getters.h"
#include "data/goods.h"
#include "data/tables/shop.h"
#include "host/bridge/clock.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "host/bridge/views.h"
#include "model/tutorial/guide_targets.h"
#include "shop/shop_list_screen.h"
#include "shop/shop_messages.h"
#include "shop/shop_texts.h"
#include "ui/buttons.h"
#include "ui/card_pictures.h"
#include "ui/frame.h"
#include "ui/hooks.h"
#include "ui/labels.h"
#include "ui/lists.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/placement.h"

namespace {

using namespace ShopText;

constexpr std::string_view shopTab = "newRes/nb/label/shangcheng.png";
constexpr std::string_view boxPicture = "newRes/np/bg_5.png";
constexpr std::string_view titlePicture = "newRes/np/titleBox.png";
constexpr std::string_view panelPicture = "newRes/np/trans_20.png";
constexpr std::string_view dividerPicture = "newRes/np/line.png";
constexpr std::string_view showcasePicture = "newRes/ui/shop/shop_card_bottom.png";
constexpr std::string_view onceButton = "newRes/nb/button_pblue_0.png";
constexpr std::string_view onceWord = "newRes/nb/word/chouyici.png";
constexpr std::string_view tenButton = "newRes/nb/button_pyellow_1.png";
constexpr std::string_view tenWord = "newRes/nb/word/shilianchou.png";
constexpr std::string_view thisDrawPicture = "newRes/uiWord/bencichouka.png";
constexpr std::string_view drawsLeftPicture = "newRes/uiWord/zaichouci.png";

constexpr double titleY = 610;
constexpr Point descBoxAt{336, 545};
constexpr Size descBoxSize{256, 364};
constexpr double descX = 128;
constexpr Point showcaseAt{25, 545};
constexpr Size showcaseSize{258, 388};
constexpr double showcaseDrag = 300;
constexpr Point showcaseCardAt{184, 244};
constexpr double bonusY = 150;
constexpr double buttonsY = 70;
// Distance of each button of the two-button layout from the middle: a box 600 wide has them at 190
// and 410.
constexpr double buttonGap = 110;
constexpr double savingY = 10;
constexpr double counterY = 132;
constexpr double guaranteeY = 120;
constexpr double oddsTextWidth = 216;
constexpr int titleStyle = 7;

struct ShowcaseCard {
    NodeId node;
    int templateId = 0;
};

// The nodes of the one open screen. Those that are redrawn after a draw keep their id here so that
// the old node can be deleted before the new one is made.
struct Screen {
    NodeId scene;
    NodeId box;
    NodeId descBox;
    NodeId button1;
    NodeId button2;
    // Holder of the free-draw text or its countdown; used for the free card pack only.
    NodeId freeT;
    // Holds a picture, not a text: the ten-draw counter of the free card pack.
    NodeId freeDropTTF;
    NodeId drawCost;
    NodeId drawTimes;
    NodeId nowOdds;
    NodeId nextOdds;
    // Width of the box, known once drawCommon has run; both layouts derive their centre and button
    // positions from it.
    double width = 0;
    /// The cards of the carousel, with their goods.
    std::vector<ShowcaseCard> showcase;
};

GameState<Screen> screen;

NodeId centredLine(NodeId parent, const std::vector<TextPiece>& pieces, Point at, Point anchor = Anchor::centre) {
    return QZDrawLabelColors(parent, pieces, {.at = at, .anchor = anchor});
}

std::string diamondName() {
    return QZGetDropGoodsName(rewardsType::diamond);
}

void drawPriceLine(double y) {
    // The old line goes first, otherwise the new price would be drawn over it.
    QZRenderDeleteSpriteOnId(screen->drawCost);
    screen->drawCost =
        centredLine(screen->descBox,
                    {{std::string(oneDrawNeeds), 1},
                     {std::to_string(shopDrawPrice(selectedGoodsId(), selectedGoods().drawTimes + 1)), 11},
                     {diamondName(), 1}},
                    {descX, y});
}

void drawBonusLine() {
    const NamedQuality bonus = shopPresent(selectedGoodsId());
    QZDrawLabelColors(screen->box,
                      {{std::string(eachDrawGives), 3}, {bonus.name, 13, QZGetQualityColor(bonus.quality)}},
                      {.at = {screen->width / 2, bonusY}});
}

void drawTenDrawCounter() {
    QZRenderDeleteSpriteOnId(screen->freeDropTTF);
    // Draws to go before every tenth one: 0 draws made give 9, 3 give 6, 9 give 0, and 10 start
    // again at 9.
    const int left = 9 - selectedGoods().drawTimes % 10;
    const Point at{screen->width / 2, counterY};
    // At 0 the coming draw is itself the tenth, so a picture that needs no digit takes the
    // counter's place.
    if (left == 0) {
        screen->freeDropTTF = _uiCreatePicture(screen->box, thisDrawPicture, {.at = at, .anchor = Anchor::bottom});
        return;
    }
    const NodeId picture = screen->freeDropTTF =
        _uiCreatePicture(screen->box, drawsLeftPicture, {.at = at, .anchor = Anchor::bottom});
    // The number is 1 to 9 here and is padded to two digits: 6 picks frames/buffnum_value_06.png.
    _uiCreatePicture(picture, formatText("frames/buffnum_value_%02d.png", left),
                     {.at = {80, CQZSpriteHeight(picture) / 2}});
}

void drawFreeLabel() {
    // The countdown and the refresh after a draw both lead here, at times when the box may have
    // closed or the goods may have been forgotten.
    if (!CQZSpriteExists(screen->box) || !shopState->selectInfo)
        return;
    QZRenderDeleteSpriteOnId(screen->freeT);
    // An empty holder carries the texts, so that one id deletes them all. It stands in the column
    // of the single-draw button.
    const NodeId holder = screen->freeT =
        _uiCreateNode(screen->box, {.at = {screen->width / 2 - buttonGap, savingY}, .anchor = Anchor::bottom});
    // Seconds until the next free draw by server time: a next time of 1000 at 940 counts down from
    // 60, and 0 or less is free now.
    const int64_t left = selectedGoods().nextTime - CQZUtilGetServerTime();
    if (left <= 0) {
        const NodeId label = _uiCreateQZLabelTTF(holder, freeThisTime, 13, {.anchor = Anchor::bottomLeft});
        CQZSpriteSetContentSize(holder, {CQZSpriteWidth(label), CQZSpriteHeight(label)});
        return;
    }
    // When the countdown ends the whole label is drawn anew, and with no time left it then takes
    // the free branch above.
    const NodeId timer =
        _uiCreateTimerLabelTTF(holder, left, 13, {.anchor = Anchor::bottomLeft, .onTime = [] { drawFreeLabel(); }});
    const NodeId after =
        _uiCreateQZLabelTTF(holder, untilFree, 3, {.at = {CQZSpriteWidth(timer), 0}, .anchor = Anchor::bottomLeft});
    // The holder has no size of its own. Giving it the summed width of both texts makes its bottom
    // anchor centre the pair as a whole.
    CQZSpriteSetContentSize(holder, {CQZSpriteWidth(timer) + CQZSpriteWidth(after), CQZSpriteHeight(after)});
}

void draw(int drawType) {
    if (!shopState->selectInfo) // a reconnect forgot the goods while their screen stayed
        return;
    // The gate is asked on every tap, so a VIP level gained while the screen is open counts at
    // once. A refused tap sends nothing and offers the recharge handler in a message box.
    const PackGate gate = shopVipLimit(selectedGoodsId(), QZGetCahrVipLevel());
    if (!gate.allowed) {
        QZMsgBoxCreateWithString(vipGateText(gate.word), BoxKind::OkCancel, activity_func_rechage);
        return;
    }
    // The draw type is 1 from the single-draw button and 2 from the ten-draw button; it is not a
    // number of draws.
    meskar_shop_net::sGetCard(selectedGoodsId(), drawType, DrawScreen::cardPack);
}

NodeId drawButton(std::string_view background, std::string_view word, int drawType, double x) {
    return _creatUi_Button(screen->box, background, word, [drawType] { draw(drawType); }, {.at = {x, buttonsY}});
}

/// Card packs with ten draws: kinds 3 and 8.
void drawLayoutA() {
    const NodeId desc = screen->descBox;
    const int id = selectedGoodsId();
    centredLine(desc, {{std::string(threeStarsOrMore), 7}}, {descX, 324});
    drawPriceLine(294);
    centredLine(desc, {{std::string(tenBringPurple), 7}}, {descX, 138});
    centredLine(desc, {{std::string(tenIsCheaper), 3}}, {descX, 100});
    // The ten-draw price depends on the pack alone and not on the draws made, so this line needs
    // no id for a later redraw.
    centredLine(desc, {{std::string(onlyCosts), 3}, {std::to_string(shopDrawTenPrice(id)), 12}, {diamondName(), 3}},
                {descX, 50});
    const double middle = screen->width / 2;
    // The counter and the bonus line share the same strip above the buttons, so a pack shows one
    // or the other.
    if (selectedGoods().type == GoodsKind::freeCardPack)
        drawTenDrawCounter();
    else
        drawBonusLine();
    screen->button1 = drawButton(onceButton, onceWord, 1, middle - buttonGap);
    // Registers the button as a target of the guide, under its own id; the ten-draw button is not
    // one.
    QZGuideRegTargetWithObjId(screen->button1, GuideTargetId::drawOnceButton);
    if (selectedGoods().type == GoodsKind::freeCardPack)
        drawFreeLabel();
    screen->button2 = drawButton(tenButton, tenWord, 2, middle + buttonGap);
    // What ten draws save against ten single ones: at 300 for one and 2700 for ten, 300 * 10 -
    // 2700 = 300.
    const int saving = shopDrawPrice(id) * 10 - shopDrawTenPrice(id);
    centredLine(screen->box, {{formatText(NSLocalizedString(saves), saving), 13}}, {middle + buttonGap, savingY},
                Anchor::bottom);
}

// Shows the odds of the coming draw, those of the one after it, and the draws made. After 4 draws
// the two odds are those of draws 5 and 6, and the count reads 4.
void drawOddsLines() {
    const ShopGoodsRow& row = selectedGoods();
    const int id = selectedGoodsId();
    // All three lines depend on the draw count, so they are replaced together and cannot disagree.
    QZRenderDeleteSpriteOnId(screen->nowOdds);
    QZRenderDeleteSpriteOnId(screen->nextOdds);
    QZRenderDeleteSpriteOnId(screen->drawTimes);
    screen->nowOdds = centredLine(
        screen->descBox, {{formatText(NSLocalizedString(timesMultiple), shopOddsDrop(id, row.drawTimes + 1)), 47}},
        {descX, 110});
    screen->nextOdds = centredLine(screen->descBox,
                                   {{std::string(nextOdds), 2},
                                    {formatText(NSLocalizedString(multiple), shopOddsDrop(id, row.drawTimes + 2)), 47}},
                                   {descX, 70});
    screen->drawTimes = centredLine(
        screen->descBox, {{std::string(drawn), 2}, {std::to_string(row.drawTimes), 47}, {std::string(times), 2}},
        {descX, 40});
}

/// Packs with a guarantee: kinds 4 and 7.
void drawLayoutB() {
    const NodeId desc = screen->descBox;
    const int id = selectedGoodsId();
    // The guaranteed card gives both its name and its quality colour to the guarantee line and to
    // the odds heading.
    const NamedQuality card = shopMustDropCard(id);
    const Rgb cardColour = QZGetQualityColor(card.quality);
    drawBonusLine();
    // The same height as in shop_card_func::reset; if the two differed, the price would jump after
    // the first draw.
    drawPriceLine(294);
    // These packs have no ten-draw button, so the single one stands in the middle.
    screen->button1 = drawButton(onceButton, onceWord, 1, screen->width / 2);
    centredLine(
        screen->box,
        {{std::to_string(shopMustDropDraws(id)), 13}, {std::string(withinDraws), 3}, {card.name, 3, cardColour}},
        {screen->width / 2, guaranteeY});
    // Only the first guarantee kind makes this statement; the second leaves its place empty.
    if (selectedGoods().type == GoodsKind::guarantee)
        centredLine(desc, {{std::string(threeStarsOrMore), 7}}, {descX, 332});
    _uiCreateQZLabelTTFWithRect(desc, oddsRise, 7, {oddsTextWidth, 0},
                                {.at = {descX, 260}, .anchor = Anchor::top, .hAlign = TextAlign::Centre});
    centredLine(desc, {{std::string(nowDrops), 2}, {card.name, 2, cardColour}, {std::string(odds), 2}}, {descX, 158});
    drawOddsLines();
}

// Needs the goods in shopState, whose name becomes the title, and must run before the layouts,
// which use the box, its width and the description panel set here.
void drawCommon(NodeId root) {
    screen->box = QZGuildPublicFunc::drawBox(
                      root, {.tabs = {std::string(shopTab)}, .onBack = [] { shopBack(); }, .picture = boxPicture})
                      .box;
    screen->width = CQZSpriteWidth(screen->box);
    const NodeId title =
        _uiCreatePicture(screen->box, titlePicture, {.at = {screen->width / 2, titleY}, .anchor = Anchor::top});
    _uiCreateQZLabelTTF(title, selectedGoods().name, titleStyle, {.at = centreOf(title)});
    screen->descBox =
        _uiCreateScale9SpriteP(screen->box, panelPicture, descBoxSize, {.at = descBoxAt, .anchor = Anchor::topLeft});
    _uiCreatePicture(screen->descBox, dividerPicture, {.at = centreOf(screen->descBox)});
}

void drawShowcase() {
    const NodeId backdrop =
        _uiCreatePicture(screen->box, showcasePicture, {.at = showcaseAt, .anchor = Anchor::topLeft});
    QZShopDrawCardRun(backdrop);
}

// Makes a card for the showcase, or an item picture when the template is no card. Both take the
// same place and open the same detail view on a tap. The card has no parent yet; the carousel
// takes it in afterwards.
NodeId showcaseCard(int templateId) {
    const auto onTap = [templateId] { toolkitHooks->showGoodsDetail(templateId, bareTemplate); };
    const NodeId card = QZGetDropItemType(templateId) == DropItemType::Card
                            ? QZCharCardCreate(templateId, {.at = showcaseCardAt, .onTap = onTap})
                            : QZItemCardCreate({}, templateId, {.at = showcaseCardAt, .z = 1, .onTap = onTap});
    // Hangs from 10 below the card's lower edge, centred on its width, in the colour of the goods'
    // quality.
    const NodeId caption = _uiCreateQZLabelTTF(card, QZGetResConfArticleName(templateId),
                                               LabelStyle(3).inColour(QZGetNameColorOnQuality(templateId)),
                                               {.at = {CQZSpriteWidth(card) / 2, -10}, .anchor = Anchor::top});
    // The tag lets code that holds only the card find its caption.
    CQZSpriteSetTag(caption, carouselCaptionTag);
    return card;
}

} // namespace

void shop_card_func::enter(const ShopGoodsRow& row) {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::shopFriend);
    // Without a root nothing has changed yet: the selected goods and the node ids stay as they
    // were.
    if (!root)
        return;
    // Clearing the state takes the box id away, which is what reset and drawFreeLabel test before
    // drawing.
    CQZsetNodeDestructor(root, [](NodeId) { screen.clear(); });
    *screen = {.scene = root};
    // Must come before any drawing, because the helpers read the goods from shopState and not from
    // the parameter.
    shopState->selectInfo = row;
    // Subscribed with the root, which ties the refresh to this scene.
    shopSignals->cardPackDrawn.subscribe(root, [] { shop_card_func::reset(); });
    drawCommon(root);
    // Every kind other than the two guarantees gets the first layout, which then singles out the
    // free card pack by itself.
    if (row.type == GoodsKind::guarantee || row.type == GoodsKind::secondGuarantee)
        drawLayoutB();
    else
        drawLayoutA();
    drawShowcase();
}

void shop_card_func::reset() {
    if (!CQZSpriteExists(screen->box) || !shopState->selectInfo)
        return;
    switch (selectedGoods().type) {
    // The free pack's counter follows the draws made, and its label follows the next free time,
    // which a draw can move.
    case GoodsKind::freeCardPack:
        drawTenDrawCounter();
        drawFreeLabel();
        break;
    // Here odds, count and price all depend on the number of draws; the guarantee and bonus lines
    // depend on the pack alone and stay.
    case GoodsKind::guarantee:
    case GoodsKind::secondGuarantee:
        drawOddsLines();
        drawPriceLine(294);
        break;
    default:
        break;
    }
}

void QZShopDrawCardRun(NodeId parent) {
    const NodeId carousel = CQZCreateUISliderLoop(parent, showcaseSize, showcaseDrag);
    // The entries of an earlier carousel are dropped first, so that the list matches the cards of
    // this one.
    screen->showcase.clear();
    // This is the overload that takes the goods' id and yields template ids, not the drawing
    // function without parameters above.
    for (const int id : drawShowcase(selectedGoodsId())) {
        const NodeId card = showcaseCard(id);
        CQZAddToUISliderLoop(carousel, card);
        screen->showcase.push_back({card, id});
    }
}

// Draws a card or an item by the kind of its id. Movable, long touch and blink take effect for
// cards only; for an item they are ignored.
NodeId QZDrawCardBigImage(int cardId, NodeId parent, const BigImageOptions& options) {
    if (QZGetDropItemType(cardId) == DropItemType::Card) {
        const NodeId card = QZCharCardCreate(cardId, {.at = options.at,
                                                      .anchor = options.anchor,
                                                      .scale = options.scale,
                                                      .onTap = options.onTap,
                                                      .movable = options.movable,
                                                      .longTouch = options.longTouch,
                                                      .blink = options.blink});
        // The card is made without a parent, so it is attached here, and this is where its z order
        // is applied.
        CQZAddSpriteToSprite(parent, card, options.z);
        return card;
    }
    return QZItemCardCreate(
        parent, cardId,
        {.at = options.at, .anchor = options.anchor, .z = options.z, .scale = options.scale, .onTap = options.onTap});
}
