#pragma once

#include "protocol/message.h"

// The story campaign (protInstance). `fbId` is the id of a stage at one difficulty.

/// Asks for the campaign progress.
struct CampaignProgressRequest : Message<30001> {};

/// `finishList` is "fbId_fbId..."; `volumnList` has the claimed star rewards as "chapterId_rewardId_rewardId...|...".
struct CampaignProgressReply : Message<30002> {
    std::string finishList;
    std::string volumnList;
    int result = -1;
    FIELDS(finishList, volumnList, result)
};

/// Asks for a stage's honour ranking: `flag` 1 first passes, 2 best passes.
struct StageHonoursRequest : Message<30003> {
    int fbId = -1;
    int flag = -1;
    FIELDS(fbId, flag)
};

/// `honorList` is "charId_name_cardLevel_power_cardTemplateId_passTime|...".
struct StageHonoursReply : Message<30004> {
    std::string honorList;
    int result = -1;
    FIELDS(honorList, result)
};

/// Asks for the formation of entry `place` (from 1) of an honour ranking.
struct HonourTeamRequest : Message<30005> {
    int fbId = -1;
    int place = -1;
    int flag = -1;
    FIELDS(fbId, place, flag)
};

/// `arrayList` is "pos_cardTemplateId|...".
struct HonourTeamReply : Message<30006> {
    std::string arrayList;
    int result = -1;
    FIELDS(arrayList, result)
};

/// Asks for a stage's assist friends. Unused by the client.
struct StageHelpersRequest : Message<30009> {};

/// A stage's assist friends. Unused by the client.
struct StageHelpersReply : Message<30010> {
    std::string helperList;
    int result = -1;
    FIELDS(helperList, result)
};

/// Starts a stage. `flag` 1 skips the replay; `isAgain` is 1 from the result screen; `friendId` is -1 for no assist.
struct StageStartRequest : Message<30011> {
    int fbId = -1;
    int flag = -1;
    int isAgain = -1;
    int friendId = -1;
    FIELDS(fbId, flag, isAgain, friendId)
};

/// Echoes the request.
struct StageStartReply : Message<30012> {
    int fbId = -1;
    int flag = -1;
    int isAgain = -1;
    int result = -1;
    FIELDS(fbId, flag, isAgain, result)
};

/// Asks for the result of the stage just fought; resent after a reconnect.
struct StageResultRequest : Message<30007> {};

/// `battleRes` is 1 won, 0 lost; `battlelevel` the grade; `friendSpot` the friend points gained; `total_card` is
/// "templateId_templateId...".
struct StageResultReply : Message<30008> {
    int fbId = -1;
    int friendId = -1;
    std::string friendName;
    int friendSpot = -1;
    int staticCardId = -1;
    int isFriend = -1;
    int battleRes = -1;
    int battlelevel = -1;
    int flag = -1;
    int cardStar = -1;
    int cardLevel = -1;
    int total_exp = -1;
    int total_gold = -1;
    std::string total_card;
    int result = -1;
    FIELDS(fbId, friendId, friendName, friendSpot, staticCardId, isFriend, battleRes, battlelevel, flag, cardStar,
           cardLevel, total_exp, total_gold, total_card, result)
};

/// Leaves the stage from the result screen.
struct StageQuitRequest : Message<30013> {
    int fbId = -1;
    int friendId = -1;
    int flag = -1;
    int friendSpot = -1;
    FIELDS(fbId, friendId, flag, friendSpot)
};

/// Acknowledges leaving the stage.
struct StageQuitReply : Message<30014> {
    int result = -1;
    FIELDS(result)
};

/// Claims a chapter's star reward.
struct StarRewardRequest : Message<30015> {
    int chapterId = -1;
    int rewardId = -1;
    FIELDS(chapterId, rewardId)
};

/// `result` 0: claimed.
struct StarRewardReply : Message<30016> {
    int rewardId = -1;
    int result = -1;
    FIELDS(rewardId, result)
};
