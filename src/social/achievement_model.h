#pragma once

#include <map>
#include <optional>

#include "base/game_state.h"
#include "core/signal.h"

struct DropRow;

// The achievement goals and chapters as the server reports them. Each chapter's state is derived from the count of
// its goals done; the server grants every reward.

namespace AchieveState {
enum : int { notStarted = 0, inProgress = 2, collectable = 3, collected = -1 };
} // namespace AchieveState

struct AchievementData {
    /// Goal id to state; a goal with no entry is not started.
    std::map<int, int> QZAchivementStateList;
    /// Chapter to its recorded state: -1 once its reward is collected.
    std::map<int, int> QZAchivementVolumeList;
    /// Chapters with news that the player has not looked at.
    std::map<int, bool> marks;
    /// A goal's state changed: its id.
    Signal<int> goalChanged;
    /// A chapter's recorded state changed: the chapter.
    Signal<int> chapterChanged;
    /// A goal or a chapter reward was collected: the screen may move on.
    Signal<> collected;
};

extern GameState<AchievementData> achievementData;

/// A goal's state.
int achieveGoalState(int goalId);
/// How many goals of a chapter are done, collected or not.
int chapterDoneCount(int chapter);
/// What a chapter's state is derived from: its recorded state and how many of its goals are done.
struct ChapterProgress {
    int recorded = 0;
    int done = 0;
};

ChapterProgress getCurrentChapterProgress(int chapter);
/// -1 collected (as recorded), 3 collectable (enough goals done), 2 in progress (some done), 0 not started.
int getChapterState(int recorded, int done, int needed);
/// The derived state of a chapter. A chapter without its row needs no goals.
int getChapterState(int chapter);
/// Whether a chapter has a collectable goal or a collectable reward.
bool chapterHasSomethingToCollect(int chapter);
/// The lowest chapter with something to collect, or nothing.
std::optional<int> firstCollectableChapter();

/// What a goal's reward line names: one entry of its drop, a template's count or a goods type's amount.
struct AchievementRewardEntry {
    std::optional<int> matID;
    int type = 0;
    int amount = 0;
    /// Whether any entry of the drop is goods with a template, which need room in the card bag.
    bool needsBag = false;
};

/// The entry that a goal's reward line shows: the first candidate of each group, those of one template summed, amounts
/// in group order before the templates in the order of their ids; the last of them stays on the line.
AchievementRewardEntry achievementRewardEntry(const DropRow& drop);

void QZAchievementQueryC2S();
/// A goal with (goal, -1), a chapter's reward with (-1, chapter).
void QZAchievementCollectC2S(int achieveId, int volumnId);

/// The chapter is being looked at: its mark goes, and the badge with the last mark.
void closeTips(int chapter);
/// The chapter that the open screen shows, or 0; the screen sets it.
void setShownChapter(int chapter);

/// Registers the replies and the opening of the feature.
void loadAchievements();
