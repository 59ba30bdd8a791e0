#pragma once

#include "data/sheet.h"

/// The values of a step's `type`.
namespace GuideStepType {
constexpr int point = 1;       ///< dims the screen, and only the target takes taps
constexpr int pointFreely = 2; ///< a hint that leaves the screen as it is
constexpr int dialogue = 3;
constexpr int remark = 5; ///< the tip without the hand
} // namespace GuideStepType

/// Keyed by guide id times 100 plus step.
struct GuideStepRow : SheetRow {
    static constexpr int keysPerGuide = 100;

    int guideId = 0;
    int step = 1;
    int type = GuideStepType::point;
    std::string targetId; ///< a numeric target is held as its digits; "" none
    std::optional<int> dialogID;
    std::vector<std::string> extraTarget; ///< further targets that complete the step
    std::string tip;                      ///< what the adviser says beside the target
    FIELDS(guideId, step, type, targetId, dialogID, extraTarget, tip)
};

/// What starts and ends a guide, keyed by guide id.
struct GuideStatusRow : SheetRow {
    std::optional<int> keyStep; ///< a guide interrupted beyond this step counts as finished
    std::optional<int> nextGuideId;
    std::optional<int> activeLevel;
    std::optional<int> activeDupId;     ///< stage id
    std::optional<int> activeDupStatus; ///< 0 newly open, 1 passed
    std::optional<int> openID;          ///< feature id
    FIELDS(keyStep, nextGuideId, activeLevel, activeDupId, activeDupStatus, openID)
};

/// The card that a feature's tutorial works on, keyed by feature id.
struct GuideCardRow : SheetRow {
    int dropid = 0;
    FIELDS(dropid)
};

struct GuideTable {
    Sheet<GuideStepRow> guideInfo;
    Sheet<GuideStatusRow> status;
    Sheet<GuideCardRow> guideCard;
    FIELDS(guideInfo, status, guideCard)
    void check() const;
};

extern const GuideTable& meskar_guide;
