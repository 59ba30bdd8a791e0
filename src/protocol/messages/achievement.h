#pragma once

#include "protocol/message.h"

// Achievements (protAchievePoint). Every list is "id_id...".

/// Asks for the achievement states.
struct AchievementsRequest : Message<32001> {};
inline constexpr int ProtAchievePointQueryC2S_ID = AchievementsRequest::protId;

/// The claimable, claimed and running achievements, and the chapters whose reward is claimed.
struct AchievementsReply : Message<32002> {
    std::string collectList;
    std::string collectedList;
    std::string proceedList;
    std::string volumnList;
    FIELDS(collectList, collectedList, proceedList, volumnList)
};
inline constexpr int ProtAchievePointQueryS2C_ID = AchievementsReply::protId;

/// Claims the reward of an achievement or of a chapter; the other id is -1. Pushes answer it.
struct AchievementClaimRequest : Message<32003> {
    int achieveId = -1;
    int volumnId = -1;
    FIELDS(achieveId, volumnId)
};
inline constexpr int ProtAchievePointCollectC2S_ID = AchievementClaimRequest::protId;

/// Acknowledges a claim. Unused by the client.
struct AchievementClaimReply : Message<32004> {};
inline constexpr int ProtAchievePointCollectS2C_ID = AchievementClaimReply::protId;

/// Asks for the claimable achievements. Unused by the client.
struct AchievementsClaimableRequest : Message<32005> {};
inline constexpr int ProtAchievePointAddCollectC2S_ID = AchievementsClaimableRequest::protId;

/// Achievements that have become claimable.
struct AchievementsClaimablePush : Message<32006> {
    std::string List;
    FIELDS(List)
};
inline constexpr int ProtAchievePointAddCollectS2C_ID = AchievementsClaimablePush::protId;

/// Asks for the running achievements. Unused by the client.
struct AchievementsStartedRequest : Message<32007> {};
inline constexpr int ProtAchievePointAddProceedC2S_ID = AchievementsStartedRequest::protId;

/// Achievements now in progress.
struct AchievementsStartedPush : Message<32008> {
    std::string List;
    FIELDS(List)
};
inline constexpr int ProtAchievePointAddProceedS2C_ID = AchievementsStartedPush::protId;

/// Asks for the claimed achievements. Unused by the client.
struct AchievementsClaimedRequest : Message<32009> {};
inline constexpr int ProtAchievePointAddCollectedC2S_ID = AchievementsClaimedRequest::protId;

/// Achievements just claimed.
struct AchievementsClaimedPush : Message<32010> {
    std::string List;
    FIELDS(List)
};
inline constexpr int ProtAchievePointAddCollectedS2C_ID = AchievementsClaimedPush::protId;

/// Asks for the claimed chapters. Unused by the client.
struct AchievementChaptersRequest : Message<32011> {};
inline constexpr int ProtAchievePointCollectVolumnC2S_ID = AchievementChaptersRequest::protId;

/// Chapters whose reward was just claimed.
struct AchievementChaptersPush : Message<32012> {
    std::string List;
    FIELDS(List)
};
inline constexpr int ProtAchievePointCollectVolumnS2C_ID = AchievementChaptersPush::protId;
