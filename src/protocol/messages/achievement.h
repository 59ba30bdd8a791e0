#pragma once

#include "protocol/message.h"

// Achievements (protAchievePoint). Every list is "id_id...".

/// Asks for the achievement states.
struct AchievementsRequest : Message<32001> {};

/// The claimable, claimed and running achievements, and the chapters whose reward is claimed.
struct AchievementsReply : Message<32002> {
    std::string collectList;
    std::string collectedList;
    std::string proceedList;
    std::string volumnList;
    FIELDS(collectList, collectedList, proceedList, volumnList)
};

/// Claims the reward of an achievement or of a chapter; the other id is -1. Pushes answer it.
struct AchievementClaimRequest : Message<32003> {
    int achieveId = -1;
    int volumnId = -1;
    FIELDS(achieveId, volumnId)
};

/// Acknowledges a claim. Unused by the client.
struct AchievementClaimReply : Message<32004> {};

/// Asks for the claimable achievements. Unused by the client.
struct AchievementsClaimableRequest : Message<32005> {};

/// Achievements that have become claimable.
struct AchievementsClaimablePush : Message<32006> {
    std::string List;
    FIELDS(List)
};

/// Asks for the running achievements. Unused by the client.
struct AchievementsStartedRequest : Message<32007> {};

/// Achievements now in progress.
struct AchievementsStartedPush : Message<32008> {
    std::string List;
    FIELDS(List)
};

/// Asks for the claimed achievements. Unused by the client.
struct AchievementsClaimedRequest : Message<32009> {};

/// Achievements just claimed.
struct AchievementsClaimedPush : Message<32010> {
    std::string List;
    FIELDS(List)
};

/// Asks for the claimed chapters. Unused by the client.
struct AchievementChaptersRequest : Message<32011> {};

/// Chapters whose reward was just claimed.
struct AchievementChaptersPush : Message<32012> {
    std::string List;
    FIELDS(List)
};
