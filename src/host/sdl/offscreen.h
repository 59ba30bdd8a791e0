#pragma once

#include "host/scene/canvas.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace host {

/// The game's real pictures, fonts and pages with software drawing into memory. It needs no display.
class Offscreen {
public:
    /// `scale` is the pixels per design point.
    explicit Offscreen(double scale = 1);
    ~Offscreen();

    /// What to open the scene with.
    Media& media();

    /// Clears the image and gives the canvas that draws on it.
    Canvas& beginFrame();
    /// Draws the open scene as a whole frame.
    void drawScene();

    /// The image as 0xAARRGGBB, row by row from the top.
    std::span<const uint32_t> pixels() const;
    /// The image's colour at a design point.
    Rgb colourAt(Point point) const;
    /// Writes the image, making the file's folder if need be. False when that fails.
    bool savePng(const std::string& file) const;

    /// The pictures that were measured or drawn but are missing or corrupt, in order of their paths.
    std::vector<std::string> missingPictures() const;
    /// Whether pictures that the scene names are still being decoded, so that drawing now would wait for them.
    bool isDecoding() const;
    /// See Pictures::decodeOnlyWhenDrawn().
    void decodeOnlyWhenDrawn();
    /// Lets go of the pictures that no node near the canvas names, as the window does once the player leaves it alone.
    void keepPicturesInReach();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace host
