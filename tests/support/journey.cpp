#include "support/journey.h"

#include "account/stored_accounts.h"
#include "base/numbers.h"
#include "base/text.h"
#include "core/feature.h"
#include "core/features.h"
#include "core/login_state.h"
#include "core/scenes.h"
#include "data/tables/cells.h"
#include "host/bridge/layers.h"
#include "host/platform/platform.h"
#include "host/scene/driver.h"
#include "server/frame/clock.h"
#include "support/message_json.h"
#include "support/save_edits.h"
#include "support/screen.h"
#include "support/test_game.h"

#include <limits>
#include <map>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

namespace {

/// How long a line waits, unless it says otherwise.
struct Patience {
    // Used where a line may say `within N` but does not, and by `sent`, which takes no `within`.
    int usualMs = 10'000;
    // For `tap ... until`, which may need many taps before its goal shows.
    int untilMs = 180'000;
    // Counts wheel turns, not time. The first half go one way and the second half back.
    int revealSteps = 400;
};

// For tryJourneyLine, where a failed line is an ordinary answer and should come quickly.
constexpr Patience littlePatience{.usualMs = 1500, .untilMs = 60'000, .revealSteps = 20};
/// A player's pause after each action, in which a new screen slides in.
constexpr int pauseMs = 320;
/// How often the screen is looked at while waiting.
constexpr int glanceMs = 60;

// A type of its own, so that tryJourneyLine can tell a line that failed from an error thrown by
// the game. It is local to this source, so callers elsewhere catch it as std::runtime_error.
struct LineFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const std::string& reason) {
    throw LineFailure(reason);
}

/// The words of one line, taken from the front.
class Words {
public:
    // Keeps a view of the line, so the text must outlive this object and what takeObject() gives.
    explicit Words(std::string_view line) : rest_(line) { skipBlanks(); }

    bool empty() const { return rest_.empty(); }

    /// The next word, or the next text in double quotes.
    std::string take() {
        if (empty())
            fail("the line ends too early");
        const bool quoted = rest_.front() == '"';
        // Without a quote, a missing space means the word runs to the end of the line, so the size
        // stands in for npos. For a quoted word npos is kept, and the check below reads it as a
        // missing closing quote.
        const size_t end = quoted ? rest_.find('"', 1) : std::min(rest_.find(' '), rest_.size());
        if (end == std::string_view::npos)
            fail("a quote is not closed");
        const std::string word(quoted ? rest_.substr(1, end - 1) : rest_.substr(0, end));
        // A quoted word also drops its closing quote: for `"Log in" 2`, end is 7, the word is the
        // 6 characters between, and 8 are removed.
        rest_.remove_prefix(quoted ? end + 1 : end);
        skipBlanks();
        return word;
    }

    // Takes the word only on a match, so callers can try one keyword after another. The comparison
    // includes any opening quote: `"until"` in quotes is a text, not the keyword.
    bool takeIf(std::string_view keyword) {
        if (nextBareWord() != keyword)
            return false;
        take();
        return true;
    }

    bool atNumber() const { return parseInt(nextBareWord()).has_value(); }

    int takeNumber() {
        const std::string word = take();
        // A leading plus is cut off before parsing, so +5 reads as 5.
        const auto number = parseInt(word.starts_with('+') ? word.substr(1) : word);
        if (!number)
            fail(word + " is not a number");
        return *number;
    }

    // Braces evaluate their parts from left to right, so x is read before y. Arguments of an
    // ordinary function call would have no such order.
    Point takePoint() { return {static_cast<double>(takeNumber()), static_cast<double>(takeNumber())}; }

    /// A JSON object that runs to the line's last closing brace; "" when there is none.
    std::string_view takeObject() {
        // With no closing brace, rfind gives npos and adding 1 wraps to 0, so the object is empty
        // and the text stays behind. The verb then fails because words are left over.
        const std::string_view object = rest_.starts_with('{') ? rest_.substr(0, rest_.rfind('}') + 1) : "";
        rest_.remove_prefix(object.size());
        skipBlanks();
        return object;
    }

private:
    std::string_view nextBareWord() const { return rest_.substr(0, rest_.find(' ')); }

