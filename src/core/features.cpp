/*
 * Turns a feature id into a call of its entry: id 0 only logs, a locked id returns silently.
 */
#include "core/features.h"

#include "base/log.h"
#include "core/feature.h"
#include "core/unlock_gate.h"

void QZgameOpenOneFunction(int id, const FeatureArgs& args) {
    if (id == 0) {
        logWarning("传入参数错误 请检查");
        return;
    }
    if (!QZGetFunctionOpenState(id))
        return;
    if (const FeatureEntry* entry = featureEntryOf(id))
        entry->open(args);
}
