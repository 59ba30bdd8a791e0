/*
 * Carries a request from its rule to the encoded answer. dispatch() finds the handler, run() gives
 * it a Visit or a transacted Context, and afterChangePushes() puts the player's changes ahead of
 * what the handler pushed. Refusals and other exceptions end in encodeRefusal(), which shapes the
 * error like the expected reply where that type has a code field.
 */
#include "server/frame/dispatch.h"

#include <algorithm>

#include "base/log.h"
#include "base/numbers.h"
#include "protocol/messages/error.h"
#include "protocol/messages/heartbeat.h"
#include "server/frame/world.h"

namespace server {
namespace {

// Matches both name and kind, so a field of the right name that is not a number counts as absent.
const FieldType* numberField(const MessageType& type, std::string_view name) {
    for (const FieldType& field : type.fields) {
        if (field.name == name && field.kind == FieldKind::Number)
            return &field;
    }
    return nullptr;
}

// Prefers "result" when a type has both fields; null means that the type cannot carry a code.
const FieldType* codeField(const MessageType& type) {
    const FieldType* result = numberField(type, "result");
    return result ? result : numberField(type, "errorCode");
}

// Without a reply type that has a code field, the refusal falls back to an ErrorCodePush.
// Otherwise number fields that the request and reply share by name are copied across, and the rest
// keep their initial values.
std::string encodeRefusal(const MessageType* replyType, MessageView request, int code) {
    if (!replyType || !codeField(*replyType))
        return encodeOrThrow(ErrorCodePush{.result = code});
    AnyMessage reply(*replyType);
    for (const FieldType& field : request.type().fields) {
        const FieldType* echo = numberField(*replyType, field.name);
        if (echo && field.kind == FieldKind::Number)
            echo->number(reply.record()) = field.number(request.record());
    }
    // Set after the copying, so that a batch count in the request cannot replace it.
    if (const FieldType* batchCount = numberField(*replyType, "batchCount"))
        batchCount->number(reply.record()) = 1;
    // Written last, because a request field of the same name may just have been copied over it.
    codeField(*replyType)->number(reply.record()) = code;
    return encodeOrThrow(reply);
}

// Runs after the handler, so a player whom the handler has just put in the session is included.
// Before that there is no player to compare, and only the handler's messages go out.
Outbox afterChangePushes(Session& session, Exchange& exchange, bool withEquipment) {
    Outbox all;
    if (session.player)
        all = session.mirror->update(*session.player, exchange.now, withEquipment);
    std::ranges::move(exchange.outbox, std::back_inserter(all));
    return all;
}

Outbox run(World& world, Session& session, const Rules::Handler& handler, MessageView request) {
    if (!handler.needsPlayer) {
        Visit visit(world, session);
        handler.run(visit, request);
        return afterChangePushes(session, visit, true);
    }
    Context context(world, required(session.player, errcode::Login_Faild));
    // The handler's work is one transaction. If it throws, the pushes below are not built and the
    // context's outbox is lost with it.
    world.transact(context, [&](Context&) { handler.run(context, request); });
    return afterChangePushes(session, context, !context.replyCarriesEquipment);
}

} // namespace

Outbox dispatch(World& world, Session& session, MessageView request, std::optional<int> forcedRefusal) {
    const Rules::Handler* handler = world.rules.find(request.protId());
    const MessageType* refusalType = handler ? handler->refusalType : nullptr;
    // Comes before the check for a handler, so a forced refusal also covers requests without a
    // rule, and the handler does not run.
    if (forcedRefusal)
        return {encodeRefusal(refusalType, request, *forcedRefusal)};
    if (!handler) {
        logWarning("stand-in: no rule answers {} {}", request.protId(), request.type().name);
        return {encodeRefusal(nullptr, request, errcode::ZENRO_PROTISNOTLEGAL)};
    }
    try {
        Outbox answer = run(world, session, *handler, request);
        // A handler that pushed nothing and changed nothing still owes the client a message, so a
        // heartbeat reply fills in.
        if (answer.empty())
            answer.push_back(encodeOrThrow(HeartbeatReply{.systemtime = clampToInt(world.clock.now())}));
        // Refusal does not derive from std::exception, so it needs its own clause.
        return answer;
    } catch (const Refusal& refusal) {
        logDebug("stand-in: {} refused with {}", request.type().name, refusal.code);
        return {encodeRefusal(refusalType, request, refusal.code)};
    } catch (const std::exception& error) {
        logError("stand-in: {} failed: {}", request.type().name, error.what());
        return {encodeRefusal(refusalType, request, errcode::ZENRO_ABNORMAL)};
    }
}

} // namespace server
