/*
 * Joins the battle to the core: hooks for the reset and the play speed, a forget row that drops a
 * pending start, and a frame step that drives the replay.
 */
#include "battle/battle.h"
#include "core/feature.h"
#include "core/hooks.h"

namespace {

void wire() {
    coreHooks->QZBatResetAllData = QZBatResetAllData;
    coreHooks->setBattlePlaySpeed = QZBatSetPlaySpeedLv;
}

constexpr ForgetRow cacheClearing[] = {
    {Forget::battleStart, QZBatForgetPendingStart},
};

constexpr FrameStep frameSteps[] = {QZBatLoop};

} // namespace

extern const Feature battleFeature{
    .name = "battle",
    .wire = wire,
    .load = initBattle,
    .cacheClearing = cacheClearing,
    .frameSteps = frameSteps,
};
