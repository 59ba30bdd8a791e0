#pragma once

#include "data/tables/story.h"
#include "host/bridge/types.h"
#include "model/story/dialogue.h"

// The campaign's stories. Every entry runs what follows it, whether or not there is a story to play.

/// The outcome of a campaign battle that ended with none.
inline constexpr int notFought = -1;

/// Plays a stage's story of a StoryPlace, unless it has been seen. Then follow, by place, the assist friends, the
/// battle's entrance or the result query. `result` is the battle's outcome: only a loss (0) skips the last story.
void QZEnterStory(int hardId, int place, int result = 0);

enum class GroupStoryPlace { beforeFight = 1, afterFight = 2 };

/// Plays the story before or after the fight of a monster group, and lets the battle go on.
void QZMonsterEnterStory(int monsterGroup, GroupStoryPlace place);

/// Plays the story of a wave of a monster group.
void QZMonsterNumberEnterStory(int monsterGroup, int number, Callback continuation);
