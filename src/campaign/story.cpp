#include "campaign/story.h"

#include <map>
#include <set>

#include "account/guide.h"
#include "base/game_state.h"
#include "base/numbers.h"
#include "base/text.h"
#include "battle/battle.h"
#include "campaign/assist_friends.h"
#include "campaign/campaign_messages.h"
#include "campaign/story_screen.h"
#include "core/network.h"
#include "core/popup_queue.h"
#include "data/row_search.h"
#include "data/tables/instance.h"
#include "host/bridge/nodes.h"
#include "hub/main_menu.h"
#include "protocol/messages/story.h"
#include "ui/errors.h"

namespace {

constexpr int noStory = -1;
constexpr int won = 1;

/// A story from its queueing to its end.
struct Telling {
    int id = noStory;
    Callback continuation;
    size_t line = 0;
    NodeId screen;
};

struct StoryData {
    std::set<int> story_list;
    int lastPlayed = 0;
    /// By a ticket that rises in the order of queueing.
    std::map<int, Telling> unfinished;
    int lastTicket = 0;
};

GameState<StoryData> story_data;

/// The lines of a story that is to be played; null when it has been seen or does not exist.
const std::vector<DialogueLine>* linesToPlay(int id) {
    const DialogueRow* row = meskar_story.dialogue.find(id);
    return row && !story_func::is_seen(id) ? &row->dialogue : nullptr;
}

void story_over(int ticket) {
    const Telling ended = std::move(story_data->unfinished.extract(ticket).mapped());
    CQZSpriteDelete(ended.screen);
    if (ended.continuation)
        ended.continuation();
}

/// Shows the line that the story has reached; false when it has run out of them.
bool showLine(const Telling& telling) {
    const std::vector<DialogueLine>& lines = meskar_story.dialogue.at(telling.id).dialogue;
    if (telling.line >= lines.size())
        return false;
    showStoryLine(telling.screen, lines[telling.line], telling.line % 2 == 0 ? SpeakerSide::left : SpeakerSide::right);
    return true;
}

void click_box(int ticket) {
    Telling& telling = story_data->unfinished.at(ticket);
    ++telling.line;
    if (showLine(telling))
        return;
    if (const StoryRow* row = meskar_story.story.find(telling.id); row && row->guide != 1)
        lockTouchAndSend(StoryPlayedRequest{.Key = telling.id});
    story_over(ticket);
}

void show_story_ui(PopupKey closeKey, int ticket) {
    Telling& telling = story_data->unfinished.at(ticket);
    if (!linesToPlay(telling.id)) {
        closeYouLayerForDeque(closeKey);
        story_over(ticket);
        return;
    }
    story_data->lastPlayed = telling.id;
    if (columnOr(meskar_story.story.find(telling.id), &StoryRow::trigger, 0) == StoryPlace::beforeHelper)
        setMenuBottomBarVisAble(false);
    telling.screen = createStoryScreen([ticket] { click_box(ticket); });
    CQZsetNodeDestructor(telling.screen, [closeKey] { closeYouLayerForDeque(closeKey); });
    showLine(telling);
}

void queue(int ticket) {
    openYouLayerForDeque(UIdequetypeTable::story, [ticket](PopupKey closeKey) { show_story_ui(closeKey, ticket); });
}

void enter(int id, Callback continuation) {
    const int ticket = ++story_data->lastTicket;
    story_data->unfinished[ticket] = {.id = id, .continuation = std::move(continuation)};
    queue(ticket);
}

template <class Row, class Condition>
int dialogueWhere(const Sheet<Row>& sheet, Condition isWanted) {
    return columnOr(firstRowWhere(sheet, isWanted), &Row::dialogue, noStory);
}

void enter_helper() {
    QZEnterHelper(HelperReferer::campaign);
    setMenuBottomBarVisAble(true);
}

void onSeenStories(const PlayedStoriesReply& reply) {
    if (!acceptReply(reply.result))
        return;
    story_data->story_list.clear();
    for (const std::string_view field : splitText(reply.StoryList, '_')) {
        if (const std::optional<int> id = parseInt(field))
            story_data->story_list.insert(*id);
    }
}

void onStorySeen(const StoryPlayedReply& reply) {
    if (acceptReply(reply.result))
        story_data->story_list.insert(reply.Key < 0 ? story_data->lastPlayed : reply.Key);
}

} // namespace

void QZEnterStory(int hardId, int place, int result) {
    const int stageId = columnOr(meskar_instance.levels.find(hardId), &DifficultyRow::instance, 0);
    const int id = dialogueWhere(meskar_story.story,
                                 [&](const StoryRow& row) { return row.instance == stageId && row.trigger == place; });
    if (place == StoryPlace::beforeHelper)
        enter(id, enter_helper);
    else if (place == StoryPlace::afterVictory)
        enter(result == won ? id : noStory, InstanceReward);
    else if (linesToPlay(id))
        enter(id, QZBatStartRun);
    else if (place == StoryPlace::beforeBattle)
        QZBatStartRun();
}

void QZMonsterEnterStory(int monsterGroup, GroupStoryPlace place) {
    const int id = dialogueWhere(meskar_story.assistStory, [&](const GroupStoryRow& row) {
        return row.monsterGroup == monsterGroup && row.trigger == static_cast<int>(place);
    });
    enter(id, place == GroupStoryPlace::beforeFight ? QZBatPreFightStoryEnd : QZBatAfterFightStoryEnd);
}

void QZMonsterNumberEnterStory(int monsterGroup, int number, Callback continuation) {
    const int id = dialogueWhere(meskar_story.batStory, [&](const WaveStoryRow& row) {
        return row.monsterGroup == monsterGroup && row.number == number;
    });
    enter(id, std::move(continuation));
}

void QZEnterGuideStory(int id, Callback continuation) {
    enter(id, [continuation = std::move(continuation)] {
        if (continuation)
            continuation();
        QZGuidePicShowRemoved();
    });
}

void initStories() {
    QZProtRegHandler(onSeenStories);
    QZProtRegHandler(onStorySeen);
}

void QZSilenceQueryStoryInfo() {
    lockTouchAndSend(PlayedStoriesRequest{});
}

void resumeInterruptedStories() {
    for (const auto& [ticket, telling] : story_data->unfinished)
        queue(ticket);
}

bool story_func::is_seen(int id) {
    return story_data->story_list.contains(id);
}