    void skipBlanks() {
        rest_ = trimmed(rest_);
        // A # where a word would start turns the rest of the line into a comment. Inside a word or
        // a quoted text it is an ordinary character.
        if (rest_.starts_with('#'))
            rest_ = {};
    }

    std::string_view rest_;
};

class Player {
public:
    Player(TestGame& game, std::string_view name, Patience patience = {})
        : game_(game), name_(name), patience_(patience) {}

    // The line must hold exactly one verb with its arguments. Leftover words are noticed after the
    // verb has run, so such a line has already acted on the game when it fails.
    void play(Words& words) {
        static const std::map<std::string, void (Player::*)(Words&)> verbs = {
            {"player", &Player::signIn},     {"restart", &Player::restart}, {"tap", &Player::tap},
            {"drag", &Player::drag},         {"reveal", &Player::reveal},   {"type", &Player::type},
            {"erase", &Player::erase},       {"back", &Player::back},       {"wait", &Player::wait},
            {"open", &Player::open},         {"see", &Player::see},         {"screen", &Player::screen},
            {"sent", &Player::sent},         {"not", &Player::negate},      {"server", &Player::server},
            {"shot", &Player::shot},         {"look", &Player::look},       {"channel", &Player::channel},
            {"platform", &Player::platform},
        };
        const auto verb = verbs.find(words.take());
        if (verb == verbs.end())
            fail("there is no such verb");
        (this->*verb->second)(words);
        if (!words.empty())
            fail("there are words left over");
    }

private:
    void signIn(Words& words) {
        const auto save = server::startingSaveNamed(words.take());
        if (!save)
            fail("there is no such starting save");
        // The new save just starts the game and leaves the sign-in to the script; the others log
        // in directly.
        if (*save == server::StartingSave::New) {
            game_.launch();
        } else {
            game_.logIn(*save);
            // As after a sign-in on the login screen, the device remembers the account for a restart.
            QZRecordAP({.account = game_.player().accountName, .psw = game_.player().passwordDigest});
        }
        game_.step(pauseMs);
    }

    void restart(Words&) {
        game_.launch();
        game_.step(pauseMs);
    }

    // Checks before it steps, so something already true costs no waiting, and a patience of 0
    // still gets one look. With 1500 ms it steps 25 times and looks 26 times, the last look coming
    // after the last step.
    bool waitFor(const std::function<bool()>& done, int patienceMs) {
        game_.settle();
        for (int waited = 0; !done(); waited += glanceMs) {
            if (waited >= patienceMs)
                return false;
            game_.step(glanceMs);
        }
        return true;
    }

    // Must be called when the words before `within` have been taken, since it looks at the next
    // word alone.
    int takePatience(Words& words, std::optional<int> otherwise = {}) const {
        return words.takeIf("within") ? words.takeNumber() : otherwise.value_or(patience_.usualMs);
    }

    /// Reads a place or a target, and gives what finds it on the screen of the moment.
    static std::function<std::optional<Point>()> takePlace(Words& words) {
        // Two numbers are a fixed point, which counts as found only while layers take touches.
        // Otherwise it is a name, perhaps with a number and `near` another name. The words are
        // read here once and captured by value, so the result can be called again at each glance
        // while the screen changes.
        if (words.atNumber())
            return [at = words.takePoint()] { return CQZGetLayerTouchEnabled() ? std::optional(at) : std::nullopt; };
        Target target{.name = words.take()};
        if (words.atNumber())
            target.number = words.takeNumber();
        if (words.takeIf("near"))
            target.near = words.take();
        return [target] { return tapPointOf(target); };
    }

    // The condition stores the point it finds, so the point returned belongs to the very look that
    // succeeded, with no second search after it.
    Point reach(const std::function<std::optional<Point>()>& place, std::optional<int> patienceMs = {}) {
        std::optional<Point> at;
        if (!waitFor([&] { return (at = place()).has_value(); }, patienceMs.value_or(patience_.usualMs)))
            fail("that is not on screen, or cannot be tapped");
        return *at;
    }

