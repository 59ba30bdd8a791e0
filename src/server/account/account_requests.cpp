/*
 * Turns an account request into a reply text by looking its kind up in a table and calling that
 * kind's handler. A handler that needs no hashing answers with its text at once; the others return
 * `work` for the hashing and `then` for the reply. The two share their result through a
 * shared_ptr, so `work` must finish before `then` starts. `work` captures only copies and shared
 * results, which leaves World to the handler itself and to `then`. Before a new account is made,
 * CreationCap checks how many the caller's address has created lately.
 */
#include "server/account/account_requests.h"

#include <memory>

#include <fmt/core.h>

#include "base/numbers.h"
#include "server/frame/crypto.h"
#include "server/frame/world.h"

namespace server {
namespace {

// Two numbers are used twice, so a code has a meaning only together with the kind of request: -2
// is a bad name for `register` but an unknown account for `login`, and -3 is a taken name for the
// one and a wrong password for the other.
enum Result { Success = 0, Failed = -1, BadName = -2, NoSuchAccount = -2, NameTaken = -3, WrongPassword = -3 };

// At two hex digits to a byte, autoRegister's name has 5 + 12 = 17 characters, within the 20 that
// isAccountName allows, and its password has 32, the length that isPasswordDigest asks for. Keep
// both limits in mind when changing these sizes.
constexpr size_t madeUpNameBytes = 6;
constexpr size_t madeUpPasswordBytes = 16;
constexpr std::string_view maintenanceNotice = "服务器正在维护，请稍后再来，或先选择其他服务器。";

// The references point at what answerAccountRequest was given and may not outlive its return,
// while `then` runs later. Handlers therefore copy strings and numbers out of the call and carry
// only the World by reference into their lambdas; capturing the Call itself would leave `then`
// with dangling references.
struct Call {
    World& world;
    const AccountRequest& request;
    int gamePort;
    AccountCaller& caller;

    /// A value of the query; "" when it is absent.
    std::string operator[](const std::string& key) const {
        // An absent key and an empty value look the same to the handlers, so one check for
        // emptiness covers both.
        const auto found = request.query.find(key);
        return found == request.query.end() ? std::string() : found->second;
    }

    /// Whether `sign` is the signature of the text followed by the channel id.
    bool signs(const std::string& text) const { return world.isSigned(text + (*this)["cid"], (*this)["sign"]); }

    /// Whether the caller may create another account now.
    bool mayCreate() const { return caller.cap.take(caller.address, world.clock.now()); }

