/*
 * Carries a client from the server list to a player in the world, with the progress kept in the
 * visit's session. Choosing a server stores its number, the version check marks the session
 * verified, listing characters attaches the account, and selecting one attaches the player. Later
 * handlers test what earlier ones stored, so a client has to go through them in this order.
 */
#include <fmt/core.h>

#include "protocol/messages/character.h"
#include "protocol/messages/gateway.h"
#include "protocol/messages/heartbeat.h"
#include "protocol/messages/name.h"
#include "protocol/messages/version.h"
#include "server/account/character_names.h"
#include "server/features.h"
#include "server/frame/session.h"
#include "server/frame/world.h"

namespace server {
namespace {

constexpr int leaderChoices = 2;

// Gives the message a handler; nothing is stored or answered.
void greet(Visit&, const ClientInfoRequest&) {}

// Each entry ends in a semicolon, the last one too, as in "1|s1;2|s2;". Servers under maintenance
// are listed as well; they are refused only at character selection.
ServerListReply listServers(Visit& visit, const ServerListRequest&) {
    std::string list;
    for (const GameServer& gameServer : visit.world.servers.all())
        list += fmt::format("{}|{};", gameServer.number, gameServer.name);
    return {.srvList = list};
}

void selectServer(Visit& visit, const SelectServerRequest& request) {
    require(visit.world.servers.find(request.sfd), errcode::Login_Faild);
    // Assigning a new Session resets every other field, so choosing a server again drops the
    // verification, account and player. The version check must therefore come after this message.
    visit.session = {.serverNumber = request.sfd};
}

VersionReply checkVersion(Visit& visit, const VersionRequest& request) {
    // The signed text is the version directly followed by the cid in decimal.
    require(visit.world.isSigned(request.version + std::to_string(request.cid), request.sign), errcode::ZENRO_VERSION);
    visit.session.verified = true;
    return {.result = 0};
}

// Any reply without a character opens character creation, so a client that may not go on gets none: after a refused
// version it has been told already, and otherwise message 15 tells it.
void listCharacters(Visit& visit, const CharListMessage& request) {
    Session& session = visit.session;
    if (!session.verified)
        return;
    const auto account = visit.world.accounts.find(request.userid);
    require(account && account->signedIn && session.serverNumber != 0, errcode::Login_Faild);
    // Rebuilt so that only the server number and the verification survive; a player attached by an
    // earlier selection is dropped.
    session = {.serverNumber = session.serverNumber, .verified = true, .accountId = account->id};
    const auto character = visit.world.accounts.characterOn(account->id, session.serverNumber);
    visit.push(CharListMessage{.userid = account->id,
                               .result = 0,
                               .charList = character ? fmt::format("{},{}", character->id, character->name) : ""});
}

RandNameReply suggest(Visit& visit, const RandNameRequest&) {
    return {.name = suggestName(visit.world, visit.session.serverNumber)};
}

CharCreateMessage createCharacter(Visit& visit, const CharCreateMessage& request) {
    const Session& session = visit.session;
    // Without the test for 0, a request with userid 0 would match a session that has no account
    // yet.
    require(session.accountId != 0 && session.accountId == request.userid, CreateFailed);
    require(!visit.world.accounts.characterOn(session.accountId, session.serverNumber), CreateFailed);
    require(request.leader >= 1 && request.leader <= leaderChoices, CreateFailed);
    checkCharacterName(visit.world, session.serverNumber, request.charname);
    const int charId = visit.world.createCharacter(session.accountId, session.serverNumber, request.charname,
                                                   StartingSave::New, request.leader);
    return {.userid = request.userid, .charid = charId, .charname = request.charname, .result = 0};
}

// Makes all the checks of a selection before anything is changed, and returns the player that
// selectCharacter then enters with.
Player& characterToSelect(Visit& visit, const CharSelectMessage& request) {
    World& world = visit.world;
    const Session& session = visit.session;
    require(session.accountId != 0 && session.accountId == request.accountid, errcode::Login_Faild);
    require(world.isSigned(fmt::format("{}{}{}", request.charid, request.accountid, request.cid), request.sign),
            errcode::Login_Faild);
    // An account is attached only when a server number is set, and selectServer stores only
    // numbers that it found, so the lookup has a result here.
    require(world.servers.find(session.serverNumber)->open, errcode::Login_Stop);
    const auto character = world.accounts.characterOn(session.accountId, session.serverNumber);
    require(character && character->id == request.charid, errcode::Login_Faild);
    return required(world.findCharacter(request.charid), errcode::Login_Faild);
}

CharSelectMessage selectCharacter(Visit& visit, const CharSelectMessage& request) {
    Context context(visit.world, characterToSelect(visit, request));
    const bool isFreshStart = visit.world.accounts.takeNewSignIn(request.accountid);
    // Both lists of hooks run in one transaction, those of a fresh start first, so the login hooks
    // meet the state that these leave behind.
    visit.world.transact(context, [isFreshStart](Context& entering) {
        if (isFreshStart) {
            for (const auto& hook : entering.world.rules.freshStartHooks)
                hook(entering);
        }
        for (const auto& hook : entering.world.rules.loginHooks)
            hook(entering);
    });
    visit.outbox = std::move(context.outbox);
    // Built after the hooks have run, from the player as they left it.
    visit.session.mirror.emplace(context.player);
    visit.session.player = &context.player;
    visit.session.channelId = request.cid;
    return {.charid = request.charid, .accountid = request.accountid, .cid = request.cid, .result = 0};
}

HeartbeatReply tellTime(Visit& visit, const HeartbeatRequest&) {
    return {.systemtime = visit.now};
}

} // namespace

void addHandshakeRules(Rules& rules) {
    rules.on(greet);
    rules.on(listServers);
    rules.on(selectServer);
    rules.on(checkVersion);
    rules.on(listCharacters);
    rules.on(suggest);
    rules.on(createCharacter);
    rules.on(selectCharacter);
    rules.on(tellTime);
}

} // namespace server
