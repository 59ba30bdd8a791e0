#pragma once

#include "data/sheet.h"

// The display table's rows for the effects of skills: names, texts and pictures.

struct BuffLook : SheetRow {
    static constexpr int fallbackId = 8001;
    static constexpr int appearsBeforeBattle = 2;

    std::string des;
    std::vector<std::string> buffNum; ///< names of its word pictures
    int buffAppear = 1;
    std::optional<int> buffAnim; ///< key of meskar_animconf.baseAnim
    FIELDS(des, buffNum, buffAppear, buffAnim)
};

namespace meskar_resconf {
extern const Sheet<BuffLook>& buff;
} // namespace meskar_resconf
