/*
 * Copies the player's current figures into a plain value that later changes leave alone, so that
 * one taken earlier can be compared with one taken now.
 */
#include "model/player/snapshot.h"

#include "base/numbers.h"
#include "core/player.h"
#include "ui/hooks.h"

PlayerSnapshot snapshotPlayer() {
    const int level = QZGetGlobalCharLv();
    return {.lv = level,
            .exp_percent = ratio(QZGetGlobalCharExp(), QZGetGlobalCharMaxExp()),
            .max_stamina = QZGetCharCalibration(),
            .max_bag = QZGetCardBagLimitCount(),
            .max_control = QZGetCharControlLimit(),
            .max_friend = toolkitHooks->QZGetFriendsMaxNumber()};
}
