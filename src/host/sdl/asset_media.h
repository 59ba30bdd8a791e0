#pragma once

#include "host/sdl/html_page.h"
#include "host/sdl/pictures.h"
#include "host/sdl/typeface.h"

namespace host {

/// The Media of the real game: the assets folder and the system's font.
class AssetMedia : public Media {
public:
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
    Typeface typeface;
    PageLayouts pageLayouts;
};

} // namespace host
