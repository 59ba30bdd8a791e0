#pragma once

#include "protocol/message.h"

// Story dialogues that are shown once (protStory).

/// Asks for the stories already played.
struct PlayedStoriesRequest : Message<22001> {};

/// `StoryList` is "storyId_storyId...".
struct PlayedStoriesReply : Message<22002> {
    std::string StoryList;
    int result = -1;
    FIELDS(StoryList, result)
};

/// Marks story `Key` as played.
struct StoryPlayedRequest : Message<22003> {
    int Key = -1;
    FIELDS(Key)
};

/// A `Key` below 0 stands for the story now shown.
struct StoryPlayedReply : Message<22004> {
    int Key = -1;
    int result = -1;
    FIELDS(Key, result)
};
