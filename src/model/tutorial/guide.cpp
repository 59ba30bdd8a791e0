/*
 * Keeps the step reached in each guide, reports changes to the server and asks the overlay to draw
 * or hide steps. QZGuideInitData asks for the saved progress, and until the reply arrives,
 * attempts to start a guide are ignored. The first drawing waits for both that reply and
 * QZGuideRenderFlagInit(true), in either order. After that, game events start guides through
 * QZGuideActiveGuide, and target events move them on through QZGuideNextStep until the last step
 * gives way to the successor. Drawing a step may finish another guide, so these functions can
 * re-enter one another.
 */
#include "model/tutorial/guide.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "base/game_state.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "core/network.h"
#include "core/player.h"
#include "data/tables/guide.h"
#include "model/tutorial/guide_overlay.h"
#include "protocol/messages/guide.h"
#include "ui/requests.h"

GameState<TutorialSlots> tutorialSlots;

namespace {

constexpr int finished = 0;
constexpr int firstStep = 1;

struct Guides {
    /// The step of each guide that has ever started.
    std::map<int, int> globalGuideDataTab;
    // Until this is set, a guide absent from the table may still have progress on the server, so
    // absence does not yet mean that it is new.
    bool guideInfoReceived = false;
    bool guideCanRender = false;
    // Set by the first drawing; from then on QZGuideRenderFlagInit changes nothing.
    bool guideInitRenderFlag = false;
    // Set by a draw and emptied by a hide; a draw for a different guide finishes the one named
    // here.
    std::optional<int> guideCurrentGuideId;
};

struct Pictures {
    int picShowStatus = 0;
    std::vector<Callback> picShowRemovedCallBack;
};

GameState<Guides> guides;
GameState<Pictures> pictures;

// Nothing means that the guide has never started, while 0 means that it has finished. Callers that
// only ask whether it is under way fold both into 0.
std::optional<int> progressOf(int guideId) {
    const auto found = guides->globalGuideDataTab.find(guideId);
    return found == guides->globalGuideDataTab.end() ? std::nullopt : std::optional(found->second);
}

/// The row of a guide's step; null when it has no such step.
const GuideStepRow* QZGuideGetIndexByGuideIdAndStatus(int guideId, int progress) {
    // A key is guideId * keysPerGuide + step, so a step outside this range would read another
    // guide's row: with 100 keys per guide, step 100 of guide 12 would give 1300, in guide 13's
    // range. Step 0, a finished guide, has no row either.
    if (progress < firstStep || progress >= GuideStepRow::keysPerGuide || !meskar_guide.status.contains(guideId))
        return nullptr;
    return meskar_guide.guideInfo.find(guideId * GuideStepRow::keysPerGuide + progress);
}

const GuideStepRow* QZGuideGetNextStepIndex(const GuideStepRow& row) {
    return QZGuideGetIndexByGuideIdAndStatus(row.guideId, row.step + 1);
}

const GuideStepRow* currentStepOf(int guideId) {
    return QZGuideGetIndexByGuideIdAndStatus(guideId, progressOf(guideId).value_or(finished));
}

/// The current step of every guide that is under way.
std::vector<const GuideStepRow*> currentSteps() {
    // The rows are collected before anyone acts on them, because drawing can start or finish
    // guides and so write to the table being walked. They come in ascending order of guide id.
    std::vector<const GuideStepRow*> rows;
    for (const auto& [guideId, progress] : guides->globalGuideDataTab) {
        if (const GuideStepRow* row = QZGuideGetIndexByGuideIdAndStatus(guideId, progress))
            rows.push_back(row);
    }
    return rows;
}

bool QZGuideIndexContainsTargetId(const GuideStepRow& row, const GuideTarget& target) {
    return row.targetId == target.text;
}

// Extra targets complete a step just as its main target does, but QZGuideRenderWithTarget does not
// look at them, so registering one draws nothing.
bool QZGuideIndexContainsextraTarget(const GuideStepRow& row, const GuideTarget& target) {
    return std::ranges::find(row.extraTarget, target.text) != row.extraTarget.end();
}

void QZGuideMsgSendStatusInfo(int guideId, int progress) {
    // raw send: the tutorial reports with touch free, and its reply is only logged
    QZNetSendProt(GuideStepRequest{.newcode = joinInts({guideId, progress}, ",")});
}

// The table changes at once, without waiting for the server's answer; a refusal does not roll it
// back.
void setProgress(int guideId, int progress) {
    guides->globalGuideDataTab[guideId] = progress;
    QZGuideMsgSendStatusInfo(guideId, progress);
}

// A successor that is already in the table, even as finished, is left alone by QZGuideActiveGuide,
// so a chain that leads back to itself ends.
void startSuccessorOf(int guideId) {
    const GuideStatusRow* status = meskar_guide.status.find(guideId);
    if (const std::optional<int> next = status ? status->nextGuideId : std::nullopt)
        QZGuideActiveGuide(*next);
}

// Steps of these types stay undrawn while their target has no node; registering the node later
// draws them through QZGuideRenderWithTarget.
bool needsObject(const GuideStepRow& row) {
    using namespace GuideStepType;
    return row.type == point || row.type == pointFreely || row.type == remark;
}

void QZGuideRender(const GuideStepRow* row, GuideRender flag) {
    if (!guides->guideCanRender || !row)
        return;
    const NodeId node = guideNodeOf(GuideTarget(row->targetId));
    if (!node && needsObject(*row))
        return;
    const bool draws = flag == GuideRender::draw;
    // One guide is shown at a time: the other is finished first, which hides its step and may
    // start its successor. The draw below then takes the overlay over from that successor too.
    if (const std::optional<int> other = guides->guideCurrentGuideId; draws && other && other != row->guideId)
        QZGuideReachGuide(*other);
    const bool isDialogue = row->type == GuideStepType::dialogue;
    CQZGuideRender(row->guideId, node, row->type,
                   GuideTarget(isDialogue ? std::to_string(row->dialogID.value_or(0)) : row->targetId), flag);
    guides->guideCurrentGuideId = draws ? std::optional(row->guideId) : std::nullopt;
}

/// Drawing one step may finish another guide, whose step then no longer counts.
void renderIfCurrent(const GuideStepRow* row, GuideRender flag) {
    if (row == currentStepOf(row->guideId))
        QZGuideRender(row, flag);
}

void QZGuideInitRender() {
    // Called both when progress arrives and when drawing is allowed, so whichever happens last
    // passes this test, and it passes once.
    if (!guides->guideCanRender || !guides->guideInfoReceived || guides->guideInitRenderFlag)
        return;
    guides->guideInitRenderFlag = true;
    for (const GuideStepRow* row : currentSteps())
        renderIfCurrent(row, GuideRender::draw);
}

void readProgress(std::string_view list) {
    // "12,3|14,0" puts guide 12 at step 3 and guide 14 at finished. Entries with fewer than two
    // fields or without numbers are skipped, and a repeated guide keeps its last entry.
    for (const std::string_view entry : splitText(list, '|')) {
        const auto fields = splitText(entry, ',');
        if (fields.size() < 2)
            continue;
        const std::optional<int> guideId = parseInt(fields[0]);
        const std::optional<int> progress = parseInt(fields[1]);
        if (guideId && progress)
            guides->globalGuideDataTab[*guideId] = *progress;
    }
}

void settleInterruptedGuides() {
    for (const GuideStatusRow& guide : meskar_guide.status) {
        const int progress = progressOf(guide.id).value_or(finished);
        // Past its key step a guide counts as done; otherwise it starts over. With key step 3,
        // progress 4 finishes it and puts its successor at step 1, while progress 3 goes back to
        // 1.
        if (guide.keyStep && *guide.keyStep < progress) {
            setProgress(guide.id, finished);
            if (guide.nextGuideId)
                setProgress(*guide.nextGuideId, firstStep);
        } else if (progress > firstStep) {
            setProgress(guide.id, firstStep);
        }
    }
}

// A missing level counts as level 1. A guide that is another's successor is left out, since it
// starts when that one finishes.
bool startsAtFirstLogin(const GuideStatusRow& guide) {
    const auto leadsToIt = [&](const GuideStatusRow& other) { return other.nextGuideId == guide.id; };
    return guide.activeLevel.value_or(1) == 1 && !guide.activeDupId && !guide.openID &&
           std::ranges::none_of(meskar_guide.status, leadsToIt);
}

void QZGuideMsgOnGetList(const GuideProgressReply& reply) {
    guides->guideInfoReceived = true;
    readProgress(reply.newGuidestr);
    // Settling comes before the loop, so that successors it has just started already have progress
    // there. Both use setProgress, which draws nothing; the drawing is left to QZGuideInitRender.
    settleInterruptedGuides();
    for (const GuideStatusRow& guide : meskar_guide.status) {
        if (!progressOf(guide.id) && startsAtFirstLogin(guide))
            setProgress(guide.id, firstStep);
    }
    QZGuideInitRender();
}

void QZGuideMsgGetList() {
    // raw send: a first query of the game start, which leaves touch free
    QZNetSendProt(GuideProgressRequest{});
}

void onProgressRefused(const GuideStepReply& reply) {
    logWarning("the tutorial's progress was not saved: {}", reply.result);
}

// Guides that have already started may match again without harm, as QZGuideActiveGuide ignores
// them. If two new ones match and both can be drawn, drawing the second finishes the first.
template <class Condition>
void startGuidesWhere(Condition starts) {
    for (const GuideStatusRow& guide : meskar_guide.status) {
        if (starts(guide))
            QZGuideActiveGuide(guide.id);
    }
}

} // namespace

