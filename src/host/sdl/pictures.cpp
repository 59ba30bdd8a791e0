#include "host/sdl/pictures.h"

#include "base/assets.h"
#include "base/log.h"
#include "host/sdl/pixels.h"

#include <SDL_image.h>
#include <array>
#include <fstream>

namespace host {

namespace {

constexpr size_t cacheBudget = 28 << 20;
constexpr double longestSide = 8192;

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// A big-endian number; 0 at the file's end.
uint32_t readNumber(std::istream& file, int bytes) {
    uint32_t number = 0;
    while (bytes-- > 0)
        number = number << 8 | static_cast<uint8_t>(file.get());
    return file ? number : 0;
}

Size pngSize(std::istream& file) {
    constexpr int widthOffset = 16;
    file.seekg(widthOffset);
    const double width = readNumber(file, 4);
    return {width, static_cast<double>(readNumber(file, 4))};
}

Size jpegSize(std::istream& file) {
    constexpr uint32_t baselineFrame = 0xFFC0;
    constexpr uint32_t progressiveFrame = 0xFFC2;
    constexpr uint32_t lengthBytes = 2;
    while (true) {
        const uint32_t marker = readNumber(file, 2);
        const uint32_t length = readNumber(file, lengthBytes);
        if (length < lengthBytes)
            return {};
        if (marker >= baselineFrame && marker <= progressiveFrame) {
            file.ignore(1); // The bits per sample.
            const double height = readNumber(file, 2);
            return {static_cast<double>(readNumber(file, 2)), height};
        }
        file.seekg(length - lengthBytes, std::ios::cur);
    }
}

/// The content tells the format, PNG or JPEG, whatever the file is called.
std::optional<Size> readSize(const std::string& path) {
    constexpr uint32_t pngStart = 0x8950;
    constexpr uint32_t jpegStart = 0xFFD8;
    std::ifstream file(assetFile("art", path).value_or(""), std::ios::binary);
    const uint32_t start = readNumber(file, 2);
    const Size size = start == pngStart ? pngSize(file) : start == jpegStart ? jpegSize(file) : Size{};
    const auto fits = [](double side) { return side >= 1 && side <= longestSide; };
    return fits(size.width) && fits(size.height) ? std::optional(size) : std::nullopt;
}

Image decode(const std::string& path) {
    const SdlSurface loaded(IMG_Load(assetFile("art", path).value_or("").c_str()), SDL_FreeSurface);
    if (!loaded)
        return {};
    Image image(loaded->w, loaded->h);
    const SdlSurface target(SDL_CreateRGBSurfaceWithFormatFrom(image.row(0), image.width(), image.height(), 0,
                                                               image.width() * static_cast<int>(sizeof(uint32_t)),
                                                               SDL_PIXELFORMAT_ARGB8888),
                            SDL_FreeSurface);
    SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(loaded.get(), nullptr, target.get(), nullptr) != 0)
        return {};
    premultiply(image);
    return image;
}

Image makeWhitePixel() {
    Image image(1, 1);
    *image.row(0) = 0xFFFFFFFF;
    image.opaque = true;
    return image;
}

} // namespace

Pictures::Pictures() : images_(cacheBudget), whitePixel_(makeWhitePixel()) {}

void Pictures::dropImages() {
    images_.clear();
    whitePixel_ = makeWhitePixel();
}

std::optional<Size> Pictures::size(const std::string& path) {
    const auto [entry, isNew] = sizes_.try_emplace(path);
    if (isNew) {
        entry->second = readSize(path);
        if (!entry->second)
            reportMissing(path);
    }
    return entry->second;
}

Image& Pictures::image(const std::string& path) {
    return images_.get(path, [&] {
        Image image = size(path) ? decode(path) : Image();
        if (image.empty())
            reportMissing(path);
        return image;
    });
}

void Pictures::reportMissing(const std::string& path) {
    if (missing_.insert(path).second)
        logWarning("missing or corrupt picture: {}", path);
}

} // namespace host
