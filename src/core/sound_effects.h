#pragma once

#include <string>

/// The effects that features play by name; battle actions name theirs in the animation table.
namespace SoundId {
enum Id : int {
    petBattle = 10,
    reveal = 15,
    revealStep = 16,
    gotItems = 17,
    defeat = 18,
    victory = 19,
    reward = 20,
};
} // namespace SoundId

/// The file of an effect of the sound sheet; "" for an id of 0 or less or one the sheet lacks.
std::string QZAudioSoundPath(int id);

/// Plays an effect of the sound sheet once. Ids of 0 or less are ignored.
void QZAudioSoundPlaying(int id);

/// Preloads every effect of the sound sheet.
void QZAudioSoundLoadingAlwaySounds();

/// Background music goes straight to the host, so this plays nothing.
void QZAudioMusicPlaying(int index);
