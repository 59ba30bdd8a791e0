/*
 * Runs an account gateway and a game gateway over one network and one world, and lets a caller
 * steer them while they serve. StandIn forwards to Parts, which owns all four. The controls reach
 * the serving side through network.call, or through Parts::ask when a result is wanted, while
 * ports and the signature key are read directly. Serving happens on the thread begun by start() or
 * inside repeated poll() calls.
 */
#include "server/stand_in.h"

#include <fmt/core.h>

#include "server/account/character_names.h"
#include "server/frame/account_gateway.h"
#include "server/frame/crypto.h"
#include "server/frame/game_gateway.h"
#include "server/frame/world.h"

namespace server {
namespace {

constexpr size_t passwordBytes = 5;
constexpr int firstLeader = 1;

/// The server list names the port that the game server really got.
StandInOptions withGamePort(StandInOptions options, int port) {
    options.gamePort = port;
    return options;
}

// Counts from 1 on each call and takes the first gap: with player1 and player2 taken it gives
// player3. The name is not reserved until the caller adds the account.
std::string freeAccountName(Accounts& accounts) {
    for (int number = 1;; ++number) {
        std::string name = fmt::format("player{}", number);
        if (!accounts.findByName(name))
            return name;
    }
}

} // namespace

// The order of the members matters, as they are built from top to bottom: both gateways are given
// the network and the world, and the account gateway needs the port that the game gateway got.
struct StandIn::Parts {
    explicit Parts(const StandInOptions& options)
        : world(options), game(network, world, options),
          account(network, world, game, withGamePort(options, game.port())) {}
    // Runs before any member is destroyed, so the serving thread cannot reach a gateway or world
    // that is already gone.
    ~Parts() { network.stopThread(); }

    /// The result of `work`, run on the serving thread.
    template <class Work>
    auto ask(Work work) {
        // Made first and assigned inside the call, so the type needs a default constructor, and
        // work may return neither void nor a reference. Reading it right afterwards relies on call
        // returning only once the work is done.
        decltype(work()) result{};
        network.call([&] { result = work(); });
        return result;
    }

