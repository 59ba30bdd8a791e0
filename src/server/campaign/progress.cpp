/*
 * Derives stage access and star counts from the set of passed difficulty ids.
 */
#include "server/campaign/progress.h"

#include <algorithm>

namespace server {

bool CampaignSave::hasPassedStage(int stageId) const {
    const StageRow* stage = meskar_instance.instance.find(stageId);
    // One passed difficulty is enough; an unknown stage id gives false.
    return stage && std::ranges::any_of(stage->levels, [&](int hardId) { return passed.contains(hardId); });
}

int CampaignSave::starsIn(const ChapterRow& chapter) const {
    int stars = 0;
    for (const int stageId : chapter.instance) {
        for (const int hardId : meskar_instance.instance.at(stageId).levels)
            stars += passed.contains(hardId);
    }
    return stars;
}

} // namespace server
