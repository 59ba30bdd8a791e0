/*
 * Draws the difficulties of the chosen stage and starts a fight at one of them. The entry function
 * reads select_stage, set beforehand, and fills the shared screen with a header of stars and
 * stamina and one row per difficulty. A tap on a row runs the entry checks, stores the difficulty
 * and goes on to the story, while the skip action stores it and starts the battle directly.
 */
#include <algorithm>
#include <array>

#include "campaign/campaign_entries.h"
#include "campaign/campaign_messages.h"
#include "campaign/campaign_model.h"
#include "campaign/campaign_screen.h"
#include "campaign/campaign_texts.h"
#include "campaign/entry_checks.h"
#include "campaign/story.h"
#include "data/tables/vip.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/activities/double_rewards.h"
#include "model/player/vip_gate.h"
#include "model/tutorial/guide_targets.h"
#include "ui/frame.h"
#include "ui/labels.h"
#include "ui/lists.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/shared_pictures.h"

using namespace instance_func;

namespace {

constexpr double headerHeight = 110;
constexpr Point titleAt{180, 76};
constexpr Point staminaAt{40, 28};
constexpr Point starsAt{384, 76};
constexpr double starPitch = 60;
constexpr Point conditionAt{572, 28};
constexpr int headerStyle = 37;

constexpr Point emblemAt{72, 57};
constexpr Point expAt{140, 80};
constexpr Point silverAt{346, 80};
constexpr Point powerAt{140, 34};
constexpr double figureFieldWidth = 112;
constexpr int figureStyle = 2;
constexpr Point doubleBadgeAt{6, 110};
constexpr int doubleBadgeZ = 5;

constexpr std::array difficultyPictures{"newRes/ui/instance/instance_simple.png",
                                        "newRes/ui/instance/instance_gernal.png",
                                        "newRes/ui/instance/instance_hard.png"};
constexpr std::array starConditions{"得星条件：通关简单难度", "得星条件：通关普通难度", "得星条件：通关困难难度"};

NodeId create_stage_hard_headbar(NodeId box, const StageRow& stage) {
    const NodeId header = QZDrawScorllTopBar(box, 1);
    _uiCreateCentredLabel(_uiCreatePicture(header, "newRes/np/titleBox.png", {.at = titleAt}), get_stage_name(stage.id),
                          10);
    _uiCreateQZLabelTTF(header, campaignText("体力：") + std::to_string(stage.power), headerStyle,
                        {.at = staminaAt, .anchor = Anchor::left});

    const int slots = static_cast<int>(stage.levels.size());
    const int stars = get_star_by_stage(stage.id);
    // With fewer slots than maxStageStars the row is moved right by half of the missing width, to
    // stay centred: one slot short gives 60 / 2 = 30.
    const double shift = slots < maxStageStars ? (maxStageStars - slots) * starPitch / 2 : 0;
    create_stage_star(header, starsAt + Point{shift, 0}, stars, slots, starPitch, 1);
    // The second test is for stages with fewer difficulties than maxStageStars. Without it, a
    // stage with two slots and two stars would still ask for a third difficulty.
    const bool allPassed = stars >= maxStageStars || stars == slots;
    // The star count doubles as the index of the next condition: with one star of three, entry 1
    // asks for the normal difficulty. The allPassed case must come first, as it keeps a full count
    // from being used as an index.
    _uiCreateQZLabelTTF(header, campaignText(allPassed ? "所有难度已经全部通关" : starConditions[stars]), headerStyle,
                        {.at = conditionAt, .anchor = Anchor::right});
    return header;
}

void click_stage_select(int hardId) {
    // The choice is stored only after the checks pass, so a refused tap leaves the earlier
    // select_stage_hard in place.
    if (!passesEntryChecks(instance_data->select_stage, LeadershipCheck::make))
        return;
    instance_data->select_stage_hard = hardId;
    QZEnterStory(hardId, StoryPlace::beforeHelper);
}

/// A word or icon whose picture ends in a dark field, and the number in that field.
void drawFigure(NodeId row, std::string_view picture, int figure, Point leftMiddle) {
    // The picture's real width places the number, so words of different lengths work. A picture
    // 170 wide puts the number's centre at 170 - 56 = 114 from its left edge.
    const double width = CQZSpriteWidth(_uiCreatePicture(row, picture, {.at = leftMiddle, .anchor = Anchor::left}));
    _uiCreateQZLabelTTF(row, std::to_string(figure), figureStyle,
                        {.at = leftMiddle + Point{width - figureFieldWidth / 2, 0}});
}

NodeId draw_instance_stage_hard_cell(const StageHardRow& hard) {
    // The id is copied because the rows come from a vector local to QZEnterInstanceHard, which is
    // gone by the time of a tap.
    const NodeId row = _uiCreateRow([hardId = hard.hardId] { click_stage_select(hardId); });
    if (hard.hardLevel == 1)
        QZGuideRegTargetWithObjId(row, GuideTargetId::firstHardRow);
    // Levels above maxStageStars share the last picture. Levels count from 1, so 0 would fall
    // outside the array.
    _uiCreatePicture(row, difficultyPictures[std::min(hard.hardLevel, maxStageStars) - 1], {.at = emblemAt});
    drawFigure(row, "newRes/ui/instance/word_exp.png", GetStageHardExpValue(hard.hardId), expAt);
    drawFigure(row, "newRes/ui/instance/word_silver.png", GetStageHardMoneyValue(hard.hardId), silverAt);
    drawFigure(row, "newRes/ui/instance/word_power.png", GetStageHarSuggestBatValue(hard.hardId), powerAt);
    QZDoubleActivityDrawFlag(DoubleActivityFlag::Exp, row, doubleBadgeAt, Anchor::topLeft, doubleBadgeZ);
    return row;
}

} // namespace

void instance_func::click_stage_jump(int hardId) {
    if (!QZOpenByVip(VipGate::skipBattle) || !stage_hard_is_pass(hardId)) {
        QZMsgBoxCreateWithString(QZGetVipErrorCode(VipGate::skipBattle));
        return;
    }
    // Leadership is checked as for a normal fight, but a full equipment bag does not stop a skip.
    if (!passesEntryChecks(instance_data->select_stage, LeadershipCheck::make, EquipmentBagCheck::skip))
        return;
    instance_data->select_stage_hard = hardId;
    QZInstanceStartBattle(1);
}

void QZEnterInstanceHard() {
    const StageRow* stage = GetStageInfo(instance_data->select_stage);
    // This is tested before begin_list, so an unknown stage leads back to the stage list without
    // first clearing the screen for difficulties.
    if (!stage) {
        QZEnterInstanceStage();
        return;
    }
    CampaignScreen& screen = begin_list(CampaignList::difficulties);
    // Stages of introductory chapters get no header, and the slider is then given a header height
    // of 0 so that no gap is kept for it.
    const bool hasHeader = !is_in_introductory(stage->instanceGroup);
    if (hasHeader)
        screen.headbar = create_stage_hard_headbar(screen.box, *stage);
    const std::vector<StageHardRow> rows = GetStageHardTable(stage->id);
    screen.slider = QZCreateMeskarTurnSlider(screen.box, rows.size(),
                                             [&](size_t index) { return draw_instance_stage_hard_cell(rows[index]); },
                                             {.header = hasHeader ? headerHeight : 0});
}
