#include "core/saved_requests.h"

#include <algorithm>
#include <map>

#include "base/game_state.h"
#include "core/network.h"
#include "protocol/messages/activity_instance.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/instance.h"
#include "protocol/messages/maze.h"

namespace {

struct Exchange {
    int request;
    int reply;
};

/// The requests that a reconnect sends again until their replies come. The tower's two result queries stand with the
/// campaign's: a link lost while one waits would otherwise leave its battle waiting for a result that never comes.
constexpr Exchange recordBackDelProt[] = {
    {BattleStartRequest::protId, BattleOverReply::protId},
    {StageResultRequest::protId, StageResultReply::protId},
    {ActivityStageResultRequest::protId, ActivityStageResultReply::protId},
    {TowerResultRequest::protId, TowerResultReply::protId},
    {OccupyResultRequest::protId, OccupyResultReply::protId},
};

GameState<std::map<int, AnyMessage>> recordResendProt;

} // namespace

void QZRecordResendProt(MessageView prot) {
    if (std::ranges::count(recordBackDelProt, prot.protId(), &Exchange::request) > 0)
        recordResendProt->insert_or_assign(prot.protId(), AnyMessage(prot));
}

void QZRecordBackDelProt(int protId) {
    for (const Exchange& exchange : recordBackDelProt) {
        if (exchange.reply == protId)
            recordResendProt->erase(exchange.request);
    }
}

void QZReSendNecessaryProt() {
    // A copy, since each send saves its request anew.
    const std::map<int, AnyMessage> saved = *recordResendProt;
    for (const auto& [protId, request] : saved)
        QZNetSendProt(request);
}

bool hasSavedRequests() {
    return !recordResendProt->empty();
}

void clearSavedRequests() {
    recordResendProt->clear();
}
