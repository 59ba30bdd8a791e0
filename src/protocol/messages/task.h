#pragma once

#include "protocol/message.h"

// Tasks (protTaskEx).

/// A node of the main task line. Unused by the client.
struct MainTaskNodeMessage : Message<10000> {
    int taskId = -1;
    int taskTgtCntCalc = -1;
    int taskStat = -1;
    FIELDS(taskId, taskTgtCntCalc, taskStat)
};

/// Claims a finished task's reward.
struct TaskRewardRequest : Message<10011> {
    int taskId = -1;
    int memId = -1;
    FIELDS(taskId, memId)
};

/// `result` 0: claimed.
struct TaskRewardReply : Message<10021> {
    int taskId = -1;
    int memId = -1;
    int result = -1;
    FIELDS(taskId, memId, result)
};

/// A task is finished. Unused by the client.
struct TaskFinishedPush : Message<10023> {
    int taskId = -1;
    int memId = -1;
    int taskColor = -1;
    FIELDS(taskId, memId, taskColor)
};

/// A main task is finished. Unused by the client.
struct MainTaskFinishedPush : Message<10024> {
    int taskId = -1;
    FIELDS(taskId)
};

/// One task with its progress `taskTgtCntCalc`; `taskStat` -1 is ignored and -2 removes the task.
struct TaskStatusPush : Message<10026> {
    int taskId = -1;
    int memId = -1;
    int taskColor = -1;
    int taskTgtCntCalc = -1;
    int taskRandTgt = -1;
    int taskRandTgtCnt = -1;
    int taskStat = -1;
    FIELDS(taskId, memId, taskColor, taskTgtCntCalc, taskRandTgt, taskRandTgtCnt, taskStat)
};

/// Asks for the tasks, which come as one TaskStatusPush each.
struct TaskListRequest : Message<10035> {};
