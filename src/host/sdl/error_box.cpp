#include "host/sdl/error_box.h"

#include "base/log.h"
#include "base/text.h"
#include "host/sdl/typeface.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

namespace host {

namespace {

constexpr int boxWidth = 600;
constexpr int margin = 24;
constexpr double fontPixels = 18;
constexpr int lineHeight = 28;
constexpr int mostLines = 24;
constexpr uint32_t paper = 0xf3e6c8;
constexpr uint32_t ink = 0x5a3214;
constexpr const char* howToClose = "\n（点击或按任意键关闭）";

/// Whether the character belongs to a run of Latin letters, figures and marks, such as a name or a path, that a line
/// break splits only where the run is longer than the line.
bool inLatinRun(char32_t character) {
    return character < 0x80 && character != U' ';
}

/// Whether the character closes a phrase, and so never begins a line.
bool closesPhrase(char32_t character) {
    return std::u32string_view(U"，。、；：？！）”").find(character) != std::u32string_view::npos;
}

/// The text in lines that fit the width, broken between Chinese characters, after a space or around a Latin run, and
/// inside a run only where it is longer than the line.
std::vector<std::string> wrap(Typeface& typeface, const std::string& text, double width) {
    std::vector<std::string> lines;
    for (const std::string_view paragraph : splitText(text, '\n')) {
        std::u32string line;
        for (const char32_t character : decodeUtf8(paragraph)) {
            line += character;
            if (line.size() > 1 && typeface.lineWidth(encodeUtf8(line)) * fontPixels > width) {
                // Before the character that overflows, or further back where that would split a run or begin the
                // next line with a comma.
                size_t cut = line.size() - 1;
                while (cut > 0 && ((inLatinRun(line[cut - 1]) && inLatinRun(line[cut])) || closesPhrase(line[cut])))
                    --cut;
                if (cut == 0)
                    cut = line.size() - 1;
                lines.push_back(encodeUtf8(std::u32string_view(line).substr(0, cut)));
                line.erase(0, cut);
            }
        }
        lines.push_back(encodeUtf8(line));
    }
    lines.resize(std::min<size_t>(lines.size(), mostLines));
    return lines;
}

uint8_t channel(uint32_t colour, int shift) {
    return static_cast<uint8_t>((colour >> shift) & 0xff);
}

/// Lays a line's coverage in ink over the paper of a 32-bit surface.
void drawLine(SDL_Surface& surface, Image& line, int left, int top) {
    const SDL_PixelFormat& format = *surface.format;
    for (int y = 0; y < line.height() && top + y < surface.h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface.pixels) + (top + y) * surface.pitch);
        const uint8_t* coverage = line.coverageRow(y);
        for (int x = 0; x < line.width() && left + x < surface.w; ++x) {
            const int alpha = coverage[x];
            const auto mix = [&](int shift) {
                return static_cast<uint8_t>((channel(ink, shift) * alpha + channel(paper, shift) * (255 - alpha)) /
                                            255);
            };
            row[left + x] = SDL_MapRGB(&format, mix(16), mix(8), mix(0));
        }
    }
}

/// The box's text in lines, with the line that tells how to close it.
std::vector<std::string> boxLines(Typeface& typeface, const std::string& text) {
    return wrap(typeface, text + howToClose, boxWidth - 2 * margin);
}

int boxHeight(const std::vector<std::string>& lines) {
    return 2 * margin + static_cast<int>(lines.size()) * lineHeight;
}

/// Draws the box on a 32-bit surface of its size.
void paint(SDL_Surface& surface, Typeface& typeface, const std::vector<std::string>& lines) {
    SDL_FillRect(&surface, nullptr,
                 SDL_MapRGB(surface.format, channel(paper, 16), channel(paper, 8), channel(paper, 0)));
    SDL_LockSurface(&surface);
    for (size_t index = 0; index < lines.size(); ++index) {
        Image& line = typeface.lineImage(lines[index], fontPixels);
        const int top = margin + static_cast<int>(index) * lineHeight + (lineHeight - line.height()) / 2;
        drawLine(surface, line, margin - static_cast<int>(Typeface::margin * fontPixels), top);
    }
    SDL_UnlockSurface(&surface);
}

/// Whether the environment names a display to show the box on. An empty name names none.
bool displayNamed() {
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY"}, [](const char* variable) {
        const char* name = std::getenv(variable);
        return name && *name;
    });
}

/// A window of our own that shows the text, drawn with the game's font, until it is closed or a key or a button
/// is pressed. False where no window opens.
bool showOwnBox(const std::string& title, const std::string& text) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    // Where the display does not answer, SDL settles for a driver that shows nothing and whose box nobody can close.
    const char* current = SDL_GetCurrentVideoDriver();
    const std::string_view driver = current ? current : "";
    if (driver == "offscreen" || driver == "dummy") {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    Typeface typeface;
    const std::vector<std::string> lines = boxLines(typeface, text);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, boxWidth,
                                          boxHeight(lines), SDL_WINDOW_ALWAYS_ON_TOP);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface || surface->format->BytesPerPixel != 4) {
        if (window)
            SDL_DestroyWindow(window);
        return false;
    }
    const auto draw = [&] {
        paint(*surface, typeface, lines);
        SDL_UpdateWindowSurface(window);
    };
    draw();
    for (SDL_Event event; SDL_WaitEvent(&event);) {
        if (event.type == SDL_QUIT || event.type == SDL_KEYDOWN || event.type == SDL_MOUSEBUTTONUP ||
            (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE))
            break;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED)
            draw();
    }
    SDL_DestroyWindow(window);
    return true;
}

} // namespace

void showErrorBox(const std::string& title, const std::string& text) {
    if (!displayNamed())
        return;
    // Drawn with the game's font, which has the Chinese that SDL's own box may lack (on X11 it needs core fonts).
    if (showOwnBox(title, text))
        return;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) != 0)
        logWarning("cannot show the error in a box: {}", SDL_GetError());
}

bool saveErrorBoxPicture(const std::string& text, const std::string& file) {
    Typeface typeface;
    const std::vector<std::string> lines = boxLines(typeface, text);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, boxWidth, boxHeight(lines), 32, SDL_PIXELFORMAT_XRGB8888);
    if (!surface)
        return false;
    paint(*surface, typeface, lines);
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), error);
    const bool saved = IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

} // namespace host
