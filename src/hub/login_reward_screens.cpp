/*
 * Draws the seven days of login rewards in two views, a pop-up and a screen, which share their day
 * boxes and claim button and differ in grid and artwork. A tap on the button sends the claim; the
 * answer comes back through the signals loginRewardClaimed and loginRewardRefused, to which each
 * view subscribes. What is drawn as claimed is read from loginRewardLogic, so the counts have to
 * be stored before a view is drawn or a claim is announced. The nodes on show are remembered in
 * `views`, which also keeps two open views from telling the same result twice.
 */
#include "hub/login_reward_screens.h"

#include "base/format.h"
#include "core/features.h"
#include "core/metrics.h"
#include "core/scenes.h"
#include "data/errcode.h"
#include "data/tables/activity.h"
#include "host/bridge/boxes.h"
#include "host/bridge/labels.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "hub/reward_list.h"
#include "ui/animation.h"
#include "ui/buttons.h"
#include "ui/drops.h"
#include "ui/frame.h"
#include "ui/goods_icons.h"
#include "ui/hooks.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/popups.h"
#include "ui/shared_pictures.h"
#include "ui/shared_widgets.h"

namespace {

constexpr int lastDay = LoginRewardRow::lastDay;

/// Where the first day's box lies, and how far apart the rows are.
struct DayGrid {
    Point topLeft;
    double step;
};

constexpr int daysPerRow = 3;
constexpr double dayPitch = 174;
constexpr Size daySize{165, 130};
// As wide as a full row of days: 2 * 174 + 165 = 513.
constexpr Size lastDaySize{513, 130};
constexpr Point dayNumberAt{31, 65};
constexpr Point dayIconAt{106, 65};
constexpr Point lastDayArtAt{200, 65};
constexpr Point lastDayIconAt{454, 65};
constexpr int claimedZ = 20;

constexpr DayGrid popupGrid{{63, 600}, 150};
constexpr Point popupBannerAt{320, 924};
constexpr Point popupTitleAt{205, 150};
constexpr Point popupClaimAt{320, 44};

constexpr DayGrid screenGrid{{56, 500}, 140};
constexpr Point screenBannerAt{312, 567};
constexpr Point screenTitleAt{260, 567};
constexpr Point screenClaimAt{312, 50};

// The reward box, from its top down.
constexpr double boxPadding = 30;
constexpr double headingHeight = 50;
constexpr double gainLineHeight = 34;
constexpr double gainX = 200;
constexpr Size previewSize{400, 60};
constexpr double previewHeight = 90;
constexpr double buttonHeight = 60;
constexpr int headingStyle = 9;
constexpr int captionStyle = 3;
constexpr int goodsStyle = 23;

// An id can outlast its node, so the two message boxes are checked with CQZSpriteExists() before a
// new one is made.
struct Views {
    NodeId popup;
    NodeId screenBox;
    NodeId screenDays;
    NodeId refusalBox;
    NodeId gainBox;
};

GameState<Views> views;

/// A picture that has a variant for the first cycle: the pattern takes 2 for that one and 1 for the later ones.
std::string ofCycle(std::string_view pattern) {
    return formatText(pattern, loginRewardLogic->isFirstCycle() ? 2 : 1);
}

// Nothing when the day has no row, and nothing either when its drop yields no goods.
std::optional<Goods> goodsOfDay(int day) {
    const std::optional<int> drop = loginRewardDrop(day);
    return drop ? QZGetDropItemInfo(*drop) : std::nullopt;
}

// Returns the icon, on which the caller puts the claimed mark, or an empty id when the day has no
// goods to show. Goods without an id are drawn by their type and have no detail to tap for.
NodeId fillDayBox(NodeId box, int day) {
    _uiCreatePicture(box, formatText("newRes/number/day_%d.png", day), {.at = dayNumberAt});
    const std::optional<Goods> goods = goodsOfDay(day);
    if (!goods)
        return {};
    const std::string count = "x" + NumToString(goods->count);
    if (!goods->id)
        return QZCreateDropTypeIcon(box, goods->type, {.at = dayIconAt, .text = count});
    // Takes the id by value, since the goods are a local that is gone by the time of a tap.
    const auto showDetail = [id = *goods->id] { toolkitHooks->showGoodsDetail(id, bareTemplate); };
    return QZCreateCardHead(box, goods->id, {.at = dayIconAt, .text = count, .onTap = showDetail});
}

NodeId fillLastDayBox(NodeId box) {
    _uiCreatePicture(box, ofCycle("newRes/ui/activity/day7_%d.png"), {.at = lastDayArtAt});
    return createPrizeBox(box, "newRes/ui/activity/lp_card.png", lastDayIconAt);
}

void markClaimed(NodeId icon) {
    _uiCreatePicture(icon, public_pic::already_received, {.at = centreOf(icon), .z = claimedZ});
}

void drawDayBoxes(NodeId parent, DayGrid grid) {
    for (const LoginRewardRow& row : meskar_activity.loginreward) {
        const int column = (row.id - 1) % daysPerRow;
        const int line = (row.id - 1) / daysPerRow;
        const NodeId box = _uiCreateScale9SpriteP(
            parent, "newRes/np/trans_9.png", row.id == lastDay ? lastDaySize : daySize,
            {.at = grid.topLeft + Point{dayPitch * column, -grid.step * line}, .anchor = Anchor::topLeft});
        const NodeId icon = row.id == lastDay ? fillLastDayBox(box) : fillDayBox(box, row.id);
        // Claimed days run from the first without gaps: getDays at 3 marks days 1, 2 and 3. A day
        // without an icon gets no mark.
        if (icon && loginRewardLogic->getDays >= row.id)
            markClaimed(icon);
    }
}

/// A claim of the last day's card alone closes the pop-up at once, and one that took nothing changes nothing. The
/// pop-up and the screen both hear of a claim, and the first tells it.
void tellClaim(const LoginRewardGain& gain) {
    // The last day is never among the drops. A claim of days 6 and 7 therefore still has the drop
    // of day 6 and takes the other branch, where confirming the reward box closes the pop-up.
    if (gain.dropIds.empty()) {
        if (gain.lastDay)
            closeLoginRewardPopup();
    } else if (!CQZSpriteExists(views->gainBox)) {
        // The id stays here after the box is removed; the check above then fails, so a later claim
        // gets a new box.
        views->gainBox = showLoginRewardBox(gain);
    }
}

/// Confirming a refusal's text closes the pop-up too; the first of the views that hear it tells it.
void tellRefusal(int code) {
    if (!CQZSpriteExists(views->refusalBox))
        views->refusalBox = QZMsgBoxCreateWithString(QZGetErrstr(code), BoxKind::Ok, onOk(closeLoginRewardPopup));
}

// Both signals are shared, so a view hears the result of a claim even when the button of the other
// one was tapped.
NodeId addClaimButton(NodeId parent, Point at) {
    loginRewardClaimed->subscribe(parent, tellClaim);
    loginRewardRefused->subscribe(parent, tellRefusal);
    return _creatUi_Button(parent, button_pic::red_bg, "newRes/nb/word/lingqujiangli.png", claimLoginReward,
                           {.at = at});
}

// `top` is the upper edge of the strip. The last day has no goods to look up and gets a fixed
// text; another day without goods leaves the caption standing alone.
void addPreview(NodeId box, int day, double top) {
    const std::optional<Goods> goods = goodsOfDay(day);
    const std::string prize = day == lastDay ? "七星紫卡一张" : goods ? goodsText(*goods) : "";
    const NodeId strip = _uiCreateScale9SpriteP(box, "newRes/np/trans_5.png", previewSize,
                                                {.at = {popBoxWidth / 2, top}, .anchor = Anchor::top});
    QZDrawLabelColors(strip, {{"明日即可获得：", captionStyle}, {prize, goodsStyle}}, {.at = previewSize.centre()});
}

/// Brings the screen up to date.
void redrawLoginRewardScreen() {
    // The title and the days hang on a node of their own, so a redraw replaces them and leaves the
    // banner and the claim button alone. screenBox has to be set before.
    QZRenderDeleteSpriteOnId(views->screenDays);
    views->screenDays = _uiCreateNode(views->screenBox);
    _uiCreatePicture(views->screenDays, ofCycle("newRes/ui/activity/login_2_w%d.png"), {.at = screenTitleAt});
    drawDayBoxes(views->screenDays, screenGrid);
}

} // namespace

