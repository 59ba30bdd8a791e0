#pragma once

#include "host/bridge/types.h"

// Dialogues, a line for each touch, queued with the other pop-ups. The campaign's stories, the battle's and the
// tutorial's all play here; a story that the server has seen is not played again.

/// Queues a dialogue by its id, and runs `continuation` after it, or at once when it is seen or does not exist.
/// `onShown` runs when its first line shows.
void playDialogue(int id, Callback continuation, Callback onShown = {});

/// Whether the dialogue would play: it exists and has not been seen.
bool isDialogueToPlay(int id);

/// Plays a tutorial dialogue. After the continuation the tutorial is told that its picture has gone.
void QZEnterGuideStory(int id, Callback continuation);

/// Registers the handlers of the seen-story messages.
void initStories();

/// Asks which stories have been seen.
void QZSilenceQueryStoryInfo();

/// Queues again the stories that a reconnect has swept away, each from the line that it had reached.
void resumeInterruptedStories();

namespace story_func {

/// Whether the server has confirmed the story as seen.
bool is_seen(int id);

} // namespace story_func
