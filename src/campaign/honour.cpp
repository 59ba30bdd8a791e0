#include "campaign/honour.h"

#include "base/text.h"
#include "campaign/campaign_model.h"
#include "campaign/named_records.h"
#include "core/network.h"
#include "protocol/messages/instance.h"
#include "ui/errors.h"

GameState<HonourData> honourData;

namespace {

constexpr size_t numbersPerRecord = 4;

void onRanking(const StageHonoursReply& reply) {
    if (!acceptReply(reply.result))
        return;
    honourData->honour_list.clear();
    for (const auto& [id, name, numbers] : splitNamedRecords(reply.honorList, numbersPerRecord))
        honourData->honour_list.push_back({id, name, numbers[0], numbers[1], numbers[2]});
    if (honourData->onRanking)
        honourData->onRanking();
}

void onTeam(const HonourTeamReply& reply) {
    if (!acceptReply(reply.result))
        return;
    honourData->honour_team.clear();
    for (const std::vector<int>& entry : splitIntRecords(reply.arrayList, 2))
        honourData->honour_team[entry[0]] = entry[1];
    if (honourData->onTeam)
        honourData->onTeam();
}

} // namespace

void initHonour() {
    QZProtRegHandler(onRanking);
    QZProtRegHandler(onTeam);
}

void instance_pro::get_honour_ranking_cs(HonourType type) {
    honourData->honour_type = type;
    lockTouchAndSend(StageHonoursRequest{.fbId = instance_data->select_stage_hard, .flag = static_cast<int>(type)});
}

void instance_pro::get_honour_team_cs(int place) {
    lockTouchAndSend(HonourTeamRequest{
        .fbId = instance_data->select_stage_hard, .place = place, .flag = static_cast<int>(honourData->honour_type)});
}
