/*
 * Keeps the player's campaign progress and answers from it what is reached, passed, starred and
 * claimable. Nearly everything rests on `pass_hard`: a stage counts as passed as soon as it has a
 * key there, and `pass_chapters` is an index rebuilt from those keys. Progress enters through
 * `init_instance_data` for the server's lists, `add_pass_stage` for a won battle and
 * `update_gifts_data` for a claimed box. The static tables supply the order of stages, and a
 * missing row yields a default instead of an error.
 */
#include "campaign/campaign_model.h"

#include <algorithm>

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "campaign/campaign_texts.h"
#include "core/feature_ids.h"
#include "core/player.h"
#include "core/util.h"
#include "data/conf_getters.h"
#include "data/row_search.h"
#include "model/cards/team_roster.h"
#include "model/menu/red_dots.h"
#include "model/tutorial/guide.h"
#include "ui/drops.h"
#include "ui/message_boxes.h"

GameState<InstanceData> instance_data;

namespace {

constexpr int introductoryChapters = 2;
constexpr int leadershipGoodsType = 12;
constexpr int oldestFirst = 1;
constexpr int newestFirst = 2;

CampaignProgress& progress() {
    return instance_data->progress;
}

// Needed because `GetHardStageId` answers with the first stage for an unknown id. Checking that
// the stage really lists the difficulty keeps such an id from being credited to the first stage.
bool isDifficultyOf(int stageId, int hardId) {
    return QZIsInElement(GetStageHardInfo(stageId), hardId);
}

int chapterOf(int stageId) {
    return columnOr(GetStageInfo(stageId), &StageRow::instanceGroup, 0);
}

std::vector<StarBox> boxesOf(int chapterId) {
    return columnOr(GetChapterInfo(chapterId), &ChapterRow::starReward, {});
}

/// The first of a chapter's boxes in a state.
std::optional<StarBox> firstBoxThatIs(int chapterId, StarBoxState state) {
    int index = 0;
    for (const StarBox& box : boxesOf(chapterId)) {
        // The increment comes before the call because boxes are numbered from 1: the first box in
        // the table is asked for as 1.
        if (instance_func::get_star_box_state(chapterId, ++index) == state)
            return box;
    }
    return std::nullopt;
}

} // namespace

const ChapterRow* GetChapterInfo(int chapterId) {
    return meskar_instance.instancegroup.find(chapterId);
}

const StageRow* GetStageInfo(int stageId) {
    return meskar_instance.instance.find(stageId);
}

std::vector<int> GetAllStagesByChapterId(int chapterId) {
    return columnOr(GetChapterInfo(chapterId), &ChapterRow::instance, {});
}

// Walks the chapter in play order and stops after the first stage not yet passed. With stages 11,
// 12, 13 and only 11 passed it collects 11 and 12 and returns 12, 11. A chapter's first stage is
// thus in the result whether or not earlier chapters are passed.
std::vector<int> GetStagesByChapterId(int chapterId) {
    std::vector<int> reached;
    for (const int stageId : GetAllStagesByChapterId(chapterId)) {
        reached.push_back(stageId);
        if (!instance_func::stage_is_pass(stageId))
            break;
    }
    return instance_func::sort_table(reached, newestFirst);
}

int GetHardStageId(int hardId) {
    return columnOr(meskar_instance.levels.find(hardId), &DifficultyRow::instance, StageRow::firstId);
}

std::vector<int> GetStageHardInfo(int stageId) {
    return columnOr(GetStageInfo(stageId), &StageRow::levels, {});
}

int GetHardStageStar(int hardId) {
    return static_cast<int>(QZToolTableFind(GetStageHardInfo(GetHardStageId(hardId)), hardId).value_or(1));
}

int GetStagePower(int stageId) {
    return columnOr(GetStageInfo(stageId), &StageRow::power, -1);
}

int GetStageHardExpValue(int hardId) {
    return columnOr(meskar_instance.levels.find(hardId), &DifficultyRow::expReward, -1);
}

