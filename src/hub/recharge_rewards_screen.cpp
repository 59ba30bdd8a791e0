/*
 * Shows the recharge tiers as rows inside the tabbed frame of the recharge screens. Opening it
 * draws the frame, turns the current list of rewards into rows and hands them to the shared list.
 * A tap on a row goes to QZCommitRecharge, and the row stays until the claim comes back as a
 * signal, which removes it by its tier.
 */
#include "base/format.h"
#include "base/game_state.h"
#include "core/features.h"
#include "core/localisation.h"
#include "core/scenes.h"
#include "data/tables/resconf/vip.h"
#include "data/tables/vip.h"
#include "host/bridge/labels.h"
#include "host/bridge/types.h"
#include "hub/hub.h"
#include "hub/main_menu.h"
#include "hub/recharge_rewards.h"
#include "hub/reward_list.h"
#include "hub/reward_screens.h"
#include "model/menu/red_dots.h"
#include "ui/frame.h"
#include "ui/labels.h"
#include "ui/lists.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/shared_pictures.h"

namespace {

constexpr Size progressSize{290, 40};
constexpr Placement progressPlace{.at = {124, 149}, .anchor = Anchor::left};
constexpr Point firstLineAt{128, 111};
constexpr double linePitch = 28;
constexpr int underWayStyle = 4;
constexpr int reachedStyle = 14;
constexpr int descStyle = 53;
constexpr int privilegeStyle = 38;

VipLook lookOf(int tier) {
    const VipLook* look = meskar_resconf::vip.find(tier);
    // A tier without a look gets this picture and leaves the look's other fields at their
    // defaults, so the row can still be drawn.
    return look ? *look : VipLook{.icon = "card/A/A001_1.png"};
}

void addProgress(NodeId row, const RechargeReward& reward) {
    const NodeId strip = _uiCreateScale9SpriteP(row, public_pic::trans_box1, progressSize, progressPlace);
    // A status of 300 against a target of 500 reads 300/500 in the style of a tier under way; from
    // 500 on the style changes.
    _uiCreateCentredLabel(strip, NSLocalizedString("充值进度:") + formatText("%d/%d", reward.status, reward.target),
                          reward.isReached() ? reachedStyle : underWayStyle);
}

void addLines(NodeId row, const VipTierRow& tier, const VipLook& look) {
    // The first two texts come from the look, the others from the tier's numbers. The crit limit
    // is shown one higher than it is stored: 4 reads as 5.
    const TextPiece lines[] = {
        {look.desc, descStyle},
        {look.privilege, privilegeStyle},
        {NSLocalizedString("装备强化暴击上限:") + std::to_string(tier.maxCrit + 1), privilegeStyle},
        {NSLocalizedString("过关斩将可购买的重置次数:") + std::to_string(tier.mazeBuy), privilegeStyle},
    };
    // The four lines stand at y 111, 83, 55 and 27; a fifth would fall to -1, below the row's
    // origin.
    Point at = firstLineAt;
    for (const TextPiece& line : lines) {
        _uiCreateQZLabelTTF(row, line.text, line.style, {.at = at, .anchor = Anchor::left});
        at.y -= linePitch;
    }
}

} // namespace

RewardList::Row QZCreateRechargeButton(const RechargeReward& reward) {
    const VipTierRow& tier = QZGetVipDataById(reward.tier);
    const VipLook look = lookOf(tier.id);
    // The tier's number is copied into the tap handler, since the reward itself can be erased from
    // the list or replaced while the row is still shown.
    const NodeId row = _uiCreateRow([id = reward.tier] { QZCommitRecharge(id); }, "newRes/np/cell_1.png");
    // The same test decides in the claim's reply whether a box of items opens, so a row with a
    // drop's icon is one whose claim shows that drop. Other rows use the look's picture, whose
    // path lacks the leading "res/".
    if (tier.showsDrop())
        addRewardIcon(row, tier.dropid);
    else
        addRewardPicture(row, "res/" + look.icon);
    addProgress(row, reward);
    addLines(row, tier, look);
    addRewardStamp(row, reward.isReached() ? public_pic::can_receive : public_pic::underway);
    // The id and the kind together are what the claim signal later uses to remove this row, so
    // both must match that call.
    return {.id = reward.tier, .node = row, .kind = RowKind::recharge};
}

namespace {

bool hasFirstRechargeOffer() {
    return hubSlots->msgOnRechargeIsFist() != 0;
}

Frame drawFrame(NodeId root) {
    std::vector<std::string> tabs{"newRes/nb/label/chongzhi.png"};
    if (hasFirstRechargeOffer())
        tabs.emplace_back("newRes/nb/label/remenhuodong.png");
    tabs.emplace_back("newRes/nb/label/chongzhijiangli.png");
    // The tab's number is passed on as it is. Tab 2 is the offer when there is one and otherwise
    // this screen, so the receiver has to number the tabs by the same condition.
    const auto openShopTab = [](int tab) { hubSlots->openRechargeTab(tab); };
    // Tabs count from 1 and this screen's own tab is added last, so the size of the list is its
    // number: 3 with the first-recharge offer, 2 without.
    return QZGuildPublicFunc::drawBox(
        root,
        {.tabs = tabs, .current = static_cast<int>(tabs.size()), .onTab = openShopTab, .onBack = QZCreateMenuScene});
}

/// Fills the box with the recharge tiers, the claimable ones first.
void QZClickRechargeRewards(NodeId box) {
    std::vector<RewardList::Row> rows;
    for (const RechargeReward& reward : rechargeRewards())
        rows.push_back(QZCreateTypeButton(reward.tier, RowKind::recharge, {}));
    taskButton->show(box, std::move(rows));
}

} // namespace

void QZCreateRechargeRewardsUI() {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::rechargeRewards);
    // Without a new root there is nothing to draw on, and the badge is left as it was.
    if (!root)
        return;
    QZClickRechargeRewards(drawFrame(root).box);
    // Subscribed with the root as its owner, after the rows have been handed to the list from
    // which it removes them.
    rechargeRewardClaimed->subscribe(root, [](int tier) { taskButton->remove(tier, RowKind::recharge); });
    // Opening the screen is enough to clear the badge, even if claimable tiers remain; the next
    // list reply that names one sets it again.
    QZResetNoticeState(QZgameFunctionType::openExcharge, RedDot::none);
}
