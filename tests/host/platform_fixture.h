#pragma once

#include "base/assets.h"
#include "base/game_state.h"
#include "base/log.h"
#include "host/platform/platform.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

/// An open platform on a simulated tick, with its data and assets in a scratch folder and its log captured.
class PlatformFixture : public testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / "five-banners-XXXXXX";
        ASSERT_TRUE(mkdtemp(folder.data()));
        setAssetsFolder(folder + "/assets");
        setLogSink([this](LogLevel, std::string_view line) { log.append(line).append("\n"); });
        settings.dataFolder = folder + "/data";
        environment.tick = [this] { return tick; };
        reopen();
    }

    void TearDown() override {
        resetGameState();
        host::platform::close();
        setLogSink({});
        setAssetsFolder(realAssets_);
        std::filesystem::remove_all(folder);
    }

    /// As if the game were quit and started again.
    void reopen() {
        resetGameState();
        host::platform::open(settings, environment);
    }

    /// Writes a file below the scratch folder and gives its name.
    std::string write(const std::string& path, std::string_view content) {
        const std::filesystem::path file = folder + '/' + path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
        return file;
    }

    std::string folder;
    std::string log;
    int64_t tick = 5000;
    host::Settings settings;
    host::platform::Environment environment;

private:
    std::string realAssets_ = assetsFolder();
};
