#include "server/account/account_requests.h"

#include <fmt/core.h>

#include "base/numbers.h"
#include "server/frame/crypto.h"
#include "server/frame/world.h"

namespace server {
namespace {

enum Result { Success = 0, Failed = -1, BadName = -2, NoSuchAccount = -2, NameTaken = -3, WrongPassword = -3 };

constexpr size_t madeUpNameBytes = 6;
constexpr size_t madeUpPasswordBytes = 16;
constexpr std::string_view maintenanceNotice = "服务器正在维护，请稍后再来，或先选择其他服务器。";

struct Call {
    World& world;
    const AccountRequest& request;
    int gamePort;

    /// A value of the query; "" when it is absent.
    std::string operator[](const std::string& key) const {
        const auto found = request.query.find(key);
        return found == request.query.end() ? std::string() : found->second;
    }

    /// Whether `sign` is the signature of the text followed by the channel id.
    bool signs(const std::string& text) const { return world.isSigned(text + (*this)["cid"], (*this)["sign"]); }
};

std::string result(Result code) {
    return fmt::format("result={}", static_cast<int>(code));
}

/// A device account is proven by its id alone: the client sends an empty digest for it, as the protocol has it, and a
/// device sign-in since the last change of password stands for the password. On loopback this lets another local
/// program read a guest's characters or record a login with no secret; a real server would give the device a secret
/// of its own at the device sign-in and check it here (docs/stand-in.md).
bool proves(const Account& account, const std::string& digest) {
    return digest.empty() ? account.hasDevice && account.signedIn : passwordMatches(digest, account.passwordHash);
}

/// The account of `accountid` or `account`, when `password` is right for it.
std::optional<Account> provenAccount(const Call& call) {
    const auto id = parseInt(call["accountid"]);
    auto account = id ? call.world.accounts.find(*id) : call.world.accounts.findByName(call["account"]);
    return account && proves(*account, call["password"]) ? account : std::nullopt;
}

std::string registerAccount(const Call& call) {
    if (!isAccountName(call["account"]))
        return result(BadName);
    if (!isPasswordDigest(call["password"]))
        return result(Failed);
    if (call.world.accounts.findByName(call["account"]))
        return result(NameTaken);
    call.world.accounts.addNamed(call["account"], call["password"]);
    return result(Success);
}

std::string login(const Call& call) {
    Accounts& accounts = call.world.accounts;
    const std::string digest = call["password"];
    if (!call.signs(call["account"] + digest))
        return result(Failed);
    const auto account = accounts.findByName(call["account"]);
    if (!account)
        return result(NoSuchAccount);
    if (!passwordMatches(digest, account->passwordHash))
        return result(WrongPassword);
    accounts.markSignedIn(account->id);
    return fmt::format("result=0;userid={};servername={};kituser=;bind=1", account->id,
                       call.world.servers.recommended().name);
}

std::string modifyPassword(const Call& call) {
    if (!call.signs(call["account"] + call["password"]) || !isPasswordDigest(call["newpassword"]))
        return result(Failed);
    const auto account = call.world.accounts.findByName(call["account"]);
    if (!account)
        return result(NoSuchAccount);
    if (!passwordMatches(call["password"], account->passwordHash))
        return result(WrongPassword);
    call.world.accounts.changePassword(account->id, call["newpassword"]);
    return result(Success);
}

std::string autoRegister(const Call& call) {
    const std::string name = "auto_" + randomHex(madeUpNameBytes);
    const std::string password = randomHex(madeUpPasswordBytes);
    call.world.accounts.addNamed(name, password);
    return fmt::format("result=0;account={};password={}", name, password);
}

std::string deviceLogin(const Call& call) {
    if (call["idfa"].empty() || !call.signs(call["idfa"]))
        return result(Failed);
    const Account account = call.world.accounts.ofDevice(call["idfa"]);
    call.world.accounts.markSignedIn(account.id);
    const std::string code = account.isBound() ? account.name : fmt::format("游客{:04}", account.id);
    return fmt::format("result=0;userid={};bind={:d};accountcode={}", account.id, account.isBound(), code);
}

std::string ownServerEntry(const Call& call, const GameServer& gameServer, const CharacterEntry& character) {
    const Player* player = call.world.findCharacter(character.id);
    return fmt::format("sname={},sdesc={},sip={},sport={},status={:d},cname={},cjob=1,csex=1,clevel={},isbusy={:d}|",
                       gameServer.name, gameServer.desc, StandIn::ip, call.gamePort, gameServer.open, character.name,
                       player ? player->level() : 1, gameServer.flag == ServerFlag::Busy);
}

std::string serverEntry(const Call& call, const GameServer& gameServer) {
    return fmt::format("sdesc={},sname={},sip={},sport={},status={:d},isbusy={:d},opentime={},iconflag={}|",
                       gameServer.desc, gameServer.name, StandIn::ip, call.gamePort, gameServer.open,
                       gameServer.flag == ServerFlag::Busy, gameServer.open ? "" : maintenanceNotice,
                       static_cast<int>(gameServer.flag));
}

/// The list itself is public; only the account's own servers need its password.
std::string serverList(const Call& call) {
    std::string text;
    if (const auto account = provenAccount(call)) {
        for (const CharacterEntry& character : call.world.accounts.charactersOf(account->id)) {
            if (const GameServer* gameServer = call.world.servers.find(character.serverNumber))
                text += ownServerEntry(call, *gameServer, character);
        }
    }
    text += '#';
    for (const GameServer& gameServer : call.world.servers.all())
        text += serverEntry(call, gameServer);
    return text;
}

std::string olderServerList(const Call& call) {
    const auto account = provenAccount(call);
    if (!account)
        return result(Failed);
    std::string text = result(Success);
    for (const GameServer& gameServer : call.world.servers.all()) {
        const auto character = call.world.accounts.characterOn(account->id, gameServer.number);
        text += fmt::format("|sname={},sdesc={},status={:d},sisitop={:d},cname={},cjob=1,csex=1", gameServer.name,
                            gameServer.desc, gameServer.open, gameServer.flag == ServerFlag::Recommended,
                            character ? character->name : "");
    }
    return text;
}

std::string changeServer(const Call& call) {
    const GameServer* gameServer = call.world.servers.find(call["sername"]);
    if (!gameServer || !gameServer->open || !provenAccount(call))
        return result(Failed);
    return fmt::format("result=0;servername={}", gameServer->name);
}

std::string serverStatus(const Call& call) {
    const GameServer* gameServer = call.world.servers.find(call["sname"]);
    return fmt::format("status={:d}", gameServer && gameServer->open);
}

std::string recordLogin(const Call& call) {
    const auto account = provenAccount(call);
    const auto charId = parseInt(call["charid"]);
    if (!account || !charId)
        return result(Failed);
    call.world.accounts.recordLogin(account->id, *charId, clampToInt(call.world.clock.now()));
    return result(Success);
}

constexpr std::pair<std::string_view, std::string (*)(const Call&)> kinds[] = {
    {"register", registerAccount},      {"login", login},
    {"modifypassword", modifyPassword}, {"autoregister", autoRegister},
    {"getserverlist", olderServerList}, {"changeserver", changeServer},
    {"getserverplist", serverList},     {"recordloginlog", recordLogin},
    {"idfaregister", deviceLogin},      {"getserverstatus", serverStatus},
};

} // namespace

std::optional<std::string> answerAccountRequest(World& world, const AccountRequest& request, int gamePort) {
    for (const auto& [kind, answer] : kinds) {
        if (kind == request.kind)
            return answer({world, request, gamePort});
    }
    return {};
}

} // namespace server
