/*
 * Runs the start-up calls that bind callbacks before sequences name them.
 */
#include "ui/toolkit.h"

#include "ui/level_up.h"
#include "ui/sequences/table.h"
#include "ui/twinkle.h"

void initToolkit() {
    initErrorDisplay();
    bindSlideInCallbacks();
    bindTwinkleCallbacks();
    bindLevelUpCallbacks();
}
