/*
 * Keeps a table of badge rows, fed by server pushes and by calls that set a feature's state, and
 * draws each badge on the holder registered for it. A change to a row ends in NoticeShowTips,
 * which redraws that badge and then works out the two aggregate rows, the village button and the
 * arrow of the fold-out box. Flags are stored apart from the nodes, so a state may arrive before
 * its holder: registering the holder draws what is stored. The table has to be created first,
 * since a state set for an id without a row is dropped.
 */
#include "model/menu/red_dots.h"

#include <algorithm>
#include <array>
#include <map>

#include "base/game_state.h"
#include "core/network.h"
#include "core/scenes.h"
#include "core/unlock_gate.h"
#include "data/tables/functionopen.h"
#include "host/bridge/nodes.h"
#include "model/activities/activity_slots.h"
#include "model/menu/menu_state.h"
#include "protocol/messages/icon_push.h"
#include "ui/badges.h"
#include "ui/hooks.h"

namespace {

using namespace QZgameFunctionType;

// Places are measured from the top right of the holder; a building's from the middle of its top.
constexpr Point buttonBadgeOffset{-12, -14};
constexpr Point rightColumnShift{-30, 0};
constexpr Point buildingBadgeOffset{-70, 30};
constexpr Point bossScreenBadgeOffset{-10, -8};
/// The arrow hangs by cords 26 high, which the team bar hides while the box is closed.
constexpr Point boxArrowBadgeOffset{-8, -44};
constexpr int badgeZ = 19;

// Chooses between the two badge pictures. The first two fix the picture, and a push works out
// their flag from the counters, the shop's excepted. With byFlag the flag itself picks the
// picture, and a push changes it only where takeBadge does.
enum class ShowType { alwaysNew = 1, alwaysReward = 2, byFlag = 3 };

struct Row {
    ShowType showType = ShowType::alwaysNew;
    bool isHouse = true; ///< Counts for the village button.
    bool isBar = false;  ///< Counts for the fold-out box's arrow.
    int flag = RedDot::none;
    NoticeValues counters;
    NodeId object;   ///< The badge.
    NodeId parentId; ///< Its holder.
};

GameState<std::map<int, Row>> NoticeTipsLogic;

/// The features that the server's icon types 1 to 11 stand for.
constexpr std::array<int, 11> featureOfIconType{openPresent, openEmail, openAchieve,       openBoss,
                                                openFrineds, openTask,  openActivity,      openShop,
                                                openGuild,   openDaily, openActivityReward};

// What an entry's `tye` says.
constexpr int firstCounter = 1;
constexpr int newActivity = 3;

Row* findRow(int openId) {
    const auto found = NoticeTipsLogic->find(openId);
    return found == NoticeTipsLogic->end() ? nullptr : &found->second;
}

Point badgePlace(int openId, NodeId holder) {
    const Point corner = pointOf(holder, Anchor::topRight);
    switch (openId) {
    case openBoss:
    case openGuild:
        return pointOf(holder, Anchor::top) + buildingBadgeOffset;
    case RedDot::bossScreen:
        return corner + bossScreenBadgeOffset;
    case RedDot::foldOutBox:
        return corner + boxArrowBadgeOffset;
    default:
        // A feature without a shown side button gives an empty optional, which is unequal to
        // `right`, so it gets no shift. A right-column badge lies 42 from the corner, another 12.
        const bool isAtRightEdge = QZIsMenuMiddleButton(openId) == SideColumn::right;
        return corner + buttonBadgeOffset + (isAtRightEdge ? rightColumnShift : Point{});
    }
}

void qz_notice_boss_effect(int openId, Row& row) {
    // The old badge goes before the early return, so that a cleared flag leaves none behind and a
    // redraw never stacks two.
    CQZSpriteDelete(row.object);
    if (row.flag == RedDot::none || !CQZSpriteExists(row.parentId))
        return;
    const bool isReward =
        row.showType == ShowType::alwaysReward || (row.showType == ShowType::byFlag && row.flag == RedDot::reward);
    row.object = QZCreateNoticeTips(row.parentId, isReward ? NoticeFlag::Reward : NoticeFlag::New,
                                    {.at = badgePlace(openId, row.parentId), .z = badgeZ});
}

void NoticeShowTips(int openId, Row& row) {
    qz_notice_boss_effect(openId, row);
    // The aggregates are drawn through this function too. Without this test the village button
    // would call itself without end, as its aggregate is redrawn even when its flag is unchanged.
    if (openId != openMenu && openId != RedDot::foldOutBox) {
        QZNoticeIsHouseShow();
        QZNoticeIsBarShow();
    }
}

// `counts` selects the member that decides which rows take part, isHouse or isBar. The two
// aggregate rows have isHouse false, so neither can keep the village button lit by itself.
bool isAnyLit(bool Row::*counts) {
    return std::ranges::any_of(*NoticeTipsLogic, [counts](const auto& entry) {
        return entry.second.*counts && entry.second.flag >= RedDot::isNew;
    });
}

/// Sets an aggregate's flag, and redraws it: always, or only when the flag changes.
void setAggregate(int openId, bool lit, bool onlyOnChange) {
    Row* row = findRow(openId);
    const int flag = lit ? RedDot::isNew : RedDot::none;
    if (!row || (onlyOnChange && row->flag == flag))
        return;
    row->flag = flag;
    NoticeShowTips(openId, *row);
}

void storeCounter(int& counter, std::optional<int> given, int flag) {
    counter = given.value_or(flag == RedDot::none ? 0 : counter);
}

void takeActivityBadge(Row& row, const ProtBadge& badge) {
    row.counters.value = badge.value;
    if (badge.tye != newActivity) {
        row.flag = RedDot::reward;
        return;
    }
    // A waiting reward outranks news: an entry for a new activity leaves the reward flag standing,
    // but still updates the counter and tells the activity slots.
    if (row.flag != RedDot::reward)
        row.flag = RedDot::isNew;
    activitySlots->QZWonderfulActivityNewOpenNotice(badge.value);
}

void takeBadge(int openId, Row& row, const ProtBadge& badge) {
    switch (openId) {
    // These two features have two counts: `tye` 1 fills the first and any other fills the second.
    // QZReceiveIconPush lights the badge by their sum.
    case openPresent:
    case openTask:
        (badge.tye == firstCounter ? row.counters.value : row.counters.value1) = badge.value;
        break;
    case openActivity:
        takeActivityBadge(row, badge);
        break;
    // Shop and guild entries go to hooks and leave the row's counters as they were.
    case openShop:
        toolkitHooks->QZShopNoticeNewFlag(badge.tye);
        break;
    case openGuild:
        toolkitHooks->guildApplications(badge.value);
        break;
    case openDaily:
        row.counters.value = badge.value;
        // An entry for a new activity changes the counter only; other entries set or clear the
        // reward.
        if (badge.tye != newActivity)
            row.flag = badge.value > 0 ? RedDot::reward : RedDot::none;
        break;
    default:
        row.counters.value = badge.value;
    }
}

void QZReceiveIconPush(const BadgesPush& push) {
    for (const ProtBadge& badge : push.iconList) {
        // A type above 11 ends the push, so entries after it are not read, while one below 1 is
        // passed over alone.
        if (badge.iconType > std::ssize(featureOfIconType))
            return;
        if (badge.iconType < 1)
            continue;
        // Types count from 1: type 4 reads index 3, which is openBoss.
        const int openId = featureOfIconType[static_cast<size_t>(badge.iconType - 1)];
        Row& row = (*NoticeTipsLogic)[openId];
        takeBadge(openId, row, badge);
        row.counters.value = std::max(0, row.counters.value);
        // Rows with a fixed picture are lit by their counters. Counts of 0 and 2 add up to 2 and
        // set isNew, which an alwaysReward row still draws as a reward; a locked feature stays
        // dark.
        if (openId != openShop && row.showType != ShowType::byFlag) {
            const bool waits = int64_t{row.counters.value} + row.counters.value1 > 0;
            row.flag = waits && QZGetFunctionOpenState(openId) ? RedDot::isNew : RedDot::none;
        }
        NoticeShowTips(openId, row);
    }
}

} // namespace

