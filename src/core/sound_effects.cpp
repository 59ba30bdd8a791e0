#include "core/sound_effects.h"

#include "base/log.h"
#include "data/tables/animconf.h"
#include "host/bridge/sound.h"

void QZAudioSoundPlaying(int id) {
    if (id <= 0)
        return;
    const auto* sound = meskar_animconf.sound.find(id);
    if (!sound) {
        logWarning("【Warning】播放声效所带id查找为空,id={}", id);
        return;
    }
    logDebug("sound {}", sound->path);
    CQZplayEffect(sound->path);
}

void QZAudioSoundLoadingAlwaySounds() {
    for (const auto& sound : meskar_animconf.sound)
        CQZPreLoadEffect(sound.path);
}

void QZAudioMusicPlaying(int) {}
