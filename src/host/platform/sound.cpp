/*
 * Passes the game's sound calls on to the shared sound player, with the stored switches for music
 * and effects deciding what is heard.
 */
#include "host/bridge/sound.h"

#include "host/bridge/storage.h"
#include "host/platform/context.h"

using host::platform::context;

namespace {

const std::string musicKey = "Music";
const std::string effectKey = "SoundEffect";

} // namespace

void CQZplayBgSound(const std::string& path) {
    context().sound.setMusic(path, CQZGetXMLData(musicKey) == 1);
}

void CQZplayEffect(const std::string& path) {
    context().sound.playEffect(path, CQZGetXMLData(effectKey) == 1);
}

void CQZPreLoadEffect(const std::string& path) {
    context().sound.preloadEffect(path);
}

void CQZSetBGSoundIsPlay(int on) {
    CQZSetInterDataForKey(musicKey, on);
    CQZplayBgSound(host::platform::currentMusic());
}

void CQZSetEffectIsPlay(int on) {
    CQZSetInterDataForKey(effectKey, on);
}

// Off is a stored "0" alone: a key never set reads as "" and gives 1, so sound starts switched on.
int CQZGetXMLData(std::string_view key) {
    return CQZGetDefaultString(std::string(key)) == "0" ? 0 : 1;
}
