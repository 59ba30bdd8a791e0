#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/platform/platform.h"
#include "host/sdl/offscreen.h"
#include "protocol/codec.h"
#include "server/stand_in.h"

class Game;

/// The processor time that this thread has used.
std::chrono::nanoseconds threadTime();

struct TestGameOptions {
    /// Seeds the client and the server.
    uint64_t seed = 1;
    int channelId = 100;
    host::platform::OperatingSystem system = host::platform::OperatingSystem::Linux;
    /// The simulated time from one frame to the next.
    int stepMs = 20;
    /// Plays music and effects on the machine's sound device, as the window does, where the tests are silent.
    bool soundDevice = false;
};

/// The real client against the real stand-in over loopback: headless, on one thread and on simulated time, the same
/// on every run. There is one at a time.
///
///     TestGame game(server::StartingSave::Veteran);
///     QZgameOpenOneFunction(QZgameFunctionType::openCard);
///     game.step(500);
class TestGame {
public:
    /// Monday 2 March 2026, 10:00 in the zone below.
    static constexpr int64_t startTime = 1772416800;
    static constexpr int utcOffset = 8 * 3600;
    static constexpr int frameMs = 20;

    /// Sets up the server and the host. The game itself starts with launch() or logIn().
    explicit TestGame(TestGameOptions options = {});
    /// The same, followed by logIn(save).
    explicit TestGame(server::StartingSave save, TestGameOptions options = {});
    ~TestGame();

    /// Starts the game as a player would, at the login screen. A running game is quit first; what it stored stays.
    void launch();
    /// Makes a character and takes the saved-login road to the game start, with every first query answered.
    /// Throws when the game does not get there.
    void logIn(server::StartingSave save);
    /// Only sets out on that road; the handshake runs in the next steps.
    void beginLogIn(server::StartingSave save);
    /// Sets out once more, as the character of the latest logIn().
    void beginLogInAgain();
    /// The account and character of the latest logIn().
    const server::LoginData& player() const { return player_; }

    /// The device's store channel and system, which the game reads as it starts: from the next launch or login on.
    void setChannel(int channelId);
    void setSystem(host::platform::OperatingSystem system);

    /// Runs frames without moving time until no bytes and no account request are on their way.
    void settle();
    /// Lets simulated time pass, frame by frame, settling before each move and after the last.
    void step(int64_t ms = frameMs);
    /// Lets time pass as on a slow device, in single frames of that length, and settles at the end.
    void stepCoarsely(int64_t ms, int64_t frameLengthMs);
    /// Steps until `done` holds. False when it still does not after the simulated time limit.
    bool runUntil(const std::function<bool()>& done, int64_t limitMs = 5000);
    /// Moves the client's and the server's clocks in one jump, without the frames in between.
    void skip(int64_t ms);
    /// Simulated milliseconds since the start.
    int64_t elapsed() const { return elapsed_; }
    /// Sets both clocks to that time, with no frame: for a test that puts the whole game back as it was then.
    void rewindTo(int64_t elapsedMs) { elapsed_ = elapsedMs; }

    /// The stand-in, with its test controls.
    server::StandIn& server() { return *server_; }
    /// How much of threadTime() went into serving.
    std::chrono::nanoseconds serverTime() const { return serverTime_; }
    /// Has the server send a message, and settles.
    void push(MessageView message);

    /// The ids of the messages that have reached the server, oldest first; server().clearReceived() forgets them.
    std::vector<int> sentIds() const;
    /// Those messages of one type.
    template <ProtMessage Request>
    std::vector<Request> sent() const {
        std::vector<Request> requests;
        for (const server::ReceivedMessage& message : server_->received()) {
            if (message.id == Request::protId)
                decodeInto(message.bytes, requests.emplace_back());
        }
        return requests;
    }

    /// The pictures and fonts that the scene uses; it also draws and saves the scene.
    host::Offscreen& screen() { return screen_; }

    /// Runs after every frame of the game, where a window would draw it.
    std::function<void()> afterFrame;

private:
    void quit();
    void openPlatform();
    void serve();
    bool exchangeOnce();

    TestGameOptions options_;
    int64_t elapsed_ = 0;
    std::chrono::nanoseconds serverTime_{};
    std::string dataFolder_;
    host::Offscreen screen_;
    std::unique_ptr<server::StandIn> server_;
    std::unique_ptr<Game> game_;
    server::LoginData player_;
};