void initGuide() {
    // The tutorial asks and reports without locking touch, and keeps its refusals to itself.
    onReply(QZGuideMsgOnGetList, {.refusal = Refusal::silent, .unlocks = false});
    onReply<GuideStepReply>({.refusal = Refusal::silent, .unlocks = false, .onRefused = onProgressRefused});
}

void QZGuideInitData() {
    guides.clear();
    CQZGuideRemoveOnSprite();
    QZGuideMsgGetList();
}

void QZGuideActiveGuide(int guideId) {
    if (!guides->guideInfoReceived || progressOf(guideId))
        return;
    setProgress(guideId, firstStep);
    QZGuideRender(currentStepOf(guideId), GuideRender::draw);
}

void QZGuideSetStatusWithLevel(int level) {
    startGuidesWhere([level](const GuideStatusRow& guide) {
        if (level == 0 || !guide.activeLevel || *guide.activeLevel > level)
            return false;
        // Without a stage the level must match exactly: a guide for level 5 starts on a call with
        // 5, not with 7. With a stage, 5 is a minimum, and the stage must be in the wanted state
        // now.
        if (!guide.activeDupId)
            return guide.activeLevel == level;
        return guide.activeDupStatus == tutorialSlots->stageState(*guide.activeDupId);
    });
}

