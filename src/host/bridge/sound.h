#pragma once

#include <string>
#include <string_view>

// Paths are inside the sounds folder. A missing sound, or a machine without a sound device, is silent.

/// Loops a piece of background music in place of the last. The piece that is already playing just goes on.
void CQZplayBgSound(const std::string& path);

/// Plays an effect once.
void CQZplayEffect(const std::string& path);

/// Has an effect loaded before it is first played.
void CQZPreLoadEffect(const std::string& path);

/// Switch music and effects on (1) or off (0). Both states are kept across runs.
void CQZSetBGSoundIsPlay(int on);
void CQZSetEffectIsPlay(int on);

/// The state of the switch "Music" or "SoundEffect": 1 on, as at first, or 0 off.
int CQZGetXMLData(std::string_view key);
