/*
 * Keeps the state of achievement goals and chapters from the server's lists and works out what can
 * be collected. Replies and pushes write the two state maps, mark chapters with news and emit
 * signals for the screen. The queries below read those maps together with the achievement tables
 * and change nothing. A claim only sends a request; the state moves when the server's push
 * arrives. The menu badge goes up with a chapter's mark and comes down when closeTips clears the
 * last one.
 */
#include "social/achievement_model.h"

#include <algorithm>

#include "base/numbers.h"
#include "core/feature_ids.h"
#include "core/network.h"
#include "core/unlock_gate.h"
#include "core/util.h"
#include "data/tables/achieve.h"
#include "data/tables/dropdb.h"
#include "model/menu/red_dots.h"
#include "protocol/messages/achievement.h"
#include "ui/message_boxes.h"
#include "ui/reward_boxes.h"

GameState<AchievementData> achievementData;

namespace {

struct Shown {
    // 0 stands for no open chapter, as chapters count from 1.
    int chapter = 0;
};

GameState<Shown> shown;

// Splits at underscores and drops pieces that are no number: "12_15" gives 12 and 15, and an empty
// text gives no ids.
std::vector<int> idsOf(std::string_view list) {
    std::vector<int> ids;
    for (const std::string& piece : QZUtilStringSplit2(list, '_')) {
        if (const std::optional<int> id = parseInt(piece))
            ids.push_back(*id);
    }
    return ids;
}

void openTips(int chapter) {
    // The player is already looking at this chapter, so it gets neither a mark nor the badge.
    if (shown->chapter == chapter)
        return;
    QZResetNoticeState(QZgameFunctionType::openAchieve, RedDot::isNew);
    achievementData->marks[chapter] = true;
}

/// Sets the goals of a list to a state; an id that no goal has is skipped.
void applyGoals(std::string_view list, int state, bool tell) {
    for (const int id : idsOf(list)) {
        const AchieveRow* goal = meskar_achieve.achieve.find(id);
        if (!goal)
            continue;
        // Stored before the signal, so that a subscriber asking for the goal's state gets the new
        // one.
        achievementData->QZAchivementStateList[id] = state;
        if (state == AchieveState::collectable)
            openTips(goal->volume);
        if (tell)
            achievementData->goalChanged.emit(id);
    }
}

void QZAchievementQueryS2C(const AchievementsReply& reply) {
    // The lists are applied in turn, so an id that stood in two of them would keep the later
    // state. No goal signal is sent for this first fill, but collectable goals still raise the
    // badge.
    applyGoals(reply.collectList, AchieveState::collectable, false);
    applyGoals(reply.collectedList, AchieveState::collected, false);
    applyGoals(reply.proceedList, AchieveState::inProgress, false);
    for (const int chapter : idsOf(reply.volumnList))
        achievementData->QZAchivementVolumeList[chapter] = AchieveState::collected;
}

void QZAchivementAddCollectableS2C(const AchievementsClaimablePush& push) {
    applyGoals(push.List, AchieveState::collectable, true);
}

void QZAchimentAddProceedS2C(const AchievementsStartedPush& push) {
    applyGoals(push.List, AchieveState::inProgress, true);
}

void QZAchivementAddCollectedS2C(const AchievementsClaimedPush& push) {
    // All states are set before the first reward box opens, and the collected signal follows once
    // for the whole push, not once for each goal.
    applyGoals(push.List, AchieveState::collected, true);
    for (const int id : idsOf(push.List)) {
        if (const AchieveRow* goal = meskar_achieve.achieve.find(id))
            QZCreateGetItemMsgBox(goal->dropID);
    }
    achievementData->collected.emit();
}

void QZAchievePointCollectVolumnS2C(const AchievementChaptersPush& push) {
    for (const int chapter : idsOf(push.List)) {
        achievementData->QZAchivementVolumeList[chapter] = AchieveState::collected;
        achievementData->chapterChanged.emit(chapter);
    }
    QZMsgBoxCreateWithString("领取成功");
    achievementData->collected.emit();
}

/// Raises the badge for what became collectable while the feature was locked.
void QZAchivementFirstOpen(int) {
    for (const auto& [id, state] : achievementData->QZAchivementStateList) {
        // In this code only applyGoals adds ids to the map, and only after finding their row; at()
        // depends on that, as it throws for an unknown id.
        if (state == AchieveState::collectable)
            openTips(meskar_achieve.achieve.at(id).volume);
    }
    for (const auto& [chapter, state] : achievementData->QZAchivementVolumeList) {
        if (state == AchieveState::collectable)
            openTips(chapter);
    }
}

} // namespace

int achieveGoalState(int goalId) {
    const auto& states = achievementData->QZAchivementStateList;
    // Looked up with find, because operator[] would add an entry for each goal asked about.
    const auto found = states.find(goalId);
    return found == states.end() ? AchieveState::notStarted : found->second;
}