void QZGuideSetStatusWithDup(int stageId, GuideStageState state) {
    startGuidesWhere([&](const GuideStatusRow& guide) {
        return guide.activeDupId == stageId && guide.activeDupStatus == static_cast<int>(state) &&
               (!guide.activeLevel || *guide.activeLevel <= QZGetGlobalCharLv());
    });
}

void QZGuideSetStatusWithOpenId(int featureId) {
    startGuidesWhere([featureId](const GuideStatusRow& guide) { return guide.openID == featureId; });
}

// One event completes a step of one guide at most, the lowest guide id that waits for the target.
void QZGuideTargetEventHandler(const GuideTarget& target) {
    if (const std::optional<int> index = QZGuideGetDataIndexByTargetId(target))
        QZGuideNextStep(meskar_guide.guideInfo.at(*index).guideId);
}

void QZGuideNextStep(int guideId) {
    if (progressOf(guideId).value_or(finished) == finished)
        return;
    // A step that the data lacks has no next step either, so the guide finishes rather than stay at it for good.
    const GuideStepRow* done = currentStepOf(guideId);
    const GuideStepRow* next = done ? QZGuideGetNextStepIndex(*done) : nullptr;
    const int progress = next ? next->step : finished;
    // Written before anything is drawn, because renderIfCurrent and the tip lookup read the
    // current step from the table. A successor started below must likewise find this guide
    // finished.
    guides->globalGuideDataTab[guideId] = progress;
    if (next)
        QZGuideRender(next, GuideRender::draw);
    else
        startSuccessorOf(guideId);
    // Sent after the drawing, so a successor's start is reported before this guide's finish.
    QZGuideMsgSendStatusInfo(guideId, progress);
    // If the next step was drawn, the overlay ignores this hide as belonging to an older step. If
    // the next step still lacks its node, this is what takes the old one off the screen.
    if (done)
        QZGuideRender(done, GuideRender::hide);
}

