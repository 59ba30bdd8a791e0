/*
 * Draws the arena screen from the shared state in DuelPublicNO and turns taps into requests.
 * Entering builds the frame, both bars and the list, keeps their node ids in DuelSceneOBJ, then
 * subscribes to three signals, each of which redraws one part from the state. Taps do not edit the
 * drawn nodes to show a result: they send a request through DuelNetFunc, and the picture changes
 * when a signal fires. The redraw functions check that their parent node exists, so they may be
 * called while the arena is closed.
 */
#include "arena/arena_model.h"
#include "arena/arena_rules.h"
#include "arena/arena_screens.h"
#include "core/features.h"
#include "core/player.h"
#include "core/scenes.h"
#include "host/bridge/boxes.h"
#include "host/bridge/buttons.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/activities/double_rewards.h"
#include "model/tutorial/guide.h"
#include "model/tutorial/guide_targets.h"
#include "ui/buttons.h"
#include "ui/frame.h"
#include "ui/goods_icons.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/lists.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/plates.h"
#include "ui/popups.h"
#include "ui/scroll_views.h"
#include "ui/shared_pictures.h"

namespace {

constexpr Point topBarAt{9, 635};
// Left to right, 9 apart and 20 in from the bar's ends, inside its rim: caption 78, box 80, the 144-wide button,
// caption 78, box 140.
constexpr Point countCaptionAt{20, 56};
constexpr Size countBoxSize{80, 42};
// Boxes and the button are placed by their centres, captions by their left edge. 20 + 78 + 9 puts
// the box's left edge at 107, and half its width of 80 gives 147; the button follows at 187 + 9 +
// 72 = 268.
constexpr Point countBoxAt{147, 56};
constexpr Point buyAt{268, 56};
constexpr Point powerCaptionAt{349, 56};
constexpr Size powerBoxSize{140, 42};
// The same sum on the right: 349 + 78 + 9 + 70 = 506.
constexpr Point powerBoxAt{506, 56};
constexpr double cooldownGap = 4;
constexpr int figureStyle = 15;

constexpr double bottomBarHeight = 86;
// Taken off the whole width; as the band is centred, 7 stays free at each side.
constexpr double bottomBarInset = 14;
constexpr double cooldownTextX = 25;
constexpr double refreshX = 500;
constexpr int cooldownTextStyle = 4;
constexpr int cooldownFreeStyle = 48;
constexpr int cooldownPaidStyle = 13;
constexpr int cooldownEasedStyle = 12;

constexpr Point listAt{17, 94};
// Height and y add up to 524, as they do for the shop's list, which starts lower because it has no
// bottom band.
constexpr Size listSize{596, 430};
constexpr RowLayout cellLayout{.left = 8, .topGap = 10, .pitch = 175, .bottomGap = 10};

constexpr Point ribbonAt{0, 166};
// Further stars step right by starPitch, so five of them stand at 146, 191, 236, 281 and 326.
constexpr Point firstStarAt{146, 140};
constexpr double starPitch = 45;
constexpr Point headAt{68, 82};
constexpr Point nameAt{130, 96};
constexpr double nameWidth = 210;
constexpr int nameStyle = 4;
constexpr Point levelAt{380, 96};
constexpr int levelStyle = 53;
constexpr Point powerWordAt{392, 140};
constexpr Point powerFigureAt{428, 140};
constexpr int powerFigureStyle = 14;
constexpr Point rewardStripAt{130, 44};
constexpr Point rewardTextAt{12, 16};
constexpr int rewardTextStyle = 3;
constexpr int rewardFigureStyle = 13;
constexpr double magatamaFromRight = 30;
constexpr Point markAt{522, 82};

constexpr double buyBoxHeight = 350;
constexpr Size offerSize{200, 190};
constexpr double offerTopGap = 20;
// The centres of the two panels: 200 wide each, they cover 25 to 225 and 245 to 445. The number of
// entries also sets how many offers drawBuyBox draws.
constexpr double offerXs[] = {125, 345};
constexpr double offerLineYs[] = {140, 96};
constexpr double offerButtonY = 36;
constexpr Point buysLeftAt{230, 119};
constexpr double buyCloseX = 225;
constexpr double buyCloseY = 42;
constexpr int wordStyle = 2;
constexpr int shortStyle = 22;
constexpr int plentyStyle = 12;

constexpr double tabPitch = 117;

// Tabs count from 1, while the frame's vector of tabs counts from 0, hence the shopTab - 1 in
// drawBox.
enum Tab { arenaTab = 1, shopTab = 2 };

struct SceneNodes {
    NodeId scene;
    NodeId box;
    NodeId Scale9Top;
    NodeId duelCountBox;
    NodeId duelCountTTF;
    NodeId Scale9Down;
    NodeId cooldownText;
    NodeId refreshTimeTTF;
    NodeId scorll;
    NodeId msgbox;
};

// Nodes of the arena that is open now. It is cleared on entering and again when that scene's root
// is destroyed, so an id must be checked before use in code that can run at other times.
GameState<SceneNodes> DuelSceneOBJ;

// The tests run from the top down: 5 stars and more share a ribbon, 4 has its own, and 1 to 3
// share the third.
std::string_view ribbonOf(int star) {
    if (star >= 5)
        return "newRes/ui/duijue/hongsepiaodai.png";
    if (star == 4)
        return "newRes/ui/duijue/lansepiaodai.png";
    return star >= 1 ? "newRes/ui/duijue/lvsepiaodai.png" : "";
}

// Takes no argument so that it can serve as a signal handler; the count comes from the state at
// the time of the call.
void drawDuelCount() {
    DuelSceneFunc::duelCount(DuelPublicNO->duelCount);
}

void drawCooldown() {
    DuelSceneFunc::refreshTime(DuelPublicNO->refreshTime);
}

void refreshOrAsk() {
    const NodeId label = DuelSceneOBJ->refreshTimeTTF;
    // The time left is read from the running label, since the state keeps the figure it was given
    // and does not count down here. With no label the cooldown counts as 0 and the refresh goes
    // out at once.
    const int64_t left = CQZSpriteExists(label) ? CQZGetLabelTimerNowTime(label) : 0;
    // The limit itself is still free: with a limit of 600, 600 seconds left sends the refresh and
    // 601 brings up the question.
    if (left <= DuelDataGetRefreshTimeLimit()) {
        DuelNetFunc::sRefresh();
        return;
    }
    // OK sends only the request that clears the cooldown; no refresh follows from here.
    QZMsgBoxCreateWithStringExtra(DuelString::payForCooldown(DuelDataGetRefreshPrice()),
                                  {.kind = BoxKind::OkCancel, .handler = onOk(DuelNetFunc::sDelRefreshTime)});
}

void drawTopBar(NodeId box) {
    const NodeId bar = _uiCreatePicture(box, "newRes/np/info_box_1.png", {.at = topBarAt, .anchor = Anchor::topLeft});
    DuelSceneOBJ->Scale9Top = bar;
    _uiCreatePicture(bar, "newRes/ui/duijue/cishu.png", {.at = countCaptionAt, .anchor = Anchor::left});
    DuelSceneOBJ->duelCountBox =
        _uiCreateScale9SpriteP(bar, public_pic::trans_black2, countBoxSize, {.at = countBoxAt});
    // Needs duelCountBox to be stored already, as duelCount returns without drawing when it finds
    // no box.
    drawDuelCount();
    _creatUi_Button(bar, button_pic::bg, "newRes/nb/word/goumai.png", [] { DuelNetFunc::sGetBuyDuelCount(); },
                    {.at = buyAt});
    _uiCreatePicture(bar, "newRes/ui/duijue/wodezhanli.png", {.at = powerCaptionAt, .anchor = Anchor::left});
    const NodeId powerBox = _uiCreateScale9SpriteP(bar, public_pic::trans_black2, powerBoxSize, {.at = powerBoxAt});
    // No id is kept for this label and no signal redraws it, so the power shown is the one the
    // state held on entering.
    _uiCreateQZLabelTTF(powerBox, std::to_string(DuelPublicNO->power), figureStyle, {.at = centreOf(powerBox)});
}

void drawBottomBar(NodeId box) {
    const Size size{CQZSpriteWidth(box) - bottomBarInset, bottomBarHeight};
    const NodeId band = _uiCreateScale9SpriteP(box, public_pic::trans_black2, size,
                                               {.at = {CQZSpriteWidth(box) / 2, 0}, .anchor = Anchor::bottom});
    DuelSceneOBJ->Scale9Down = band;
    DuelSceneOBJ->cooldownText =
        _uiCreateQZLabelTTF(band, DuelString::cooldown(), cooldownTextStyle,
                            {.at = {cooldownTextX, bottomBarHeight / 2}, .anchor = Anchor::left});
    // Comes after both assignments above: refreshTime draws on Scale9Down and measures
    // cooldownText to find where the countdown begins.
    drawCooldown();
    _creatUi_Button(band, button_pic::bg, "newRes/nb/word/shuaxing.png", refreshOrAsk,
                    {.at = {refreshX, bottomBarHeight / 2}});
}

// Decides what a tap on an opponent leads to. With challenges left the duel is requested directly;
// with none, the prices are fetched first and the reply settles whether to offer a purchase.
void challenge(const DuelOpponent& opponent) {
    if (opponent.beaten)
        return;
    // Stored before the paths part, so the opponent is on record whichever of them sends the duel.
    DuelPublicNO->battleCharInfo = opponent;
    if (DuelPublicNO->duelCount != 0) {
        DuelNetFunc::sDuel(opponent.charId);
        return;
    }
    // The reply arrives later, so the handler keeps its own copy of the id and not the reference
    // to the opponent.
    DuelNetFunc::sGetBuyDuelCount([charId = opponent.charId](const ArenaPricesReply& reply) {
        // With nothing left to buy there is no point in asking, and the duel request is sent even
        // at a count of 0.
        if (reply.maxCanBuy <= 0) {
            DuelNetFunc::sDuel(charId);
            return;
        }
        QZMsgBoxCreateWithStringExtra(DuelString::askToBuy(),
                                      {.kind = BoxKind::OkCancel, .handler = onOk([] {
                                                                      // Runs when OK is tapped, by which time the reply
                                                                      // reference may be gone; the offers are therefore
                                                                      // taken from the state, and nothing opens if it
                                                                      // holds none.
                                                                      if (DuelPublicNO->buyInfo)
                                                                          DuelSceneFunc::drawBuyBox(
                                                                              *DuelPublicNO->buyInfo);
                                                                  })});
    });
}

void drawRating(NodeId cell, int star) {
    if (const std::string_view ribbon = ribbonOf(star); !ribbon.empty())
        _uiCreatePicture(cell, ribbon, {.at = ribbonAt, .anchor = Anchor::topLeft});
    // A rating of 0 draws no star.
    for (int index = 0; index < star; ++index)
        _uiCreatePicture(cell, public_pic::small_star, {.at = firstStarAt + Point{starPitch * index, 0}});
}

void drawReward(NodeId cell, int reward) {
    const NodeId strip =
        _uiCreatePicture(cell, "newRes/np/black_bg.png", {.at = rewardStripAt, .anchor = Anchor::left});
    QZDrawLabelColors(strip,
                      {{DuelString::winReward() + " ", rewardTextStyle}, {std::to_string(reward), rewardFigureStyle}},
                      {.at = rewardTextAt, .anchor = Anchor::left});
    // Measured from the strip's right end, so the icon stays in place however long the reward
    // figure grows.
    _uiCreatePicture(strip, public_pic::magatama, {.at = {CQZSpriteWidth(strip) - magatamaFromRight, rewardTextAt.y}});
    QZDoubleActivityDrawFlag(DoubleActivityFlag::Magatama, strip, {CQZSpriteWidth(strip), rewardTextAt.y},
                             Anchor::left);
}

NodeId createCell(const DuelOpponent& opponent) {
    // The handler captures a copy of the opponent, so a tap does not depend on roleList keeping
    // its elements where they were.
    const NodeId cell = _uiCreateRow([opponent] { challenge(opponent); }, "newRes/np/cell_7.png");
    drawRating(cell, opponent.star);
    QZCreateCardHead(cell, opponent.cardStaticId, {.at = headAt});
    QZDrawScollCellName(cell, opponent.name, {.at = nameAt, .width = nameWidth, .style = nameStyle});
    _uiCreateQZLabelTTF(cell, DuelString::levelOf(opponent.level), levelStyle, {.at = levelAt, .anchor = Anchor::left});
    _uiCreatePicture(cell, "newRes/ui/duijue/zhanli.png", {.at = powerWordAt});
    _uiCreateQZLabelTTF(cell, std::to_string(opponent.fighting), powerFigureStyle,
                        {.at = powerFigureAt, .anchor = Anchor::left});
    drawReward(cell, opponent.reward);
    if (opponent.beaten) {
        // The z values decide the stacking, not the order of creation: the mark at 2 lies over the
        // picture at 1, which is centred on the whole cell.
        _uiCreatePicture(cell, "newRes/ui/duijue/ko.png", {.at = markAt, .z = 2});
        _uiCreatePicture(cell, "newRes/np/cell_8.png", {.at = centreOf(cell), .z = 1});
        CQZButtonEnable(cell, true);
    } else {
        _uiCreatePicture(cell, "newRes/np/powerIcon1.png", {.at = markAt});
    }
    QZGuideRegTargetWithObjId(cell, GuideTargetId::arenaOpponentRow);
    return cell;
}

// Draws one panel of the buy box. The figures change style when they exceed what the player can
// buy or pay, but a lack of diamonds affects only the price's style, not the button.
void drawOffer(NodeId popup, size_t index, const ProtChallengeOffer& offer, bool present, int maxCanBuy) {
    const double top = CQZSpriteHeight(popup) - offerTopGap;
    const NodeId panel = _uiCreateScale9SpriteP(popup, public_pic::present_bg, offerSize,
                                                {.at = {offerXs[index], top}, .anchor = Anchor::top});
    const double middle = offerSize.width / 2;
    QZDrawLabelColors(panel,
                      {{DuelString::buy(), wordStyle},
                       {std::to_string(offer.times), maxCanBuy < offer.times ? shortStyle : plentyStyle},
                       {DuelString::times(), wordStyle}},
                      {.at = {middle, offerLineYs[0]}});
    QZDrawLabelColors(panel,
                      {{DuelString::needs(), wordStyle},
                       {std::to_string(offer.price), QZGetGlobalCharDiamond() < offer.price ? shortStyle : plentyStyle},
                       {DuelString::diamonds(), wordStyle}},
                      {.at = {middle, offerLineYs[1]}});
    const bool isFirst = index == 0;
    const bool enabled = !present ? false : isFirst ? maxCanBuy >= offer.times : offer.price > 0 && offer.times > 0;
    const int buyType = isFirst ? 1 : 2;
    const NodeId button = _creatUi_Button(panel, button_pic::bg, isFirst ? button_pic::buy_one : button_pic::buy_all,
                                          [buyType, popup] {
                                              // The popup closes as soon as the request is sent,
                                              // without waiting for the reply, so a second tap
                                              // cannot come from the same box.
                                              DuelNetFunc::sBuyDuelCount(buyType);
                                              QZRenderDeleteSpriteOnId(popup);
                                          },
                                          {.at = {middle, offerButtonY}});
    if (!enabled)
        QZSetButtonGray(button, true);
}

} // namespace

