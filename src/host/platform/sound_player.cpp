#include "host/platform/sound_player.h"

#include "base/assets.h"
#include "base/log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <future>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace host {

namespace {

// The format that the build bakes every sound in, so that the mixer converts nothing. A buffer lasts some 93 ms: the
// device's thread wakes 11 times a second, and an effect starts at most that late.
constexpr int sampleRate = 22050;
constexpr int mono = 1;
constexpr int samplesPerBuffer = 2048;
constexpr int effectsAtOnce = 16;
constexpr const char* bakedEnding = ".wav";
constexpr int musicVolume = MIX_MAX_VOLUME * 6 / 10;
constexpr int musicFadeInMs = 400;
constexpr int endlessly = -1;
constexpr int anyChannel = -1;

/// Held while a file is read into the mixer. SDL_mixer opens a decoder the first time that a file needs it and adds it
/// to a list that nothing guards, so two reads at once, an effect's on its thread and the music's or another effect's,
/// could free that list twice.
std::mutex mixerReading;

/// Without a sound card or a sound server, SDL's search for a device is slow and has ALSA print a page of complaints.
bool mayHaveDevice() {
    if (std::ranges::any_of(std::array{"SDL_AUDIODRIVER", "PULSE_SERVER", "PIPEWIRE_REMOTE"}, std::getenv))
        return true;
    const char* chosen = std::getenv("XDG_RUNTIME_DIR");
    const std::filesystem::path runtime = chosen ? chosen : "/run";
    const std::filesystem::path places[] = {"/dev/snd", runtime / "pulse/native", runtime / "pipewire-0"};
    std::error_code error;
    return std::ranges::any_of(places, [&](const auto& place) { return std::filesystem::exists(place, error); });
}

/// The one device that plays, or 0. Ids from 2 on are those of SDL_OpenAudioDevice.
SDL_AudioDeviceID playingDevice() {
    constexpr SDL_AudioDeviceID firstId = 2;
    constexpr SDL_AudioDeviceID mostIds = 16;
    for (SDL_AudioDeviceID id = firstId; id < firstId + mostIds; ++id) {
        if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING)
            return id;
    }
    return 0;
}

} // namespace

/// The open sound device. Files go in as streams, so that their content tells the format and not their name.
class SoundPlayer::Device {
public:
    struct Effect {
        std::future<Mix_Chunk*> loading;
        /// Null until read, and for a corrupt file.
        Mix_Chunk* chunk = nullptr;
        /// How many times it is to play once read.
        int plays = 0;
        /// As the game named it first.
        std::string path;
    };

    static std::unique_ptr<Device> open() {
        if (!mayHaveDevice() || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return nullptr;
        auto device = std::make_unique<Device>();
        if (Mix_OpenAudio(sampleRate, AUDIO_S16SYS, mono, samplesPerBuffer) != 0)
            return nullptr;
        device->id_ = playingDevice();
        Mix_AllocateChannels(effectsAtOnce);
        Mix_VolumeMusic(musicVolume);
        return device;
    }

    ~Device() {
        stopMusic();
        for (auto& [file, effect] : effects_) {
            if (effect.loading.valid())
                effect.chunk = effect.loading.get();
            if (effect.chunk)
                Mix_FreeChunk(effect.chunk);
        }
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool playMusic(const std::string& file) {
        stopMusic();
        {
            const std::scoped_lock reading(mixerReading);
            music_ = Mix_LoadMUS_RW(SDL_RWFromFile(file.c_str(), "rb"), SDL_TRUE);
        }
        wake();
        const bool playing = music_ && Mix_FadeInMusic(music_, endlessly, musicFadeInMs) == 0;
        if (!playing)
            logWarning("cannot play {}: {}", file, Mix_GetError());
        return playing;
    }

    void stopMusic() {
        if (!music_)
            return;
        Mix_HaltMusic();
        Mix_FreeMusic(std::exchange(music_, nullptr));
    }

    /// Pauses the device while nothing plays, so that its thread mixes nothing, and lets it go on before something
    /// does.
    void pauseWhenSilent() {
        if (!paused_ && !Mix_PlayingMusic() && Mix_Playing(anyChannel) == 0)
            pause(true);
    }

    void wake() {
        if (paused_)
            pause(false);
    }

    /// Plays the effect, or has it play as soon as it is read. Its file is read on another thread the first time
    /// that it is named, as it may take a busy frame a tenth of a millisecond or more.
    void play(const std::string& file, const std::string& path) {
        Effect& effect = read(file, path);
        if (effect.loading.valid()) {
            ++effect.plays;
        } else if (effect.chunk) {
            wake();
            Mix_PlayChannel(anyChannel, effect.chunk, 0);
        }
    }

    /// Starts reading an effect's file unless it has been read or is being read.
    Effect& read(const std::string& file, const std::string& path) {
        const auto [entry, isNew] = effects_.try_emplace(file);
        if (isNew) {
            entry->second.path = path;
            entry->second.loading = std::async(std::launch::async, [file] {
                Mix_Chunk* chunk = nullptr;
                {
                    const std::scoped_lock reading(mixerReading);
                    chunk = Mix_LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), SDL_TRUE);
                }
                // SDL keeps the error that a corrupt file leaves for the thread, which it did not start and so
                // would not let go of.
                SDL_TLSCleanup();
                return chunk;
            });
            ++reading_;
        }
        return entry->second;
    }

