/*
 * Finds effects by id in the sound sheet and hands their paths to the host; an id without a row
 * gives an empty path, which is not played.
 */
#include "core/sound_effects.h"

#include "base/log.h"
#include "data/tables/animconf.h"
#include "host/bridge/sound.h"

std::string QZAudioSoundPath(int id) {
    // Such ids leave quietly, without the warning for a missing row.
    if (id <= 0)
        return {};
    const auto* sound = meskar_animconf.sound.find(id);
    if (!sound) {
        logWarning("【Warning】播放声效所带id查找为空,id={}", id);
        return {};
    }
    return sound->path;
}

void QZAudioSoundPlaying(int id) {
    const std::string path = QZAudioSoundPath(id);
    if (path.empty())
        return;
    logDebug("sound {}", path);
    CQZplayEffect(path);
}

void QZAudioSoundLoadingAlwaySounds() {
    for (const auto& sound : meskar_animconf.sound)
        CQZPreLoadEffect(sound.path);
}

void QZAudioMusicPlaying(int) {}
