/*
 * Packs pictures into rows from left to right, each under its file name, as SVG text that
 * rasterise() turns into one sheet.
 */
#include "art/contact_sheet.h"

#include "art/lettering.h"
#include "art/raster.h"

#include <algorithm>
#include <fmt/core.h>

namespace bake {
namespace {

constexpr int sheetWidth = 1600;
constexpr int maxSheetHeight = 8000;
constexpr int gap = 8;
constexpr int nameHeight = 16;
constexpr int minCellWidth = 84;
constexpr double maxPictureWidth = 640;
constexpr double maxPictureHeight = 460;

std::string cell(const Entry& entry, const std::filesystem::path& folder, int width, int height, int cellWidth) {
    const std::filesystem::path file = folder / entry.path;
    // The picture's bytes go into the SVG itself, so drawing the sheet needs no other file. Any
    // extension but .jpg is labelled PNG.
    const auto address = dataAddress(readFile(file), file.extension() == ".jpg" ? "image/jpeg" : "image/png");
    const auto name = textPath(file.stem().string(), {double(cellWidth), nameHeight, 13, "left", false, "sans"});
    return fmt::format(R"(<path d="{}" fill="#fff"/><image y="{}" width="{}" height="{}" href="{}"/>)", name,
                       nameHeight, width, height, address);
}

} // namespace

void writeContactSheet(const std::vector<Entry>& entries, const std::filesystem::path& folder,
                       const std::filesystem::path& sheet) {
    std::string cells;
    int x = gap, y = gap, bottom = gap;
    for (const auto& entry : entries) {
        // The 1.0 keeps small pictures at their own size. One of 1280 by 460 is halved to 640 by
        // 230.
        const double scale = std::min({1.0, maxPictureWidth / entry.width, maxPictureHeight / entry.height});
        const int width = int(entry.width * scale), height = int(entry.height * scale);
        const int cellWidth = std::max(width, minCellWidth);
        if (x + cellWidth > sheetWidth) {
            x = gap;
            y = bottom;
        }
        // Only a cell's top is checked, after any wrap, so the last row may reach past the limit,
        // to 8000 + 16 + 460 + 8 = 8484 at most.
        if (y > maxSheetHeight) {
            fmt::print("the sheet is full; it ends before {}\n", entry.path);
            break;
        }
        cells += fmt::format(R"svg(<g transform="translate({} {})">{}</g>)svg", x, y,
                             cell(entry, folder, width, height, cellWidth));
        x += cellWidth + gap;
        bottom = std::max(bottom, y + nameHeight + height + gap);
    }
    // The height is known only once all cells are placed, so the outer SVG is written last.
    rasterise(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}">)"
                          R"(<rect width="{0}" height="{1}" fill="#565a60"/>{2}</svg>)",
                          sheetWidth, bottom, cells),
              sheetWidth, bottom, sheet);
}

} // namespace bake
