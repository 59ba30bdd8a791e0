/*
 * Plays dialogues through the pop-up queue and remembers which stories the server has confirmed as
 * seen. playDialogue files a Telling under a new ticket and queues it; when its turn comes,
 * show_story_ui builds the screen, each touch goes to click_box, and story_over removes the
 * Telling and runs its continuation. Callbacks carry the ticket and look the Telling up again. One
 * that has not ended stays in `unfinished`, from where it can be queued once more.
 */
#include "model/story/dialogue.h"

#include <map>
#include <set>

#include "base/game_state.h"
#include "base/numbers.h"
#include "base/text.h"
#include "core/popup_queue.h"
#include "data/tables/story.h"
#include "host/bridge/nodes.h"
#include "model/story/story_screen.h"
#include "model/tutorial/guide.h"
#include "protocol/messages/story.h"
#include "ui/requests.h"

namespace {

/// A story from its queueing to its end.
struct Telling {
    int id = 0;
    Callback continuation;
    Callback onShown;
    size_t line = 0;
    NodeId screen;
};

struct StoryData {
    std::set<int> story_list;
    /// By a ticket that rises in the order of queueing.
    std::map<int, Telling> unfinished;
    int lastTicket = 0;
};

GameState<StoryData> story_data;

void story_over(int ticket) {
    // Taken out of the map before the continuation runs, so that the continuation may queue
    // another story and a resume cannot bring this one back.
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
    // A dialogue without a story row, or with guide 1, is not reported, so finishing it does not
    // mark it as seen here.
    if (const StoryRow* row = meskar_story.story.find(telling.id); row && row->guide != 1)
        request<StoryPlayedReply>(StoryPlayedRequest{.Key = telling.id},
                                  [id = telling.id](const StoryPlayedReply& reply) {
                                      // The id is captured by value because story_over destroys
                                      // the Telling before a later reply can arrive. A negative
                                      // key in the reply stands for the id that was sent.
                                      story_data->story_list.insert(reply.Key < 0 ? id : reply.Key);
                                  });
    story_over(ticket);
}

void show_story_ui(PopupKey closeKey, int ticket) {
    Telling& telling = story_data->unfinished.at(ticket);
    // Asked when the turn comes, since the story may have been seen while it waited. No screen
    // exists yet whose destructor would close the layer, so it is closed by hand.
    if (!isDialogueToPlay(telling.id)) {
        closeYouLayerForDeque(closeKey);
        story_over(ticket);
        return;
    }
    if (telling.onShown)
        telling.onShown();
    telling.screen = createStoryScreen([ticket] { click_box(ticket); });
    // Tied to the node, so that the queue is released whichever way the screen is removed.
    CQZsetNodeDestructor(telling.screen, [closeKey] { closeYouLayerForDeque(closeKey); });
    showLine(telling);
}

void queue(int ticket) {
    openYouLayerForDeque(UIdequetypeTable::story, [ticket](PopupKey closeKey) { show_story_ui(closeKey, ticket); });
}

void onSeenStories(const PlayedStoriesReply& reply) {
    // The reply replaces the whole set. A list of 3_7_12 gives three ids, and a field that is no
    // number is skipped.
    story_data->story_list.clear();
    for (const std::string_view field : splitText(reply.StoryList, '_')) {
        if (const std::optional<int> id = parseInt(field))
            story_data->story_list.insert(*id);
    }
}

} // namespace

void playDialogue(int id, Callback continuation, Callback onShown) {
    const int ticket = ++story_data->lastTicket;
    story_data->unfinished[ticket] = {.id = id, .continuation = std::move(continuation), .onShown = std::move(onShown)};
    queue(ticket);
}

bool isDialogueToPlay(int id) {
    return meskar_story.dialogue.find(id) && !story_func::is_seen(id);
}

void QZEnterGuideStory(int id, Callback continuation) {
    playDialogue(id, [continuation = std::move(continuation)] {
        if (continuation)
            continuation();
        QZGuidePicShowRemoved();
    });
}

void initStories() {
    onReply(onSeenStories);
    onReply<StoryPlayedReply>();
}

void QZSilenceQueryStoryInfo() {
    request(PlayedStoriesRequest{});
}

void resumeInterruptedStories() {
    // The map runs by rising ticket, so the stories return in the order in which they were first
    // queued.
    for (const auto& [ticket, telling] : story_data->unfinished)
        queue(ticket);
}

bool story_func::is_seen(int id) {
    return story_data->story_list.contains(id);
}
