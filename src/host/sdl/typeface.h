#pragma once

#include "host/sdl/frame_cache.h"
#include "host/sdl/image.h"

#include <memory>

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct FT_StreamRec_;

namespace host {

/// The game's font. Advances are fractions of the font size and free of hinting, so text takes the same room at
/// every window size; SDL's text library rounds them to pixels, which is why FreeType is used directly. Without the
/// font, text is still measured but not drawn.
class Typeface {
public:
    /// A line's image has this margin all round, in font sizes, for glyphs that overhang.
    static constexpr double margin = 0.2;

    Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    ~Typeface();

    /// How far a character moves the pen, in font sizes.
    double advance(char32_t character);
    double lineWidth(std::string_view line);

    /// One line in white, held as coverage, with the body of its characters centred in the height. The reference
    /// lasts for the frame.
    Image& lineImage(const std::string& line, double pixelSize);

    void startFrame();
    void dropImages() { lines_.clear(); }
    size_t glyphBytes() const { return glyphs_.bytes(); }
    size_t lineBytes() const { return lines_.bytes(); }

private:
    struct Glyph {
        std::vector<uint8_t> coverage;
        int width = 0;
        int left = 0;
        int top = 0;

        size_t byteSize() const { return sizeof(Glyph) + coverage.size(); }
    };

    Image renderLine(const std::string& line, int sizeUnits);
    Glyph renderGlyph(char32_t character, int sizeUnits);

    FT_LibraryRec_* library_ = nullptr;
    /// The font file, read where a glyph lies rather than mapped whole: the face outlives it.
    std::unique_ptr<FT_StreamRec_> file_;
    FT_FaceRec_* face_ = nullptr;
    int faceSizeUnits_ = 0;
    std::unordered_map<char32_t, double> advances_;
    FrameCache<uint64_t, Glyph> glyphs_;
    FrameCache<std::string, Image> lines_;
};

} // namespace host
