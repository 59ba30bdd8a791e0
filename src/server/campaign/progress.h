#pragma once

#include <map>
#include <set>
#include <string_view>

#include "base/fields.h"
#include "data/tables/instance.h"

namespace server {

struct CampaignSave {
    static constexpr std::string_view sectionName = "campaign";

    /// Difficulty ids.
    std::set<int> passed;
    /// The star boxes of each chapter, counted from 1.
    std::map<int, std::set<int>> claimed;
    std::set<int> storiesSeen;
    FIELDS(passed, claimed, storiesSeen)

    bool hasPassedStage(int stageId) const;
    int starsIn(const ChapterRow& chapter) const;
};

} // namespace server
