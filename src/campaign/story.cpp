/*
 * Finds the dialogue that belongs to a moment of a campaign battle and passes it on together with
 * the step that must follow. The entry points for stages, monster groups and waves differ in the
 * sheet they search, the two columns they match and the continuation they hand over. A search
 * without a match gives noStory, which still goes to playDialogue so that the continuation is not
 * lost.
 */
#include "campaign/story.h"

#include "battle/battle.h"
#include "campaign/assist_friends.h"
#include "campaign/campaign_messages.h"
#include "campaign/campaign_model.h"
#include "core/hooks.h"
#include "data/row_search.h"
#include "data/tables/instance.h"

namespace {

constexpr int noStory = -1;
constexpr int lost = 0;

template <class Row, class Condition>
int dialogueWhere(const Sheet<Row>& sheet, Condition isWanted) {
    return columnOr(firstRowWhere(sheet, isWanted), &Row::dialogue, noStory);
}

void enter_helper() {
    QZEnterHelper(HelperReferer::campaign);
    coreHooks->setMenuBottomBarVisAble(true);
}

} // namespace

void QZEnterStory(int hardId, int place, int result) {
    const int stageId = GetHardStageId(hardId);
    const int id = dialogueWhere(meskar_story.story,
                                 [&](const StoryRow& row) { return row.instance == stageId && row.trigger == place; });
    // After a victory, a loss (0) swaps the id for noStory, so InstanceReward follows without a
    // dialogue; notFought (-1) is no loss and keeps its story.
    if (place == StoryPlace::beforeHelper)
        playDialogue(id, enter_helper, [] { coreHooks->setMenuBottomBarVisAble(false); });
    else if (place == StoryPlace::afterVictory)
        playDialogue(result == lost ? noStory : id, InstanceReward);
    else if (place != StoryPlace::beforeBattle)
        playDialogue(id, {});
    else if (isDialogueToPlay(id))
        playDialogue(id, QZBatStartRun);
    else
        QZBatStartRun();
}

void QZMonsterEnterStory(int monsterGroup, GroupStoryPlace place) {
    const int id = dialogueWhere(meskar_story.assistStory, [&](const GroupStoryRow& row) {
        return row.monsterGroup == monsterGroup && row.trigger == static_cast<int>(place);
    });
    playDialogue(id, place == GroupStoryPlace::beforeFight ? QZBatPreFightStoryEnd : QZBatAfterFightStoryEnd);
}

void QZMonsterNumberEnterStory(int monsterGroup, int number, Callback continuation) {
    const int id = dialogueWhere(meskar_story.batStory, [&](const WaveStoryRow& row) {
        return row.monsterGroup == monsterGroup && row.number == number;
    });
    playDialogue(id, std::move(continuation));
}
