/*
 * Bakes the sounds of a folder of manifests as WAV files, and exits with 2 for wrong usage, 1 for
 * any fault and 0 otherwise.
 */
#include "bake/oven.h"
#include "sound/score.h"

#include <fmt/core.h>

int main(int argc, char** argv) {
    using namespace bake;
    if (argc != 3) {
        fmt::print(stderr, "usage: bake-sounds SOURCES OUTPUT\n");
        return 2;
    }
    const Recipe recipe{
        .make =
            [](const Entry& entry, const std::filesystem::path& file) {
                writeFile(file, encodeWav(perform(entry)));
                // A sound has no sources beyond its manifest entry, so the entry's own hash
                // decides whether it is stale.
                return Dependencies();
            },
        .hashSource = [](const std::string&) { return uint64_t(0); },
    };
    try {
        return bakeChanged(parseManifests(readFiles(argv[1], ".manifest")), recipe, argv[2]) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