// The hide comes before setProgress, since a finished guide no longer has a current row to hide.
void QZGuideReachGuide(int guideId) {
    if (progressOf(guideId).value_or(finished) == finished)
        return;
    // A guide at a step that the data lacks has nothing to hide, but it finishes all the same.
    if (const GuideStepRow* row = currentStepOf(guideId))
        QZGuideRender(row, GuideRender::hide);
    setProgress(guideId, finished);
    startSuccessorOf(guideId);
}

std::optional<int> QZGuideGetDataIndexByTargetId(const GuideTarget& target) {
    for (const GuideStepRow* row : currentSteps()) {
        if (QZGuideIndexContainsTargetId(*row, target) || QZGuideIndexContainsextraTarget(*row, target))
            return row->id;
    }
    return std::nullopt;
}

std::optional<GuideTarget> QZGuideGetTargetIdByIndex(int index) {
    const GuideStepRow* row = meskar_guide.guideInfo.find(index);
    return row ? std::optional(GuideTarget(row->targetId)) : std::nullopt;
}

std::optional<GuideTarget> QZGuideGetTargetIdByGuideId(int guideId) {
    const GuideStepRow* row = currentStepOf(guideId);
    return row ? QZGuideGetTargetIdByIndex(row->id) : std::nullopt;
}

std::string guideTipOf(int guideId) {
    const GuideStepRow* row = currentStepOf(guideId);
    return row ? row->tip : "";
}

void QZGuideRenderFlagInit(bool flag) {
    if (guides->guideInitRenderFlag)
        return;
    guides->guideCanRender = flag;
    QZGuideInitRender();
}

void QZGuideRenderWithTarget(const GuideTarget& target, GuideRender flag) {
    for (const GuideStepRow* row : currentSteps()) {
        if (QZGuideIndexContainsTargetId(*row, target))
            renderIfCurrent(row, flag);
    }
}

void QZGuidePicShowCreated() {
    ++pictures->picShowStatus;
}

void QZGuidePicShowRemoved() {
    if (--pictures->picShowStatus > 0)
        return;
    // The list is emptied before the calls, so a callback that registers again waits for the next
    // close and does not disturb this loop.
    for (const Callback& callback : std::exchange(pictures->picShowRemovedCallBack, {}))
        callback();
}

bool QZGuideGetPicShowStatus(const Callback& whenRemoved) {
    // A caller told that no picture is up goes on at once: kept, its call would come a second time at the next close.
    if (pictures->picShowStatus <= 0)
        return false;
    pictures->picShowRemovedCallBack.push_back(whenRemoved);
    return true;
}