void showLoginRewardPopup(PopupKey closeKey) {
    // Starts one screen width to the right, out of sight, until the animation at the end brings it
    // in with all that was added to it.
    const NodeId popup = views->popup =
        _uiPlace(CQZLayerNode(Layer::Popup), CQZCreatePopBox(), {.at = {designSize.width, 0}});
    // Tied to the node, so the queue hears of the closing whichever way the pop-up is removed.
    CQZsetNodeDestructor(popup, [closeKey] { closeYouLayerForDeque(closeKey); });

    _uiCreatePicture(popup, "newRes/np/card_attr_back.jpg", {.at = globalWinTop, .anchor = Anchor::top});
    const NodeId banner =
        _uiCreatePicture(popup, "newRes/ui/activity/login_1.png", {.at = popupBannerAt, .anchor = Anchor::top});
    // A child of the banner, so its place is measured within the banner and not on the pop-up.
    _uiCreatePicture(banner, ofCycle("newRes/ui/activity/login_1_w%d.png"), {.at = popupTitleAt});
    _uiCreatePicture(popup, public_pic::header, {.at = globalWinTop, .anchor = Anchor::top});
    _uiCreatePicture(popup, public_pic::footer, {.at = globalWinBottom, .anchor = Anchor::bottom});
    addClaimButton(popup, popupClaimAt);
    drawDayBoxes(popup, popupGrid);
    QZSpriteAnimation(popup, "bossPushShowMove");
}

