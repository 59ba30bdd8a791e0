#pragma once

#include "protocol/message.h"

// Story dialogues that are shown once (protStory).

/// Asks for the stories already played.
struct PlayedStoriesRequest : Message<22001> {};
inline constexpr int ProtStory_Query_C2S_ID = PlayedStoriesRequest::protId;

/// `StoryList` is "storyId_storyId...".
struct PlayedStoriesReply : Message<22002> {
    std::string StoryList;
    int result = -1;
    FIELDS(StoryList, result)
};
inline constexpr int ProtStory_Query_S2C_ID = PlayedStoriesReply::protId;

/// Marks story `Key` as played.
struct StoryPlayedRequest : Message<22003> {
    int Key = -1;
    FIELDS(Key)
};
inline constexpr int ProtStory_AddKey_C2S_ID = StoryPlayedRequest::protId;

/// A `Key` below 0 stands for the story now shown.
struct StoryPlayedReply : Message<22004> {
    int Key = -1;
    int result = -1;
    FIELDS(Key, result)
};
inline constexpr int ProtStory_AddKey_S2C_ID = StoryPlayedReply::protId;