void initRedDots() {
    // A push whenever a count changes, which also answers the query at the game start; it reports no result.
    QZProtRegHandler(QZReceiveIconPush);
    QZNoticeTipsLogicInit();
}

void QZNoticeTipsLogicInit() {
    using enum ShowType;
    // The badges' node ids are kept only in this table, so the nodes have to be deleted before it
    // is replaced.
    for (const auto& [openId, row] : *NoticeTipsLogic)
        CQZSpriteDelete(row.object);
    *NoticeTipsLogic = {
        {openInstance, {alwaysReward}},
        {openMenu, {.showType = alwaysNew, .isHouse = false}},
        {openShop, {alwaysNew}},
        {openActivity, {byFlag}},
        {openDaily, {byFlag}},
        {openVip, {alwaysReward}},
        {openExcharge, {alwaysReward}},
        {openFurnace, {alwaysNew}},
        {openFrineds, {alwaysNew}},
        {openEmail, {alwaysNew}},
        {openTask, {alwaysReward}},
        {openAchieve, {alwaysReward}},
        {openActivityReward, {alwaysReward}},
        {openPresent, {.showType = alwaysReward, .isBar = true}},
        {openBoss, {byFlag}},
        {openGuild, {byFlag}},
        {RedDot::bossScreen, {.showType = byFlag, .isHouse = false}},
        {RedDot::foldOutBox, {.showType = alwaysNew, .isHouse = false}},
    };
    // Marks each button of the box that has a row, so that its badge also counts for the arrow.
    // The present's row is marked in the table above already.
    for (const MenuButtonRow* button : menuButtonsAt(MenuButtonPlace::FoldOutBox))
        if (Row* row = findRow(button->id))
            row->isBar = true;
}

