#pragma once

#include "protocol/message.h"

// Tutorial progress (protnewGuide). A status is 0 for a finished guide, else its current step.

/// Asks for the tutorial progress.
struct GuideProgressRequest : Message<3500> {};

/// `newGuidestr` is "guideId,status|..."; a guide without a record has not started.
struct GuideProgressReply : Message<3501> {
    std::string newGuidestr;
    int result = -1;
    FIELDS(newGuidestr, result)
};

/// Saves one guide's progress; `newcode` is "guideId,status".
struct GuideStepRequest : Message<3502> {
    std::string newcode;
    FIELDS(newcode)
};

/// Acknowledges the saved progress.
struct GuideStepReply : Message<3503> {
    int result = -1;
    FIELDS(result)
};
