/*
 * Defines the tutorial table and checks that its steps, guides and cards refer to rows that exist
 * in the sheets they depend on.
 */
#include "data/tables/guide.h"

#include "data/loader/define.h"
#include "data/tables/dropdb.h"
#include "data/tables/functionopen.h"
#include "data/tables/instance.h"
#include "data/tables/story.h"

DEFINE_TABLE(GuideTable, meskar_guide);

void GuideTable::check() const {
    // Step 3 of guide 12 must have id 1203, so a step can be found from its guide and number.
    for (const GuideStepRow& row : guideInfo)
        if (row.id != row.guideId * GuideStepRow::keysPerGuide + row.step)
            guideInfo.reject(row.id, "step", "the id must be guideId * 100 + step");
    checkColumn(guideInfo, "guideId", &GuideStepRow::guideId, status);
    checkColumn(guideInfo, "dialogID", &GuideStepRow::dialogID, meskar_story.dialogue);
    // Guides chain within their own sheet.
    checkColumn(status, "nextGuideId", &GuideStatusRow::nextGuideId, status);
    checkColumn(status, "activeDupId", &GuideStatusRow::activeDupId, meskar_instance.instance);
    checkColumn(status, "openID", &GuideStatusRow::openID, meskar_functionopen.func);
    checkColumn(guideCard, "dropid", &GuideCardRow::dropid, DropDB);
}
