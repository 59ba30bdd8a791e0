#pragma once

#include "protocol/message.h"

// Questions to customer support (protFeedback). `questionType` is 1 enquiry, 2 error report, 3 complaint or 4
// suggestion.

/// A question; `isReply` is 1 once it is answered.
struct ProtQuestion {
    int questionId = -1;
    int questionTime = -1;
    std::string questionContent;
    int questionType = -1;
    int isReply = -1;
    int replyTime = -1;
    std::string replyContent;
    FIELDS(questionId, questionTime, questionContent, questionType, isReply, replyTime, replyContent)
};

/// The answer to a question.
struct ProtQuestionAnswer {
    int questionId = -1;
    int replyTime = -1;
    std::string replyContent;
    FIELDS(questionId, replyTime, replyContent)
};

/// Asks for the player's questions.
struct FeedbackListRequest : Message<2800> {};

/// The player's questions.
struct FeedbackListReply : Message<2801> {
    std::vector<ProtQuestion> questionList;
    FIELDS(questionList)
};

/// Asks a new question.
struct FeedbackAskRequest : Message<2802> {
    std::string questionContent;
    int questionType = -1;
    FIELDS(questionContent, questionType)
};

/// The id and time of the new question.
struct FeedbackAskReply : Message<2803> {
    int questionId = -1;
    int questionTime = -1;
    int questionType = -1;
    int result = -1;
    FIELDS(questionId, questionTime, questionType, result)
};

/// Deletes an answered question.
struct FeedbackDeleteRequest : Message<2804> {
    int questionId = -1;
    FIELDS(questionId)
};

/// `result` 0: deleted.
struct FeedbackDeleteReply : Message<2805> {
    int questionId = -1;
    int result = -1;
    FIELDS(questionId, result)
};

/// Answers to earlier questions.
struct FeedbackAnsweredPush : Message<2806> {
    std::vector<ProtQuestionAnswer> questionList;
    FIELDS(questionList)
};