namespace DuelSceneFunc {

void duelCount(int times) {
    if (!CQZSpriteExists(DuelSceneOBJ->duelCountBox))
        return;
    // The old label goes first; otherwise the new number would be drawn on top of it.
    QZRenderDeleteSpriteOnId(DuelSceneOBJ->duelCountTTF);
    DuelSceneOBJ->duelCountTTF = _uiCreateQZLabelTTF(DuelSceneOBJ->duelCountBox, std::to_string(times), figureStyle,
                                                     {.at = centreOf(DuelSceneOBJ->duelCountBox)});
}

// Rebuilds the countdown instead of adjusting it, because both its start and its style depend on
// the new time.
void refreshTime(int64_t tims) {
    const NodeId band = DuelSceneOBJ->Scale9Down;
    if (!CQZSpriteExists(band))
        return;
    QZRenderDeleteSpriteOnId(DuelSceneOBJ->refreshTimeTTF);
    const int64_t limit = DuelDataGetRefreshTimeLimit();
    // The label starts 4 after the caption, whatever its translated width: a caption 150 wide puts
    // it at 25 + 150 + 4 = 179. With a limit of 600, a start of 601 gets the paid style and 600
    // the free one.
    const NodeId label = _uiCreateTimerLabelTTF(
        band, tims, tims > limit ? cooldownPaidStyle : cooldownFreeStyle,
        {.at = {cooldownTextX + CQZSpriteWidth(DuelSceneOBJ->cooldownText) + cooldownGap, bottomBarHeight / 2},
         .anchor = Anchor::left,
         .format = TimerFormat::Short});
    DuelSceneOBJ->refreshTimeTTF = label;
    // A countdown only falls, so one that starts within the limit needs no watching. One that
    // starts at 900 with a limit of 600 is recoloured once it reads less than 600. The watcher is
    // attached to the label it reads.
    if (tims > limit)
        CQZAddSpriteToSprite(label, CQZCreateUpdate([label, limit] {
                                 if (CQZGetLabelTimerNowTime(label) < limit)
                                     _uiSetQZLabelTTFColor(label, LabelStyle(cooldownEasedStyle).colour);
                             }));
}

// Serves both the first drawing and listChanged. The whole view is rebuilt, so cells always match
// the order and content of roleList.
void createScorll() {
    const NodeId box = DuelSceneOBJ->box;
    if (!CQZSpriteExists(box))
        return;
    QZRenderDeleteSpriteOnId(DuelSceneOBJ->scorll);
    const NodeId view = _uiCreateUiSlide(box, listSize, {.at = listAt});
    std::vector<NodeId> cells;
    for (const DuelOpponent& opponent : DuelPublicNO->roleList)
        cells.push_back(createCell(opponent));
    _uiStackRows(view, cells, cellLayout);
    DuelSceneOBJ->scorll = view;
}

// Shared by the arena and the shop, which differ in the tab they pass.
NodeId drawBox(NodeId scene, int ntype) {
    const Frame frame =
        QZGuildPublicFunc::drawBox(scene, {.tabs = {"newRes/nb/label/biwu.png", button_pic::exc_maga},
                                           .current = ntype,
                                           .onTab =
                                               [ntype](int tab) {
                                                   if (tab == ntype)
                                                       return;
                                                   // A tab only sends the request for the other
                                                   // screen's data; the scene is not changed here.
                                                   if (tab == arenaTab)
                                                       DuelNetFunc::sEnter();
                                                   else
                                                       DuelNetFunc::sEnterShop(1);
                                               },
                                           .onBack = [] { QZgameOpenOneFunction(QZgameFunctionType::openMenu); }});
    // The arena's tabs stand a point closer than the shared frame's.
    for (size_t index = 1; index < frame.tabs.size(); ++index)
        CQZSetSpritePosition(frame.tabs[index], {gconstWinTabLeftX + tabPitch * static_cast<double>(index),
                                                 CQZGetSpritePosition(frame.tabs[index]).y});
    // Registered only while the arena tab is current, and only if the frame made a second tab.
    if (ntype == arenaTab && frame.tabs.size() > 1)
        QZGuideRegTargetWithObjId(frame.tabs[shopTab - 1], GuideTargetId::magatamaTab);
    return frame.box;
}

void enter() {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::duelScene);
    if (!root)
        return;
    // Drops the ids of an earlier arena before the new ones are stored, so no part is drawn onto
    // an old node.
    DuelSceneOBJ.clear();
    DuelSceneOBJ->scene = root;
    CQZsetNodeDestructor(root, [root] {
        // An old root may be destroyed after a new arena has stored its nodes; without this
        // comparison its destructor would wipe the new ids.
        if (DuelSceneOBJ->scene == root)
            DuelSceneOBJ.clear();
    });
    const NodeId box = drawBox(root, arenaTab);
    // Must precede createScorll, which takes the box from here and not as an argument.
    DuelSceneOBJ->box = box;
    drawTopBar(box);
    drawBottomBar(box);
    createScorll();
    // Subscribed after the first drawing, so the handlers find the bars and the list they are to
    // replace.
    duelSignals->countChanged.subscribe(box, drawDuelCount);
    duelSignals->cooldownChanged.subscribe(box, drawCooldown);
    duelSignals->listChanged.subscribe(box, createScorll);
}

void drawBuyBox(const ArenaPricesReply& reply) {
    const NodeId popup = QZCreatePopMsgbox(buyBoxHeight);
    DuelSceneOBJ->msgbox = popup;
    // A missing offer is one of nothing, which cannot be bought.
    for (size_t index = 0; index < std::size(offerXs); ++index) {
        // The reply may list fewer than two offers; the index is checked before the list is read,
        // and both panels appear in any case.
        const bool present = index < reply.canBuy_list.size();
        drawOffer(popup, index, present ? reply.canBuy_list[index] : ProtChallengeOffer{0, 0}, present,
                  reply.maxCanBuy);
    }
    QZDrawLabelColors(popup, {{DuelString::buysLeft(), wordStyle}, {std::to_string(reply.maxCanBuy), plentyStyle}},
                      {.at = buysLeftAt});
    _uiCreateCloseButton(popup, {.at = {buyCloseX, buyCloseY}});
}

} // namespace DuelSceneFunc
