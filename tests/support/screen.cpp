/*
 * Finds things on screen the way a player would, by their words or picture, and acts on them with
 * touches. Each query takes a fresh list of sightings, filters it by name and, for a target,
 * narrows it to one that can be tapped. Taps and drags feed touches to the scene and then let the
 * game settle, so the next query sees the result. The rest describes or saves the screen and
 * reports missing media.
 */
#include "support/screen.h"

#include "base/assets.h"
#include "base/text.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/views.h"
#include "host/platform/platform.h"
#include "host/scene/driver.h"
#include "host/scene/geometry.h"
#include "support/test_game.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <stdexcept>

#include <fmt/format.h>

using host::scene::Sighting;

namespace {

constexpr int dragSteps = 10;
/// Long enough for a drag to lose its speed before the finger lifts.
constexpr int dragRestMs = 140;

// Read once, at the first call. A missing file gives an empty table, a line without exactly two
// cells is skipped, and the first line for a path wins.
const std::map<std::string, std::string, std::less<>>& captions() {
    static const auto table = [] {
        std::map<std::string, std::string, std::less<>> byPath;
        const std::string lines = readFile(assetsFolder() + "/art/captions.tsv").value_or("");
        for (const std::string_view line : splitText(lines, '\n'))
            if (const auto cells = splitText(line, '\t'); cells.size() == 2)
                byPath.emplace(cells[0], cells[1]);
        return byPath;
    }();
    return table;
}

bool isExactly(const Sighting& sighting, std::string_view name) {
    return sighting.picture == name || wordsOf(sighting) == name;
}

// Only words may match in part; a picture's path must still match in full. An empty name matches
// whatever is in sight.
bool mentions(const Sighting& sighting, std::string_view name) {
    return sighting.picture == name || wordsOf(sighting).find(name) != std::string::npos;
}

// Rows are 20 units high and the larger y comes first. Centres at y 205 and 195 both round to row
// 10, so x decides; one at 211 falls in row 11 and comes before them. Rounding, unlike a tolerance
// between pairs, keeps the order consistent for sorting.
bool readsBefore(const Sighting& one, const Sighting& other) {
    const auto place = [](const Sighting& sighting) {
        return std::pair(-std::round(sighting.box.centre().y / 20), sighting.box.centre().x);
    };
    return place(one) < place(other);
}

// Partial matches count only when no exact one can be tapped. As the tap point is part of the
// filter, a covered exact match does not hide a tappable partial one.
std::vector<Sighting> tappableMatches(const std::vector<Sighting>& seen, std::string_view name) {
    std::vector<Sighting> matches;
    for (const auto matching : {isExactly, mentions}) {
        std::ranges::copy_if(seen, std::back_inserter(matches), [&](const Sighting& sighting) {
            return matching(sighting, name) && host::scene::tapPointOf(sighting);
        });
        if (!matches.empty())
            break;
    }
    std::ranges::stable_sort(matches, readsBefore);
    return matches;
}

/// Rows are wide and low, so a step up or down counts for more than one sideways.
double rowDistance(const Sighting& one, const Sighting& other) {
    // An offset of 40 sideways counts as 10, less than one of 12 up or down.
    const Point offset = one.box.centre() - other.box.centre();
    return host::length({offset.x / 4, offset.y});
}

} // namespace

// A label's own text wins over a painted caption; with neither, the result is empty.
std::string wordsOf(const Sighting& sighting) {
    if (!sighting.text.empty())
        return sighting.text;
    const auto caption = captions().find(sighting.picture);
    return caption == captions().end() ? std::string() : caption->second;
}

bool isOnScreen(std::string_view name) {
    return std::ranges::any_of(host::scene::sightings(), [&](const Sighting& seen) { return mentions(seen, name); });
}

namespace {

/// A caption keeps its colour on a grey button, and still reads as the grey button's.
bool looksGrey(NodeId node) {
    return CQZSpriteIsGray(node) || CQZSpriteIsGray(CQZSpriteGetParent(node));
}

} // namespace

bool isGreyOnScreen(std::string_view name) {
    return std::ranges::any_of(host::scene::sightings(),
                               [&](const Sighting& seen) { return mentions(seen, name) && looksGrey(seen.node); });
}

