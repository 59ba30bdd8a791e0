/*
 * Draws the one screen that both recharge rewards share; lookOf supplies what differs between
 * them, from texts to scene type and model. Entering builds the whole screen from the model, which
 * must be filled by then. Later a claim redraws the tiers alone, while the end of the daily
 * countdown asks the server again and redraws countdown, total and tiers. The nodes to be replaced
 * are kept in `screen`, and each redraw deletes the old node before it stores the new one. When
 * the scene goes, the hub learns whether a tier is still claimable.
 */
#include "shop/recharge_rewards_screen.h"

#include <algorithm>

#include "base/format.h"
#include "base/game_state.h"
#include "core/localisation.h"
#include "core/scenes.h"
#include "host/bridge/clock.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "shop/activity_hub.h"
#include "shop/recharge_rewards.h"
#include "ui/drops.h"
#include "ui/frame.h"
#include "ui/goods_icons.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/lists.h"
#include "ui/pictures.h"
#include "ui/scroll_views.h"
#include "ui/shared_pictures.h"

namespace {

constexpr double middleX = public_size::box.width / 2;
constexpr Point topBoxAt{middleX, 572};
constexpr Point titleAt{middleX, 596};
constexpr Point bandAt{middleX, 488};
constexpr Size bandSize{610, 60};
constexpr int bandOpacity = 178; // 178.5 of 255
constexpr Size listSize{596, 458};
// The band's lower edge: 488 - 60 / 2 = 458. The list is 458 high and hangs from there, so it ends
// at the bottom of the box, y 0.
constexpr Point listTopAt{middleX, bandAt.y - bandSize.height / 2};
/// The rows lie 5 below the list's top; the range reaches so far past the last one.
constexpr RowLayout dailyRows{.left = std::nullopt, .topGap = 5, .pitch = 187, .bottomGap = 12};
constexpr RowLayout cumulativeRows{.left = std::nullopt, .topGap = 5, .pitch = 187, .bottomGap = 18};
constexpr Point rowTitleAt{270, 152};
constexpr Point goodsAt{35, 72};
constexpr double goodsPitch = 120;
constexpr Point stampAt{462, 80};
constexpr int totalStyle = 12;
constexpr int countdownStyle = 37;
/// Where the caption ends and the countdown begins: the two together stand centred under the title.
constexpr Point countdownJoint{middleX + 40, 550};
constexpr int rowTitleStyle = 38;

// What differs between the two kinds. The texts hold a %d for the diamonds, and `data` points at
// the global model, which outlives the screen.
struct KindLook {
    const char* tab;
    const char* title;
    const char* total;
    const char* rowTitle;
    QZSceneType scene;
    GameState<RechargeRewardData>* data;
};

KindLook lookOf(RechargeRewardKind kind) {
    if (kind == RechargeRewardKind::daily)
        return {"newRes/nb/label/meirihaoli.png", "newRes/nb/word/meirichongzhi.png", "今日累积购买%d元宝",
                "今日累积购买%d元宝奖励",         QZSceneType::rechageEveryday,       &RechargeEverydayNO};
    return {"newRes/nb/label/chongzhihaoli.png",
            "newRes/nb/word/chongzhihaoli.png",
            "已经累计购买%d元宝",
            "累计购买%d元宝奖励",
            QZSceneType::rechageGift,
            &RechargeGiftNO};
}

struct Screen {
    RechargeRewardKind kind = RechargeRewardKind::daily;
    NodeId scene;
    NodeId box;
    NodeId Scale9Top; ///< the top box
    NodeId uiId2;     ///< the total
    NodeId uiId3;     ///< the countdown
    NodeId scorll;
};

GameState<Screen> screen;

RechargeRewardData& dataOf(RechargeRewardKind kind) {
    // The first * reaches the GameState, the second the model inside it.
    return **lookOf(kind).data;
}

bool isOpen(RechargeRewardKind kind) {
    // The kind alone is not enough: it starts as daily, so before any screen has opened it would
    // already match. The box must exist as well.
    return screen->kind == kind && CQZSpriteExists(screen->box);
}

const char* stampOf(int state) {
    if (state == TierState::claimed)
        return public_pic::already_received;
    return state == TierState::claimable ? public_pic::can_receive : public_pic::underway;
}

void claim(RechargeRewardKind kind, int id) {
    if (kind == RechargeRewardKind::daily)
        RechargeEverydayLogicFunc::sGetReward(id);
    else
        RechargeGiftLogicFunc::sGetReward(id);
}

NodeId createRow(RechargeRewardKind kind, const RechargeTier& tier) {
    // The tap keeps the tier's id rather than its index or a reference, because a claim sorts the
    // list anew and a refresh replaces it.
    const NodeId row = _uiCreateRow([kind, id = tier.id] { claim(kind, id); }, "newRes/np/cell_1.png");
    const std::string title = formatText(NSLocalizedString(lookOf(kind).rowTitle), tier.count);
    _uiCreateQZLabelTTF(row, title, rowTitleStyle, {.at = rowTitleAt});
    // The row takes the space between icons, not the pitch, so the icon's width is subtracted:
    // icons 90 wide would stand 30 apart, with their left edges 120 apart.
    _uiCreateRewardLine(row, QZGetDropItemsInfo(tier.dropId),
                        {.at = goodsAt,
                         .anchor = Anchor::left,
                         .gap = goodsPitch - goodsIconSize.width,
                         .shortCounts = true,
                         .tagWithId = true});
    _uiCreatePicture(row, stampOf(tier.state), {.at = stampAt});
    return row;
}

void createChack() {
    // The old label goes first; once uiId2 is overwritten, nothing here could find it to delete
    // it, and the two totals would overlap.
    QZRenderDeleteSpriteOnId(screen->uiId2);
    const std::string text =
        formatText(NSLocalizedString(lookOf(screen->kind).total), dataOf(screen->kind).totalRecharge);
    screen->uiId2 = _uiCreateQZLabelTTF(screen->box, text, totalStyle, {.at = bandAt, .z = 1});
}

// Reads the daily model whatever kind is open, so both callers check for the daily reward before
// they call it.
void createtime() {
    QZRenderDeleteSpriteOnId(screen->uiId3);
    // `deleteTime` is a moment on the server's clock, so the server's time is subtracted, not the
    // device's: 5000 at server time 4400 leaves 600.
    const int64_t left = dataOf(RechargeRewardKind::daily).deleteTime - CQZUtilGetServerTime();
    screen->uiId3 = _uiCreateTimerLabelTTF(
        screen->box, left, countdownStyle,
        {.at = countdownJoint, .anchor = Anchor::left, .format = TimerFormat::DaysAndClock, .onTime = [] {
             // At zero the day's figures are out of date, so they are asked for again. The reply
             // may come after the player has left; createUpdate then finds no open daily screen
             // and draws nothing.
             RechargeEverydayLogicFunc::sEnter([] { RechargeRewardScreen::createUpdate(RechargeRewardKind::daily); });
         }});
}

void drawTop(RechargeRewardKind kind) {
    screen->Scale9Top = _uiCreatePicture(screen->box, "newRes/np/info_box_1.png", {.at = topBoxAt});
    // Without the daily countdown under it the title stands in the middle of its box.
    const NodeId titleBox = _uiCreatePicture(screen->box, "newRes/np/titleBox.png",
                                             {.at = kind == RechargeRewardKind::daily ? titleAt : topBoxAt});
    _uiCreatePicture(titleBox, lookOf(kind).title, {.at = centreOf(titleBox)});
    const NodeId band =
        _uiCreateScale9SpriteP(screen->box, "newRes/ui/menu/menu_notice_bg.png", bandSize, {.at = bandAt});
    CQZSetSpriteOpacity(band, bandOpacity);
    if (kind == RechargeRewardKind::daily) {
        _uiCreateQZLabelTTF(screen->box, "充值时间倒计时：", countdownStyle,
                            {.at = countdownJoint, .anchor = Anchor::right});
        createtime();
    }
    createChack();
}

/// Tells the hub whether a tier is left to claim.
void flag(RechargeRewardKind kind) {
    const auto& tiers = dataOf(kind).list;
    // True means that at least one tier is claimable. Tiers in progress or claimed do not count,
    // and an empty list gives false.
    activity_func::set_wonderful_act_is_finish(
        std::ranges::any_of(tiers, [](const RechargeTier& tier) { return tier.state == TierState::claimable; }));
    activity_func::reset_activity_notice_tips();
}

} // namespace

