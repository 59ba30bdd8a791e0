#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/game_state.h"
#include "core/signal.h"

// Questions to customer service: loaded once at login, one added for each that the server takes, answered by push.

struct FeedbackQuestion {
    int questionId = 0;
    int64_t questionTime = 0;
    std::string questionContent;
    int questionType = 1; ///< 1 consultation, 2 fault, 3 complaint, 4 suggestion
    int isReply = 0;
    int64_t replyTime = -1;
    std::string replyContent;
};

inline constexpr size_t feedbackQuestionLimit = 30;

struct FeedbackData {
    std::vector<FeedbackQuestion> feedbackQuestion;
    /// The text whose question is on its way.
    std::string feedbackContent;
    /// A question was taken.
    Signal<> asked;
    /// A question was deleted.
    Signal<> deleted;
};

extern GameState<FeedbackData> feedbackData;

void QZRequestFeedbackData();
std::optional<FeedbackQuestion> QZGetFeedbackQuestion(int questionId);
/// Newest first.
void QZFeedbackQuestionSort();
/// Days left of a question's week: may be negative.
int64_t feedbackDaysLeft(const FeedbackQuestion& question);
/// What the form refuses of a text, in the order of its checks; nothing when it may be sent. Line breaks are gone.
std::optional<std::string> feedbackRefusal(const std::string& text, std::string_view prompt);

namespace feedback_net {
void ask(const std::string& text, int kind);
void remove(int questionId);
} // namespace feedback_net

/// Registers the replies and the answer push.
void loadFeedback();
