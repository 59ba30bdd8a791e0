/*
 * Fetches and parses the server lists, settles which server is the default and connects to it. A
 * list reply replaces both shared lists and redraws the card, which in turn calls back here to
 * choose the default. Connecting goes straight to the gateway for an open server; for a closed one
 * the account server is asked for its status first, and the reply either resumes the connection or
 * shows the opening time. Each request sent from here for a list or a status starts the running
 * indicator, and its reply handler stops it.
 */
#include "account/server_list.h"

#include <algorithm>

#include "account/login_texts.h"
#include "account/server_card.h"
#include "base/text.h"
#include "core/login_state.h"
#include "core/net_client.h"
#include "host/bridge/kits.h"
#include "host/bridge/layers.h"
#include "ui/message_boxes.h"

GameState<ServerLists> serverLists;

namespace {

// The positions of an entry's fields. The two lists give name and description in opposite order.
namespace OwnField {
enum : size_t { sname, sdesc, sip, sport, status, cname, cjob, csex, clevel, isbusy };
}
namespace Field {
// sip, sport and status hold places 2 to 4 in both enums, and readServer relies on that. isbusy is
// at 9 in the own list and at 5 here, so it is passed in, as are the two swapped fields.
enum : size_t { sdesc, sname, sip, sport, status, isbusy, opentime, iconflag };
}

/// What both lists have in the same place; nothing for an entry that cannot be connected to.
std::optional<ServerEntry> readServer(const ReplyFields& fields, size_t name, size_t desc, size_t isbusy) {
    const std::optional<int> port = fields.number(Field::sport);
    const std::optional<int> status = fields.number(Field::status);
    // The entry must reach at least as far as isbusy: 10 fields in the own list, 6 in the other.
    // There opentime and iconflag come after it, so an entry may lack them.
    if (fields.size() <= isbusy || fields.text(name).empty() || !port || !status)
        return std::nullopt;
    return ServerEntry{.sname = fields.text(name),
                       .sdesc = fields.text(desc),
                       .sip = fields.text(Field::sip),
                       .sport = *port,
                       .status = *status,
                       .isbusy = fields.number(isbusy) == 1};
}

// Entries are split by '|' and their fields by ','. An unreadable entry is skipped and the rest
// are kept; a character number that cannot be read becomes 0.
void QZInitServerL1(std::string_view text) {
    serverLists->serverL1.clear();
    for (const std::string_view entry : splitText(text, '|')) {
        const ReplyFields fields(entry, ',');
        if (const auto server = readServer(fields, OwnField::sname, OwnField::sdesc, OwnField::isbusy))
            serverLists->serverL1.push_back({.server = *server,
                                             .cname = fields.text(OwnField::cname),
                                             .cjob = fields.number(OwnField::cjob).value_or(0),
                                             .csex = fields.number(OwnField::csex).value_or(0),
                                             .clevel = fields.number(OwnField::clevel).value_or(0)});
    }
}

void QZInitServerL2(std::string_view text) {
    serverLists->serverL2.clear();
    for (const std::string_view entry : splitText(text, '|')) {
        const ReplyFields fields(entry, ',');
        std::optional<ServerEntry> server = readServer(fields, Field::sname, Field::sdesc, Field::isbusy);
        if (!server)
            continue;
        server->opentime = fields.text(Field::opentime);
        // An unknown number is stored as it is. It matches none of the flags that TextServerL
        // tests, so it draws no word.
        if (const std::optional<int> flag = fields.number(Field::iconflag))
            server->iconflag = static_cast<ServerIconFlag>(*flag);
        serverLists->serverL2.push_back(*server);
    }
}

// Searches the full list only, not the player's own. The pointer leads into serverL2 and holds
// until the next list reply rebuilds it.
const ServerEntry* findServer(std::string_view name) {
    const auto found = std::ranges::find(serverLists->serverL2, name, &ServerEntry::sname);
    return found == serverLists->serverL2.end() ? nullptr : &*found;
}

void setGateway(const ServerEntry& server) {
    loginGlobals->CONF_GATEWAY_IP = server.sip;
    loginGlobals->CONF_GATEWAY_PORT = server.sport;
}

bool isConnected() {
    return loginGlobals->globalFd > 0;
}

QueryValue accountIdValue() {
    return {"accountid", std::to_string(login_register->userid)};
}

} // namespace

void QZGetSetverL() {
    // Once the gateway is connected, the card's timer may still fire, but no list is requested any
    // more.
    if (isConnected())
        return;
    requestFromAccountServer(ConnectType::serverList,
                             {accountIdValue(), {"password", login_register->psw}, clientType(), channelValue()});
    CQZStartRequestRunning();
}