    void tap(Words& words) {
        const auto place = takePlace(words);
        // Without `until` this is one tap, once the place can be reached. With it, the place is
        // tapped again and again until the goal shows.
        if (!words.takeIf("until")) {
            tapAt(game_, reach(place, takePatience(words)));
            return game_.step(pauseMs);
        }
        // `until tap "TEXT"` waits for that to take a tap, not only to be in sight, as under a story it is not.
        const bool tappable = words.takeIf("tap");
        const std::string goal = words.take();
        const auto reached = [&] { return tappable ? tapPointOf({.name = goal}).has_value() : isOnScreen(goal); };
        const int64_t deadline = game_.elapsed() + takePatience(words, patience_.untilMs);
        // The goal is checked first, so nothing is tapped when it is already there. A place that
        // is missing for the moment is no failure: the game steps on and it is looked for again,
        // until the deadline.
        while (!reached()) {
            if (game_.elapsed() > deadline)
                fail("that never came");
            if (const auto at = place())
                tapAt(game_, *at);
            game_.step(pauseMs);
        }
    }

    void drag(Words& words) {
        // The start is found and fixed before the end is read and awaited. The `to` may be left
        // out, but it matters after a name: in `drag "A" 30 40` the 30 would be taken as the
        // number of A.
        const Point from = reach(takePlace(words));
        words.takeIf("to");
        dragBetween(game_, from, reach(takePlace(words)));
        game_.step(pauseMs);
    }

    /// Turns the wheel over the screen's middle, forwards and then back, until the target can be tapped.
    void reveal(Words& words) {
        const auto place = takePlace(words);
        // The place is tried before the first turn, so a target already in reach is not scrolled.
        // With 400 steps, turns 0 to 199 go one way and 200 to 399 the other; the line fails after
        // one more look.
        for (int step = 0; !place(); ++step) {
            if (step == patience_.revealSteps)
                fail("scrolling does not bring that into reach");
            host::scene::wheelTurned(designSize.centre(), step < patience_.revealSteps / 2 ? -2 : 2);
            game_.step(pauseMs);
        }
    }

    // Does not wait for a field: an earlier line must have given one the keyboard.
    void type(Words& words) {
        requireEditing();
        host::scene::textEntered(words.take());
        game_.step();
    }

    void erase(Words&) {
        requireEditing();
        constexpr int longestField = 256;
        // Backspace removes what stands before the cursor, so the cursor goes to the end first.
        // The number of presses is fixed, as the length of the text is not asked for.
        host::scene::editKeyPressed(host::scene::EditKey::End);
        for (int press = 0; press < longestField; ++press)
            host::scene::editKeyPressed(host::scene::EditKey::Backspace);
    }

    static void requireEditing() {
        if (!host::scene::editingArea())
            fail("no text field has the keyboard");
    }

    void back(Words&) {
        // The scene gets the key first; the platform's own back key is pressed only when the scene
        // does not take it.
        if (!host::scene::backPressed())
            host::platform::pressBackKey();
        game_.step(pauseMs);
    }

    void wait(Words& words) { game_.step(words.takeNumber()); }

    void open(Words& words) {
        if (words.atNumber()) {
            QZgameOpenOneFunction(words.takeNumber());
        } else {
            // A side door may be followed by a number, which is 0 when left out. An unknown name
            // fails with the list of names that exist.
            const std::string name = words.take();
            if (!openSideDoor(name, words.atNumber() ? words.takeNumber() : 0))
                fail(fmt::format("no side door has that name; there are {}", fmt::join(sideDoorNames(), ", ")));
        }
        game_.step(pauseMs);
    }

    static std::vector<std::string_view> sideDoorNames() {
        std::vector<std::string_view> names;
        for (const Feature* feature : gameFeatures()) {
            for (const SideDoor& door : feature->sideDoors)
                names.push_back(door.name);
        }
        return names;
    }

    void channel(Words& words) { game_.setChannel(words.takeNumber()); }

