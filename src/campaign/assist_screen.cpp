/*
 * Shows the lent cards as one entry of the popup queue and leads from there to the formation
 * screen. `QZReturnHelper` drops the previous choice, builds the scene and hands
 * `draw_helper_list_cell` to the slider, which draws rows by list index. A tap on a row stores
 * that friend in `select_helper` and opens the formation. The return button goes by `referer` in
 * the shared `helper_data`, so that field must be right before the button is tapped.
 */
#include "campaign/assist_friends.h"
#include "campaign/campaign.h"
#include "campaign/campaign_entries.h"
#include "campaign/campaign_texts.h"
#include "cards/cards.h"
#include "core/scenes.h"
#include "data/text_styles.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/activities/activity_slots.h"
#include "model/tutorial/guide_targets.h"
#include "ui/badges.h"
#include "ui/frame.h"
#include "ui/goods_icons.h"
#include "ui/lists.h"
#include "ui/pictures.h"
#include "ui/plates.h"
#include "ui/shared_pictures.h"

namespace {

constexpr Point headAt{62, 57};
constexpr Point nameAt{126, 80};
constexpr Point tagAt{340, 80};
constexpr Point pointsAt{126, 35};
constexpr double pointsWidth = 256;
constexpr Point starsAt{456, 57};

// Reads the referer at the moment of the tap, not when the button was made. A value without a case
// leaves the tap without effect, so a new `HelperReferer` needs its own case here.
void click_return() {
    switch (helper_data->referer) {
    case HelperReferer::campaign:
        QZEnterInstanceHard();
        break;
    case HelperReferer::invasion:
        campaignSlots->openInvasionReady();
        break;
    case HelperReferer::activity:
        activitySlots->QZEnterSubTimingActivity();
        break;
    }
}

void click_helper_head(const AssistFriend& helper) {
    QZCreateAttrUI(helper.cardsid, helper.cardmid, false,
                   FriendCardInfo{helper.cardsid, helper.cardlv, helper.skilllv, helper.cardhp, helper.cardattack});
}

NodeId draw_helper_list_cell(size_t index) {
    const AssistFriend& helper = helper_data->helper_list[index];
    // The row captures a copy of the friend, not the reference or the index, so a tap still picks
    // the friend shown even if `helper_list` has been replaced or shortened since.
    const NodeId row = _uiCreateRow([helper] {
        helper_data->select_helper = helper;
        helper_func::open_formation();
    });
    if (index == 0)
        QZGuideRegTargetWithObjId(row, GuideTargetId::firstAssistFriend);
    QZCreateCardHead(row, helper.cardsid,
                     {.at = headAt, .level = helper.cardlv, .onTap = [helper] { click_helper_head(helper); }});
    QZCreateBorderName(row, helper.fname, nameAt);
    _uiCreatePicture(row, helper.isfriend ? "newRes/ui/instance/tips_friends.png" : "newRes/ui/instance/tips_adv.png",
                     {.at = tagAt});
    QZCreateStarNumber(row, helper.cardstar, {.at = starsAt});
    if (helper.fpoint > 0)
        QZDrawScollCellName(row, campaignText("可获得 %d 友情点", helper.fpoint),
                            {.at = pointsAt, .width = pointsWidth, .style = QZGetGreenFont(3)});
    return row;
}

} // namespace

void helper_func::create_tab(NodeId box) {
    QZSetActiveTab({_uiCreateTab(box, 1, button_pic::tab_select_friends, {})}, 1);
    _uiCreateBackButton(box, click_return);
}

void QZReturnHelper(PopupKey closeKey) {
    // Must come before the empty check: the formation opened from there would otherwise still
    // carry the friend chosen for an earlier battle.
    helper_data->select_helper.reset();
    if (helper_data->helper_list.empty()) {
        closeYouLayerForDeque(closeKey);
        helper_func::open_formation();
        return;
    }
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::helper);
    if (!root) {
        closeYouLayerForDeque(closeKey);
        return;
    }
    // From here on the root's destructor closes the queue entry, however the scene is left. The
    // two early exits above have no scene and therefore close it themselves.
    CQZsetNodeDestructor(root, [closeKey] { closeYouLayerForDeque(closeKey); });
    const Frame frame =
        QZGuildPublicFunc::drawBox(root, {.tabs = {button_pic::tab_select_friends}, .onBack = click_return});
    QZCreateMeskarTurnSlider(frame.box, helper_data->helper_list.size(), draw_helper_list_cell);
}
