#include "support/monkey_moves.h"

#include "core/scenes.h"
#include "host/scene/stage.h"
#include "host/scene/touch.h"
#include "support/screen.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <span>

#include <fmt/core.h>

using host::scene::Sighting;

namespace {

/// Anything taller is a row, a card or a panel, whose words name its content and not its purpose.
constexpr double tallestButton = 95;
constexpr double widestButton = 260;
/// The share of a view that one sweep crosses.
constexpr double sweepShare = 0.6;

/// How much of the best next move's worth passes to the move that led there.
constexpr double foresight = 0.8;
constexpr double learningRate = 0.7;
/// A kind's worth is multiplied by a random number between this and 1.
constexpr double worstLuck = 0.55;

std::string withoutDigits(std::string text) {
    std::erase_if(text, [](char letter) { return letter >= '0' && letter <= '9'; });
    return text;
}

/// Every hero's head is the same button.
std::string_view familyOf(std::string_view picture) {
    return picture.starts_with("res/") ? picture.substr(0, picture.rfind('/')) : picture;
}

/// The city, the bars and the pop-ups are the same whatever screen is current.
std::string placeOf(const Sighting& seen) {
    const host::Node& node = *host::stage().find(seen.node);
    for (const Layer layer : {Layer::Scene, Layer::Menu, Layer::Popup, Layer::Bar})
        if (node.isWithin(host::stage().layer(layer)))
            return fmt::format("layer {}", static_cast<int>(layer));
    return fmt::format("screen {}", static_cast<int>(QZGameGetNowSceneType()));
}

/// The words on a button: its own, or those of what is drawn right after it.
std::string captionOf(std::span<const Sighting> fromButton) {
    const Sighting& button = fromButton.front();
    std::string words = wordsOf(button);
    if (words.empty() && fromButton.size() > 1 && button.box.contains(fromButton[1].box.centre()))
        words = wordsOf(fromButton[1]);
    return words;
}

std::string describeButton(std::span<const Sighting> fromButton) {
    const Sighting& button = fromButton.front();
    const Size size = CQZGetSpriteConSize(button.node);
    const bool isPlainButton = size.height <= tallestButton && size.width <= widestButton;
    return fmt::format("{} {:.0f}x{:.0f}", placeOf(button), size.width, size.height) +
           withoutDigits(fmt::format(" {} {}", familyOf(button.picture), isPlainButton ? captionOf(fromButton) : ""));
}

void addSweeps(std::vector<Move>& moves, const Sighting& view) {
    host::Scroller& scroller = *host::stage().find(view.node)->scroller();
    for (const Point way : {Point{0, 1}, {0, -1}, {1, 0}, {-1, 0}}) {
        if (scroller.followsDrag(way))
            moves.push_back({.kind = fmt::format("{} sweep {} {}", placeOf(view), way.x, way.y),
                             .on = view,
                             .sweep = Point{way.x * view.box.width, way.y * view.box.height} * sweepShare});
    }
}

std::optional<Point> startOf(const Move& move) {
    if (!move.sweep)
        return host::scene::tapPointOf(move.on);
    const Point start = move.on.box.centre() - *move.sweep * 0.5;
    const std::vector<NodeId> reached = host::hitTest(start).scrollers;
    return std::ranges::count(reached, move.on.node) > 0 ? std::optional(start) : std::nullopt;
}

} // namespace

std::vector<Move> movesInSight() {
    const std::vector<Sighting> seen = host::scene::sightings();
    std::vector<Move> moves;
    for (size_t index = 0; index < seen.size(); ++index) {
        if (seen[index].takesTouches)
            moves.push_back({.kind = describeButton(std::span(seen).subspan(index)), .on = seen[index]});
        if (seen[index].scrolls)
            addSweeps(moves, seen[index]);
    }
    return moves;
}

std::optional<Move> Curiosity::choose(std::vector<Move> moves, bool careless) {
    // Luck is drawn once for each kind, so that twenty rows are no likelier than one button.
    std::map<std::string_view, std::vector<Move*>> byKind;
    for (Move& move : moves)
        byKind[move.kind].push_back(&move);
    std::multimap<double, std::vector<Move*>*, std::greater<>> ranked;
    for (auto& [kind, alike] : byKind) {
        const double luck = std::uniform_real_distribution(worstLuck, 1.0)(random_);
        ranked.emplace(careless ? luck : luck * kinds_[std::string(kind)].worth, &alike);
    }
    for (const auto& [rank, alike] : ranked) {
        std::ranges::shuffle(*alike, random_);
        for (Move* move : *alike) {
            const std::optional<Point> start = startOf(*move);
            if (!start)
                continue;
            if (!careless)
                learn(kinds_[move->kind].worth);
            move->at = *start;
            return *move;
        }
    }
    return std::nullopt;
}

void Curiosity::made(const Move& move) {
    latest_ = &kinds_[move.kind];
    ++latest_->timesMade;
    latestSurprise_ = 0.3 / latest_->timesMade;
}

void Curiosity::notice(const std::string& event) {
    reward(1.0 / ++events_[event]);
}

void Curiosity::reward(double surprise) {
    latestSurprise_ = std::max(latestSurprise_, surprise);
}

void Curiosity::learn(double bestWorthNow) {
    if (Kind* kind = std::exchange(latest_, nullptr))
        kind->worth = std::lerp(kind->worth, latestSurprise_ + foresight * bestWorthNow, learningRate);
}

size_t Curiosity::kindsMade() const {
    return static_cast<size_t>(std::ranges::count_if(kinds_, [](auto& entry) { return entry.second.timesMade > 0; }));
}
