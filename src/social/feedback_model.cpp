/*
 * Keeps the player's questions to customer service and exchanges them with the server.
 * QZRequestFeedbackData empties the list and asks for it anew; the reply handlers then add, remove
 * or answer entries in feedbackData, and the asked and deleted signals tell the screen.
 * loadFeedback has to register the handlers before replies can be taken in.
 */
#include "social/feedback_model.h"

#include <algorithm>

#include "core/network.h"
#include "host/bridge/clock.h"
#include "host/bridge/labels.h"
#include "host/bridge/system.h"
#include "protocol/messages/feedback.h"
#include "ui/message_boxes.h"
#include "ui/requests.h"

GameState<FeedbackData> feedbackData;

namespace {

// Compared with size(), which counts bytes, whereas the upper limit counts characters.
constexpr size_t leastBytes = 10;
constexpr int mostCharacters = 50;
constexpr int64_t daysKept = 7;

void QZHandlerQuestion(const FeedbackListReply& reply) {
    // Appends without clearing; the list was emptied when the request was sent.
    for (const ProtQuestion& q : reply.questionList) {
        feedbackData->feedbackQuestion.push_back(
            {q.questionId, q.questionTime, q.questionContent, q.questionType, q.isReply, q.replyTime, q.replyContent});
    }
}

void QZResponeAsk(const FeedbackAskReply& reply) {
    // The text is taken from feedbackContent, where ask left it. The question is stored as
    // unanswered before the signal goes out, so subscribers find it in the list.
    feedbackData->feedbackQuestion.push_back(
        {reply.questionId, reply.questionTime, feedbackData->feedbackContent, reply.questionType, 0, -1, ""});
    QZMsgBoxCreateWithString("你的反馈已提交，我们会尽快回复");
    feedbackData->asked.emit();
}

void QZResponeDelFeedback(const FeedbackDeleteReply& reply) {
    auto& list = feedbackData->feedbackQuestion;
    // An id that is not in the list erases nothing, and the signal is sent all the same.
    if (const auto found = std::ranges::find(list, reply.questionId, &FeedbackQuestion::questionId);
        found != list.end())
        list.erase(found);
    feedbackData->deleted.emit();
}

/// Answers arrive as a push, which unlocks touch as the feedback replies do.
void QZResponseReply(const FeedbackAnsweredPush& push) {
    unlockTouch();
    for (const ProtQuestionAnswer& answer : push.questionList) {
        // Answers are matched by id and written into the stored questions; an answer to an unknown
        // id has no effect.
        for (FeedbackQuestion& question : feedbackData->feedbackQuestion) {
            if (question.questionId == answer.questionId) {
                question.isReply = 1;
                question.replyTime = answer.replyTime;
                question.replyContent = answer.replyContent;
            }
        }
    }
}

} // namespace

void QZRequestFeedbackData() {
    feedbackData->feedbackQuestion.clear();
    // raw send: a first query of the game start, which leaves touch free
    QZNetSendProt(FeedbackListRequest{});
}

// Returns a copy, which stays valid when the list is sorted or shortened afterwards.
std::optional<FeedbackQuestion> QZGetFeedbackQuestion(int questionId) {
    const auto& list = feedbackData->feedbackQuestion;
    const auto found = std::ranges::find(list, questionId, &FeedbackQuestion::questionId);
    return found == list.end() ? std::nullopt : std::optional(*found);
}

void QZFeedbackQuestionSort() {
    // Reorders the stored list itself. A question taken later stands at the end until the next
    // sort.
    std::ranges::stable_sort(feedbackData->feedbackQuestion, std::ranges::greater(), &FeedbackQuestion::questionTime);
}

int64_t feedbackDaysLeft(const FeedbackQuestion& question) {
    const int64_t age = CQZUtilGetServerTime() - question.questionTime;
    // Rounds down for negative ages too, where plain division would round towards zero. An age of
    // 86399 seconds leaves 7 days, 86400 leaves 6, and a question 1 second ahead of the clock
    // counts as -1 day and leaves 8.
    const int64_t days = age >= 0 ? age / 86400 : -((-age + 86399) / 86400);
    return daysKept - days;
}

std::optional<std::string> feedbackRefusal(const std::string& text, std::string_view prompt) {
    if (text.size() < leastBytes)
        return "不能少于10个字";
    if (feedbackData->feedbackQuestion.size() >= feedbackQuestionLimit)
        return "已经超过30个问题，请先删除前面已经提问的问题";
    if (text == prompt)
        return "内容不能为空";
    // Cutting to the first 50 characters changes a longer text, so inequality means that it is too
    // long.
    if (CQZLabelGetFrontSizeOfUtf8(text, mostCharacters) != text)
        return "字数长度不能超过50个字";
    if (CQZishaveandShield(text).found)
        return "输入的内容包含敏感字";
    return std::nullopt;
}

namespace feedback_net {

void ask(const std::string& text, int kind) {
    // Kept before sending, because QZResponeAsk reads it to build the stored question.
    feedbackData->feedbackContent = text;
    request(FeedbackAskRequest{.questionContent = text, .questionType = kind});
}

void remove(int questionId) {
    request(FeedbackDeleteRequest{.questionId = questionId});
}

} // namespace feedback_net

void loadFeedback() {
    // The list is requested without locking touch, so its reply has nothing to unlock.
    onReply(QZHandlerQuestion, {.unlocks = false});
    onReply(QZResponeAsk, {.refusal = Refusal::silent});
    onReply(QZResponeDelFeedback, {.refusal = Refusal::silent});
    QZProtRegHandler(QZResponseReply);
}
