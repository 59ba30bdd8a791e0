#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace host {

/// Plays music and effects. The device is opened when first needed; without one, files are only checked to exist.
class SoundPlayer {
public:
    explicit SoundPlayer(bool useDevice);
    ~SoundPlayer();

    /// Chooses the background music and whether it is heard. poll() carries the choice out.
    void setMusic(const std::string& path, bool audible);
    void playEffect(const std::string& path, bool audible);
    void preloadEffect(const std::string& path);
    void poll();

    const std::string& music() const { return music_; }
    const std::set<std::string>& missing() const { return missing_; }

private:
    class Device;

    Device* device();
    std::optional<std::string> fileOf(const std::string& path);
    void reportMissing(const std::string& path);

    bool mayOpenDevice_;
    std::unique_ptr<Device> device_;
    bool firstFrameOver_ = false;
    std::string music_;
    std::string wantedMusic_;
    std::string playingMusic_;
    /// The files to read once the device is open, each with the path that named it.
    std::map<std::string, std::string> toPreload_;
    std::set<std::string> missing_;
};

} // namespace host
