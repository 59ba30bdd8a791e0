/*
 * Reads frame movies from the animation table by id; an unknown id gives the whole-record getter a
 * logged fallback movie, but gives the column getters fixed numbers, so the two can disagree.
 */
#include "ui/base_anim.h"

#include "base/log.h"
#include "data/conf_getters.h"
#include "data/tables/animconf.h"

namespace {

constexpr int usualFrameMs = 33;

} // namespace

const BaseAnimRow& QZGetBaseAnim(int id) {
    if (const BaseAnimRow* row = QZGetAnimsConfBaseAnim(id))
        return *row;
    logWarning("No movie {}", id);
    // The caller gets a reference, so even an unknown id must end at a record that exists.
    return meskar_animconf.baseAnim.at(fallbackAnimId);
}

int QZGetFrameKey(int id) {
    const BaseAnimRow* row = QZGetAnimsConfBaseAnim(id);
    return row ? row->frameKey : 0;
}

int QZGetFrameSpeed(int id) {
    const BaseAnimRow* row = QZGetAnimsConfBaseAnim(id);
    return row ? row->frameSpeed : usualFrameMs;
}

int QZGetFrameCount(int id) {
    const BaseAnimRow* row = QZGetAnimsConfBaseAnim(id);
    return row ? row->frameCount : 0;
}
