/*
 * Remembers the step that the client reports for each guide and tells it back on request. A save
 * that does not start as new gets every guide marked as finished, so its player is not led through
 * them.
 */
#include "base/text.h"
#include "data/tables/guide.h"
#include "protocol/messages/guide.h"
#include "server/features.h"

namespace server {
namespace {

// The step that marks a guide as done, which is why recordStep accepts 0.
constexpr int finished = 0;

struct TutorialSave {
    static constexpr std::string_view sectionName = "tutorial";

    /// The current step of each guide that has started.
    std::map<int, int> steps;
    FIELDS(steps)
};

GuideProgressReply tellProgress(Context& context, const GuideProgressRequest&) {
    std::string list;
    // Guide 1 at step 3 and guide 2 finished give "1,3|2,0|". A guide that has not started is
    // absent.
    for (const auto& [guideId, step] : context.player.read<TutorialSave>().steps)
        list += joinInts({guideId, step}, ",") + '|';
    return {.newGuidestr = list, .result = 0};
}

GuideStepReply recordStep(Context& context, const GuideStepRequest& request) {
    const auto numbers = splitInts(request.newcode, ',');
    // The text must be exactly "guide,step"; a failed parse or another count of numbers is refused
    // before the save is touched.
    require(numbers && numbers->size() == 2, errcode::GuideAndStory_RecvProtDataError);
    const int guideId = numbers->front();
    const int step = numbers->back();
    require(meskar_guide.status.contains(guideId) && step >= 0, errcode::GuideAndStory_RecvProtDataError);
    context.player.section<TutorialSave>().steps[guideId] = step;
    return {.result = 0};
}

void finishGuides(Context& context, StartingSave save) {
    if (save == StartingSave::New)
        return;
    for (const GuideStatusRow& guide : meskar_guide.status)
        context.player.section<TutorialSave>().steps[guide.id] = finished;
}

} // namespace

void addTutorialRules(Rules& rules) {
    rules.on(tellProgress);
    rules.on(recordStep);
    rules.onStartingSave(finishGuides);
}

} // namespace server