void QZResetNoticeState(int openId, int flag, std::optional<int> value, std::optional<int> value1) {
    Row* row = findRow(openId);
    if (!row)
        return;
    row->flag = QZGetFunctionOpenState(openId) ? flag : RedDot::none;
    // The flag that was asked for decides here, not the one stored: a locked feature asked to show
    // 1 stays dark but keeps its counters.
    storeCounter(row->counters.value, value, flag);
    storeCounter(row->counters.value1, value1, flag);
    if (openId == openBoss) {
        // The boss screen's own button mirrors the feature. It copies the flag after the lock has
        // been applied, so both go dark together.
        Row& onBossScreen = (*NoticeTipsLogic)[RedDot::bossScreen];
        onBossScreen.flag = row->flag;
        onBossScreen.counters.value = row->counters.value;
        NoticeShowTips(RedDot::bossScreen, onBossScreen);
    }
    NoticeShowTips(openId, *row);
}

int QZGetNoticeFlag(int openId) {
    const Row* row = findRow(openId);
    return row ? row->flag : RedDot::none;
}

NoticeValues QZGetNoticeValue(int openId) {
    const Row* row = findRow(openId);
    return row ? row->counters : NoticeValues{};
}

void QZRegNoticeHander(int openId, NodeId holder) {
    if (Row* row = findRow(openId)) {
        row->parentId = holder;
        NoticeShowTips(openId, *row);
    }
}

void QZNoticeIsHouseShow() {
    setAggregate(openMenu, QZGameGetNowSceneType() != QZSceneType::menuScene && isAnyLit(&Row::isHouse), false);
}

// setMenuOpenBoxState only stores the state, so after the box opens or closes the arrow is out of
// date until this runs, directly or by way of NoticeShowTips.
void QZNoticeIsBarShow() {
    setAggregate(RedDot::foldOutBox, !QZGetMenuOpenBoxState() && isAnyLit(&Row::isBar), true);
}

void QZSendGetIconFlagLogin() {
    // raw send: a first query of the game start, which leaves touch free
    QZNetSendProt(BadgesRequest{});
}