    void platform(Words& words) {
        using host::platform::OperatingSystem;
        static const std::map<std::string, OperatingSystem> systems = {
            {"linux", OperatingSystem::Linux},
            {"android", OperatingSystem::Android},
            {"ios", OperatingSystem::Ios},
        };
        const auto system = systems.find(words.take());
        if (system == systems.end())
            fail("the platform is linux, android or ios");
        game_.setSystem(system->second);
    }

    void see(Words& words) {
        const std::string name = words.take();
        if (!waitFor([&] { return isOnScreen(name); }, takePatience(words)))
            fail("that is not on screen");
    }

    void screen(Words& words) {
        const int wanted = words.takeNumber();
        const auto current = [] { return static_cast<int>(QZGameGetNowSceneType()); };
        if (!waitFor([&] { return current() == wanted; }, takePatience(words)))
            fail(fmt::format("the screen type is {}", current()));
    }

    // Looks through all that received() holds, so a message from an earlier line can match too;
    // `server forget` clears the list in between. When nothing matches, `others` describes the
    // last message with the same id, and it is left alone if there was none.
    bool wasSent(int protId, std::string_view fields, std::string& others) {
        for (const server::ReceivedMessage& received : game_.server().received()) {
            if (received.id != protId)
                continue;
            const AnyMessage message = decodeMessage(received.bytes).value();
            if (hasFields(message, fields))
                return true;
            others = "; the last with that id was " + describeMessage(message);
        }
        return false;
    }

    void sent(Words& words) {
        const int protId = words.takeNumber();
        const std::string_view fields = words.takeObject();
        std::string others;
        // The fields were read before the wait, as this condition runs many times and a line's
        // words can be taken only once.
        if (!waitFor([&] { return wasSent(protId, fields, others); }, patience_.usualMs))
            fail("that was not sent" + others);
    }

    // `not sent` and `not tap` look once, at this moment. `not see` waits for the text to go away,
    // so it suits something that is just closing.
    void negate(Words& words) {
        if (words.takeIf("sent")) {
            const int protId = words.takeNumber();
            if (std::string others; wasSent(protId, words.takeObject(), others))
                fail("that was sent");
        } else if (words.takeIf("tap")) {
            if (takePlace(words)())
                fail("that can be tapped");
        } else if (words.takeIf("see")) {
            const std::string name = words.take();
            if (!waitFor([&] { return !isOnScreen(name); }, takePatience(words)))
                fail("that is still on screen");
        } else {
            fail("only see, sent and tap can be negated");
        }
    }

    /// "+SECONDS", or "HH:MM": the next time that the local clock shows it, later today or tomorrow.
    int64_t clockMove(Words& words) {
        const std::string time = words.take();
        const auto colon = time.find(':');
        if (colon == std::string::npos) {
            const auto seconds = parseInt(time.starts_with('+') ? time.substr(1) : time);
            if (!seconds)
                fail(time + " is not a number");
            return *seconds;
        }
        const auto hour = parseInt(time.substr(0, colon));
        const auto minute = parseInt(time.substr(colon + 1));
        if (!hour || !minute || *hour < 0 || *hour > 23 || *minute < 0 || *minute > 59)
            fail("the clock moves by +SECONDS or to HH:MM, not " + time);
        // Seconds since local midnight, from the server's clock moved by the offset.
        const int64_t dayTime = (game_.server().now() + TestGame::utcOffset) % server::secondsPerDay;
        // Adding a day keeps the sum above 0 before the remainder. At 14:30, 15:00 gives 1800 and
        // 13:00 gives 81000, which is tomorrow. 14:30 itself gives 0, so the clock stays put.
        return (*hour * 3600 + *minute * 60 - dayTime + server::secondsPerDay) % server::secondsPerDay;
    }