// The pop-up is built when the queue calls for it, and shows the counts of that moment.
void queueLoginRewardPopup() {
    openYouLayerForDeque(UIdequetypeTable::loginRewardPush, showLoginRewardPopup);
}

// Also called when a claim or refusal is told on the screen, with no pop-up open.
void closeLoginRewardPopup() {
    QZRenderDeleteSpriteOnId(views->popup);
}

void openLoginRewardScreen() {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::loginReward);
    if (!root)
        return;
    // Opening the feature asks for the list again, so a claim made here shows in its flags.
    const auto backToList = [] { QZgameOpenOneFunction(QZgameFunctionType::openDaily); };
    views->screenBox =
        QZGuildPublicFunc::drawBox(root, {.tabs = {"newRes/nb/label/lianxuqiandao.png"}, .onBack = backToList}).box;
    _uiCreatePicture(views->screenBox, "newRes/ui/activity/login_2.png", {.at = screenBannerAt});
    addClaimButton(views->screenBox, screenClaimAt);
    redrawLoginRewardScreen();
    // The button's subscription tells the gain, this one moves the marks. getDays is raised before
    // the signal goes out, so the redraw already finds the new count.
    loginRewardClaimed->subscribe(root, [](const LoginRewardGain&) { redrawLoginRewardScreen(); });
}

NodeId showLoginRewardBox(const LoginRewardGain& gain) {
    // Two drops and a preview give 50 + 2 * 34 = 118 for the texts and 90 + 118 + 90 + 60 = 358 in
    // all. The lines then end at 210, the strip spans 180 to 120, and the button's 60 from 30 to
    // 90 leave a gap of 30.
    const double textsHeight = headingHeight + gainLineHeight * static_cast<double>(gain.dropIds.size());
    const double height = 3 * boxPadding + textsHeight + (gain.nextDay ? previewHeight : 0) + buttonHeight;
    const NodeId box = _uiPlace(CQZLayerNode(Layer::MsgBox), QZCreateMsgBox(height), {.at = screenCentre});

    double y = height - boxPadding;
    _uiCreateQZLabelTTF(box, "今日奖励已领取", headingStyle, {.at = {popBoxWidth / 2, y}, .anchor = Anchor::top});
    y -= headingHeight;
    _uiCreateQZLabelTTF(box, "获得：", captionStyle, {.at = {gainX, y}, .anchor = Anchor::topRight});
    for (const int dropId : gain.dropIds) {
        if (const std::optional<Goods> goods = QZGetDropItemInfo(dropId))
            _uiCreateQZLabelTTF(box, goodsText(*goods), LabelStyle(goodsStyle).inColour(goodsColour(*goods)),
                                {.at = {gainX, y}, .anchor = Anchor::topLeft});
        // Moves down even for a drop without goods, because the height above counts each drop as a
        // line.
        y -= gainLineHeight;
    }
    if (gain.nextDay)
        addPreview(box, *gain.nextDay, y - boxPadding);

    // Holds the id by value, as the box outlives this call. Confirming ends the pop-up together
    // with the box.
    const auto confirm = [box] {
        closeLoginRewardPopup();
        _uiRemoveFromParent(box);
    };
    _creatUi_Button(box, button_pic::bg, button_pic::ok, confirm,
                    {.at = {popBoxWidth / 2, boxPadding}, .anchor = Anchor::bottom});
    return box;
}
