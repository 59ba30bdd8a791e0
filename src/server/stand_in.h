#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "protocol/any_message.h"
#include "server/starting_save.h"

namespace server {

class Context;

/// What the saves' file throws when it cannot be read or written; its text names the file.
struct SavesError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct StandInOptions {
    /// Where the saves and the signature key live; made owner-only. Empty keeps everything in memory.
    std::string dataFolder;
    /// 0 takes any free port.
    int accountPort = 0;
    int gamePort = 0;
    /// Makes every roll repeatable.
    std::optional<uint64_t> seed;
    /// Seconds since the epoch; the system clock when empty. Called on the thread that serves.
    std::function<int64_t()> clock;
    /// Seconds east of UTC, which decide when a day ends; the system's zone when absent.
    std::optional<int> utcOffset;
    /// Keeps every request for received() and accountRequests().
    bool recordRequests = false;
    /// How long a connection may hold a request half-sent, an account connection may take to send its request, and
    /// a game connection may stay silent before its account has signed in. A signed-in game connection may stay
    /// silent for good: the game sends nothing while the player only reads.
    std::chrono::milliseconds idleTimeout{60000};
    /// The rounds of HMAC-SHA256 that stretch a password's stored hash: each sign-in costs as many. A hash keeps the
    /// rounds that it was made with.
    int passwordRounds = 20'000;
    /// How many accounts one address may create in a window of the server's clock, by registering, by a quick
    /// registration or by a new device's sign-in: beyond that, creation is refused until the window moves on.
    int accountsPerAddress = 20;
    std::chrono::seconds accountWindow{600};
};

/// The rounds of a test's stand-in: its sign-ins check the password, not the work that makes guessing it slow.
constexpr int testPasswordRounds = 1;

/// All that a client needs to enter the game as a character made by StandIn::createPlayer.
struct LoginData {
    std::string serverName;
    std::string serverDesc;
    std::string ip;
    int port = 0;
    int accountId = 0;
    std::string accountName;
    std::string password;
    std::string passwordDigest;
    int charId = 0;
    std::string charName;
};

/// One message from a client, as it arrived: decodeMessage() and decodeInto() read it.
struct ReceivedMessage {
    int id = 0;
    std::string bytes;
};

/// One request to the account server, with its values percent-decoded.
struct AccountRequest {
    std::string kind;
    std::map<std::string, std::string> query;
};

/// The local stand-in for the account server (HTTP) and the game server (TCP), on loopback.
///
/// It listens from construction, and throws std::runtime_error when it cannot. It serves either on its own thread,
/// after start(), or inside poll(). It loads the game tables when it first needs them.
class StandIn {
public:
    explicit StandIn(const StandInOptions& options = {});
    ~StandIn();

    /// Serves on a thread of its own until destruction.
    void start();
    /// Does all the work that is ready, on the caller's thread, and never waits. Not together with start().
    void poll();

    static constexpr const char* ip = "127.0.0.1";
    int accountPort() const;
    int gamePort() const;
    /// "http://127.0.0.1:port": the base address of the account requests and of the notice page.
    std::string accountAddress() const;
    /// A request's signature is the lower-case hex HMAC-SHA256 of its text under this key.
    const std::string& signatureKey() const;

    // Test controls. They work in both ways of serving.

    /// Makes a signed-in, bound account with one character on the recommended server.
    LoginData createPlayer(StartingSave save, const std::string& charName = {});
    /// Runs `edit` like a request of that character: changes are saved and, if it is online, pushed.
    void editPlayer(int charId, const std::function<void(Context&)>& edit);

    int64_t now() const;
    /// Shifts the server's clock; it runs on from there with StandInOptions::clock.
    void setClock(int64_t seconds);
    void advanceClock(int64_t seconds);

    /// Sends a message, or any bytes, to every game connection.
    void push(MessageView message);
    void pushBytes(const std::string& bytes);
    /// Refuses the next game request, or the next one with that id: the code is the `result` or `errorCode` of its
    /// reply where it has one, and message 15 otherwise.
    void refuseNext(int code, std::optional<int> requestId = {});
    /// Drops the refusals that no request has met yet.
    void forgetRefusals();
    /// Closes the connection of the next account request without an answer.
    void failNextAccountRequest();
    /// Refuses the next account request as a busy server does, with a 503.
    void refuseNextAccountRequestAsBusy();
    /// Puts a game server of the list under maintenance, or opens it.
    void setServerOpen(const std::string& serverName, bool open);

    /// Takes game requests but answers none until resume().
    void stall();
    void resume();
    /// Closes every game connection. Requests held by stall() are lost.
    void drop();
    /// Closes the connection that next gets a message with this id, right after that message.
    void dropAfter(int messageId);
    /// Sends at most this many bytes per poll(), or per millisecond on the thread; 0 lifts the limit.
    void trickle(size_t bytesAtATime = 1);

    /// Keeps the whole state of the server, its saves and what each connection has been told, for restoreState().
    /// For a test that plays many times from one point; call it, and restoreState(), while no request is on its way.
    void keepState();
    /// Puts back what keepState() kept, the requests received() lists included. False, with the saves put back but
    /// not the connections, when a game connection has come or gone since.
    bool restoreState();

    /// The game requests so far, oldest first; see StandInOptions::recordRequests.
    std::vector<ReceivedMessage> received() const;
    std::vector<AccountRequest> accountRequests() const;
    void clearReceived();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace server
