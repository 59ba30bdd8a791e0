/*
 * Tests the asset baker from manifest text to finished files: parsing, expressions, templates, the
 * choice of what to bake again, and sound. Manifests and templates are given as strings, and
 * parse() and draw() carry them through the real code, so most cases are one line of input against
 * a text. Only the oven test touches the disk.
 */
#include "bake/templates.h"
#include "sound/score.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <mutex>
#include <unistd.h>

using namespace bake;
namespace fs = std::filesystem;

namespace {

// The fixed name a.manifest is what error messages are expected to begin with.
Manifest parse(const std::string& text) {
    return parseManifests({{"a.manifest", text}});
}

// Gives the drawing of the first entry or, if drawing fails, the error's text, so that one
// comparison serves both. The palette's last shade of red, #800, is what dark() should yield.
std::string draw(const std::string& line, const std::map<std::string, std::string>& files) {
    try {
        return Templates(files, Palette("red #f88 #f00 #800")).draw(parse(line).entries.at(0)).svg;
    } catch (const Error& error) {
        return error.what();
    }
}

// On failure the whole text is printed, not just the part that was sought.
testing::AssertionResult has(const std::string& text, const std::string& part) {
    return text.find(part) != text.npos ? testing::AssertionSuccess() : testing::AssertionFailure() << text;
}

TEST(Manifest, FamiliesMultiplyAndOtherListsFollowTheFirst) {
    // Two letters times three numbers give six entries, the numbers changing fastest, so entry 4
    // is b_09, the second of its three. $2 keeps the leading zero, and the colour list follows the
    // letters, giving b the second colour. The # in #00f starts no note.
    const auto entries = parse("# note\n{a,b}_{08..10}.png box 4x2 \"x $2\" color={red,#00f} # note\n + dot").entries;
    ASSERT_EQ(entries.size(), 6u);
    const Entry& entry = entries[4];
    EXPECT_EQ(entry.path, "b_09.png");
    EXPECT_EQ(std::tuple(entry.width, entry.height, entry.index, entry.count), std::tuple(4, 2, 1, 3));
    ASSERT_EQ(entry.layers.size(), 2u);
    EXPECT_EQ(entry.layers[0].arguments, (Arguments{{"caption", "x 09"}, {"color", "#00f"}}));
}

TEST(Manifest, ABadLineIsNamedAndSparesTheOthers) {
    const std::pair<std::string, std::string> cases[] = {{"ok.png box 1x1", "already given at a.manifest:1"},
                                                         {"../b.png box 1x1", "leaves the assets folder"},
                                                         {"b.png box 1by1", "expected a size"},
                                                         {"{b,c}.png box 1x1 n={1,2,3}", "as long as"},
                                                         {"b.png box 1x1 \"open", "quote is not closed"},
                                                         {"b.png", "name is missing"}};
    for (const auto& [line, message] : cases) {
        const Manifest manifest = parse("ok.png box 1x1\n" + line);
        EXPECT_EQ(manifest.entries.size(), 1u) << line;
        ASSERT_EQ(manifest.errors.size(), 1u) << line;
        EXPECT_TRUE(manifest.errors[0].starts_with("a.manifest:2: "));
        EXPECT_TRUE(has(manifest.errors[0], message));
    }
}

TEST(Expression, Evaluates) {
    // With w at 10 the first sum is 1 + 6 + 10. A remainder takes no minus sign, and the untaken
    // 1/0 does no harm. pick() wraps round: index 4 of three words is index 1. sin() takes
    // degrees, and len() counts characters, not bytes.
    const std::pair<const char*, const char*> cases[] = {
        {"1 + 2*3 - -w", "17"},     {"-1 % 4", "3"},           {"1/3", "0.333"},
        {"w >= 10 && w != 3", "1"}, {"'' || 'gold'", "gold"},  {"0 ? 1/0 : 5", "5"},
        {"pick('a b c', 4)", "b"},  {"max(sin(90), .5)", "1"}, {"len('五旌') == '2'", "1"}};
    for (const auto& [expression, expected] : cases)
        EXPECT_EQ(evaluate(expression, {{"w", 10}}, standardFunctions()).text(), expected) << expression;
}

TEST(Templates, RepeatBranchAndInclude) {
    // Rounds 0 and 1 print their words; round 2 includes inner with w = 40 / 2 = 20. The height of
    // 20 is not passed on by name yet still applies, so the area is 400. Dividing by i is fine
    // because round 0 never reaches that branch.
    const std::string svg = draw(
        "a.png outer 40x20 n=3",
        {{"outer.svg",
          "@param n=1\n@for i in n\n@if i == 0\nfirst\n@elif i == 1\nsecond\n@else\n@use inner w={w/i}\n@end\n@end"},
         {"inner.svg", "@param color=red\n@let area = w*h\n$id {area} {dark(color)}"}});
    EXPECT_TRUE(has(svg, "first\nsecond\n"));
    EXPECT_TRUE(has(svg, "u2-id 400 #800"));
}

TEST(Templates, ChanceDependsOnTheSeedAlone) {
    const std::map<std::string, std::string> files = {{"box.svg", "{rand(0,1000)}"}};
    // Path and t differ here but the seed does not, so the drawings must be equal.
    EXPECT_EQ(draw("a.png box 1x1 seed=2", files), draw("b.png box 1x1 seed=2 t=.5", files));
    EXPECT_NE(draw("a.png box 1x1 seed=2", files), draw("a.png box 1x1 seed=3", files));
}

TEST(Templates, FaultsSayWhere) {
    EXPECT_EQ(draw("a.png other 1x1", {{"box.svg", ""}}), "unknown template other");
    EXPECT_EQ(draw("a.png box 1x1 hue=2", {{"box.svg", ""}}), "box has no parameter hue");
    EXPECT_EQ(draw("a.png box 1x1", {{"box.svg", "\n{base('teal')}"}}), "box.svg:2: unknown colour \"teal\"");
    EXPECT_TRUE(has(draw("a.png box 1x1", {{"box.svg", "@if 1"}}), "lacks its @end"));
    // A template that uses itself must end in an error rather than recurse for good.
    EXPECT_TRUE(has(draw("a.png box 1x1", {{"box.svg", "@use box"}}), "without end"));
}

TEST(Oven, BakesOnlyWhatChangedAndRemovesWhatIsGone) {
    // The process id keeps test runs that overlap out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("oven-test-" + std::to_string(getpid()));
    std::map<std::string, uint64_t> sources = {{"box", 1}, {"dot", 1}};
    using Paths = std::set<std::string>;
    // Bakes a manifest into the same folder each time and returns the paths that were really made.
    // The number in sources stands for a template's content: raising it means that the template
    // has changed.
    const auto bakeAll = [&](const std::string& text) {
        Paths made;
        std::mutex lock;
        const auto make = [&](const Entry& entry, const fs::path& file) {
            writeFile(file, "x");
            // Guards the set in case entries are made on several threads at once.
            const std::scoped_lock guard(lock);
            made.insert(entry.path);
            return Dependencies{entry.layers[0].name};
        };
        EXPECT_TRUE(
            bakeChanged(parse(text), {make, [&](const std::string& name) { return sources.at(name); }}, folder));
        return made;
    };
    EXPECT_EQ(bakeAll("a box\nb dot"), (Paths{"a", "b"}));
    // Order alone bakes nothing. After that a changed template, a changed argument and a deleted
    // file each bake just the entry concerned, and b's file goes once the manifest no longer lists
    // it.
    EXPECT_EQ(bakeAll("b dot\na box"), Paths{});
    sources["dot"] = 2;
    EXPECT_EQ(bakeAll("a box\nb dot"), Paths{"b"});
    EXPECT_EQ(bakeAll("a box r=1"), Paths{"a"});
    EXPECT_FALSE(fs::exists(folder / "b"));
    fs::remove(folder / "a");
    EXPECT_EQ(bakeAll("a box r=1"), Paths{"a"});
    fs::remove_all(folder);
}

TEST(Sound, ALoopHasItsLengthAndLevelHoweverLoudItsLayers) {
    const Samples samples = perform(parse("a.wav gong length=2 gain=9 + drum + mix loop=.5 level=.6").entries.at(0));
    // The loop of .5 sets the length, half a second of samples, although the gong asks for 2. The
    // peak on either side of zero must be the level of .6 despite the gain of 9.
    EXPECT_EQ(samples.size(), sampleRate / 2u);
    EXPECT_NEAR(std::max(std::ranges::max(samples), -std::ranges::min(samples)), 0.6, 1e-9);
    EXPECT_THROW(perform(parse("a.wav kazoo").entries.at(0)), Error);
    EXPECT_THROW(perform(parse("a.wav drum notes=9").entries.at(0)), Error);
}

} // namespace
