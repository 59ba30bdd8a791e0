#pragma once

#include "protocol/message.h"

// Assist friends (protBattleHelper).

/// Asks for the assist friends.
struct AssistFriendsRequest : Message<21001> {};

/// `helperList` is "charId_name_templateId_dynamicId_star_level_friendPoints_isFriend_skillLevel_hp_attack|...".
struct AssistFriendsReply : Message<21002> {
    std::string helperList;
    int result = -1;
    FIELDS(helperList, result)
};
