/*
 * Draws the panel of a won or lost battle from its record. Both kinds share the frame, the stage
 * name and the buttons, which start out disabled. A loss enables them at once, unless the record
 * holds a level-up, and lists ways to get stronger. A win starts the experience bar, whose
 * progress also drives the money, experience and level labels and whose end enables the buttons;
 * after a level-up that is left to a later call of enableResultButtons. The confirm button leads
 * to the friend view when an assist friend fought, otherwise straight out.
 */
#include "campaign/result_screen.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "battle/battle.h"
#include "campaign/campaign_model.h"
#include "campaign/campaign_screen.h"
#include "campaign/campaign_texts.h"
#include "campaign/tower/tower_model.h"
#include "cards/cards.h"
#include "core/sound_effects.h"
#include "core/unlock_gate.h"
#include "data/conf_getters.h"
#include "data/tables/activity.h"
#include "host/bridge/actions.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/activities/activity_slots.h"
#include "model/cards/team_roster.h"
#include "ui/animation.h"
#include "ui/buttons.h"
#include "ui/goods_icons.h"
#include "ui/labels.h"
#include "ui/lists.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/scroll_views.h"
#include "ui/shared_pictures.h"
#include "ui/shared_widgets.h"

namespace {

constexpr double middleX = resultPanelSize.width / 2;
constexpr Point stageNameAt{middleX, 512};
constexpr double buttonsY = 58;
constexpr double buttonSpread = 100;

constexpr Point moneyAt{52, 452};
constexpr Point soulsAt{130, 452};
constexpr Point expAt{300, 452};
constexpr double soulIconScale = 0.7;
constexpr int soulsType = 29;
constexpr int plainSoulShare = 100;
constexpr double pieceGap = 2;

constexpr Point levelWordAt{150, 396};
constexpr Point levelAt{208, 396};
constexpr Point barAt{240, 396};
constexpr double barWidth = 150;

constexpr Point goodsWordAt{middleX, 334};
constexpr Point goodsBoxAt{middleX, 214};
constexpr Size goodsBoxSize{470, 175};
constexpr Size goodsViewSize{460, 165};
constexpr Point goodsViewAt{5, 5};
constexpr Point firstIconAt{55, 112};
constexpr int goodsColumns = 4;
constexpr double goodsPitch = 115;
constexpr double goodsContentTrim = 7;

constexpr Point condolenceAt{middleX, 460};
constexpr Point firstAdviceAt{middleX, 376};
constexpr Size adviceSize{470, 100};
constexpr double advicePitch = 106;
constexpr Point advicePictureAt{56, 50};
constexpr Point adviceTextAt{112, 50};
constexpr Size adviceTextSize{300, 0};
constexpr Point adviceButtonAt{410, 50};

constexpr double secondsPerLevel = 1.1;
constexpr double shortestRun = 0.7;
constexpr double longestRun = 1.5;

// Buttons of the result drawn last. createButtons assigns the whole list, so those of an earlier
// result drop out of it.
GameState<std::vector<NodeId>> buttons;

std::string stage_name(const PveResult& result) {
    switch (result.scene) {
    case ResultScene::instance:
        return instance_func::get_stage_name(instance_data->select_stage);
    case ResultScene::activity:
        return activitySlots->foughtStageName();
    case ResultScene::pve:
        // The floor's name depends on the outcome, so the tower's call takes it along.
        return foughtFloorName(result.battle_result != PveResult::lost);
    case ResultScene::pet:
        break;
    }
    return "";
}

void QZClickRewardSure(NodeId panel, const PveResult& result) {
    // The default id of -1 counts as no friend. The friend view reuses this panel and brings a
    // confirm button of its own, which then leaves the screen.
    if (result.friend_id > 0)
        showAssistFriendView(panel, result);
    else
        instance_func::exit_the_reward_ui();
}

// The buttons start disabled so that a tap cannot leave while the gains still count up. The
// confirm handler holds its own copy of the record, as the reference passed in may not last until
// the tap.
void createButtons(NodeId panel, const PveResult& result) {
    const bool canRepeat =
        result.scene == ResultScene::instance && QZGetFunctionOpenState(QZgameFunctionType::openInstanceReBattle);
    *buttons = {_creatUi_Button(panel, button_pic::bg, button_pic::ok,
                                [panel, result] { QZClickRewardSure(panel, result); },
                                {.at = {middleX + (canRepeat ? buttonSpread : 0), buttonsY}, .enabled = false})};
    if (canRepeat)
        buttons->push_back(_creatUi_Button(panel, button_pic::red_bg, button_pic::battle_again, QZClickBattleAgain,
                                           {.at = {middleX - buttonSpread, buttonsY}, .enabled = false}));
}

/// After a level-up the buttons wait for its pop-up.
void progress_stop_new() {
    // Asks the stored record rather than the one drawn, so it needs no argument and can serve as
    // the bar's end callback.
    if (!instance_func::is_level_up())
        enableResultButtons();
}

/// Lays words and pictures side by side, from left to right.
struct Line {
    NodeId parent;
    // Left edge and middle height of the next piece; both methods move it on by the piece's width
    // and a gap of 2.
    Point next;