namespace {

/// The tappable match that a target names.
std::optional<Sighting> findTarget(const Target& target) {
    const std::vector<Sighting> seen = host::scene::sightings();
    std::vector<Sighting> matches = tappableMatches(seen, target.name);
    if (!target.near.empty()) {
        // The last sighting that mentions the mark is used, and it need not be tappable itself.
        const auto mark =
            std::find_if(seen.rbegin(), seen.rend(), [&](auto& one) { return mentions(one, target.near); });
        if (mark == seen.rend())
            return std::nullopt;
        // The number now counts from the nearest match outwards. The stable sort leaves equally
        // distant matches in reading order.
        std::ranges::stable_sort(matches, {}, [&](const Sighting& match) { return rowDistance(match, *mark); });
    }
    // A number below 1 counts as 1; asking for the third of two matches gives index 2, past the
    // end, and so nothing.
    const auto index = static_cast<size_t>(std::max(target.number, 1) - 1);
    return index < matches.size() ? std::optional(matches[index]) : std::nullopt;
}

} // namespace

// Touch lock plays no part here, unlike in tapPointOf(), so a button's look can be checked while
// touch is locked.
bool isGreyOnScreen(const Target& target) {
    const std::optional<Sighting> match = findTarget(target);
    return match && looksGrey(match->node);
}

std::optional<Point> tapPointOf(const Target& target) {
    if (!CQZGetLayerTouchEnabled())
        return std::nullopt;
    const std::optional<Sighting> match = findTarget(target);
    return match ? host::scene::tapPointOf(*match) : std::nullopt;
}

std::string describeScreen() {
    std::string lines = CQZGetLayerTouchEnabled() ? "" : "  (touch is locked)\n";
    if (CQZIsRequestRunning())
        lines += "  (the busy indicator is turning)\n";
    for (const Sighting& seen : host::scene::sightings()) {
        const std::string words = wordsOf(seen);
        // Pictures without words are left out unless they take touches, which keeps plain
        // decoration from filling the list.
        if (words.empty() && !seen.takesTouches)
            continue;
        const Point at = seen.box.centre();
        lines += fmt::format("  {:3.0f} {:3.0f} {} \"{}\" {}\n", at.x, at.y,
                             host::scene::tapPointOf(seen) ? "tap" : "   ", words, seen.picture);
    }
    return lines;
}

void tapAt(TestGame& game, Point at) {
    host::scene::touchBegan(at);
    host::scene::touchEnded(at);
    game.settle();
}

void dragBetween(TestGame& game, Point from, Point to) {
    host::scene::touchBegan(from);
    // Ten moves, each after a default step of 20 ms, spread the drag over 200 simulated ms. From y
    // 0 to y 100 the finger advances 10 at a time.
    for (int step = 1; step <= dragSteps; ++step) {
        game.step();
        host::scene::touchMoved(from + (to - from) * (static_cast<double>(step) / dragSteps));
    }
    game.step(dragRestMs);
    // Repeats the end point after the rest, so the finger has covered no distance in that time
    // when it lifts.
    host::scene::touchMoved(to);
    host::scene::touchEnded(to);
    game.settle();
}

ListInSight longestListInSight() {
    ListInSight longest;
    for (const host::scene::Sighting& sighting : host::scene::sightings()) {
        if (!sighting.scrolls)
            continue;
        // Asks for a position far beyond a list's end and takes what is read back as its range.
        // The view is then put at 0, whatever its offset was before. Views with equal ranges leave
        // the first in place, and without a range above 0 the result keeps its defaults.
        CQZsetUISlidePositionY(sighting.node, 1e6);
        if (const double range = CQZgetUISlidePositionY(sighting.node); range > longest.range)
            longest = {CQZGetSpriteConSize(sighting.node), range};
        CQZsetUISlidePositionY(sighting.node, 0);
    }
    return longest;
}

std::ostream& operator<<(std::ostream& out, const ListInSight& list) {
    return out << list.view.width << " x " << list.view.height << ", scrolling " << list.range;
}

std::string saveShot(TestGame& game, std::string_view name) {
    const std::string file =
        std::filesystem::path(assetsFolder()).parent_path() / "shots" / fmt::format("{}.png", name);
    // Drawn anew first, so that the file shows the scene as it is now.
    game.screen().drawScene();
    if (!game.screen().savePng(file))
        throw std::runtime_error("cannot write " + file);
    return file;
}

// Pictures are checked first, so when both kinds are missing the error lists only the pictures.
void requireAllMedia(TestGame& game) {
    if (const auto pictures = game.screen().missingPictures(); !pictures.empty())
        throw std::runtime_error(fmt::format("missing pictures: {}", fmt::join(pictures, " ")));
    if (const auto sounds = host::platform::missingSounds(); !sounds.empty())
        throw std::runtime_error(fmt::format("missing sounds: {}", fmt::join(sounds, " ")));
}
