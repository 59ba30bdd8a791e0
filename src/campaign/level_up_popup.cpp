/*
 * Shows what a level-up brought the player, after the level-up effect has played. The effect's
 * callback opens a pop-up with five rows of old and new values, which animate in one after
 * another. The rows' animations call back by name through bindResultCallbacks, and the first such
 * call lights the confirm button and lets a touch anywhere close the box. Closing it runs the hook
 * left in resultState and resumes the guide.
 */
#include "campaign/level_up_popup.h"

#include <utility>

#include "campaign/campaign_texts.h"
#include "campaign/result_screen.h"
#include "data/row_search.h"
#include "data/tables/playerlv.h"
#include "host/bridge/buttons.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/tutorial/guide_overlay.h"
#include "ui/animation.h"
#include "ui/buttons.h"
#include "ui/labels.h"
#include "ui/level_up.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/popups.h"
#include "ui/sequence.h"
#include "ui/shared_pictures.h"

namespace {

constexpr Size boxSize{380, 500};
constexpr int maskOpacity = 175;
constexpr Point titleAt{190, 436};
constexpr double firstRowY = 346;
constexpr double rowPitch = 50;
constexpr double labelRightX = 144;
constexpr double oldValueX = 190;
constexpr double arrowX = 250;
constexpr double newValueX = 310;
constexpr Point confirmAt{190, 66};

struct Growth {
    const char* label;
    int64_t before;
    int64_t after;
};

struct Popup {
    NodeId box;
    NodeId confirm;
};

GameState<Popup> popup;

/// Plays a sequence of the first row so many rows later.
void playForRow(NodeId node, std::string_view name, int row) {
    Sequence sequence = conf_animation(name);
    for (AnimationStep& step : sequence.steps) {
        // Only unchained steps carry a start time of their own to shift; chained ones are left
        // alone. Row 0 plays as configured, and row 2 starts 2 * op_frame later.
        if (step.preActionTag == AnimationStep::unchained)
            step.start_time += row * op_frame;
    }
    QZSpriteAnimation(node, sequence);
}

void drawRow(NodeId box, const Growth& growth, int row) {
    const double y = firstRowY - rowPitch * row;
    const NodeId label =
        _uiCreateQZLabelTTF(box, campaignText(growth.label), 3, {.at = {labelRightX, y}, .anchor = Anchor::right});
    const NodeId before = _uiCreateQZLabelTTF(box, std::to_string(growth.before), 3, {.at = {oldValueX, y}});
    for (const NodeId node : {label, before}) {
        // The nodes start out invisible, here by opacity and below by zero scale, so that nothing
        // shows before its row's turn.
        CQZSetSpriteOpacity(node, 0);
        playForRow(node, "instance_rewards_lvup_left", row);
    }
    const NodeId arrow = _uiCreatePicture(box, public_pic::green_arrow, {.at = {arrowX, y}});
    CQZSpriteSetScale(arrow, 0, 1);
    playForRow(arrow, "instance_rewards_lvup_jiantou", row);
    const NodeId after = _uiCreateQZLabelTTF(box, std::to_string(growth.after), 11, {.at = {newValueX, y}});
    CQZSpriteSetScale(after, 0);
    playForRow(after, "instance_rewards_lvup_right", row);
}

void QZClickRewardLvUp() {
    CQZSpriteDelete(popup->box);
}

void instance_rewards_lvup_destructor() {
    // The hook is taken out of the state before it runs, so it runs once, and a new hook that it
    // sets is not wiped afterwards.
    if (const Callback hook = std::exchange(resultState->instance_rewards_lvup_callBack, {}))
        hook();
    CQZGuideOnSpriteResume();
}

void QZCreateInstanceLvUp(const PlayerSnapshot& before, const PlayerSnapshot& after) {
    enableResultButtons();
    // A pop-up still open from an earlier call goes first, because the state has room for only
    // one.
    CQZSpriteDelete(popup->box);
    const NodeId box =
        _uiCreatePopup(boxSize, {.maskOpacity = maskOpacity, .onClosed = instance_rewards_lvup_destructor});
    _uiCreatePicture(box, "newRes/uiWord/instance_lv_title_box.png", {.at = titleAt});

    const int giftPower = columnOr(meskar_playerlv.playerlv.find(before.lv), &PlayerLevelRow::giftPower, 0);
    const Growth rows[] = {{"等　　级", before.lv, after.lv},
                           {"体　　力", int64_t{after.max_stamina} - giftPower, after.max_stamina},
                           {"卡牌上限", before.max_bag, after.max_bag},
                           {"统  率  力", before.max_control, after.max_control},
                           {"好友上限", before.max_friend, after.max_friend}};
    for (int row = 0; row < std::ssize(rows); ++row)
        drawRow(box, rows[row], row);
    *popup = {box, _creatUi_Button(box, button_pic::bg, button_pic::ok, QZClickRewardLvUp,
                                   {.at = confirmAt, .enabled = false})};
}

/// From now on a touch anywhere closes the pop-up. Every row calls this.
void QZShowLvUpAnimationEnd() {
    // The button's gray state marks the first call. It is created disabled for this, and later
    // calls from the other rows return here instead of adding more catchers.
    if (!CQZSpriteIsGray(popup->confirm))
        return;
    QZSetButtonGray(popup->confirm, false);
    const NodeId catcher = CQZStandbyCreate();
    CQZStandbySetSelector(catcher, QZClickRewardLvUp);
    _uiPlace(popup->box, catcher, {.at = boxSize.centre()});
    // The catcher was added after the button, so the button is raised to stay above it.
    CQZSpriteReSetZorder(popup->confirm, 1);
}

} // namespace

void QZShowLvUpAnimation() {
    if (!instance_func::is_level_up())
        return;
    const PveResult& result = *resultState->reward;
    // The snapshots are copied into the callback, since it runs later than this function and must
    // not lean on the local reference.
    QZLevelupEffectCreate([before = result.old_info, after = result.new_info] { QZCreateInstanceLvUp(before, after); });
}

void bindResultCallbacks() {
    bindAnimationCallback("QZShowLvUpAnimation", QZShowLvUpAnimation);
    bindAnimationCallback("QZShowLvUpAnimationEnd", QZShowLvUpAnimationEnd);
}