int GetStageHardMoneyValue(int hardId) {
    return columnOr(meskar_instance.levels.find(hardId), &DifficultyRow::moneyReward, -1);
}

int GetStageHarSuggestBatValue(int hardId) {
    return columnOr(meskar_instance.levels.find(hardId), &DifficultyRow::battlePower, 0);
}

bool HardStageIdSort(int a, int b) {
    return a < b;
}

// With three difficulties of which the first two are passed, the result is those two and then
// level 3 as not passed. Once all are passed, nothing is added.
std::vector<StageHardRow> GetStageHardTable(int stageId) {
    const std::vector<int> hards = GetStageHardInfo(stageId);
    std::vector<StageHardRow> rows;
    for (const int hardId : hards) {
        if (instance_func::stage_hard_is_pass(hardId))
            rows.push_back({GetHardStageStar(hardId), hardId, true});
    }
    // The number of passed rows serves as the index of the next difficulty, which relies on
    // difficulties being passed in table order.
    if (const size_t passed = rows.size(); passed < hards.size())
        rows.push_back({static_cast<int>(passed) + 1, hards[passed], false});
    return rows;
}

namespace instance_func {

// Expects the progress to have been emptied, as `QZSilenceQueryInstanceInfo` does before it asks:
// stars are added to what is already there, so taking in the same list twice would count them
// twice.
void init_instance_data(std::string_view finishList, std::string_view volumnList) {
    for (const std::string_view field : splitText(finishList, '_')) {
        const int hardId = parseInt(field).value_or(0);
        const int stageId = GetHardStageId(hardId);
        if (!isDifficultyOf(stageId, hardId))
            continue;
        // Each listed id is a star, as the server counts them, up to the stage's most.
        const bool known = progress().pass_hard.contains(stageId);
        // This creates the stage's key, so `known` has to be read before it. Three ids of one
        // stage give 1, then 2, then 3 stars.
        progress().pass_hard[stageId].insert(hardId);
        int& stars = progress().pass_stars[stageId];
        stars = known ? std::min(stars + 1, maxStageStars) : 1;
    }
    // The first number of a record is the chapter and the rest are its claimed boxes: 5, 1, 2
    // marks boxes 1 and 2 of chapter 5. The assignment replaces that chapter's earlier set.
    for (const std::vector<int>& record : splitIntRecords(volumnList, 1))
        progress().gifts_data[record.front()] = {record.begin() + 1, record.end()};
    format_instance_data();
}

// Cleared first because the loop appends; without that, each rebuild would list the stages again
// and `chapter_is_pass` would count too many. Stages without a row are left out, since `chapterOf`
// would file them under 0.
void format_instance_data() {
    progress().pass_chapters.clear();
    for (const auto& [stageId, hards] : progress().pass_hard) {
        if (GetStageInfo(stageId))
            progress().pass_chapters[chapterOf(stageId)].push_back(stageId);
    }
}

// The tutorial is told only on the first pass, so the check must run before anything is inserted.
void add_pass_stage(int stageId, int hardId) {
    if (!stage_is_pass(stageId)) {
        QZGuideSetStatusWithDup(stageId, GuideStageState::passed);
        if (const std::optional<int> opened = get_new_stage_id(stageId))
            QZGuideSetStatusWithDup(*opened, GuideStageState::opened);
        // Creates an empty entry on purpose: the key alone makes the stage passed, and the rebuild
        // on the next line reads the keys.
        progress().pass_hard[stageId];
        format_instance_data();
        set_chapter_is_first_pass(stageId, true);
    }
    progress().pass_hard[stageId].insert(hardId);
    // The larger value wins, so repeating an easier difficulty takes no stars away: 3 stars and a
    // new win on the first difficulty stay at 3. A first win on the second difficulty gives 2 at
    // once.
    progress().pass_stars[stageId] = std::max(get_star_by_stage(stageId), GetHardStageStar(hardId));
}

// Does nothing unless the stage is the last of its chapter, for setting and clearing alike.
void set_chapter_is_first_pass(int stageId, bool flag) {
    if (!is_pass_all_stages(stageId))
        return;
    if (flag)
        progress().is_first_pass_chapter.insert(chapterOf(stageId));
    else
        progress().is_first_pass_chapter.erase(chapterOf(stageId));
}

bool chapter_is_first_pass(int chapterId) {
    return progress().is_first_pass_chapter.contains(chapterId);
}

bool chapter_is_first_pass_by_stageId(int stageId) {
    return GetStageInfo(stageId) && chapter_is_first_pass(chapterOf(stageId));
}

// Any other stage of the chapter answers false and leaves the mark in place, so only asking about
// the last stage uses it up.
bool take_chapter_first_pass(int stageId) {
    if (!is_pass_all_stages(stageId) || !chapter_is_first_pass_by_stageId(stageId))
        return false;
    set_chapter_is_first_pass(stageId, false);
    return true;
}

// Looks only at the table, not at the progress: it tells whether the stage is the last one of its
// chapter. It means that the chapter is complete only where stages are passed in order.
bool is_pass_all_stages(int stageId) {
    const std::vector<int> stages = GetAllStagesByChapterId(chapterOf(stageId));
    return !stages.empty() && stages.back() == stageId;
}

// Within a chapter the next stage is the id plus one, so the ids of a chapter must be consecutive.
// After its last stage comes the first stage of the following chapter id, or nothing if that
// chapter has no stages.
std::optional<int> get_new_stage_id(int stageId) {
    if (!is_pass_all_stages(stageId))
        return stageId + 1;
    const std::vector<int> next = GetAllStagesByChapterId(chapterOf(stageId) + 1);
    return next.empty() ? std::nullopt : std::optional(next.front());
}

std::vector<int> get_view_chapters() {
    int last = first_chapter;
    for (const auto& [stageId, hards] : progress().pass_hard)
        last = std::max(last, chapterOf(stageId));
    // A completed chapter brings the next one into view before any of its stages is passed,
    // provided the table has it.
    if (chapter_is_pass(last) && GetChapterInfo(last + 1))
        ++last;
    std::vector<int> chapters;
    // The lower bound drops the introductory chapters but never exceeds `last`, so the list cannot
    // be empty. If `first_chapter` is 1, `last` 5 gives 5, 4, 3, while `last` 2 gives just 2.
    for (int chapterId = last; chapterId >= std::min(last, first_chapter + introductoryChapters); --chapterId)
        chapters.push_back(chapterId);
    return chapters;
}

bool is_in_introductory(int chapterId) {
    return chapterId >= first_chapter && chapterId < first_chapter + introductoryChapters;
}

// Comparing counts is enough because `pass_chapters` holds each passed stage once. A chapter
// without a row has no stages and so counts as passed, which is why `get_view_chapters` also looks
// for the next chapter's row.
bool chapter_is_pass(int chapterId) {
    const auto passed = progress().pass_chapters.find(chapterId);
    const size_t passedCount = passed == progress().pass_chapters.end() ? 0 : passed->second.size();
    return passedCount >= GetAllStagesByChapterId(chapterId).size();
}

// Passed has to be tested first, since the list of reached stages contains the passed ones too.
// What remains in it is the single stage to play next.
StageState get_stage_states(int stageId) {
    if (stage_is_pass(stageId))
        return StageState::passed;
    return QZIsInElement(GetStagesByChapterId(chapterOf(stageId)), stageId) ? StageState::opened : StageState::locked;
}

bool stage_is_pass(int stageId) {
    return progress().pass_hard.contains(stageId);
}

bool stage_hard_is_pass(int hardId) {
    const auto stage = progress().pass_hard.find(GetHardStageId(hardId));
    return stage != progress().pass_hard.end() && stage->second.contains(hardId);
}

int get_star_by_stage(int stageId) {
    const auto stars = progress().pass_stars.find(stageId);
    return stars == progress().pass_stars.end() ? 0 : stars->second;
}

// Adds up the reached stages only; the one not yet passed contributes 0.
int get_total_stars_by_chapter(int chapterId) {
    int stars = 0;
    for (const int stageId : GetStagesByChapterId(chapterId))
        stars += get_star_by_stage(stageId);
    return stars;
}

// Each difficulty is worth one star, so five stages with three difficulties each give 15.
int get_max_stars_by_chapter(int chapterId) {
    size_t stars = 0;
    for (const int stageId : GetAllStagesByChapterId(chapterId))
        stars += GetStageHardInfo(stageId).size();
    return static_cast<int>(stars);
}

bool is_get_star_reward(int chapterId, int index) {
    const auto claimed = progress().gifts_data.find(chapterId);
    return claimed != progress().gifts_data.end() && claimed->second.contains(index);
}

// The range check protects the access, as `index` counts from 1 and the vector from 0. Stars are
// compared with the chapter's total and not spent, and an already claimed box also passes here, so
// `get_star_box_state` asks about claims first.
bool is_can_get_star_reward(int chapterId, int index) {
    const std::vector<StarBox> boxes = boxesOf(chapterId);
    return index >= 1 && index <= std::ssize(boxes) && boxes[index - 1].stars <= get_total_stars_by_chapter(chapterId);
}

void update_gifts_data(int chapterId, int index) {
    progress().gifts_data[chapterId].insert(index);
}

StarBoxState get_star_box_state(int chapterId, int index) {
    if (is_get_star_reward(chapterId, index))
        return StarBoxState::claimed;
    return is_can_get_star_reward(chapterId, index) ? StarBoxState::claimable : StarBoxState::locked;
}

// A box that needs 10 stars in a chapter with 7 gives 3. The result is above 0 whenever a locked
// box exists, because locked means that the total falls short.
int get_next_item_need_stars(int chapterId) {
    const std::optional<StarBox> box = firstBoxThatIs(chapterId, StarBoxState::locked);
    return box ? box->stars - get_total_stars_by_chapter(chapterId) : 0;
}

bool is_chpater_can_get_star_reward(int chapterId) {
    return !is_in_introductory(chapterId) && firstBoxThatIs(chapterId, StarBoxState::claimable).has_value();
}

// Nothing in this file calls it after changing the progress, so whoever alters stars or claims has
// to call it for the badge to follow.
void reset_notice_tips() {
    const bool claimable = std::ranges::any_of(get_view_chapters(), is_chpater_can_get_star_reward);
    QZResetNoticeState(QZgameFunctionType::openInstance, claimable ? RedDot::isNew : RedDot::none);
}

// Each box adds exactly one element, even an empty one, so element i always belongs to box i + 1.
std::vector<std::optional<Goods>> get_items_info(int chapterId) {
    std::vector<std::optional<Goods>> firsts;
    for (const StarBox& box : boxesOf(chapterId))
        firsts.push_back(QZGetDropItemInfo(box.dropId));
    return firsts;
}

std::vector<std::vector<Goods>> get_dropdb_info(int chapterId) {
    std::vector<std::vector<Goods>> goods;
    for (const StarBox& box : boxesOf(chapterId))
        goods.push_back(QZGetDropItemsInfo(box.dropId));
    return goods;
}

// Sorts the caller's list in place and returns that same list. Any type other than `oldestFirst`
// sorts in descending order.
std::vector<int>& sort_table(std::vector<int>& list, int type) {
    if (type == oldestFirst)
        std::ranges::sort(list);
    else
        std::ranges::sort(list, std::greater{});
    return list;
}

// Being exactly at the limit is still allowed: 50 of 50 returns false, 51 of 50 shows the message
// and returns true.
bool check_control_is_full() {
    if (QZGetTeamNowControl() <= QZGetGlobalCharControl())
        return false;
    QZMsgBoxCreateWithString(campaignText("%s超过上限", QZGetDropGoodsName(leadershipGoodsType)));
    return true;
}

} // namespace instance_func