    /// Takes the effects that have been read, plays those asked for meanwhile, and gives the paths of the corrupt.
    std::vector<std::string> takeRead() {
        std::vector<std::string> corrupt;
        for (auto& [file, effect] : effects_) {
            if (reading_ == 0)
                break;
            if (!effect.loading.valid() ||
                effect.loading.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
                continue;
            --reading_;
            effect.chunk = effect.loading.get();
            if (!effect.chunk) {
                corrupt.push_back(effect.path);
            } else if (effect.plays > 0) {
                wake();
                for (; effect.plays > 0; --effect.plays)
                    Mix_PlayChannel(anyChannel, effect.chunk, 0);
            }
        }
        return corrupt;
    }

private:
    void pause(bool paused) {
        paused_ = paused;
        if (id_ != 0)
            SDL_PauseAudioDevice(id_, paused ? 1 : 0);
    }

    Mix_Music* music_ = nullptr;
    /// The mixer's device: the only one that plays, since the mixer does not tell its id.
    SDL_AudioDeviceID id_ = 0;
    bool paused_ = false;
    std::map<std::string, Effect> effects_;
    /// How many effects are still being read.
    int reading_ = 0;
};

SoundPlayer::SoundPlayer(bool useDevice) : mayOpenDevice_(useDevice) {}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::setMusic(const std::string& path, bool audible) {
    music_ = path;
    wantedMusic_ = fileOf(path) && audible ? path : "";
}

void SoundPlayer::playEffect(const std::string& path, bool audible) {
    const auto file = fileOf(path);
    if (!file || !audible || !device())
        return;
    device_->play(*file, path);
}

void SoundPlayer::preloadEffect(const std::string& path) {
    if (const auto file = fileOf(path))
        toPreload_.try_emplace(*file, path);
}

void SoundPlayer::poll() {
    // Opening the device is slow, and the first picture must not wait for it.
    if (!std::exchange(firstFrameOver_, true))
        return;

    if (wantedMusic_ != playingMusic_ && device()) {
        playingMusic_ = wantedMusic_;
        const auto file = fileOf(playingMusic_);
        if (!file)
            device_->stopMusic();
        else if (!device_->playMusic(*file))
            reportMissing(playingMusic_);
    }
    if (!device_)
        return;
    if (!toPreload_.empty()) {
        const auto preloaded = toPreload_.extract(toPreload_.begin());
        device_->read(preloaded.key(), preloaded.mapped());
    }
    for (const std::string& path : device_->takeRead())
        reportMissing(path);
    device_->pauseWhenSilent();
}

SoundPlayer::Device* SoundPlayer::device() {
    if (std::exchange(mayOpenDevice_, false)) {
        device_ = Device::open();
        if (!device_)
            logInfo("no sound device: the game is silent");
    }
    return device_.get();
}

// The build bakes every sound as WAV data under a name that ends in ".wav"; the game names some by another format's
// ending (its music ".mp3"). A file under the very name, as an artist may put there, comes first.
std::optional<std::string> SoundPlayer::fileOf(const std::string& path) {
    if (path.empty())
        return std::nullopt;
    std::error_code error;
    for (const std::string& name : {path, std::filesystem::path(path).replace_extension(bakedEnding).string()}) {
        auto file = assetFile("sounds", name);
        if (file && std::filesystem::is_regular_file(*file, error))
            return file;
    }
    reportMissing(path);
    return std::nullopt;
}

void SoundPlayer::reportMissing(const std::string& path) {
    if (missing_.insert(path).second)
        logWarning("missing or corrupt sound: {}", path);
}

} // namespace host
