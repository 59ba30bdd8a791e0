#pragma once

#include "host/scene/inspect.h"

#include <optional>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

/// Something that a finger can do on the screen of the moment.
struct Move {
    /// Alike for moves that are likely to do alike, such as the buttons of a list's rows.
    std::string kind;
    host::scene::Sighting on;
    /// How far the finger travels; nothing for a tap.
    std::optional<Point> sweep;
    /// Where it comes down; set by Curiosity::choose.
    Point at;
};

/// A tap on everything in sight that takes touches, and four sweeps over everything that scrolls. Some are covered.
std::vector<Move> movesInSight();

/// Chooses moves so as to see as much of the game as it can. It learns what each kind of move is worth: its own
/// novelty, and a share of the best move that it leads to. So it walks a known road again when something new lies
/// at its end, and leaves a screen when the screen has been used up.
class Curiosity {
public:
    explicit Curiosity(std::mt19937_64& random) : random_(random) {}

    /// One of the moves that is not covered; nothing when all are. A careless choice ignores what has been learnt.
    std::optional<Move> choose(std::vector<Move> moves, bool careless);
    /// The chosen move has been made.
    void made(const Move& move);
    /// The latest move has brought something about, such as a request; the rarer that is, the more the move gains.
    void notice(const std::string& event);
    /// The latest move gains at least this much; 1 is as much as something never seen before.
    void reward(double surprise);
    /// What comes next is not the latest move's doing.
    void loseThread() { latest_ = nullptr; }

    size_t kindsMade() const;

private:
    struct Kind {
        /// High at first, so that everything is tried.
        double worth = 2;
        int timesMade = 0;
    };

    void learn(double bestWorthNow);

    std::mt19937_64& random_;
    std::unordered_map<std::string, Kind> kinds_;
    std::unordered_map<std::string, int> events_;
    Kind* latest_ = nullptr;
    double latestSurprise_ = 0;
};