    // The keywords are tried in turn, and a miss takes nothing, so the word is still there for the
    // save edits and at last for the table of plain controls.
    void server(Words& words) {
        server::StandIn& standIn = game_.server();
        if (words.takeIf("refuse")) {
            const int code = words.takeNumber();
            standIn.refuseNext(code, words.atNumber() ? std::optional(words.takeNumber()) : std::nullopt);
        } else if (words.takeIf("push")) {
            const int protId = words.takeNumber();
            game_.push(messageFromJson(protId, words.takeObject()));
        } else if (words.takeIf("clock")) {
            // clockMove gives 64 bits, so long moves survive the change to milliseconds: 3,000,000
            // seconds make 3,000,000,000 ms, more than an int holds.
            game_.skip(clockMove(words) * 1000);
        } else if (const SaveEdit* edit = takeSaveEdit(words)) {
            const int value = words.takeNumber();
            if (value < edit->lowest || value > edit->highest())
                fail(fmt::format("the {} runs from {} to {}", edit->name, edit->lowest, edit->highest()));
            // The edit goes to the character by its id, and an id of 0 means there is none yet.
            // This is checked after the range, so a bad value is reported first.
            if (loginGlobals->globalCharId == 0)
                fail("no character has signed in");
            standIn.editPlayer(loginGlobals->globalCharId,
                               [&](server::Context& context) { edit->change(context, value); });
        } else {
            static const std::map<std::string, void (server::StandIn::*)()> controls = {
                {"drop", &server::StandIn::drop},
                {"stall", &server::StandIn::stall},
                {"resume", &server::StandIn::resume},
                {"forget", &server::StandIn::clearReceived},
                {"hangup", &server::StandIn::failNextAccountRequest},
                {"busy", &server::StandIn::refuseNextAccountRequestAsBusy},
            };
            const auto control = controls.find(words.take());
            if (control == controls.end())
                fail("the server has no such control");
            (standIn.*control->second)();
        }
        game_.settle();
    }

    /// A change to the save of the character that is signed in.
    struct SaveEdit {
        std::string_view name;
        void (*change)(server::Context&, int value);
        int lowest;
        // A function, so that the limit is worked out when a line asks for it and not when the
        // table is built.
        int (*highest)();
    };

    static const SaveEdit* takeSaveEdit(Words& words) {
        // Static, because the caller keeps a pointer into this table after the return.
        static const SaveEdit edits[] = {
            {"level", setPlayerLevel, 1, highestPlayerLevel},
            {"diamonds", setDiamonds, 0, [] { return std::numeric_limits<int>::max(); }},
            {"friendship", setFriendPoints, 0, [] { return std::numeric_limits<int>::max(); }},
            {"vip", setVipBits, 0, [] { return VipCardBit::every; }},
            {"guild", setGuild, -1, [] { return std::numeric_limits<int>::max(); }},
            {"post", setGuildPost, 0, [] { return 2; }},
            {"jackpot", setJackpotDue, 0, [] { return 1; }},
            {"tries", setFestivalTries, 0, [] { return 99; }},
        };
        for (const SaveEdit& edit : edits) {
            if (words.takeIf(edit.name))
                return &edit;
        }
        return nullptr;
    }

    void shot(Words& words) { saveShot(game_, name_ + '-' + words.take()); }

    void look(Words&) { fmt::print("{}\n", describeScreen()); }

    TestGame& game_;
    std::string name_;
    Patience patience_;
};

} // namespace

// What the line did before it failed is not undone. A blank line or a lone comment gives false, as
// there is no verb to take, and so do `repeat` and `end`, which belong to Script.
bool tryJourneyLine(TestGame& game, std::string_view line) {
    try {
        Words words(line);
        Player(game, "try", littlePatience).play(words);
        return true;
    } catch (const LineFailure&) {
        return false;
    }
}

namespace {

/// The lines of a script with their numbers, and the blocks of `repeat N` ... `end` in them.
class Script {
public:
    Script(TestGame& game, std::string_view script, std::string_view name) : game_(game), player_(game, name) {
        int number = 0;
        for (const std::string_view line : splitText(script, '\n'))
            lines_.push_back({++number, line});
    }

    void play() { play(0, lines_.size()); }

    // Valid while a line is being played or has just failed. After a full run the index is past
    // the last line, and at() throws.
    int lineNumber() const { return lines_.at(now_).number; }
    std::string_view line() const { return trimmed(lines_.at(now_).text); }

