/*
 * Command-line tool that turns picture manifests into image files. The manifests under the sources
 * folder are parsed into entries; for an entry handed to the recipe, the templates draw an SVG
 * document and rasterise writes it to a file. The captions of the whole manifest are written after
 * the bake, and the contact sheet comes last if one was asked for. The exit status is 2 for wrong
 * usage and 1 for a failed bake or an exception.
 */
#include "art/contact_sheet.h"
#include "art/lettering.h"
#include "art/raster.h"
#include "bake/templates.h"

#include <algorithm>
#include <fmt/core.h>

namespace {

using namespace bake;
namespace fs = std::filesystem;

constexpr const char* usage = "usage: bake-art SOURCES OUTPUT [SHEET.png PATTERN...]\n"
                              "Bakes the pictures that changed. With a sheet, also lays out in it those whose path or\n"
                              "manifest name contains a pattern.\n";

/// What a player would call the picture: its label, or else its first caption.
std::string captionOf(const Entry& entry) {
    // The key loop is the outer one, so a label on a later layer beats a caption on an earlier
    // one.
    for (const char* key : {"label", "caption"})
        for (const auto& layer : entry.layers)
            if (const auto found = layer.arguments.find(key); found != layer.arguments.end()) {
                std::string caption = found->second;
                // Line breaks go without leaving a space: "Sun|day" becomes "Sunday".
                std::erase(caption, '|');
                return caption;
            }
    return "";
}

void writeCaptions(const Manifest& manifest, const fs::path& file) {
    std::string text;
    for (const auto& entry : manifest.entries)
        if (const std::string caption = captionOf(entry); !caption.empty())
            text += entry.path + '\t' + caption + '\n';
    writeFile(file, text);
}

std::vector<Entry> matching(std::vector<Entry> entries, const std::vector<std::string>& patterns) {
    std::erase_if(entries, [&](const Entry& entry) {
        return std::ranges::none_of(patterns, [&](const std::string& pattern) {
            // The origin is searched too, so the pattern "ui.manifest" selects everything that
            // this manifest describes.
            return (entry.path + ' ' + entry.origin).find(pattern) != std::string::npos;
        });
    });
    if (entries.empty())
        throw Error("no picture matches");
    return entries;
}

bool bakeArt(const Manifest& manifest, const fs::path& sources, const fs::path& output) {
    const Templates templates(readFiles(sources / "templates", ".svg"), Palette(readFile(sources / "palette.txt")),
                              letteringFunctions());
    // Both functions refer to the local templates, so the recipe must not outlive this call.
    const Recipe recipe{
        .make =
            [&](const Entry& entry, const fs::path& file) {
                const Drawing drawing = templates.draw(entry);
                rasterise(drawing.svg, entry.width, entry.height, file);
                return drawing.dependencies;
            },
        .hashSource = [&](const std::string& name) { return templates.hashSource(name); },
    };
    const bool succeeded = bakeChanged(manifest, recipe, output);
    writeCaptions(manifest, output / "captions.tsv");
    return succeeded;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Three arguments would mean a sheet without a pattern, and matching would then drop every
    // entry.
    if (arguments.size() < 2 || arguments.size() == 3) {
        fmt::print(stderr, "{}", usage);
        return 2;
    }
    try {
        const Manifest manifest = parseManifests(readFiles(arguments[0], ".manifest"));
        const bool succeeded = bakeArt(manifest, arguments[0], arguments[1]);
        if (arguments.size() > 2)
            writeContactSheet(matching(manifest.entries, {arguments.begin() + 3, arguments.end()}), arguments[1],
                              arguments[2]);
        return succeeded ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