void RechargeRewardScreen::enter(RechargeRewardKind kind) {
    const NodeId root = QZCreateSceneNodeWithType(lookOf(kind).scene);
    if (!root)
        return;
    // Cleared only once the new scene exists, so a failed creation leaves the state as it was.
    screen.clear();
    screen->kind = kind;
    screen->scene = root;
    CQZsetNodeDestructor(root, [kind, root] {
        // If this reward is opened again, the old root's destructor can run when `screen` already
        // belongs to the new one. Without this check it would wipe the new screen's nodes, and
        // later redraws would find nothing open.
        if (screen->scene != root)
            return;
        screen.clear();
        // flag reads the model and not `screen`, so it still works after the clear. Running it on
        // leaving lets the hub take account of claims made here.
        flag(kind);
    });
    // A claim changes a tier's state and place but not the total, so the list alone is redrawn.
    dataOf(kind).tierClaimed.subscribe(root, [kind] { createScorll(kind); });
    screen->box =
        QZGuildPublicFunc::drawBox(root, {.tabs = {lookOf(kind).tab}, .onBack = [] { QZEnterWonderfulActivity(); }})
            .box;
    drawTop(kind);
    createScorll(kind);
}

void RechargeRewardScreen::createScorll(RechargeRewardKind kind) {
    // Also holds for the first drawing: enter has to set `kind` and `box` before it calls this.
    if (!isOpen(kind))
        return;
    QZRenderDeleteSpriteOnId(screen->scorll);
    screen->scorll = _uiCreateUiSlide(screen->box, listSize, {.at = listTopAt, .anchor = Anchor::top});
    const std::vector<RechargeTier>& tiers = dataOf(kind).list;
    _uiStackRows(
        screen->scorll, tiers.size(),
        [kind, &tiers](size_t index) {
            const NodeId row = createRow(kind, tiers[index]);
            // Tags count from 1 in display order, so a tier's tag can change after a claim; it is
            // not the tier's id.
            CQZSpriteSetTag(row, static_cast<int>(index) + 1); // the row's place in the list
            return row;
        },
        kind == RechargeRewardKind::daily ? dailyRows : cumulativeRows);
}

void RechargeRewardScreen::createUpdate(RechargeRewardKind kind) {
    if (!isOpen(kind))
        return;
    if (kind == RechargeRewardKind::daily)
        createtime();
    createChack();
    createScorll(kind);
}