    /// Where a failure came in the rounds of the blocks around it, innermost first.
    std::string rounds() const {
        std::string told;
        for (auto round = rounds_.rbegin(); round != rounds_.rend(); ++round)
            told += fmt::format("\nin round {} of the repeat on line {}", round->count, round->line);
        return told;
    }

private:
    struct Line {
        int number;
        // A view, not a copy, so the text behind it must outlive the Script.
        std::string_view text;
    };

    struct Round {
        int line;
        int count;
    };

    void play(size_t from, size_t to) {
        // The index is the member now_, shared with the nested calls that repeat() makes, so that
        // a failure at any depth leaves it on the failed line.
        for (now_ = from; now_ < to; ++now_) {
            Words words(lines_[now_].text);
            if (words.empty())
                continue;
            // repeat() plays a block without its closing line and then moves past it, so an `end`
            // met here has no `repeat` before it.
            if (words.takeIf("end"))
                fail("no repeat is open");
            if (words.takeIf("repeat"))
                repeat(words);
            else
                player_.play(words);
        }
    }

    /// Plays the block N times; with `until`, until that is in sight before a round, and with `while`, as long as it
    /// is, in N rounds at most. Goes on after the line that ends it.
    void repeat(Words& words) {
        const size_t open = now_;
        const int most = words.takeNumber();
        const bool stopsOnSight = words.takeIf("until");
        const std::optional<std::string> mark =
            stopsOnSight || words.takeIf("while") ? std::optional(words.take()) : std::nullopt;
        if (!words.empty())
            fail("there are words left over");
        // Found before the first round, so a block without an end fails before any of it is
        // played, even with 0 rounds.
        const size_t end = endOfBlock(open);
        for (int count = 1;; ++count) {
            game_.settle();
            // One test serves both forms: `until` stops when the mark is in sight, `while` when it
            // is not. It comes before the count, so `repeat 3 until "X"` looks a fourth time after
            // its third round and fails only if X is still missing.
            if (mark && isOnScreen(*mark) == stopsOnSight)
                break;
            if (count > most) {
                if (mark)
                    fail(fmt::format("that was {} there after {} rounds", stopsOnSight ? "not" : "still", most));
                break;
            }
            // Removed only when the round ends well. A failure leaves the rounds in place, and
            // rounds() reads them for the report.
            rounds_.push_back({lines_[open].number, count});
            play(open + 1, end);
            rounds_.pop_back();
            // Back to the `repeat` line, so that a failure between rounds, such as a mark that did
            // not come, is reported there and not at the end of the block.
            now_ = open;
        }
        // The loop in play() adds one, so it goes on with the line after `end`.
        now_ = end;
    }

    size_t endOfBlock(size_t open) const {
        int depth = 0;
        // Starts on the `repeat` line itself, which brings the depth to 1. With one block inside
        // another it goes 1, 2, 1, 0, so the inner `end` is passed over and the outer one
        // returned.
        for (size_t at = open; at < lines_.size(); ++at) {
            Words words(lines_[at].text);
            if (words.takeIf("repeat"))
                ++depth;
            else if (words.takeIf("end") && --depth == 0)
                return at;
        }
        fail("the repeat has no end");
    }

    TestGame& game_;
    Player player_;
    std::vector<Line> lines_;
    std::vector<Round> rounds_;
    size_t now_ = 0;
};

} // namespace

void playJourney(TestGame& game, std::string_view script, std::string_view name) {
    Script lines(game, script, name);
    try {
        // Errors of any standard kind are caught here, so one thrown by the game is also reported
        // with its line.
        lines.play();
    } catch (const std::exception& error) {
        fail(fmt::format("{}:{}: {}\n{}{}\nOn screen:\n{}Picture: {}", name, lines.lineNumber(), lines.line(),
                         error.what(), lines.rounds(), describeScreen(),
                         saveShot(game, fmt::format("{}-failure", name))));
    }
    // Last, so that one run lists all that is missing and still leaves every shot.
    requireAllMedia(game);
}
