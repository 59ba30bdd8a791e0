/*
 * Shows the stages of the selected chapter as a list, under a header with the chapter's star
 * rewards unless the chapter is introductory. The selection lives in instance_data: enter_chapter
 * sets the chapter, QZEnterInstanceStage reads it back and builds the list, and a tap on a row
 * stores the stage before moving on. Claiming a box only sends a request; the starBoxClaimed
 * signal later rebuilds the header and leaves the rows alone.
 */
#include "base/numbers.h"
#include "campaign/campaign_entries.h"
#include "campaign/campaign_messages.h"
#include "campaign/campaign_model.h"
#include "campaign/campaign_screen.h"
#include "campaign/campaign_texts.h"
#include "cards/cards.h"
#include "data/conf_getters.h"
#include "data/goods.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/tutorial/guide_targets.h"
#include "ui/buttons.h"
#include "ui/card_pictures.h"
#include "ui/common_popups.h"
#include "ui/frame.h"
#include "ui/labels.h"
#include "ui/lists.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/reward_boxes.h"
#include "ui/shared_pictures.h"

using namespace instance_func;

namespace {

constexpr double headerHeight = 165;
constexpr Point nextRewardAt{22, 128};
constexpr Point stillNeededAt{22, 84};
constexpr Point neededStarAt{114, 85};
constexpr Point neededCountAt{134, 84};
constexpr double neededStarScale = 0.85;
constexpr Point gainedWordAt{66, 28};
constexpr Point starBarAt{118, 28};
constexpr double starBarWidth = 455;
constexpr Point boxesCentre{382, 104};
constexpr double boxPitch = 148;
constexpr Point boxTagOffset{0, -36};
constexpr int headerStyle = 38;
constexpr int neededCountStyle = 38;
constexpr int starCountStyle = 12;

constexpr Point tagAt{68, 57};
constexpr Point nameAloneAt{224, 57};
constexpr Point nameOverStarsAt{224, 78};
/// Brown, to read on the paper row.
constexpr int nameStyle = 33;
constexpr Point starsAt{166, 34};
constexpr double starPitch = 43;
constexpr double starScale = 0.9;
constexpr Point cardAt{364, 57};
constexpr double cardScale = 0.4;
constexpr Point staminaAt{506, 57};
constexpr int staminaStyle = 38;

// `index` counts from 1, as the box functions expect, so the reward table is read at index - 1. A
// locked box shows what it holds, and a claimable one asks the server for it.
void click_star_item(const ChapterRow& chapter, int index) {
    switch (get_star_box_state(chapter.id, index)) {
    case StarBoxState::claimed:
        QZMsgBoxCreateWithString(campaignText("已经领取过了"));
        break;
    case StarBoxState::locked:
        QZCreateLookItemMsgBox(chapter.starReward[index - 1].dropId, get_reward_box_name(chapter.id, index));
        break;
    case StarBoxState::claimable:
        instance_pro::get_star_reward_cs(chapter.id, index);
        break;
    }
}

void draw_reward_box(NodeId header, const ChapterRow& chapter, int index) {
    // Centres the boxes whatever their number: with three the middle is 2 and the offsets are
    // -148, 0 and 148; with four it is 2.5 and they run from -222 to 222.
    const double middleIndex = static_cast<double>(chapter.starReward.size() + 1) / 2;
    const Point at = boxesCentre + Point{boxPitch * (index - middleIndex), 0};
    // The arrow stands halfway to the box before, so the first box has none.
    if (index > 1)
        _uiCreatePicture(header, instance_pic::right_arrow, {.at = at - Point{boxPitch / 2, 0}});

    const std::string picture = get_reward_box_picture(chapter.id, index);
    // Without a picture the handler stays empty and the box does not react to taps. Otherwise it
    // keeps a reference to the chapter row, which must therefore outlive the header.
    NodeHandler onTap;
    if (!picture.empty())
        onTap = [&chapter, index] { click_star_item(chapter, index); };
    const NodeId box = _uiCreatePictureOrButton(header, public_pic::image_bg, onTap, {.at = at});
    _uiCreatePicture(box, picture, {.at = centreOf(box)});
    _uiCreatePicture(box, public_pic::purple_box, {.at = centreOf(box)});
    if (index == 1)
        QZGuideRegTargetWithObjId(box, GuideTargetId::firstStarRewardBox);

    const StarBoxState state = get_star_box_state(chapter.id, index);
    // Colour is kept for a claimable box. A claimed one is gray with a tag, a locked one gray
    // without.
    CQZSetSpriteGray(box, state != StarBoxState::claimable);
    if (state == StarBoxState::locked)
        return;
    _uiCreatePicture(header, state == StarBoxState::claimed ? public_pic::already_received : public_pic::can_receive,
                     {.at = at + boxTagOffset});
}

// Declared ahead because the two functions need each other: the header subscribes the refresh, and
// the refresh builds a header.
NodeId create_stage_headbar(NodeId box, const ChapterRow& chapter);

/// Draws the star header anew once a box has been claimed, while the header is shown.
void refresh_stage_headbar() {
    CampaignScreen& screen = campaignScreen();
    // The signal's handler takes no chapter, so the current selection is looked up again; if there
    // is none, the old header stays.
    const ChapterRow* chapter = GetChapterInfo(instance_data->select_chapter);
    if (!chapter)
        return;
    CQZSpriteDelete(screen.headbar);
    // The new handle must be stored, or the next refresh would delete the wrong node.
    screen.headbar = create_stage_headbar(screen.box, *chapter);
}

NodeId create_stage_headbar(NodeId box, const ChapterRow& chapter) {
    const NodeId header = QZDrawScorllTopBar(box, 2);
    _uiCreateQZLabelTTF(header, campaignText("领取下个奖励"), headerStyle,
                        {.at = nextRewardAt, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(header, campaignText("还需要"), headerStyle, {.at = stillNeededAt, .anchor = Anchor::left});
    _uiCreatePicture(header, instance_pic::small_star, {.at = neededStarAt, .scale = neededStarScale});
    _uiCreateQZLabelTTF(header, std::to_string(get_next_item_need_stars(chapter.id)), neededCountStyle,
                        {.at = neededCountAt, .anchor = Anchor::left});

    const int stars = get_total_stars_by_chapter(chapter.id);
    const int most = get_max_stars_by_chapter(chapter.id);
    _uiCreatePicture(header, "newRes/ui/instance/already_get.png", {.at = gainedWordAt});
    create_progress(header, starBarAt, starBarWidth, ratio(stars, most));
    _uiCreateQZLabelTTF(header, campaignText("%d/%d", stars, most), starCountStyle,
                        {.at = starBarAt + Point{starBarWidth / 2, 0}});

    // Runs from 1 to the size inclusive, to match the numbering of the boxes; a chapter without
    // rewards draws none.
    for (int index = 1; index <= std::ssize(chapter.starReward); ++index)
        draw_reward_box(header, chapter, index);
    // Each header subscribes for itself, so a rebuilt one keeps following later claims.
    instance_data->starBoxClaimed.subscribe(header, refresh_stage_headbar);
    return header;
}

void click_enter_stage(int stageId) {
    // The bag is checked first, and the leadership check shows its own message, so at most one
    // notice appears. select_stage changes only when both pass, and a refused tap leaves the
    // earlier choice alone.
    if (QZCheckBagIsFull()) {
        QZCreateBagFullBox();
    } else if (!check_control_is_full()) {
        instance_data->select_stage = stageId;
        QZEnterInstanceHard();
    }
}

NodeId draw_instance_stage_cell(const StageRow& stage, bool isTop) {
    const bool special = stage_is_sp(stage.id);
    const NodeId row = _uiCreateRow([stageId = stage.id] { click_enter_stage(stageId); },
                                    special ? public_pic::slider_red_cell_bg : public_pic::slider_cell_bg);
    QZGuideRegTargetWithObjId(row, {GuidePrefix::instance, stage.id});
    if (isTop)
        QZGuideRegTargetWithObjId(row, GuideTargetId::firstStageRow);
    // A special stage also shows its card, with a tap of its own that opens the card's details
    // instead of entering the stage.
    if (special) {
        const int cardId = get_sp_card_id(stage.id);
        const auto click_sp_card = [cardId] { QZCreateAttrUI(cardId, templateAtLevelCap); };
        CQZAddSpriteToSprite(row, QZCharCardCreate(cardId, {.at = cardAt, .scale = cardScale, .onTap = click_sp_card}));
    }

    // Introductory stages have no stars, so their name moves down from 78 to the row's middle at
    // 57.
    const bool hasStars = !is_in_introductory(stage.instanceGroup);
    _uiCreatePicture(row, stage_is_pass(stage.id) ? public_pic::already_pass : public_pic::new_open, {.at = tagAt});
    _uiCreateQZLabelTTF(row, get_stage_name(stage.id), nameStyle, {.at = hasStars ? nameOverStarsAt : nameAloneAt});
    _uiCreateQZLabelTTF(row, campaignText("%s%d点", QZGetDropGoodsName(rewardsType::calibration), stage.power),
                        staminaStyle, {.at = staminaAt, .anchor = Anchor::right});
    if (hasStars)
        create_stage_star(row, starsAt, get_star_by_stage(stage.id), static_cast<int>(stage.levels.size()), starPitch,
                          starScale);
    return row;
}

} // namespace

void QZEnterInstanceStage() {
    const ChapterRow* chapter = GetChapterInfo(instance_data->select_chapter);
    // Checked before begin_list, so that without a valid chapter the chapter list opens and no
    // stage list is begun.
    if (!chapter) {
        QZEnterInstanceChaper();
        return;
    }
    // Must come before the drawing below, which puts the header and the rows into this screen's
    // box.
    CampaignScreen& screen = begin_list(CampaignList::stages);
    const bool hasHeader = !is_in_introductory(chapter->id);
    if (hasHeader)
        screen.headbar = create_stage_headbar(screen.box, *chapter);
    const std::vector<int> stages = GetStagesByChapterId(chapter->id);
    // The list leaves 165 units free for the header, or none when there is no header. The row at
    // index 0 is also registered as the guide's first stage.
    screen.slider = QZCreateMeskarTurnSlider(
        screen.box, stages.size(),
        [&](size_t index) { return draw_instance_stage_cell(meskar_instance.instance.at(stages[index]), index == 0); },
        {.header = hasHeader ? headerHeight : 0});
    create_chapter_info(screen.slider, chapter->id, stages.size());
}

void instance_func::enter_chapter(int chapterId) {
    // Has to be set first, because QZEnterInstanceStage takes the chapter from here and not as an
    // argument.
    instance_data->select_chapter = chapterId;
    QZEnterInstanceStage();
}
