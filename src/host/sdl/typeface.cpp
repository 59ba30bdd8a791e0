#include "host/sdl/typeface.h"

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "host/sdl/pixels.h"

#include <cmath>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace host {

namespace {

constexpr const char* fontPattern = "Noto Sans CJK SC:weight=80:lang=zh-cn";
constexpr size_t glyphBudget = 2 << 20;
/// Lines are held as coverage, a byte a pixel: as many as 4 MiB of 32-bit lines held.
constexpr size_t lineBudget = 1 << 20;
constexpr int widestLine = 8192;

/// FreeType counts sizes in 64ths of a pixel.
constexpr double unitsPerPixel = 64;
/// Strokes are thickened by this part of the font size: the regular weight is too thin over pictures, and the bold
/// one clots in small characters.
constexpr double extraWeight = 0.022;
/// How far the middle of a Chinese character lies above the baseline, in font sizes.
constexpr double bodyMiddle = 0.38;

struct FontFile {
    std::string name;
    int faceIndex = 0;
};

FontFile findFont() {
    FontFile file;
    FcConfig* config = FcInitLoadConfigAndFonts();
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(fontPattern));
    FcConfigSubstitute(config, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result{};
    if (FcPattern* match = FcFontMatch(config, wanted, &result)) {
        FcChar8* name = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &name) == FcResultMatch)
            file.name = reinterpret_cast<const char*>(name);
        FcPatternGetInteger(match, FC_INDEX, 0, &file.faceIndex);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(wanted);
    FcConfigDestroy(config);
    return file;
}

unsigned long readStream(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
    if (count == 0)
        return offset <= stream->size ? 0 : 1; // A seek: anything but 0 is an error.
    const ssize_t read = ::pread(static_cast<int>(stream->descriptor.value), buffer, count, static_cast<off_t>(offset));
    return read > 0 ? static_cast<unsigned long>(read) : 0;
}

/// The font file as FreeType reads it. Mapped, the 19 MB collection would keep in the process every page around each
/// glyph that was ever drawn; read, it costs a system call for each glyph that is not yet cached.
std::unique_ptr<FT_StreamRec> openStream(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (descriptor < 0 || ::fstat(descriptor, &status) != 0) {
        if (descriptor >= 0)
            ::close(descriptor);
        return nullptr;
    }
    auto stream = std::make_unique<FT_StreamRec>();
    stream->size = static_cast<unsigned long>(status.st_size);
    stream->descriptor.value = descriptor;
    stream->read = readStream;
    return stream;
}

} // namespace

Typeface::Typeface() : glyphs_(glyphBudget), lines_(lineBudget) {
    static const FontFile file = findFont();
    file_ = openStream(file.name);
    FT_Open_Args arguments{};
    arguments.flags = FT_OPEN_STREAM;
    arguments.stream = file_.get();
    if (!file_ || FT_Init_FreeType(&library_) != 0 || FT_Open_Face(library_, &arguments, file.faceIndex, &face_) != 0)
        logError("no font found: install fonts-noto-cjk");
}

Typeface::~Typeface() {
    FT_Done_FreeType(library_);
    if (file_)
        ::close(static_cast<int>(file_->descriptor.value));
}

double Typeface::advance(char32_t character) {
    if (character < U' ')
        return 0;
    const auto [entry, isNew] = advances_.try_emplace(character, 1.0);
    FT_Fixed units = 0;
    if (isNew && face_ && FT_Get_Advance(face_, FT_Get_Char_Index(face_, character), FT_LOAD_NO_SCALE, &units) == 0)
        entry->second = ratio(static_cast<double>(units), face_->units_per_EM);
    return entry->second;
}

double Typeface::lineWidth(std::string_view line) {
    double width = 0;
    for (const char32_t character : decodeUtf8(line))
        width += advance(character);
    return width;
}

Image& Typeface::lineImage(const std::string& line, double pixelSize) {
    const int sizeUnits = floorToInt(pixelSize * unitsPerPixel + 0.5);
    return lines_.get(std::to_string(sizeUnits) + ' ' + line, [&] { return renderLine(line, sizeUnits); });
}

void Typeface::startFrame() {
    glyphs_.startFrame();
    lines_.startFrame();
}

Image Typeface::renderLine(const std::string& line, int sizeUnits) {
    const double size = sizeUnits / unitsPerPixel;
    Image image(std::min(ceilToInt((lineWidth(line) + 2 * margin) * size), widestLine),
                ceilToInt((1 + 2 * margin) * size), Image::Coverage{});
    const int baseline = floorToInt(image.height() / 2.0 + bodyMiddle * size + 0.5);
    double pen = margin * size;
    for (const char32_t character : decodeUtf8(line)) {
        if (character > U' ' && pen < widestLine) {
            const Glyph& glyph = glyphs_.get(static_cast<uint64_t>(sizeUnits) << 32 | character,
                                             [&] { return renderGlyph(character, sizeUnits); });
            stampCoverage(image, glyph.coverage, glyph.width, floorToInt(pen + 0.5) + glyph.left, baseline - glyph.top);
        }
        pen += advance(character) * size;
    }
    return image;
}

Typeface::Glyph Typeface::renderGlyph(char32_t character, int sizeUnits) {
    if (!face_)
        return {};
    if (std::exchange(faceSizeUnits_, sizeUnits) != sizeUnits)
        FT_Set_Char_Size(face_, 0, sizeUnits, 0, 0);
    if (FT_Load_Char(face_, character, FT_LOAD_NO_BITMAP | FT_LOAD_NO_AUTOHINT | FT_LOAD_TARGET_LIGHT) != 0)
        return {};

    FT_GlyphSlot slot = face_->glyph;
    const FT_Pos growth = std::lround(sizeUnits * extraWeight);
    FT_Outline_Embolden(&slot->outline, growth);
    FT_Outline_Translate(&slot->outline, -growth / 2, -growth / 2);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
        return {};

    Glyph glyph{.width = static_cast<int>(slot->bitmap.width), .left = slot->bitmap_left, .top = slot->bitmap_top};
    for (ptrdiff_t y = 0; y < slot->bitmap.rows; ++y) {
        const uint8_t* row = slot->bitmap.buffer + y * slot->bitmap.pitch;
        glyph.coverage.insert(glyph.coverage.end(), row, row + glyph.width);
    }
    return glyph;
}

} // namespace host