void onServerListReply(std::string_view text) {
    // No kind that the retry box answers to.
    setKindInFlight(ConnectType::deviceLogin);
    // The reply is the own list, '#', then the full list. A missing half counts as empty, so old
    // entries never survive a reply.
    const auto parts = splitText(text, '#');
    QZInitServerL1(parts.empty() ? "" : parts[0]);
    QZInitServerL2(parts.size() < 2 ? "" : parts[1]);
    // The default is chosen inside this call, and only if the login screen is up and the card is
    // allowed.
    QZDrawServerCard();
    CQZStopRequestRunning();
    // An empty reply or a bare "#" means that there are no servers and passes silently. A reply
    // such as "abc" has content but yields no entry, and that brings up the message.
    const bool isEmptyList = text.empty() || text == "#";
    if (!isEmptyList && serverLists->serverL1.empty() && serverLists->serverL2.empty())
        QZMsgBoxCreateWithString(TextRegister::serverChoiceFailed);
}

void QZFilterServer() {
    // Binds by position, so the names must follow the order of the members in ServerLists.
    auto& [own, all, chosen] = *serverLists;
    const auto recommended = std::ranges::find(all, ServerIconFlag::recommended, &ServerEntry::iconflag);
    // An earlier choice that is still listed wins and takes over the new entry, with its fresh
    // status. One that has dropped out gives way to the first own server, then to a recommended
    // one; if there is neither, it stays. Only with no choice at all is the last listed server
    // taken. With chosen C, no own servers and a list of A and a recommended B, the result is B.
    if (const ServerEntry* listed = chosen ? findServer(chosen->sname) : nullptr)
        chosen = *listed;
    else if (!own.empty())
        chosen = own.front().server;
    else if (recommended != all.end())
        chosen = *recommended;
    else if (!chosen && !all.empty())
        chosen = all.back();
}

void QZCleanDataServer() {
    serverLists.clear();
}

std::optional<std::string> defaultServerDesc() {
    const std::optional<ServerEntry>& chosen = serverLists->defaultServer;
    return chosen ? std::optional(chosen->sdesc) : std::nullopt;
}

void QZChooseServerConnect() {
    const std::optional<ServerEntry> chosen = serverLists->defaultServer;
    if (!chosen)
        return;
    // The status reply calls this function again only when the server has turned out to be open,
    // so that second call ends here and cannot ask in a circle.
    if (chosen->isOpen()) {
        connectToServer(*chosen);
        return;
    }
    setGateway(*chosen);
    requestFromAccountServer(ConnectType::serverStatus, {{"sname", chosen->sname}});
    CQZStartRequestRunning();
}

void onServerStatusReply(const ReplyFields& reply) {
    // Stopped first, so that none of the early returns below leaves the indicator running.
    CQZStopRequestRunning();
    std::optional<ServerEntry>& chosen = serverLists->defaultServer;
    if (!chosen)
        return;
    const std::optional<int> status = reply.number(0);
    if (!status) {
        QZMsgBoxCreateWithString(TextRegister::serverChoiceFailed);
        return;
    }
    // Changes the default only, not its entry in serverL2, so the next QZFilterServer puts the
    // listed status back.
    chosen->status = *status;
    if (chosen->isOpen())
        QZChooseServerConnect();
    else
        showOpenTime(chosen->sname);
}

void connectToServer(const ServerEntry& server) {
    setGateway(server);
    // The server's data is recorded even when a connection exists; only the connecting itself is
    // skipped then.
    login_register->servername = server.sname;
    login_register->ip = server.sip;
    login_register->port = server.sport;
    if (isConnected())
        return;
    CQZStartRequestRunning();
    connectToGateway();
}

void showOpenTime(std::string_view serverName) {
    // Shows nothing for a server that is missing from the full list, such as one known only from
    // the player's own, or that came without an opening time.
    if (const ServerEntry* server = findServer(serverName); server && !server->opentime.empty())
        QZMsgBoxCreateWithString(server->opentime);
}

// Needs the character's id and the server name that connectToServer records, so it belongs after
// both are set.
void QZNoticeSelectServer() {
    const int charId = loginGlobals->globalCharId;
    requestFromAccountServer(ConnectType::recordLoginLog, {accountIdValue(),
                                                           {"password", login_register->psw},
                                                           clientType(),
                                                           channelValue(),
                                                           {"servername", login_register->servername},
                                                           {"charid", std::to_string(charId)}});
    CQZsetCharIDandServerName(charId, login_register->servername);
    CQZShareSetChatID(charId);
}
