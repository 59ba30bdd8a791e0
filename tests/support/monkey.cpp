#include "support/monkey.h"

#include "core/player.h"
#include "core/scenes.h"
#include "host/bridge/layers.h"
#include "host/platform/platform.h"
#include "host/scene/driver.h"
#include "support/screen.h"
#include "support/test_game.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <random>
#include <stdexcept>

#include <fmt/format.h>

using host::scene::Sighting;

namespace {

/// Longer than any story or effect that rightly keeps the player waiting.
constexpr int stuckAfterMs = 180'000;
constexpr int waitingStepMs = 200;
/// A monkey is poor at signing in; after so many taps outside the game it is let in again.
constexpr int mostTapsOutside = 150;
/// So many taps in a row that change nothing in sight mean that there is no way out.
constexpr int mostIdleTaps = 300;
constexpr size_t actionsRemembered = 25;

constexpr std::array typedTexts = {"张三",   "player01", "secret99",
                                   "%s%n%d", "a&b=c d",  "|_,;",
                                   "𠀀😀",    "\xFF\xC3", "一二三四五六七八九十一二三四五六七八九十"};
/// Not enough diamonds, and a code that no table knows.
constexpr std::array refusalCodes = {901000, 4242};

class Monkey {
public:
    explicit Monkey(const MonkeyOptions& options)
        : options_(options), random_(options.seed), game_({.seed = options.seed}) {}

    std::set<int> run() {
        enter();
        for (int tap = 0; tap < options_.taps; ++tap) {
            try {
                turn();
            } catch (const std::runtime_error& error) {
                throw std::runtime_error(
                    fmt::format("at tap {}: {}\nThe last actions:\n  {}\nOn screen:\n{}Picture: {}", tap, error.what(),
                                fmt::join(actions_, "\n  "), describeScreen(),
                                saveShot(game_, fmt::format("monkey-{}", options_.seed))));
            }
        }
        return reached_;
    }

private:
    int below(size_t limit) { return static_cast<int>(random_() % limit); }
    bool oneIn(size_t times) { return below(times) == 0; }
    Point anywhere() { return {static_cast<double>(below(640)), static_cast<double>(below(960))}; }

    void note(std::string action) {
        if (options_.trace)
            fmt::print(stderr, "{}\n", action);
        actions_.push_back(std::move(action));
        if (actions_.size() > actionsRemembered)
            actions_.pop_front();
    }

    void enter() {
        note("start the game");
        game_.server().resume();
        // They pile up at the login screen, and would turn every later handshake away.
        game_.server().forgetRefusals();
        tapsOutside_ = 0;
        if (options_.save == server::StartingSave::New && oneIn(2))
            game_.launch();
        else
            game_.beginLogIn(options_.save);
    }

    void turn() {
        tapsOutside_ = QZGetGlobalCharLv() > 0 ? 0 : tapsOutside_ + 1;
        if (host::platform::exitRequested() || tapsOutside_ > mostTapsOutside)
            enter();
        const Point choice = waitForChoice();
        if (options_.faults && oneIn(25))
            causeFault();
        act(choice);
        // Mostly at a player's pace, sometimes too fast for a screen to settle, sometimes after a long look.
        game_.step(oneIn(4) ? TestGame::frameMs : oneIn(12) ? 2500 : 300);
        if (oneIn(50))
            game_.screen().drawScene();
        if (oneIn(8))
            game_.server().resume();
        game_.server().clearReceived();
        reached_.insert(static_cast<int>(QZGameGetNowSceneType()));
        requireAllMedia(game_);
        requireProgress();
    }

    void act(Point choice) {
        if (host::scene::editingArea() && !oneIn(3)) {
            note("type");
            host::scene::textEntered(typedTexts[static_cast<size_t>(below(typedTexts.size()))]);
        } else if (oneIn(12)) {
            const Point from = oneIn(2) ? choice : anywhere();
            const Point to = anywhere();
            note(fmt::format("drag {:.0f} {:.0f} {} {}", from.x, from.y, to.x, to.y));
            dragBetween(game_, from, to);
        } else if (oneIn(150)) {
            note("back");
            if (!host::scene::backPressed())
                host::platform::pressBackKey();
        } else {
            const bool blind = oneIn(15);
            const Point at = blind ? anywhere() : choice;
            note(fmt::format("tap {:.0f} {:.0f}  # {}", at.x, at.y, blind ? "" : chosen_));
            tapAt(game_, at);
        }
    }

    void causeFault() {
        if (oneIn(2)) {
            note("server refuse");
            game_.server().refuseNext(refusalCodes[static_cast<size_t>(below(refusalCodes.size()))]);
        } else if (oneIn(2)) {
            note("server stall");
            game_.server().stall();
        } else {
            note("server drop");
            game_.server().drop();
        }
    }

    /// Something to tap. What has been tapped least is likeliest, which leads the monkey deep into the game.
    std::optional<Point> choose() {
        if (!CQZGetLayerTouchEnabled())
            return std::nullopt;
        std::multimap<double, std::pair<std::string, Sighting>> candidates;
        for (const Sighting& seen : host::scene::sightings()) {
            if (!seen.takesTouches)
                continue;
            std::string key =
                fmt::format("screen {} {} {}", static_cast<int>(QZGameGetNowSceneType()), seen.picture, wordsOf(seen));
            const double rank = (1 + timesTapped_[key]) * static_cast<double>(1 + below(1000));
            candidates.emplace(rank, std::pair(std::move(key), seen));
        }
        for (const auto& [rank, candidate] : candidates) {
            if (const auto at = host::scene::tapPointOf(candidate.second)) {
                chosen_ = candidate.first;
                ++timesTapped_[chosen_];
                return at;
            }
        }
        return std::nullopt;
    }

    Point waitForChoice() {
        for (int waited = 0; waited < stuckAfterMs; waited += waitingStepMs) {
            if (const auto at = choose())
                return *at;
            if (host::platform::exitRequested())
                enter();
            // Some stalls end before the client's timeout, and some after it.
            if (oneIn(60))
                game_.server().resume();
            game_.step(waitingStepMs);
        }
        throw std::runtime_error("input stays locked");
    }

    void requireProgress() {
        std::vector<NodeId> buttons;
        for (const Sighting& seen : host::scene::sightings())
            if (seen.takesTouches)
                buttons.push_back(seen.node);
        idleTaps_ = std::exchange(lastButtons_, buttons) == buttons ? idleTaps_ + 1 : 0;
        if (idleTaps_ > mostIdleTaps)
            throw std::runtime_error("no tap leads out of this screen");
    }

    MonkeyOptions options_;
    std::mt19937_64 random_;
    TestGame game_;
    std::map<std::string, int> timesTapped_;
    std::string chosen_;
    std::deque<std::string> actions_;
    std::vector<NodeId> lastButtons_;
    std::set<int> reached_;
    int tapsOutside_ = 0;
    int idleTaps_ = 0;
};

} // namespace

std::set<int> runMonkey(const MonkeyOptions& options) {
    return Monkey(options).run();
}
