/*
 * Draws the list of visible chapters and handles a tap on one. The entry function clears the
 * shared screen through begin_list, then builds a row for each chapter with its picture, name,
 * passed tag and standing. The standing and the tap both compare the chapter's entry level with
 * the player's, so a chapter shown as locked leads to a message box instead of its stages.
 */
#include "campaign/campaign_entries.h"
#include "campaign/campaign_model.h"
#include "campaign/campaign_screen.h"
#include "campaign/campaign_texts.h"
#include "core/player.h"
#include "host/bridge/boxes.h"
#include "host/bridge/labels.h"
#include "host/bridge/types.h"
#include "model/tutorial/guide_targets.h"
#include "ui/badges.h"
#include "ui/labels.h"
#include "ui/lists.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/plates.h"
#include "ui/shared_pictures.h"

using namespace instance_func;

namespace {

constexpr Point sceneryAt{10, 57};
constexpr Point nameAt{18, 34};
constexpr double nameWidth = 230;
constexpr Point tagAt{364, 57};
constexpr Point levelAt{468, 57};
constexpr Point starAt{468, 76};
/// From the star icon's centre.
constexpr Point rewardFlagOffset{28, 14};
constexpr Point starCountAt{468, 34};

constexpr int levelStyle = 34;
constexpr int starCountStyle = 38;
constexpr Rgb lockedColour = 0xC81E14;

// The entry level itself is enough: with intoLevel 20, a player of level 20 goes in and one of
// level 19 gets the box.
void click_enter_chapter(const ChapterRow& chapter) {
    if (chapter.intoLevel <= QZGetGlobalCharLv()) {
        enter_chapter(chapter.id);
        return;
    }
    // The id is copied, so the callback does not depend on the row. The lookup covers a chapter
    // with no predecessor: there, OK enters nothing.
    const auto enter_chapter_callback = [pre_chapter = chapter.id - 1] {
        if (GetChapterInfo(pre_chapter))
            enter_chapter(pre_chapter);
    };
    QZMsgBoxCreateWithStringExtra(campaignText("您需要达到%d级，\n建议攻击前一个副本提升等级", chapter.intoLevel),
                                  {.kind = BoxKind::OkCancel,
                                   .handler = onOk(enter_chapter_callback),
                                   .okPicture = button_pic::ok,
                                   .cancelPicture = button_pic::close});
}

// The order of the cases matters: a locked introductory chapter shows the red opening level, not
// its plain one. Introductory chapters show no stars even when open; the others show stars won out
// of the most possible, with a reward flag while a star reward waits.
void drawStanding(NodeId row, const ChapterRow& chapter) {
    if (chapter.intoLevel > QZGetGlobalCharLv()) {
        _uiCreateQZLabelTTF(row, campaignText("%d级\n开放", chapter.intoLevel),
                            LabelStyle(levelStyle).inColour(lockedColour), {.at = levelAt});
    } else if (is_in_introductory(chapter.id)) {
        _uiCreateQZLabelTTF(row, campaignText("%d级", chapter.intoLevel), levelStyle, {.at = levelAt});
    } else {
        const NodeId star = _uiCreatePicture(row, instance_pic::small_star, {.at = starAt});
        _uiCreateQZLabelTTF(
            row, campaignText("%d/%d", get_total_stars_by_chapter(chapter.id), get_max_stars_by_chapter(chapter.id)),
            starCountStyle, {.at = starCountAt});
        if (is_chpater_can_get_star_reward(chapter.id))
            QZCreateNoticeTips(star, NoticeFlag::Reward, {.at = centreOf(star) + rewardFlagOffset});
    }
}

NodeId draw_instance_chapter_cell(const ChapterRow& chapter, bool isTop) {
    // The handler holds a reference to the chapter, not a copy, so the ChapterRow passed in must
    // outlive the drawn row.
    const NodeId row = _uiCreateRow([&chapter] { click_enter_chapter(chapter); });
    QZGuideRegTargetWithObjId(row, {GuidePrefix::instance, chapter.id});
    // The top row is registered twice, by its chapter id and as the first row, so the tutorial can
    // point at it without knowing which chapter comes first.
    if (isTop)
        QZGuideRegTargetWithObjId(row, GuideTargetId::firstChapterRow);
    _uiCreatePicture(row, formatText("newRes/ui/instance/chapter_%d.png", chapter.id),
                     {.at = sceneryAt, .anchor = Anchor::left});
    QZDrawScollCellName(row, get_chapter_name(chapter.id), {.at = nameAt, .width = nameWidth, .style = 3});
    _uiCreatePicture(row, chapter_is_pass(chapter.id) ? public_pic::already_pass : public_pic::new_open, {.at = tagAt});
    drawStanding(row, chapter);
    return row;
}

} // namespace

void QZEnterInstanceChaper() {
    CampaignScreen& screen = begin_list(CampaignList::chapters);
    const std::vector<int> chapters = get_view_chapters();
    screen.slider = QZCreateMeskarTurnSlider(screen.box, chapters.size(), [&](size_t index) {
        // Each id from get_view_chapters must have a row in the instance table, as at() offers no
        // fallback.
        return draw_instance_chapter_cell(meskar_instance.instancegroup.at(chapters[index]), index == 0);
    });
}
