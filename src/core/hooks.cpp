#include "core/hooks.h"

#include "core/not_built_yet.h"

GameState<CoreHooks> coreHooks;

void runSteps(std::span<const Step> steps) {
    const UnpromptedWork unprompted;
    for (const Step step : steps)
        step();
}
