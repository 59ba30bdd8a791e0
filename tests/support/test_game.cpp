/*
 * Runs client and server in turns on one thread, with both clocks derived from elapsed_, which
 * moves only when a test lets time pass. Setting up opens the server and then the platform that
 * connects to it; launching or logging in creates the game on top. Every way of passing time rests
 * on exchangeOnce(), one turn of the server and one frame of the client, and ends in settle(),
 * which repeats it until nothing is on its way.
 */
#include "support/test_game.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <stdexcept>

#include "app/game.h"
#include "base/game_state.h"
#include "base/log.h"
#include "core/player.h"
#include "data/static_data.h"
#include "host/bridge/layers.h"
#include "host/bridge/storage.h"
#include "host/bridge/system.h"
#include "host/platform/platform.h"

namespace {

/// The client's tick is above 0 from the start, as a real one is.
constexpr int64_t firstTick = 1000;
/// Enough for a login whose bytes come one at a time; more means that client and server never come to rest.
constexpr int mostRoundsToSettle = 200000;
/// A connect takes a round in which no byte reaches the client.
constexpr int quietRoundsToSettle = 2;

std::string makeTemporaryFolder() {
    // mkdtemp writes the unique name over the six X in place, so the string must be writable.
    std::string folder = std::filesystem::temp_directory_path() / "five-banners-XXXXXX";
    if (!mkdtemp(folder.data()))
        throw std::runtime_error("cannot make a temporary folder");
    return folder;
}

} // namespace

// Counts processor time only, so time spent asleep or waiting is left out.
std::chrono::nanoseconds threadTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

TestGame::TestGame(TestGameOptions options) : options_(options), dataFolder_(makeTemporaryFolder()) {
    setLogLevel(std::getenv("FIVE_BANNERS_TRACE") ? LogLevel::Debug : LogLevel::Warning);
    loadTables();
    resetGameState();
    // The server's clock is in whole seconds: at elapsed_ 2500 it reads startTime + 2. The server
    // must exist before openPlatform(), which asks it for its address and key.
    server_ = std::make_unique<server::StandIn>(server::StandInOptions{
        .seed = options_.seed,
        .clock = [this] { return startTime + elapsed_ / 1000; },
        .utcOffset = utcOffset,
        .recordRequests = true,
        .passwordRounds = server::testPasswordRounds,
    });
    openPlatform();
}

// Once the delegated constructor is done the object counts as built, so if the login throws, the
// destructor still runs and clears up.
TestGame::TestGame(server::StartingSave save, TestGameOptions options) : TestGame(options) {
    logIn(save);
}

TestGame::~TestGame() {
    // The game goes before the platform it runs on, and the folder last, once nothing uses it. A
    // failed removal is ignored, as a destructor must not throw.
    game_.reset();
    host::platform::close();
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder_, ignored);
}

void TestGame::openPlatform() {
    host::platform::open(
        {
            .accountServer = server_->accountAddress(),
            .channelId = options_.channelId,
            .dataFolder = dataFolder_,
            .signatureKey = server_->signatureKey(),
            .microblogSecret = "the microblog's secret",
            .socialNetworkSecret = "the social network's secret",
        },
        {
            .tick = [this] { return firstTick + elapsed_; },
            .wallClock = [this] { return startTime + elapsed_ / 1000; },
            .utcOffset = utcOffset,
            .randomSeed = options_.seed,
            .useSoundDevice = options_.soundDevice,
            .system = options_.system,
        });
}

void TestGame::setChannel(int channelId) {
    options_.channelId = channelId;
    // With a game running, the new value waits for quit(), which opens the platform again before
    // the next start.
    if (!game_)
        openPlatform();
}

void TestGame::setSystem(host::platform::OperatingSystem system) {
    options_.system = system;
    if (!game_)
        openPlatform();
}

void TestGame::quit() {
    if (!game_)
        return;
    game_.reset();
    // Opens the platform with the current options but the same data folder, so stored data
    // outlives the game.
    openPlatform();
}