int chapterDoneCount(int chapter) {
    return static_cast<int>(std::ranges::count_if(meskar_achieve.achieve, [chapter](const AchieveRow& goal) {
        const int state = achieveGoalState(goal.id);
        return goal.volume == chapter && (state == AchieveState::collectable || state == AchieveState::collected);
    }));
}

ChapterProgress getCurrentChapterProgress(int chapter) {
    const auto& recorded = achievementData->QZAchivementVolumeList;
    const auto found = recorded.find(chapter);
    return {.recorded = found == recorded.end() ? 0 : found->second, .done = chapterDoneCount(chapter)};
}

// The recorded state wins, whatever the counts say. With 5 goals needed, 0 done gives not started,
// 3 in progress and 5 collectable. With 0 needed, a chapter is collectable even with nothing done,
// since that test comes before the one for progress.
int getChapterState(int recorded, int done, int needed) {
    if (recorded == AchieveState::collected)
        return AchieveState::collected;
    if (done >= needed)
        return AchieveState::collectable;
    return done > 0 ? AchieveState::inProgress : AchieveState::notStarted;
}

int getChapterState(int chapter) {
    const ChapterProgress progress = getCurrentChapterProgress(chapter);
    const AchieveGroupRow* row = meskar_achieve.achievegroup.find(chapter);
    return getChapterState(progress.recorded, progress.done, row ? row->finishNum : 0);
}

bool chapterHasSomethingToCollect(int chapter) {
    if (getChapterState(chapter) == AchieveState::collectable)
        return true;
    // Goals are looked at even when the chapter's own reward is already collected, since single
    // goals may still wait.
    return std::ranges::any_of(meskar_achieve.achieve, [chapter](const AchieveRow& goal) {
        return goal.volume == chapter && achieveGoalState(goal.id) == AchieveState::collectable;
    });
}

std::optional<int> firstCollectableChapter() {
    for (int chapter = 1; chapter <= achieveChapterCount(); ++chapter) {
        if (chapterHasSomethingToCollect(chapter))
            return chapter;
    }
    return std::nullopt;
}

AchievementRewardEntry achievementRewardEntry(const DropRow& drop) {
    AchievementRewardEntry last;
    std::map<int, int> counts;
    for (const auto& group : drop.ids) {
        if (group.empty())
            continue;
        const DropCandidate& first = group.front();
        // Goods with a template are summed by its id, while each other entry replaces the line
        // before it. Groups of 2 of template 7, an amount of 100, 1 of template 5 and 1 more of
        // template 7 end as template 7 with a count of 3.
        if (first.matID)
            counts[*first.matID] += first.count;
        else
            last = {.type = first.type, .amount = first.value};
    }
    if (!counts.empty()) {
        // The map is sorted by id, so its last entry is the highest template id. It takes the line
        // from any plain amount, wherever that stood in the drop.
        const auto& [matID, count] = *counts.rbegin();
        last = {.matID = matID, .amount = count};
    }
    // Set at the end because the assignments above replace the whole entry, this field included.
    last.needsBag = !counts.empty();
    return last;
}

void QZAchievementQueryC2S() {
    // raw send: a first query of the game start, which leaves touch free
    QZNetSendProt(AchievementsRequest{});
}

void QZAchievementCollectC2S(int achieveId, int volumnId) {
    // raw send: achievements lock nothing, and a refusal comes as the general error
    QZNetSendProt(AchievementClaimRequest{.achieveId = achieveId, .volumnId = volumnId});
}

void closeTips(int chapter) {
    auto& marks = achievementData->marks;
    const auto mark = marks.find(chapter);
    // Without a raised mark there is nothing to clear, and the badge is left as it is.
    if (mark == marks.end() || !mark->second)
        return;
    mark->second = false;
    // The cleared mark stays in the map as false, so the values are tested and not whether the map
    // is empty.
    if (std::ranges::none_of(marks, [](const auto& entry) { return entry.second; }))
        QZResetNoticeState(QZgameFunctionType::openAchieve, RedDot::none);
}

void setShownChapter(int chapter) {
    // Read by openTips; while it names a chapter, news for that chapter raises no badge.
    shown->chapter = chapter;
}

void loadAchievements() {
    QZProtRegHandler(QZAchievementQueryS2C);
    QZProtRegHandler(QZAchivementAddCollectableS2C);
    QZProtRegHandler(QZAchimentAddProceedS2C);
    QZProtRegHandler(QZAchivementAddCollectedS2C);
    QZProtRegHandler(QZAchievePointCollectVolumnS2C);
    QZRegHandlerOpenFunction(QZgameFunctionType::openAchieve, QZAchivementFirstOpen);
}
