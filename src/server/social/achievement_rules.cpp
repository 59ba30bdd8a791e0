/*
 * Works out the state of achievement goals from the cards a player holds, tells the client when a
 * state changes, and hands out the rewards on request. stateOf is the one source of a goal's
 * state; nothing stores progress except the lists of what was collected. AchievementSave::told
 * remembers the state last reported for each goal, and tellChanges, query and collect all update
 * it so that the client does not hear the same news twice. Card events and level-ups drive
 * tellChanges.
 */
#include <algorithm>

#include "base/contains.h"
#include "data/errcode.h"
#include "data/tables/achieve.h"
#include "protocol/messages/achievement.h"
#include "server/features.h"
#include "server/model/achievement_bonus.h"
#include "server/model/economy.h"
#include "server/social/social.h"

namespace server {
namespace {

// notStarted has to remain 0, because a goal that is new to the told map starts there with the
// value 0 and must compare as not started.
enum GoalState { notStarted = 0, inProgress = 2, collectable = 3, collected = -1 };

constexpr int achievementsFeature = 1;

// Template ids run from 10001 in blocks of 20, one block for each hero and one id for each star.
// Id 10043 gives 42 / 20 = 2, the third hero. Ids below 10001 do not fit the scheme.
int baseOf(int templateId) {
    return (templateId - 10001) / 20;
}

// The place within the hero's block, counted from 1: id 10043 gives 42 % 20 + 1 = 3.
int starOf(int templateId) {
    return (templateId - 10001) % 20 + 1;
}

/// A goal follows the cards: met by a card of its hero at its star or above, begun by any card of the hero.
int stateOf(const Player& player, const AchieveRow& goal) {
    // Collected is checked before the cards, so a goal stays collected even if the card that met
    // it is gone.
    if (holds(player.read<AchievementSave>().collectedGoals, goal.id))
        return collected;
    int state = notStarted;
    for (const auto& [id, card] : player.cards()) {
        if (baseOf(card.templateId) != baseOf(goal.card))
            continue;
        state = inProgress;
        // A card with too few stars only marks the goal as begun; the search goes on, since
        // another card of the same hero may meet it.
        if (starOf(card.templateId) < starOf(goal.card))
            continue;
        // One card must meet the star and the level together. A 5-star card at level 1 and a
        // 3-star card at level 50 do not add up to a 5-star goal at level 50.
        if (goal.type == AchieveGoal::OwnCard || (goal.type == AchieveGoal::CardLevel && card.level >= goal.cardLv) ||
            (goal.type == AchieveGoal::SkillLevel && card.skillLevel >= goal.skillLv))
            return collectable;
    }
    return state;
}

// Goals that are met but not yet collected count too, so a chapter can be claimed before the
// rewards of its goals are.
int doneIn(const Player& player, int chapter) {
    return static_cast<int>(std::ranges::count_if(meskar_achieve.achieve, [&](const AchieveRow& goal) {
        const int state = stateOf(player, goal);
        return goal.volume == chapter && (state == collectable || state == collected);
    }));
}

// Ids 3 and 7 give "3_7", and an empty list gives an empty text.
std::string joined(const std::vector<int>& ids) {
    std::string text;
    for (const int id : ids)
        text += (text.empty() ? "" : "_") + std::to_string(id);
    return text;
}

/// Tells the client of the goals whose state has changed since it was last told.
void tellChanges(Context& context) {
    AchievementSave& save = context.player.section<AchievementSave>();
    std::vector<int> nowCollectable;
    std::vector<int> nowInProgress;
    for (const AchieveRow& goal : meskar_achieve.achieve) {
        const int state = stateOf(context.player, goal);
        // A reference into the map, so the assignment below updates the save. Looking up a goal
        // for the first time creates its entry as 0.
        int& told = save.told[goal.id];
        if (state == told)
            continue;
        // Every change is stored, though only two kinds are pushed. A goal that falls back to
        // notStarted is thus recorded silently and is announced again if it is begun once more.
        told = state;
        if (state == collectable)
            nowCollectable.push_back(goal.id);
        else if (state == inProgress)
            nowInProgress.push_back(goal.id);
    }
    if (!nowInProgress.empty())
        context.push(AchievementsStartedPush{.List = joined(nowInProgress)});
    if (!nowCollectable.empty())
        context.push(AchievementsClaimablePush{.List = joined(nowCollectable)});
}

AchievementsReply query(Context& context, const AchievementsRequest&) {
    std::vector<int> lists[3];
    AchievementSave& save = context.player.section<AchievementSave>();
    for (const AchieveRow& goal : meskar_achieve.achieve) {
        const int state = stateOf(context.player, goal);
        // The full list tells the client everything, so the states are recorded here and the next
        // tellChanges pushes only what changes afterwards.
        save.told[goal.id] = state;
        if (state == collectable)
            lists[0].push_back(goal.id);
        else if (state == collected)
            lists[1].push_back(goal.id);
        else if (state == inProgress)
            lists[2].push_back(goal.id);
    }
    return {.collectList = joined(lists[0]),
            .collectedList = joined(lists[1]),
            .proceedList = joined(lists[2]),
            .volumnList = joined(save.collectedChapters)};
}

/// Pushes answer it: 32010 for a goal, 32012 for a chapter.
void collect(Context& context, const AchievementClaimRequest& request) {
    require(context.player.isOpen(achievementsFeature), errcode::AchievePoint_AchieveNotFinish);
    AchievementSave& save = context.player.section<AchievementSave>();
    // An achieveId of -1 means that the request is for a chapter, named by volumnId.
    if (request.achieveId != -1) {
        const AchieveRow& goal =
            required(meskar_achieve.achieve.find(request.achieveId), errcode::AchievePoint_GetAchieveDataError);
        const int state = stateOf(context.player, goal);
        // Tested before the next line, which would otherwise refuse a collected goal as
        // unfinished.
        require(state != collected, errcode::AchievePoint_AchieveHaveCollect);
        require(state == collectable, errcode::AchievePoint_AchieveNotFinish);
        grantDrop(context, goal.dropID);
        save.collectedGoals.push_back(goal.id);
        // Keeps told in step with collectedGoals, so the next tellChanges sees no change for this
        // goal.
        save.told[goal.id] = collected;
        context.push(AchievementsClaimedPush{.List = std::to_string(goal.id)});
        return;
    }
    const AchieveGroupRow& chapter =
        required(meskar_achieve.achievegroup.find(request.volumnId), errcode::AchievePoint_GetAchieveDataError);
    require(!holds(save.collectedChapters, chapter.id), errcode::AchievePoint_AchieveHaveCollect);
    require(doneIn(context.player, chapter.id) >= chapter.finishNum, errcode::AchievePoint_AchieveNotFinish);
    save.collectedChapters.push_back(chapter.id);
    context.push(AchievementChaptersPush{.List = std::to_string(chapter.id)});
}

// stateOf looks at which cards there are and at their stars, levels and skill levels, so these are
// the events that can move a goal. A new goal type that depends on something else needs its event
// added here.
void onCards(Context& context, const GameEvent& event) {
    using Kind = GameEvent::Kind;
    if (event.kind == Kind::CardGained || event.kind == Kind::CardLevelled || event.kind == Kind::CardStarRaised ||
        event.kind == Kind::SkillRaised)
        tellChanges(context);
}

} // namespace

void addAchievementRules(Rules& rules) {
    rules.on(query);
    rules.on(collect);
    rules.onEvent(onCards);
    rules.onLevelUp(tellChanges);
}

} // namespace server
