#include "core/features.h"

#include <algorithm>

#include "base/log.h"
#include "core/hooks.h"
#include "core/unlock_gate.h"

void QZgameOpenOneFunction(int id, const FeatureArgs& args) {
    if (id == 0) {
        logWarning("传入参数错误 请检查");
        return;
    }
    if (!QZGetFunctionOpenState(id))
        return;
    const auto entries = coreHooks->featureEntries;
    if (const auto entry = std::ranges::find(entries, id, &FeatureEntry::id); entry != entries.end())
        entry->open(args);
}
