/*
 * Takes a player's questions to customer service and answers them with set texts after a delay. No
 * timer runs here: each handler first calls answerDue, which fills in the answers that have become
 * due, and then does its own work on an up-to-date list. A replyTime below 0 marks a question as
 * unanswered.
 */
#include <algorithm>

#include "base/text.h"
#include "data/errcode.h"
#include "protocol/messages/feedback.h"
#include "server/features.h"
#include "server/social/social.h"
#include "server/social/social_saves.h"

namespace server {
namespace {

/// Customer service answers a question this long after it was asked.
constexpr int answerDelay = 600;
constexpr size_t mostQuestions = 30;
constexpr size_t longestQuestion = 50;

// Indexed by question type, 1 to 4. The blank first entry only fills index 0, so the order has to
// follow the type numbers.
constexpr std::string_view answers[] = {
    "",
    "主公您好，您咨询的问题已经记录，详情请留意游戏内公告。",
    "主公您好，该问题我们已经转交技术人员处理，感谢您的反馈。",
    "主公您好，您的投诉我们已经受理，会尽快给您答复。",
    "主公您好，感谢您的宝贵建议，我们会认真考虑。",
};

FeedbackSave& feedbackOf(Context& context) {
    return context.player.section<FeedbackSave>();
}

/// Answers the questions whose time has come, and tells the client unless the list that follows does.
void answerDue(Context& context, bool tell = true) {
    FeedbackAnsweredPush push;
    for (StoredQuestion& question : feedbackOf(context).questions) {
        // Answered questions are passed over, so each answer is written and pushed at most once.
        if (question.replyTime >= 0 || context.now - question.questionTime < answerDelay)
            continue;
        // The answer carries the time it was due, not the time it was noticed. A question asked at
        // 1000 and next looked at by 5000 shows an answer at 1600.
        question.replyTime = question.questionTime + answerDelay;
        // The clamp keeps the index inside the table even for a stored type outside 1 to 4.
        question.replyContent = std::string(answers[std::clamp(question.questionType, 1, 4)]);
        push.questionList.push_back({question.questionId, question.replyTime, question.replyContent});
    }
    if (tell && !push.questionList.empty())
        context.push(push);
}

FeedbackListReply listQuestions(Context& context, const FeedbackListRequest&) {
    FeedbackListReply reply;
    // No push here, because the reply below already carries the new answers.
    answerDue(context, false);
    for (const StoredQuestion& q : context.player.read<FeedbackSave>().questions) {
        reply.questionList.push_back({q.questionId, q.questionTime, q.questionContent, q.questionType,
                                      q.replyTime >= 0 ? 1 : 0, q.replyTime, q.replyContent});
    }
    return reply;
}

FeedbackAskReply ask(Context& context, const FeedbackAskRequest& request) {
    answerDue(context);
    require(request.questionType >= 1 && request.questionType <= 4, errcode::ZENRO_PROTISNOTLEGAL);
    require(!trimmed(request.questionContent).empty(), errcode::ZENRO_PROTISNOTLEGAL);
    require(utf8Length(request.questionContent) <= longestQuestion, errcode::ZENRO_PROTISNOTLEGAL);
    FeedbackSave& save = feedbackOf(context);
    // Answered questions count towards the limit as well, and deleting them makes room.
    require(save.questions.size() < mostQuestions, errcode::ZENRO_PROTISNOTLEGAL);
    // The counter lives in the save and only rises, so the id of a deleted question is not given
    // out again.
    const StoredQuestion& question = save.questions.emplace_back(
        StoredQuestion{++save.lastQuestionId, context.now, request.questionContent, request.questionType, -1, ""});
    return {.questionId = question.questionId,
            .questionTime = question.questionTime,
            .questionType = question.questionType,
            .result = 0};
}

FeedbackDeleteReply remove(Context& context, const FeedbackDeleteRequest& request) {
    // Run before the check below, so a question whose answer has just fallen due can be deleted at
    // once.
    answerDue(context);
    auto& questions = feedbackOf(context).questions;
    const auto found = std::ranges::find(questions, request.questionId, &StoredQuestion::questionId);
    // A question still waiting for its answer cannot be deleted.
    require(found != questions.end() && found->replyTime >= 0, errcode::ZENRO_PROTISNOTLEGAL);
    questions.erase(found);
    return {.questionId = request.questionId, .result = 0};
}

} // namespace

void addFeedbackRules(Rules& rules) {
    rules.on(listQuestions);
    rules.on(ask);
    rules.on(remove);
}

} // namespace server