    Network network;
    World world;
    GameGateway game;
    AccountGateway account;
    size_t accountRequestsKept = 0;
};

StandIn::StandIn(const StandInOptions& options) : parts_(std::make_unique<Parts>(options)) {}

// Defaulted here, where Parts is complete, because unique_ptr needs the whole type to delete it.
StandIn::~StandIn() = default;

void StandIn::start() {
    parts_->network.startThread();
}

void StandIn::poll() {
    parts_->game.releaseBytes();
    parts_->network.poll();
}

int StandIn::accountPort() const {
    return parts_->account.port();
}

int StandIn::gamePort() const {
    return parts_->game.port();
}

std::string StandIn::accountAddress() const {
    return fmt::format("http://{}:{}", ip, accountPort());
}

// The reference points into the world, so it must not outlive this StandIn.
const std::string& StandIn::signatureKey() const {
    return parts_->world.signatureKey;
}

LoginData StandIn::createPlayer(StartingSave save, const std::string& charName) {
    // One call covers all the steps, so no request is served between finding a free name and
    // claiming it.
    return parts_->ask([&] {
        World& world = parts_->world;
        const GameServer& gameServer = world.servers.recommended();
        LoginData login{.serverName = gameServer.name, .serverDesc = gameServer.desc, .ip = ip, .port = gamePort()};
        login.accountName = freeAccountName(world.accounts);
        login.password = randomHex(passwordBytes);
        // The account is created from the digest; the caller gets both the digest and the plain
        // password in the returned LoginData.
        login.passwordDigest = md5Hex(login.password);
        login.accountId = world.accounts.addNamed(login.accountName, login.passwordDigest);
        world.accounts.markSignedIn(login.accountId);
        login.charName = charName.empty() ? suggestName(world, gameServer.number) : charName;
        login.charId = world.createCharacter(login.accountId, gameServer.number, login.charName, save, firstLeader);
        return login;
    });
}

void StandIn::editPlayer(int charId, const std::function<void(Context&)>& edit) {
    parts_->network.call([&] {
        World& world = parts_->world;
        // An unknown charId fails here, before edit runs.
        Context context(world, required(world.findCharacter(charId), errcode::ZENRO_PLAYERISNOTEXIST));
        world.transact(context, edit);
        // Follows the transaction, so an edit that throws sends nothing to the client.
        parts_->game.tell(context.player, context.now, context.outbox);
    });
}

int64_t StandIn::now() const {
    return parts_->ask([&] { return parts_->world.clock.now(); });
}

void StandIn::setClock(int64_t seconds) {
    // now() and advanceClock() each enter network.call again from inside this one, so call must
    // allow nesting on the serving thread. The shift is a difference: a target of 1000 at time 940
    // advances by 60, and an earlier target gives a negative shift.
    parts_->network.call([&] { advanceClock(seconds - now()); });
}

void StandIn::advanceClock(int64_t seconds) {
    parts_->network.call([&] { parts_->world.clock.advance(seconds); });
}

void StandIn::push(MessageView message) {
    // Encoded on the caller's thread, so a message that cannot be encoded throws before anything
    // is sent.
    pushBytes(encodeOrThrow(message));
}

void StandIn::pushBytes(const std::string& bytes) {
    parts_->network.call([&] { parts_->game.sendToAll(bytes); });
}

void StandIn::forgetRefusals() {
    parts_->network.call([&] { parts_->game.forgetRefusals(); });
}

void StandIn::refuseNext(int code, std::optional<int> requestId) {
    parts_->network.call([&] { parts_->game.refuseNext(code, requestId); });
}

void StandIn::failNextAccountRequest() {
    parts_->network.call([&] { parts_->account.failNextRequest(); });
}

void StandIn::refuseNextAccountRequestAsBusy() {
    parts_->network.call([&] { parts_->account.refuseNextRequestAsBusy(); });
}

void StandIn::setServerOpen(const std::string& serverName, bool open) {
    parts_->network.call([&] {
        parts_->world.servers.setOpen(serverName, open);
        ++parts_->world.activity;
    });
}

void StandIn::stall() {
    parts_->network.call([&] { parts_->game.stall(); });
}

void StandIn::resume() {
    parts_->network.call([&] { parts_->game.resume(); });
}

void StandIn::drop() {
    parts_->network.call([&] { parts_->game.drop(); });
}

void StandIn::dropAfter(int messageId) {
    parts_->network.call([&] { parts_->game.dropAfter(messageId); });
}

void StandIn::trickle(size_t bytesAtATime) {
    parts_->network.call([&] { parts_->game.trickle(bytesAtATime); });
}

void StandIn::keepState() {
    parts_->network.call([&] {
        parts_->world.keepState();
        parts_->game.keepState();
        // A count is enough here, since restoreState() only has to cut off the requests that came
        // later.
        parts_->accountRequestsKept = parts_->account.received.size();
    });
}

bool StandIn::restoreState() {
    return parts_->ask([&] {
        parts_->world.restoreState();
        // The smaller size wins, because clearReceived() may have shortened the list since: 8
        // requests with 5 kept become 5, but 3 stay 3 rather than being padded with blank ones.
        parts_->account.received.resize(std::min(parts_->account.received.size(), parts_->accountRequestsKept));
        return parts_->game.restoreState();
    });
}

std::vector<ReceivedMessage> StandIn::received() const {
    // The lambda returns by value, so the caller gets a copy that later requests do not change.
    return parts_->ask([&] { return parts_->game.received; });
}

std::vector<AccountRequest> StandIn::accountRequests() const {
    return parts_->ask([&] { return parts_->account.received; });
}

void StandIn::clearReceived() {
    // Both lists are emptied in one call, so no request is served between the two.
    parts_->network.call([&] {
        parts_->game.received.clear();
        parts_->account.received.clear();
    });
}

} // namespace server
