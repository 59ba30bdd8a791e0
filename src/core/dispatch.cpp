/*
 * Routes each incoming message to the code that registered for its id. A reader, if there is one,
 * gets the raw bytes first; otherwise the message is decoded into the shared record of its id and
 * passed to the handler. The host's named listeners come last on either path. Registrations are
 * kept in game state, and the handler table is copied only when it is changed while shared.
 */
#include "core/dispatch.h"

#include <map>
#include <memory>
#include <unordered_map>

#include "base/game_state.h"
#include "base/log.h"
#include "core/network.h"
#include "core/saved_requests.h"
#include "host/bridge/system.h"
#include "protocol/registry.h"

namespace {

using HandlerTable = std::unordered_map<int, ProtHandler>;

struct Handlers {
    /// The table to change: its own copy first, while another copy of the state shares it.
    HandlerTable& toChange() {
        // A count above 1 means that a copy of the state holds this table too; changing it in
        // place would alter that copy. Fetch the table anew for each change, as a reference kept
        // from earlier may belong to a snapshot by now.
        if (table.use_count() > 1)
            table = std::make_shared<HandlerTable>(*table);
        return *table;
    }

    /// Shared by the copies of the state, so that a snapshot, or putting one back, copies no handler: the table
    /// changes only as features load and screens open, and every message reads it.
    std::shared_ptr<HandlerTable> table = std::make_shared<HandlerTable>();
};

GameState<Handlers> globalProtHandlers;
GameState<std::map<std::string, ProtHandler>> namedListeners;
GameState<std::unordered_map<int, ProtReader>> protReaders;

void callListeners(MessageView message) {
    // The names are gathered first, so that no listener runs inside the host's walk through them.
    std::vector<std::string> names;
    CQZGetAllProtListener([&names](const std::string& name) { names.push_back(name); });
    for (const std::string& name : names) {
        if (const auto found = namedListeners->find(name); found != namedListeners->end())
            found->second(message);
        else
            logWarning(" 你注册的函数找不到 {}", name);
    }
}

} // namespace

void QZProtRegHandler(int protId, ProtHandler func) {
    globalProtHandlers->toChange()[protId] = std::move(func);
}

ProtHandler QZProtGetHandler(int protId) {
    const HandlerTable& table = *globalProtHandlers->table;
    const auto found = table.find(protId);
    return found == table.end() ? ProtHandler{} : found->second;
}

void QZProtRegReader(int protId, ProtReader reader) {
    (*protReaders)[protId] = std::move(reader);
}

void registerProtListener(std::string name, ProtHandler listener) {
    (*namedListeners)[std::move(name)] = std::move(listener);
}

size_t MsgNetOnRecv(std::string_view buffer) {
    const MessageFrame frame = QZProtPick(buffer);
    if (frame.status != FrameStatus::Whole)
        return 0;
    logDebug("picked fd={} protId={} length={}", frame.connection, frame.protId, frame.length);
    if (const auto reader = protReaders->find(frame.protId); reader != protReaders->end()) {
        // An empty result isn't an error: the message goes on to the shared record and the handler
        // below.
        if (const std::optional<MessageView> read = reader->second(buffer)) {
            if (isLogged(LogLevel::Debug))
                logDebug("接收到服务端的数据 {}", describeMessage(*read));
            // Here this call comes before the listeners; on the other path it follows the handler,
            // and is left out when there is none.
            QZRecordBackDelProt(frame.protId);
            callListeners(*read);
            return frame.length;
        }
    }
    // An unknown id still gives the message's length, not 0, which would mean that no whole
    // message was there.
    AnyMessage* prot = QZProtGet(frame.protId);
    if (!prot) {
        logWarning("有未注册的协议,protId是:{}", frame.protId);
        return frame.length;
    }
    // A message that can't be decoded is skipped by its length, and neither handler nor listeners
    // hear of it.
    if (QZProtRead(buffer, *prot) == 0)
        return frame.length;

    // This is a copy of the handler, so the handler may replace its own registration while it
    // runs.
    if (const ProtHandler handler = QZProtGetHandler(frame.protId)) {
        if (isLogged(LogLevel::Debug))
            logDebug("接收到服务端的数据 {}", describeMessage(*prot));
        handler(*prot);
        QZRecordBackDelProt(frame.protId);
    } else {
        logDebug("message {} has no handler", frame.protId);
    }
    // Listeners hear a decoded message even when it has no handler.
    callListeners(*prot);
    return frame.length;
}
