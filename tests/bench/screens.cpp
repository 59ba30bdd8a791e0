/*
 * Times the building of every screen, compares the card lists at two sizes of bag, and checks what
 * a thousand moves leave behind in nodes and heap. Both measurements play the routes of
 * screen_routes.h through follow() on one hoarder's game.
 */
#include <algorithm>
#include <malloc.h>
#include <stdexcept>

#include <fmt/core.h>

#include "bench/figures.h"
#include "bench/screen_routes.h"
#include "host/scene/inspect.h"
#include "server/frame/context.h"
#include "server/model/player.h"
#include "support/test_game.h"

namespace {

constexpr int runs = 9;
constexpr size_t manyCards = 3000;
constexpr size_t screenChanges = 1000;
constexpr double slowestScreenMs = 4;
constexpr double mostTimesSlowerWithManyCards = 4;

const ScreenRoute hub{"hub", {"newRes/building/cards.png", "主城"}};

/// The screens whose lists show every card.
constexpr std::string_view cardLists[] = {"card bag",          "card sale",          "team members",
                                          "level-up: cards",   "star-up: cards",     "furnace: cards",
                                          "equipment: heroes", "level-up: materials"};

// The first visit is not recorded, so that loading things for the first time does not count; the
// median of the nine after it keeps a single slow run out of the figure.
double buildingTime(TestGame& game, const ScreenRoute& route) {
    follow(game, route);
    std::vector<double> times(runs);
    std::ranges::generate(times, [&] { return follow(game, route); });
    return median(times);
}

// Cycles through the templates that the player already has, so there must be at least one card.
// From 300 cards, number 301 takes template 300 % 300 = 0, and at 3,000 each template has been
// added nine times.
void copyCardsUpTo(TestGame& game, size_t count) {
    game.server().editPlayer(game.player().charId, [count](server::Context& context) {
        server::Player& player = context.player;
        std::vector<int> templates;
        for (const auto& [id, card] : player.cards())
            templates.push_back(card.templateId);
        while (player.cards().size() < count)
            player.addCard(templates[player.cards().size() % templates.size()]);
    });
    game.step();
}

// hblkhd adds the large blocks that malloc maps on their own, which uordblks leaves out.
double heapKibibytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

/// Visits every screen and ends at the hub. Gives the number of moves.
size_t playRound(TestGame& game) {
    size_t moves = 0;
    for (const ScreenRoute& route : screenRoutes()) {
        follow(game, route);
        // Closing moves and returns to the hub are not counted.
        moves += route.moves.size();
    }
    follow(game, hub);
    game.server().clearReceived();
    return moves;
}

// Throws for a misspelt name in cardLists, so that no list goes unmeasured.
const ScreenRoute& routeNamed(std::string_view name) {
    const auto routes = screenRoutes();
    const auto found = std::ranges::find(routes, name, &ScreenRoute::name);
    if (found == routes.end())
        throw std::logic_error(fmt::format("no route leads to the {}", name));
    return *found;
}

} // namespace

Figures measureScreens() {
    TestGame game(server::StartingSave::Hoarder, benchGame());
    prepareForRoutes(game);
    Figures figures;
    for (const ScreenRoute& route : screenRoutes())
        figures.push_back({route.name, buildingTime(game, route), "ms", slowestScreenMs});
    // Sorted before the ratios are appended, as those are in another unit.
    std::ranges::sort(figures, std::greater(), &Figure::value);

    // Has to be measured before copyCardsUpTo(), which nothing undoes.
    std::vector<double> usual;
    for (const std::string_view list : cardLists)
        usual.push_back(buildingTime(game, routeNamed(list)));
    copyCardsUpTo(game, manyCards);
    for (size_t index = 0; index < std::size(cardLists); ++index) {
        const double huge = buildingTime(game, routeNamed(cardLists[index]));
        figures.push_back(
            {fmt::format("{}, 3,000 cards against 300 ({:.2f} and {:.2f} ms)", cardLists[index], huge, usual[index]),
             huge / usual[index], "times", mostTimesSlowerWithManyCards});
    }
    return figures;
}

Figures measureGrowth() {
    // The caches of pictures and text fill up to a budget, and what they hold at a given moment varies a little.
    constexpr double heapSlackKibibytes = 256;
    TestGame game(server::StartingSave::Hoarder, benchGame());
    prepareForRoutes(game);
    // The first round fills the caches, so the baseline is taken after it, at the hub, where each
    // later round ends too.
    playRound(game);
    const auto nodes = static_cast<double>(host::scene::nodeCount());
    const double heap = heapKibibytes();
    size_t changes = 0;
    while (changes < screenChanges)
        changes += playRound(game);
    return {{fmt::format("nodes gained in {} screen changes, over the first round's {}", changes, nodes),
             static_cast<double>(host::scene::nodeCount()) - nodes, "nodes", 0},
            {fmt::format("heap gained, over the first round's {:.0f} KiB", heap), heapKibibytes() - heap, "KiB",
             heapSlackKibibytes}};
}