    // Handlers read this before hashing starts and capture the number, because `work` must not
    // reach into Accounts from another thread.
    int passwordRounds() const { return world.accounts.passwordRounds(); }
};

std::string result(Result code) {
    return fmt::format("result={}", static_cast<int>(code));
}

// Leaves `work`, `then` and `turn` empty: the text is already the whole reply.
AccountAnswer now(std::string text) {
    return {.text = std::move(text)};
}

/// Runs `work` off the serving thread, and `then` on it, in the turn of the account or name that it concerns.
AccountAnswer afterHashing(std::string turn, std::function<void()> work, std::function<std::string()> then) {
    return {.work = std::move(work), .then = std::move(then), .turn = std::move(turn)};
}

// The prefixes here and in turnOfNew keep ids and names apart. The name "12345" is allowed, yet
// "new 12345" never shares a turn with "account 12345".
std::string turnOf(const Account& account) {
    return fmt::format("account {}", account.id);
}

std::string turnOfNew(std::string_view name) {
    return fmt::format("new {}", name);
}

/// A device account is proven by its id alone: the client sends an empty digest for it, as the protocol has it, and a
/// device sign-in since the last change of password stands for the password. On loopback this lets another local
/// program read a guest's characters or record a login with no secret; a real server would give the device a secret
/// of its own at the device sign-in and check it here (docs/stand-in.md).
bool provesWithoutPassword(const Account& account) {
    return account.hasDevice && account.signedIn;
}

using WithAccount = std::function<std::string(const std::optional<Account>&)>;

/// Continues with the account when the digest is right for it, and with nothing otherwise.
AccountAnswer withProof(const std::optional<Account>& account, const std::string& digest, WithAccount then) {
    // Without an account or a digest there is nothing to hash, so `then` runs immediately on this
    // thread and its text becomes the reply.
    if (!account || digest.empty())
        return now(then(account && digest.empty() && provesWithoutPassword(*account) ? account : std::nullopt));
    // `work` and `then` are separate function objects with their own captures, so a plain bool
    // would be copied into each and the outcome lost. The stored hash is copied for the same
    // reason that `work` may not query the database. `then` receives the account as it was read
    // before the hashing, not a fresh copy.
    auto matches = std::make_shared<bool>(false);
    return afterHashing(
        turnOf(*account), [matches, digest, hash = account->passwordHash] { *matches = passwordMatches(digest, hash); },
        [matches, account, then = std::move(then)] { return then(*matches ? account : std::nullopt); });
}

/// Continues with the account of `accountid` or `account` when `password` is right for it.
AccountAnswer withProvenAccount(const Call& call, WithAccount then) {
    // An `accountid` that parses decides alone: if no account has that id, `account` is not tried
    // as a second choice.
    const auto id = parseInt(call["accountid"]);
    const auto account = id ? call.world.accounts.find(*id) : call.world.accounts.findByName(call["account"]);
    return withProof(account, call["password"], std::move(then));
}

AccountAnswer registerAccount(const Call& call) {
    const std::string name = call["account"];
    const std::string digest = call["password"];
    if (!isAccountName(name))
        return now(result(BadName));
    if (!isPasswordDigest(digest))
        return now(result(Failed));
    if (call.world.accounts.findByName(name))
        return now(result(NameTaken));
    // Asked last because take() counts the creation when it grants one. A malformed or taken name
    // is refused above without using up the address's allowance, and a refusal here spares the
    // hashing.
    if (!call.mayCreate())
        return now(result(Failed));
    auto hash = std::make_shared<std::string>();
    return afterHashing(
        turnOfNew(name), [hash, digest, rounds = call.passwordRounds()] { *hash = hashPassword(digest, rounds); },
        [&world = call.world, hash, name] {
            // Another request may have taken the name while this one was hashed.
            if (world.accounts.findByName(name))
                return result(NameTaken);
            world.accounts.addNamedWithHash(name, *hash);
            return result(Success);
        });
}

AccountAnswer login(const Call& call) {
    const std::string digest = call["password"];
    // The signed text is the account name, the digest and then the channel id that signs()
    // appends, joined without separators. The order has to match the client's.
    if (!call.signs(call["account"] + digest))
        return now(result(Failed));
    const auto account = call.world.accounts.findByName(call["account"]);
    if (!account)
        return now(result(NoSuchAccount));
    // withProof can accept an empty digest for a device account. Login by name has to compare a
    // real password, so it stops here before that path.
    if (digest.empty())
        return now(result(WrongPassword));
    return withProof(account, digest, [&world = call.world](const std::optional<Account>& proven) {
        if (!proven)
            return result(WrongPassword);
        // Only after the proof, since this mark is stored with the account and also counts as a
        // new sign-in for takeNewSignIn.
        world.accounts.markSignedIn(proven->id);
        return fmt::format("result=0;userid={};servername={};kituser=;bind=1", proven->id,
                           world.servers.recommended().name);
    });
}

AccountAnswer modifyPassword(const Call& call) {
    if (!call.signs(call["account"] + call["password"]) || !isPasswordDigest(call["newpassword"]))
        return now(result(Failed));
    const auto account = call.world.accounts.findByName(call["account"]);
    if (!account)
        return now(result(NoSuchAccount));
    // Stays empty when the old password is wrong, which is how the continuation tells a refusal
    // from a new hash.
    auto changed = std::make_shared<std::optional<std::string>>();
    const auto work = [changed, digest = call["password"], hash = account->passwordHash,
                       newDigest = call["newpassword"], rounds = call.passwordRounds()] {
        // Checking the old password and hashing the new one form a single piece of work, so both
        // happen within one turn of the account. The new hash is made only after a match.
        if (passwordMatches(digest, hash))
            *changed = hashPassword(newDigest, rounds);
    };
    return afterHashing(turnOf(*account), work, [&world = call.world, changed, id = account->id] {
        if (!*changed)
            return result(WrongPassword);
        world.accounts.changePasswordHash(id, **changed);
        return result(Success);
    });
}

AccountAnswer autoRegister(const Call& call) {
    if (!call.mayCreate())
        return now(result(Failed));
    // The random password is hashed as it stands, in the place of a digest, so this very text is
    // what a later `password` must carry. Only its hash is saved, which makes the reply below the
    // one chance to hand it out.
    const std::string name = "auto_" + randomHex(madeUpNameBytes);
    const std::string password = randomHex(madeUpPasswordBytes);
    auto hash = std::make_shared<std::string>();
    return afterHashing(
        turnOfNew(name), [hash, password, rounds = call.passwordRounds()] { *hash = hashPassword(password, rounds); },
        [&world = call.world, hash, name, password] {
            world.accounts.addNamedWithHash(name, *hash);
            return fmt::format("result=0;account={};password={}", name, password);
        });
}

AccountAnswer deviceLogin(const Call& call) {
    const std::string device = call["idfa"];
    if (device.empty() || !call.signs(device))
        return now(result(Failed));
    // A known device skips the cap, because `&&` asks mayCreate() only for a new one. This must
    // come before ofDevice(), which creates the missing account.
    if (!call.world.accounts.hasDevice(device) && !call.mayCreate())
        return now(result(Failed));
    const Account account = call.world.accounts.ofDevice(device);
    call.world.accounts.markSignedIn(account.id);
    // A guest has no name, so a code is made from the id, padded to at least four digits: id 7
    // gives 游客0007, and id 12345 keeps all its digits.
    const std::string code = account.isBound() ? account.name : fmt::format("游客{:04}", account.id);
    return now(fmt::format("result=0;userid={};bind={:d};accountcode={}", account.id, account.isBound(), code));
}

// The level comes from the player that the world finds for the character, and is given as 1 when
// it finds none. The closing `|` ends the entry, so entries can simply be appended.
std::string ownServerEntry(World& world, int gamePort, const GameServer& gameServer, const CharacterEntry& character) {
    const Player* player = world.findCharacter(character.id);
    return fmt::format("sname={},sdesc={},sip={},sport={},status={:d},cname={},cjob=1,csex=1,clevel={},isbusy={:d}|",
                       gameServer.name, gameServer.desc, StandIn::ip, gamePort, gameServer.open, character.name,
                       player ? player->level() : 1, gameServer.flag == ServerFlag::Busy);
}

// `opentime` carries the maintenance notice for a closed server and stays empty for an open one.
std::string serverEntry(int gamePort, const GameServer& gameServer) {
    return fmt::format("sdesc={},sname={},sip={},sport={},status={:d},isbusy={:d},opentime={},iconflag={}|",
                       gameServer.desc, gameServer.name, StandIn::ip, gamePort, gameServer.open,
                       gameServer.flag == ServerFlag::Busy, gameServer.open ? "" : maintenanceNotice,
                       static_cast<int>(gameServer.flag));
}

/// The list itself is public; only the account's own servers need its password.
AccountAnswer serverList(const Call& call) {
    // The reply has two parts around one `#`: the account's own servers, last played first, then
    // every server. Without proof the first part is empty and the text begins with `#`.
    return withProvenAccount(call,
                             [&world = call.world, gamePort = call.gamePort](const std::optional<Account>& account) {
                                 std::string text;
                                 if (account) {
                                     for (const CharacterEntry& character : world.accounts.charactersOf(account->id)) {
                                         // A character whose server number is no longer in the
                                         // list is left out.
                                         if (const GameServer* gameServer = world.servers.find(character.serverNumber))
                                             text += ownServerEntry(world, gamePort, *gameServer, character);
                                     }
                                 }
                                 text += '#';
                                 for (const GameServer& gameServer : world.servers.all())
                                     text += serverEntry(gamePort, gameServer);
                                 return text;
                             });
}

// Unlike serverList, this needs the proof for any list at all, and `|` opens each entry instead of
// closing it, because the result code comes first. Every server appears, with an empty `cname`
// where the account has no character.
AccountAnswer olderServerList(const Call& call) {
    return withProvenAccount(call, [&world = call.world](const std::optional<Account>& account) {
        if (!account)
            return result(Failed);
        std::string text = result(Success);
        for (const GameServer& gameServer : world.servers.all()) {
            const auto character = world.accounts.characterOn(account->id, gameServer.number);
            text += fmt::format("|sname={},sdesc={},status={:d},sisitop={:d},cname={},cjob=1,csex=1", gameServer.name,
                                gameServer.desc, gameServer.open, gameServer.flag == ServerFlag::Recommended,
                                character ? character->name : "");
        }
        return text;
    });
}

AccountAnswer changeServer(const Call& call) {
    return withProvenAccount(call,
                             [&world = call.world, name = call["sername"]](const std::optional<Account>& account) {
                                 const GameServer* gameServer = world.servers.find(name);
                                 // An unknown name, a closed server and a failed proof all give
                                 // the same code. The null check has to precede the look at
                                 // `open`.
                                 if (!gameServer || !gameServer->open || !account)
                                     return result(Failed);
                                 return fmt::format("result=0;servername={}", gameServer->name);
                             });
}

// Needs no proof. An unknown name reads as closed: `status=0`.
AccountAnswer serverStatus(const Call& call) {
    const GameServer* gameServer = call.world.servers.find(call["sname"]);
    return now(fmt::format("status={:d}", gameServer && gameServer->open));
}

AccountAnswer recordLogin(const Call& call) {
    const auto charId = parseInt(call["charid"]);
    return withProvenAccount(call, [&world = call.world, charId](const std::optional<Account>& account) {
        if (!account || !charId)
            return result(Failed);
        // The clock's value is clamped because Accounts::recordLogin takes an int for the time.
        world.accounts.recordLogin(account->id, *charId, clampToInt(world.clock.now()));
        return result(Success);
    });
}

// A new kind needs only a handler of this signature and a row here. Kinds are compared exactly,
// including case.
constexpr std::pair<std::string_view, AccountAnswer (*)(const Call&)> kinds[] = {
    {"register", registerAccount},      {"login", login},
    {"modifypassword", modifyPassword}, {"autoregister", autoRegister},
    {"getserverlist", olderServerList}, {"changeserver", changeServer},
    {"getserverplist", serverList},     {"recordloginlog", recordLogin},
    {"idfaregister", deviceLogin},      {"getserverstatus", serverStatus},
};

} // namespace

// A sliding window: each address keeps the times of its granted creations, oldest first, which
// relies on `now` not running backwards.
bool CreationCap::take(const std::string& address, int64_t now) {
    std::deque<int64_t>& times = creations_[address];
    // With a window of 3600 and `now` at 5000, times up to and including 1400 are dropped and 1401
    // still counts.
    while (!times.empty() && times.front() <= now - window_)
        times.pop_front();
    if (std::ssize(times) >= most_)
        return false;
    // Only granted creations are recorded, so refused tries do not prolong the wait.
    times.push_back(now);
    return true;
}

std::optional<AccountAnswer> answerAccountRequest(World& world, const AccountRequest& request, int gamePort,
                                                  AccountCaller caller) {
    for (const auto& [kind, answer] : kinds) {
        if (kind == request.kind)
            return answer({world, request, gamePort, caller});
    }
    return {};
}

} // namespace server
