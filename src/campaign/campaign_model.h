#pragma once

#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "base/game_state.h"
#include "campaign/result_record.h"
#include "core/signal.h"
#include "data/tables/instance.h"
#include "ui/drops.h"

// The player's way through the campaign. A chapter is a row of stages, a stage has up to three difficulties ("hards"),
// and each difficulty passed is a star towards the chapter's boxes.

inline constexpr int first_chapter = ChapterRow::firstId;
inline constexpr int maxStageStars = 3;

struct CampaignProgress {
    /// The passed difficulties of each passed stage.
    std::map<int, std::set<int>> pass_hard;
    std::map<int, int> pass_stars;
    /// The chapters completed since login whose completion has yet to show the chapter list.
    std::set<int> is_first_pass_chapter;
    /// The claimed boxes of each chapter, counted from 1.
    std::map<int, std::set<int>> gifts_data;
};

struct InstanceData {
    CampaignProgress progress;
    /// The player's last choice; 0 for none.
    int select_chapter = 0;
    int select_stage = 0;
    int select_stage_hard = 0;
    /// Told once a claimed box has been taken into the progress.
    Signal<> starBoxClaimed;
};

extern GameState<InstanceData> instance_data;

/// A chapter's or a stage's row, or null.
const ChapterRow* GetChapterInfo(int chapterId);
const StageRow* GetStageInfo(int stageId);
/// All stages of a chapter, in play order.
std::vector<int> GetAllStagesByChapterId(int chapterId);
/// The stages of a chapter that the player has reached, newest first.
std::vector<int> GetStagesByChapterId(int chapterId);
/// A difficulty's stage; the first stage when it has no row.
int GetHardStageId(int hardId);
/// A stage's difficulties, easiest first.
std::vector<int> GetStageHardInfo(int stageId);
/// A difficulty's place in its stage, from 1; 1 when it has none.
int GetHardStageStar(int hardId);
/// The stamina that a stage costs, and a difficulty's experience and silver; -1 without a row.
int GetStagePower(int stageId);
int GetStageHardExpValue(int hardId);
int GetStageHardMoneyValue(int hardId);
/// A difficulty's suggested power; 0 without a row.
int GetStageHarSuggestBatValue(int hardId);

struct StageHardRow {
    int hardLevel = 1;
    int hardId = 0;
    bool isPass = false;

    bool operator==(const StageHardRow&) const = default;
};

/// The passed difficulties of a stage, and then the one to pass next.
std::vector<StageHardRow> GetStageHardTable(int stageId);

enum class StageState { locked = -1, opened = 0, passed = 1 };
enum class StarBoxState { locked, claimable, claimed };

namespace instance_func {

/// Takes in the server's lists of passed difficulties and claimed boxes.
void init_instance_data(std::string_view finishList, std::string_view volumnList);
/// Records a won battle, and tells the tutorial of a stage that is passed for the first time.
void add_pass_stage(int stageId, int hardId);
/// Whether the stage has just completed its chapter. It answers true once.
bool take_chapter_first_pass(int stageId);

/// The rows of the chapter list, newest first. The introductory chapters leave it once a later one is reached.
std::vector<int> get_view_chapters();
/// Whether a chapter is one of the two that have no stars.
bool is_in_introductory(int chapterId);
/// Whether every stage of a chapter is passed.
bool chapter_is_pass(int chapterId);
StageState get_stage_states(int stageId);
bool stage_is_pass(int stageId);
bool stage_hard_is_pass(int hardId);

/// The stars of a stage and of a chapter, and the most that a chapter can give.
int get_star_by_stage(int stageId);
int get_total_stars_by_chapter(int chapterId);
int get_max_stars_by_chapter(int chapterId);
/// The state of a chapter's box, counted from 1.
StarBoxState get_star_box_state(int chapterId, int index);
/// The stars still missing for the first locked box; 0 without one.
int get_next_item_need_stars(int chapterId);
/// Whether one of the chapter's boxes can be claimed.
bool is_chpater_can_get_star_reward(int chapterId);
/// Sets the campaign's badge by the boxes of the listed chapters.
void reset_notice_tips();
/// The first goods of each of a chapter's boxes, in box order; nothing for a box whose drop gives none.
std::vector<std::optional<Goods>> get_items_info(int chapterId);
/// All the goods of each of a chapter's boxes, in box order.
std::vector<std::vector<Goods>> get_dropdb_info(int chapterId);

} // namespace instance_func