    /// A label with room for `widest`, which it may come to show.
    NodeId text(std::string_view shown, std::string_view widest = {}) {
        // Created with the widest text just to be measured. A counter that starts at "0" and ends
        // at "12500" thus keeps room for five digits, and what follows it is not overrun.
        const NodeId label =
            _uiCreateQZLabelTTF(parent, widest.empty() ? shown : widest, 3, {.at = next, .anchor = Anchor::left});
        // The width has to be read before the shorter text is set below.
        next.x += CQZSpriteWidth(label) + pieceGap;
        _uiSetQZLabelTTFString(label, shown);
        return label;
    }

    void picture(std::string_view path, double scale = 1) {
        const NodeId node = _uiCreatePicture(parent, path, {.at = next, .anchor = Anchor::left, .scale = scale});
        // The width counts as unscaled, so it is multiplied here: 40 units at scale 0.7 advance
        // the line by 28 + 2 = 30.
        next.x += CQZSpriteWidth(node) * scale + pieceGap;
    }
};

NodeId createMoneyCounter(NodeId panel, const PveResult& result) {
    const bool isSouls = result.scene == ResultScene::pet;
    Line line{panel, isSouls ? soulsAt : moneyAt};
    line.text(campaignText("获得"));
    if (isSouls)
        line.picture(QZGetDropGoodsImage(soulsType), soulIconScale);
    else
        line.picture(public_pic::money);
    line.text(" : ");
    // Room is kept for the full total because the bonus text may follow on the same line.
    const NodeId counter = line.text("0", std::to_string(result.total_gold));
    // At 150 the line ends in "x150%)"; at 100 or less, the default of 1 included, no bonus is
    // shown.
    if (isSouls && result.double_ > plainSoulShare) {
        line.text("(");
        line.picture("newRes/ui/instance/soul_bonus.png");
        line.text(campaignText("魂魄x") + std::to_string(result.double_) + "%)");
    }
    return counter;
}

NodeId createExpCounter(NodeId panel, const PveResult& result) {
    // The secret-area dungeon shows no experience, so the caller gets an empty id.
    if (result.scene == ResultScene::pet)
        return {};
    Line line{panel, expAt};
    line.text(campaignText("获得经验 : "));
    // Nothing follows this counter, so it needs no room kept for its final width.
    return line.text("0");
}

void showShare(NodeId counter, int64_t total, double share) {
    // Rounding up lets a small gain show at once: of a total of 7, a share of 0.1 shows 1 and a
    // share of 0.5 shows 4. The cap keeps rounding from showing more than was won.
    const int64_t shown = std::min(truncateToInt64(std::ceil(static_cast<double>(total) * share)), total);
    CQZQZLabelTFFSetString(counter, std::to_string(shown));
}

void showLevel(NodeId label, int level) {
    CQZQZLabelTFFSetString(label, std::to_string(level));
    QZAudioSoundPlaying(SoundId::reward);
    // An exact match is enough because the level climbs by one per lap: going from 9 to 12 passes
    // through 10 and 11 as well.
    if (level == activityTabOpenLevel())
        set_timing_activity_open_notice(true);
}

/// Draws the gains and the level, and lets them count up with the experience bar.
void runGains(NodeId panel, const PveResult& result) {
    const PlayerSnapshot& before = result.old_info;
    const PlayerSnapshot& after = result.new_info;
    const NodeId money = createMoneyCounter(panel, result);
    const NodeId exp = createExpCounter(panel, result);
    _uiCreatePicture(panel, arena_pic::cmp_lv, {.at = levelWordAt});
    const NodeId level = _uiCreateQZLabelTTF(panel, std::to_string(before.lv), 13, {.at = levelAt});
    const NodeId bar = instance_func::create_progress(panel, barAt, barWidth, before.exp_percent).fill;

    // The end is counted in laps of the bar, one for each level. From 0.6 at level 5 to 0.3 at
    // level 7 it is 0.3 + 2 = 2.3.
    const double end = after.exp_percent + (static_cast<double>(after.lv) - before.lv);
    // Time follows the distance within limits: 1.7 laps would take 1.87 seconds and are cut to
    // 1.5, while 0.1 lap would take 0.11 and is stretched to 0.7.
    const double seconds = std::clamp((end - before.exp_percent) * secondsPerLevel, shortestRun, longestRun);
    // The label itself holds the level reached so far: it is read back, raised by one and capped
    // at the new level. If its text is no number, the new level is shown.
    const auto level_up = [level, highest = after.lv] {
        const int shown = parseInt(CQZQZLabelTFFGetString(level)).value_or(highest);
        showLevel(level, std::min(shown + 1, highest));
    };
    // Totals are captured by value, since the animation goes on after this function has returned.
    const auto inc_money_and_exp = [money, exp, gold = result.total_gold, gain = result.total_exp](NodeId,
                                                                                                   double share) {
        showShare(money, gold, share);
        showShare(exp, gain, share);
    };
    // On a win without a level-up, the end of this run is what enables the buttons.
    CQZProgressBarFromTo(bar, before.exp_percent, end, seconds,
                         {.onLap = level_up, .onProgress = inc_money_and_exp, .onEnd = progress_stop_new});
}

/// A tap on a goods icon opens the details of those goods.
void QZClickInstanceReward(int id) {
    QZCreateAttrUI(id, bareTemplate);
}

NodeId createGoodsIcon(const RewardEntry& entry, bool counted, Point at) {
    const std::string count = counted ? "x" + NumToString(entry.count) : "";
    // An amount of a reward type has no goods template behind it, so its icon gets no tap handler.
    if (entry.rewardType != RewardEntry::goods)
        return QZCreateDropTypeIcon({}, entry.rewardType, {.at = at, .text = count});
    return QZCreateCardHead({}, entry.id,
                            {.at = at, .text = count, .onTap = [id = entry.id] { QZClickInstanceReward(id); }});
}

void drawGoods(NodeId panel, const PveResult& result) {
    std::vector<RewardEntry> goods = result.total_card;
    if (goods.empty())
        return;
    // Tower and secret-area entries show their count and keep the order they came in. Entries of
    // the other modes are shown without a count and sorted by falling quality; the stable sort
    // leaves equal ones in their order.
    const bool counted = result.scene == ResultScene::pve || result.scene == ResultScene::pet;
    if (!counted)
        std::ranges::stable_sort(goods, std::greater{},
                                 [](const RewardEntry& each) { return QZGetCardDataQuality(each.id); });

    _uiCreatePicture(panel, "newRes/ui/instance/tips_reward.png", {.at = goodsWordAt});
    const NodeId box = _uiCreateScale9SpriteP(panel, public_pic::present_bg, goodsBoxSize, {.at = goodsBoxAt});
    const NodeId view = _uiCreateUiSlide(box, goodsViewSize, {.at = goodsViewAt});
    int row = 0;
    for (int index = 0; index < std::ssize(goods); ++index) {
        row = index / goodsColumns;
        // Rows grow downwards, so y falls: index 5 is column 1 of row 1, at x = 55 + 115 = 170 and
        // y = 112 - 115 = -3.
        const Point at = firstIconAt + Point{goodsPitch * (index % goodsColumns), -goodsPitch * row};
        _uiSlideAddChild(view, createGoodsIcon(goods[index], counted, at));
    }
    // `row` is still that of the last icon. Two rows give 230 - 7 - 165 = 58 units below the view;
    // one row gives -57, meaning the goods fit.
    _uiSlideSetRect(view, {.bottom = (row + 1) * goodsPitch - goodsContentTrim - goodsViewSize.height});
    QZSetUiSliderBlock(view);
}

void drawWon(NodeId panel, const PveResult& result) {
    resultState->instance_rewards_lvup_callBack = {};
    runGains(panel, result);
    drawGoods(panel, result);
}

struct Advice {
    const char* picture;
    std::string text;
    // A plain function without arguments; those used here all leave through leave_result_for.
    void (*go)();
};

// Advice is listed only where it can be followed, so there are zero to three entries, in a fixed
// order.
std::vector<Advice> adviceForLoss() {
    using namespace QZgameFunctionType;
    std::vector<Advice> advice;
    if (!QZGetCanUpRiseTable().empty())
        advice.push_back({public_pic::menu_lvup, campaignText("你还有未满级的卡牌，\n前往升级提升战力"),
                          instance_func::click_card_lvup});
    if (!QZGetCanUpRenTable().empty())
        advice.push_back({public_pic::menu_starup,
                          campaignText("你有卡牌已满级，\n前往%s提升战力", campaignText("升将")),
                          instance_func::click_card_starup});
    if (QZGetFunctionOpenState(openShop))
        advice.push_back({public_pic::menu_mall, campaignText("商城抽卡获取超强武将\n助您过关斩将势如破竹！"),
                          instance_func::gotoMall});
    return advice;
}

void drawLost(NodeId panel, const PveResult& result) {
    // Nothing counts up after a loss, so the buttons need not wait for an animation.
    progress_stop_new();
    _uiCreateQZLabelTTF(panel, campaignText("T_T 你不小心失败了~"), 3, {.at = condolenceAt});
    // Boxes are 100 high and 106 apart. A third one is centred at 376 - 212 = 164 and ends at 114,
    // above the buttons at 58; a fourth would cover them.
    Point at = firstAdviceAt;
    for (const Advice& advice : adviceForLoss()) {
        const NodeId box = _uiCreateScale9SpriteP(panel, public_pic::present_bg, adviceSize, {.at = at});
        _uiCreatePicture(box, advice.picture, {.at = advicePictureAt});
        _uiCreateQZLabelTTFWithRect(box, advice.text, 2, adviceTextSize, {.at = adviceTextAt, .anchor = Anchor::left});
        // In the secret-area dungeon the advice is text without a button; quitMode, which the
        // buttons go through, does nothing for that mode.
        if (result.scene != ResultScene::pet)
            QZCreateTinyButton(box, button_pic::forward, advice.go, {.at = adviceButtonAt});
        at.y -= advicePitch;
    }
}

} // namespace

NodeId QZCreateInstanceRewardNew(const PveResult& result) {
    const bool lost = result.battle_result == PveResult::lost;
    const auto [root, panel] = lost ? QZCreateResultFailUI() : QZCreateResultSuccessUI();
    resultState->reward_ui = panel;
    // This entrance, unlike the frame's own, goes on to the level-up effect.
    CQZSpriteStopAction(panel);
    QZSpriteAnimation(panel, "instance_rewards");

    _uiCreateQZLabelTTF(panel, stage_name(result), 14, {.at = stageNameAt});
    // Has to come before drawLost and drawWon, which lead to enableResultButtons and rely on the
    // list being filled.
    createButtons(panel, result);
    if (lost)
        drawLost(panel, result);
    else
        drawWon(panel, result);
    return root;
}

// Reached from the end of the gains and from drawLost, and open to callers outside for the time
// after a level-up. With no buttons listed it does nothing.
void enableResultButtons() {
    for (const NodeId button : *buttons)
        QZSetButtonGray(button, false);
}
