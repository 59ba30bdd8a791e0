/*
 * Requests the honour rankings and teams of the chosen difficulty and stores the replies in
 * honourData. Each reply replaces the earlier list or team before its signal is emitted, so
 * subscribers read complete data.
 */
#include "campaign/honour.h"

#include "base/text.h"
#include "campaign/campaign_model.h"
#include "campaign/named_records.h"
#include "protocol/messages/instance.h"
#include "ui/requests.h"

GameState<HonourData> honourData;

namespace {

constexpr size_t numbersPerRecord = 4;

void onRanking(const StageHonoursReply& reply) {
    honourData->honour_list.clear();
    for (const auto& [id, name, numbers] : splitNamedRecords(reply.honorList, numbersPerRecord))
        honourData->honour_list.push_back({id, name, numbers[0], numbers[1], numbers[2]});
    honourData->rankingArrived.emit();
}

void onTeam(const HonourTeamReply& reply) {
    honourData->honour_team.clear();
    for (const std::vector<int>& entry : splitIntRecords(reply.arrayList, 2))
        honourData->honour_team[entry[0]] = entry[1];
    honourData->teamArrived.emit();
}

} // namespace

void initHonour() {
    onReply(onRanking);
    onReply(onTeam);
}

void instance_pro::get_honour_ranking_cs(HonourType type) {
    // The kind is kept before the request goes out, because get_honour_team_cs sends it again and
    // the screen highlights its button by it.
    honourData->honour_type = type;
    request(StageHonoursRequest{.fbId = instance_data->select_stage_hard, .flag = static_cast<int>(type)});
}

void instance_pro::get_honour_team_cs(int place) {
    request(HonourTeamRequest{
        .fbId = instance_data->select_stage_hard, .place = place, .flag = static_cast<int>(honourData->honour_type)});
}
