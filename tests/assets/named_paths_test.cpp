/*
 * Tests the path check in three steps and then runs it on the game itself. The small tests feed
 * handwritten sources, literals and manifests to literalsOf, claimOf with fits, and findMisses.
 * The last test reads the real manifests and the sources under src, and fails with a report that
 * lists each unbaked literal beside its nearest path. Its exceptions live in notBaked, which is
 * checked in both directions so that it cannot go stale.
 */
#include "assets/named_paths.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace named_paths;
namespace fs = std::filesystem;

namespace {

/// Literals that claim an asset which no manifest bakes, each with its reason: a file that something else writes,
/// or one that is missing on purpose. None is today; the check fails when an entry here is no longer needed.
const std::map<std::string, std::string> notBaked = {};

// The manifest name given here comes back in the origin of an entry, which is why the tests expect
// "a.manifest:1".
std::vector<bake::Entry> bakedFrom(const std::string& manifest) {
    return bake::parseManifests({{"a.manifest", manifest}}).entries;
}

TEST(Literals, SkipCommentsIncludesAndCharactersAndJoinNeighbours) {
    // The quotes in the #include, in both comments and in the two character literals must open no
    // string, and 1'000 must not swallow the text up to the next quote.
    const std::string source = R"src(#include "res/a.png"
// "res/b.png"
f("res/" /* "c
" */
  "d.png", '"', u'"', 1'000, "e\"");
  #define G R"x(res/"g".png)x" u8"h"
)src";
    // Pairs stand in for Literal, which has no comparison of its own.
    std::vector<std::pair<int, std::string>> found;
    for (const auto& [line, text] : literalsOf(source))
        found.emplace_back(line, text);
    EXPECT_EQ(found, (std::vector<std::pair<int, std::string>>{{3, "res/d.png"}, {5, "e\""}, {6, "res/\"g\".pngh"}}));
}

TEST(Claims, HolesStandForTheirKindAndTailsForTheEnd) {
    const std::set<std::string> roots = {"res", "audio"};
    struct Case {
        const char* literal;
        const char* path;
        std::optional<bool> fits; ///< nothing when the literal claims no asset
    };
    // Most rows come in pairs, one path that fits beside a near one that must not.
    // "ras/ui/close.png" has an unknown root, so it is tried as an ending and still fails.
    const Case cases[] = {
        {"res/ui/close.png", "res/ui/close.png", true},
        {"res/ui/clsoe.png", "res/ui/close.png", false},
        {"res/ui/close.png", "res/ui/close.png.png", false},
        {"audio/login.mp3", "audio/login.mp3", true},
        {"res/ui/chapter_%d.png", "res/ui/chapter_12.png", true},
        {"res/ui/chapter_%d.png", "res/ui/chapter_a.png", false},
        {"res/ui/chapter_%d.png", "res/ui/chapter_.png", false},
        {"res/card/frame%02d.png", "res/card/frame03.png", true},
        {"res/nui/equip_%sbg.png", "res/nui/equip_hat_bg.png", true},
        {"res/card/{}.png", "res/card/7.png", true},
        {"res/card/{:02}.png", "res/card/ab.png", false},
        {"res/card/{0:x}{{.png", "res/card/ff{.png", true},
        {"res/num/start_", "res/num/start_3.png", true},
        {"res/num/start_", "res/num/sTart_3.png", false},
        {"back.png", "res/story/back.png", true},
        {"bakc.png", "res/story/back.png", false},
        {"Bg.png", "res/story/winBg.png", true},
        {"_bare.png", "res/box_bare.png", true},
        {"%d.png", "res/num_3.png", true},
        {"/icon/head/A1.png", "res/icon/head/A1.png", true},
        {"ras/ui/close.png", "res/ui/close.png", false},
        {"frames drawn", "", std::nullopt},
        {"%s/web/notice_%d.html", "", std::nullopt},
    };
    for (const auto& [literal, path, expected] : cases) {
        const auto claim = claimOf(literal, roots);
        // Comparing optionals keeps a literal that claims nothing apart from a claim that does not
        // fit.
        EXPECT_EQ(claim ? std::optional(fits(*claim, path)) : std::nullopt, expected) << literal << " | " << path;
    }
}

TEST(Misses, NameTheLineAndTheNearestPath) {
    const auto baked = bakedFrom("res/close.png close 9x9\nres/tab_{on,off}.png tab 9x9\n");
    const auto misses =
        findMisses({{"a.cpp", "show(\"res/tab_on.png\");\nshow(\"res/clsoe.png\");\nshow(\"res/tab_\" + state);"},
                    {"b.cpp", "show(\"res/tbs_\" + state);"}},
                   baked);
    // "res/tab_on.png" is baked and "res/tab_" is the start of a baked path, so only
    // "res/clsoe.png" and "res/tbs_" are left.
    ASSERT_EQ(misses.size(), 2u);
    EXPECT_EQ(std::tie(misses[0].where, misses[0].literal, misses[0].nearest),
              std::tie("a.cpp:2", "res/clsoe.png", "res/close.png (a.manifest:1)"));
    // "res/tbs_" is as near to the start of tab_on as to that of tab_off; the first one wins.
    EXPECT_EQ(std::tie(misses[1].where, misses[1].nearest), std::tie("b.cpp:1", "res/tab_on.png (a.manifest:2)"));
}

TEST(Misses, NoneInTheGame) {
    const fs::path root = SOURCE_FOLDER;
    auto art = bake::parseManifests(bake::readFiles(root / "assets/art", ".manifest"));
    const auto sounds = bake::parseManifests(bake::readFiles(root / "assets/sounds", ".manifest"));
    art.entries.insert(art.entries.end(), sounds.entries.begin(), sounds.entries.end());
    // The host finds a sound baked as ".wav" under the name of another sound format too.
    for (const bake::Entry& sound : sounds.entries) {
        for (const char* ending : {".mp3", ".ogg"}) {
            // Copies the whole entry and changes just its path, so the alias still names the
            // manifest line of the sound. The loop runs over sounds, which does not grow when art
            // does.
            art.entries.push_back(sound);
            art.entries.back().path = fs::path(sound.path).replace_extension(ending).string();
        }
    }

    std::map<std::string, std::string> sources;
    for (const auto& file : fs::recursive_directory_iterator(root / "src"))
        if (file.path().extension() == ".cpp" || file.path().extension() == ".h")
            sources[file.path().lexically_relative(root).string()] = bake::readFile(file.path());
    // A wrong folder would yield few sources or none and let the test pass without checking
    // anything.
    ASSERT_GT(sources.size(), 100u);

    std::string report;
    // Collects the exceptions that were really needed; the loop further down reports the others.
    std::set<std::string> allowed;
    for (const auto& [where, literal, nearest] : findMisses(sources, art.entries))
        if (notBaked.contains(literal))
            allowed.insert(literal);
        else
            report += where + ": \"" + literal + "\" is baked by no manifest; the nearest is " + nearest + '\n';
    for (const auto& [literal, reason] : notBaked)
        if (!allowed.contains(literal))
            report += "\"" + literal + "\" is allowed to be missing, but it is baked or no longer written\n";
    EXPECT_TRUE(report.empty()) << report;
}

} // namespace
