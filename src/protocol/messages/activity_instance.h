#pragma once

#include "protocol/message.h"

// Activity dungeons and the lists of open activities (protactivityinstance).

/// A stage with its tries left today.
struct ProtActivityStage {
    int activity_sub_id = -1;
    int activity_left_times = -1;
    FIELDS(activity_sub_id, activity_left_times)
};

/// An open group of stages with its window; `activity_ispass` is 0 until it is cleared.
struct ProtActivityGroup {
    int activity_id = -1;
    int activity_start_time = -1;
    int activity_end_time = -1;
    int activity_ispass = 0;
    std::vector<ProtActivityStage> activity_sub_list;
    FIELDS(activity_id, activity_start_time, activity_end_time, activity_ispass, activity_sub_list)
};

/// An open activity; a time of -1 is unlimited; `reward_flag` is 1 when something can be claimed.
struct ProtOpenActivity {
    int activity_id = -1;
    int activity_start_time = -1;
    int activity_end_time = -1;
    int reward_flag = 0;
    FIELDS(activity_id, activity_start_time, activity_end_time, reward_flag)
};

/// Asks for the dungeon groups and their tries.
struct ActivityDungeonsRequest : Message<700> {};

/// The open groups.
struct ActivityDungeonsReply : Message<701> {
    std::vector<ProtActivityGroup> activity_list;
    FIELDS(activity_list)
};

/// Fights a stage; `friendid` is the assist friend, or -1.
struct ActivityStageStartRequest : Message<702> {
    int activity_sub_id = -1;
    int friendid = -1;
    FIELDS(activity_sub_id, friendid)
};

/// `result` 0: the battle may start.
struct ActivityStageStartReply : Message<703> {
    int result = -1;
    FIELDS(result)
};

/// Leaves the stage after its result screen.
struct ActivityStageQuitRequest : Message<704> {};

/// Acknowledges leaving the stage.
struct ActivityStageQuitReply : Message<705> {
    int result = -1;
    FIELDS(result)
};

/// Asks for the result of the battle just replayed; resent after a reconnect.
struct ActivityStageResultRequest : Message<709> {};

/// `battleres` is 1 won, 0 lost; `total_card` is "templateId_templateId...".
struct ActivityStageResultReply : Message<706> {
    int friendid = -1;
    std::string friendname;
    int friendspot = -1;
    int friendtemplateid = -1;
    int friendmailcardlevel = -1;
    int isfriend = -1;
    int battleres = -1;
    int total_exp = -1;
    int total_gold = -1;
    std::string total_card;
    FIELDS(friendid, friendname, friendspot, friendtemplateid, friendmailcardlevel, isfriend, battleres, total_exp,
           total_gold, total_card)
};

/// Asks for the activities open now.
struct OpenActivitiesRequest : Message<707> {};

/// The open activities.
struct OpenActivitiesReply : Message<708> {
    std::vector<ProtOpenActivity> activity_id_list;
    FIELDS(activity_id_list)
};

/// Sweeps every stage of a cleared group.
struct ActivitySweepRequest : Message<710> {
    int activity_id = -1;
    FIELDS(activity_id)
};

/// The gains; `total_card` is "templateId_templateId...".
struct ActivitySweepReply : Message<711> {
    int total_exp = -1;
    int total_gold = -1;
    std::string total_card;
    FIELDS(total_exp, total_gold, total_card)
};

/// Asks for the daily activity list.
struct DailyActivitiesRequest : Message<775> {};

/// The daily activities.
struct DailyActivitiesReply : Message<776> {
    std::vector<ProtOpenActivity> activity_id_list;
    FIELDS(activity_id_list)
};
