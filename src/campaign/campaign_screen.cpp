/*
 * Builds the framed campaign screen and the helpers for drawing its chapter, stage and difficulty
 * lists. A list function calls begin_list, which makes the frame if its box is gone, removes the
 * previous list's header bar and slider, and records which kind of list is shown. The caller then
 * draws into the returned state. The recorded kind steers the back button from difficulties to
 * stages, to chapters and then to the menu.
 */
#include "campaign/campaign_screen.h"

#include "campaign/assist_friends.h"
#include "campaign/campaign_entries.h"
#include "campaign/campaign_messages.h"
#include "campaign/campaign_model.h"
#include "campaign/campaign_texts.h"
#include "campaign/honour.h"
#include "campaign/level_up_popup.h"
#include "campaign/story.h"
#include "core/features.h"
#include "core/player.h"
#include "core/scenes.h"
#include "data/tables/activity.h"
#include "host/bridge/buttons.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/activities/activity_slots.h"
#include "model/menu/red_dots.h"
#include "model/tutorial/guide_targets.h"
#include "ui/badges.h"
#include "ui/bars.h"
#include "ui/frame.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/scroll_views.h"
#include "ui/shared_pictures.h"

namespace {

constexpr double progressHeight = 26;
constexpr double progressInset = 7;
constexpr double starSlotWidth = 39;

constexpr double infoTopGap = 22;
constexpr double infoWidth = 463;
constexpr double infoBottomGap = 24;
constexpr double infoTitleGap = 12;

GameState<CampaignScreen> instance_id;
GameState<NodeId> sceneRoot;

void click_instance_tab() {
    if (instance_id->scene_type == CampaignList::difficulties)
        QZEnterInstanceChaper();
}

void click_return() {
    switch (instance_id->scene_type) {
    case CampaignList::difficulties:
        QZEnterInstanceStage();
        break;
    case CampaignList::stages:
        // Going back to the chapters drops the chosen chapter, whereas going back from the
        // difficulties leaves it set.
        instance_data->select_chapter = 0;
        QZEnterInstanceChaper();
        break;
    case CampaignList::chapters:
        QZgameOpenOneFunction(QZgameFunctionType::openMenu);
        break;
    }
}

void create_tab(NodeId box) {
    std::vector<NodeId> tabs{_uiCreateTab(box, 1, button_pic::instance, click_instance_tab)};
    // Below the opening level the activity tab is not made at all, so it gets neither a guide
    // target nor a red dot.
    if (QZGetGlobalCharLv() >= activityTabOpenLevel()) {
        tabs.push_back(_uiCreateTab(box, 2, button_pic::activity, [] { activitySlots->QZEnterTimingActivity(); }));
        QZGuideRegTargetWithObjId(tabs.back(), GuideTargetId::timedActivityTab);
        if (is_show_timing_activity_notice())
            QZCreateNoticeTips(tabs.back(), NoticeFlag::Reward, {.at = pointOf(tabs.back(), Anchor::topRight)});
    }
    QZSetActiveTab(tabs, 1);
    CQZButtonEnable(tabs.front(), false);
    _uiCreateBackButton(box, click_return);
}

void enter() {
    // The honour ranking is of the same screen type, and must give way.
    if (QZGameGetNowSceneType() == QZSceneType::instance)
        QZGameSetNowSceneType();
    const NodeId root = *sceneRoot = QZCreateSceneNodeWithType(QZSceneType::instance);
    CQZsetNodeDestructor(root, instance_func::reset_notice_tips);
    instance_id->box = QZCreateInstanceBg(root);
    create_tab(instance_id->box);
    helper_data->select_helper.reset();
}

} // namespace

void initCampaign() {
    initCampaignMessages();
    initAssistFriends();
    initHonour();
    initStories();
    bindResultCallbacks();
}

CampaignScreen& campaignScreen() {
    return *instance_id;
}

NodeId& campaignRoot() {
    return *sceneRoot;
}

// An open screen stays on the list it shows; only when the box is gone does this start at the
// chapters.
void QZEnterInstance() {
    if (!CQZSpriteExists(instance_id->box))
        QZEnterInstanceChaper();
}

namespace instance_func {

// The caller must store its new slider, and its header bar if it has one, in the returned state,
// or the next call cannot remove them. The box is kept from list to list, so the tabs and back
// button are built once per opening.
CampaignScreen& begin_list(CampaignList list) {
    if (!CQZSpriteExists(instance_id->box))
        enter();
    QZResetNoticeState(QZgameFunctionType::openInstance, RedDot::none);
    CQZSpriteDelete(instance_id->headbar);
    CQZSpriteDelete(instance_id->slider);
    instance_id->scene_type = list;
    return *instance_id;
}

// The fill is narrower than the frame by the inset at either end: a width of 200 leaves a fill of
// 186.
Progress create_progress(NodeId parent, Point leftMiddle, double width, double percent) {
    const NodeId frame = _uiCreateScale9SpriteP(parent, instance_pic::progress_border, {width, progressHeight},
                                                {.at = leftMiddle, .anchor = Anchor::left});
    return {frame, QZShowProgressBarWith3Part(frame, instance_pic::progress_fg, {width - 2 * progressInset, 6, 5, 6},
                                              percent, {.at = centreOf(frame)})};
}

std::vector<NodeId> create_stage_star(NodeId parent, Point leftMiddle, int filled, int slots, double pitch,
                                      double scale) {
    std::vector<NodeId> nodes;
    for (int slot = 0; slot < slots; ++slot) {
        // Pictures are placed by their centres, hence the half slot. With pitch 60 and scale 1 the
        // centres lie 19.5, 79.5 and 139.5 to the right of the given point; the scale shrinks the
        // spacing along with the stars.
        nodes.push_back(_uiCreatePicture(
            parent, slot < filled ? instance_pic::small_star : instance_pic::small_star_bg,
            {.at = leftMiddle + Point{(starSlotWidth / 2 + slot * pitch) * scale, 0}, .scale = scale}));
    }
    return nodes;
}

void create_chapter_info(NodeId list, int chapterId, size_t rowCount) {
    const std::string desc = get_chapter_desc(chapterId);
    // A chapter without a story gets no title either, and the list's scroll area stays as it was.
    if (desc.empty())
        return;
    // The rows fill the list from its top, so the title starts below the last of them, and y may
    // well be negative.
    const Point top{CQZSpriteWidth(list) / 2,
                    CQZSpriteHeight(list) - public_size::cell.height * static_cast<double>(rowCount) - infoTopGap};
    const NodeId title = _uiCreateQZLabelTTF({}, get_chapter_title(chapterId), 10, {.at = top, .anchor = Anchor::top});
    _uiSlideAddChild_p(list, title);
    const Point textTop = top - Point{0, CQZSpriteHeight(title) + infoTitleGap};
    const NodeId text = _uiCreateQZLabelTTFWithRect(
        {}, desc, 2, {infoWidth, 0}, {.at = textTop, .anchor = Anchor::top, .hAlign = TextAlign::Centre});
    _uiSlideAddChild_p(list, text);
    // The scroll area must reach the text's lower edge plus a gap. If the text starts at y 36 and
    // is 80 high, it ends at -44, and the bottom becomes 80 + 24 - 36 = 68 below zero.
    _uiSlideSetRect(list, {.bottom = CQZSpriteHeight(text) + infoBottomGap - textTop.y});
}

} // namespace instance_func