void TestGame::launch() {
    quit();
    game_ = std::make_unique<Game>(screen_.media());
    settle();
}

void TestGame::beginLogIn(server::StartingSave save) {
    quit();
    player_ = server_->createPlayer(save);
    beginLogInAgain();
}

void TestGame::beginLogInAgain() {
    quit();
    CQZSetLoginData({
        .servername = player_.serverName,
        .ip = player_.ip,
        .port = player_.port,
        .userid = player_.accountId,
        .name = player_.accountName,
        .psw = player_.passwordDigest,
        .serverDesc = player_.serverDesc,
    });
    CQZReConnectHandle();
    // Drops a restart request left by the reconnect call, because the Game made next already is
    // that fresh start.
    host::platform::takeRestartRequest();
    game_ = std::make_unique<Game>(screen_.media());
}

void TestGame::logIn(server::StartingSave save) {
    beginLogIn(save);
    // A level above 0 shows that the character has arrived; the busy check also waits for the
    // queries that follow.
    if (!runUntil([] { return QZGetGlobalCharLv() > 0 && !CQZIsRequestRunning(); }))
        throw std::runtime_error("the login did not reach the game start");
}

void TestGame::serve() {
    const auto start = threadTime();
    server_->poll();
    serverTime_ += threadTime() - start;
}

/// One turn of the server and one frame of the client; true when something was on its way to the client.
bool TestGame::exchangeOnce() {
    serve();
    // The account server is polled on this same thread, so waiting without serving would leave the
    // request unanswered.
    while (!host::platform::waitForHttp(1))
        serve();
    // Must be asked before the frame, which may take in the waiting bytes and make the round look
    // quiet.
    const bool arriving = host::platform::isHttpInFlight() || host::platform::waitForSockets(0);
    game_->frame();
    if (afterFrame)
        afterFrame();
    return arriving;
}

void TestGame::settle() {
    if (!game_)
        throw std::logic_error("the game has not been launched");
    int quietRounds = 0;
    for (int round = 0; quietRounds < quietRoundsToSettle; ++round) {
        if (round == mostRoundsToSettle)
            throw std::runtime_error("client and server never come to rest");
        // Any arrival starts the count again: busy, quiet, busy, quiet, quiet ends after the fifth
        // round.
        quietRounds = exchangeOnce() ? 0 : quietRounds + 1;
    }
}

void TestGame::step(int64_t ms) {
    settle();
    // With 20 ms steps, 50 ms pass as 20, 20 and 10. Zero only settles.
    for (int64_t left = ms; left > 0; left -= options_.stepMs) {
        elapsed_ += std::min<int64_t>(left, options_.stepMs);
        settle();
    }
}

void TestGame::stepCoarsely(int64_t ms, int64_t frameLengthMs) {
    for (int64_t left = ms; left > 0; left -= frameLengthMs) {
        elapsed_ += std::min(left, frameLengthMs);
        // One round only, so replies may still be under way when time moves on, unlike in step().
        exchangeOnce();
    }
    settle();
}

void TestGame::skip(int64_t ms) {
    settle();
    elapsed_ += ms;
    settle();
}

bool TestGame::runUntil(const std::function<bool()>& done, int64_t limitMs) {
    const int64_t deadline = elapsed_ + limitMs;
    settle();
    // The condition is tested once more at the deadline itself before giving up. The default limit
    // allows 250 steps of 20 ms.
    while (!done()) {
        if (elapsed_ >= deadline)
            return false;
        elapsed_ += options_.stepMs;
        settle();
    }
    return true;
}

void TestGame::push(MessageView message) {
    server_->pushBytes(encodeMessage(message).value());
    settle();
}

std::vector<int> TestGame::sentIds() const {
    std::vector<int> ids;
    for (const server::ReceivedMessage& message : server_->received())
        ids.push_back(message.id);
    return ids;
}
