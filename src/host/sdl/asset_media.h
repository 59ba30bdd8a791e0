#pragma once

#include "host/sdl/html_page.h"
#include "host/sdl/pictures.h"
#include "host/sdl/typeface.h"

#include <functional>

namespace host {

/// The Media of the real game: the assets folder and the system's font.
class AssetMedia : public Media {
public:
    AssetMedia() = default;
    /// Calls `first` with these media before the system's font is looked up, which takes a while: the pictures that it
    /// asks for decode meanwhile. It may ask for pictures only, since the font is not yet there to measure with.
    explicit AssetMedia(const std::function<void(Media&)>& first) : firstCalled_((first(*this), true)) {}

    std::optional<Size> pictureSize(const std::string& path) override { return pictures.size(path); }
    void preloadPicture(const std::string& path) override { pictures.image(path); }
    void preparePicture(const std::string& path) override { pictures.prepare(path); }
    void preparePictureAhead(const std::string& path) override { pictures.prepareAhead(path); }
    void preparePictureSizes(const std::vector<std::string>& paths) override { pictures.readSizesAhead(paths); }
    double advance(char32_t character, double fontSize) override { return typeface.advance(character) * fontSize; }
    std::unique_ptr<Page> openPage(const std::string& address, double width) override {
        return std::make_unique<HtmlPage>(*this, address, width, &pageLayouts);
    }

    Pictures pictures;

private:
    /// Set between the pictures and the typeface, which are built in this order.
    [[maybe_unused]] bool firstCalled_ = false;

public:
    Typeface typeface;
    PageLayouts pageLayouts;
};

} // namespace host
