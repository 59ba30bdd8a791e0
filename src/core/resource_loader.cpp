/*
 * Passes lists of picture paths one at a time to the host's loading and retain calls, and starts
 * the loading screen with a random, localised tip.
 */
#include "core/resource_loader.h"

#include "core/localisation.h"
#include "data/tables/help_text.h"
#include "host/bridge/clock.h"

void QZLoadInitLoadTabs() {
    CQZinitLoadingData();
}

void QZLoadAddImageTabToLoading(const std::vector<std::string>& resTab) {
    for (const std::string& path : resTab)
        CQZNeedLoadingAddImage(path);
}

void QZLoadAddImageTabToRetain(const std::vector<std::string>& resTab) {
    for (const std::string& path : resTab)
        CQZaddRetainImage(path);
}

void QZReleaseCacheImage(const std::vector<std::string>& imageTab) {
    for (const std::string& path : imageTab)
        CQZdeleteReatainImage(path);
}

void QZLoadStart(Callback onLoaded, LoadingKind ctype) {
    CQZstartLoading(std::move(onLoaded), ctype, NSLocalizedString(QZGetRandomHelpText()));
}

const std::string& QZGetRandomHelpText() {
    // The draw covers each number from 1 to the last row's id, so the sheet's ids must run without
    // a gap.
    return Help_text.Sheet1.at(CQZgetRandNum(1, Help_text.Sheet1.back().id)).Help_text;
}
