#include <algorithm>

#include "base/text.h"
#include "data/errcode.h"
#include "data/tables/activitylive.h"
#include "protocol/messages/activity_live.h"
#include "server/activities/activity_rules.h"
#include "server/features.h"
#include "server/model/economy.h"

// The daily liveness: what the player does in the other features counts toward the day's tasks, each done task adds
// its points, and each box of points is claimed once a day.

namespace server {
namespace {

/// The kind of task that each event counts toward: the `type` of the liveness table's rows.
std::optional<int> taskKindOf(GameEvent::Kind kind) {
    using Kind = GameEvent::Kind;
    switch (kind) {
    case Kind::StageCleared:
        return 1;
    case Kind::BossAttacked:
        return 2;
    case Kind::CardStarRaised:
        return 3;
    case Kind::ArenaFought:
        return 4;
    case Kind::StaminaBought:
        return 5;
    case Kind::StaminaGiven:
        return 6;
    case Kind::AreaExplored:
        return 7;
    case Kind::TowerFloorCleared:
        return 8;
    case Kind::LadderChallenged:
        return 9;
    case Kind::CardLevelled:
        return 10;
    default:
        return std::nullopt;
    }
}

struct LivenessSave {
    static constexpr std::string_view sectionName = "liveness";

    int day = -1;
    std::map<int, int> counts;
    std::set<int> claimed;
    /// The next query is the login's, which opens the liveness only once the day has begun to count.
    bool loginQueryAhead = false;
    FIELDS(day, counts, claimed, loginQueryAhead)
};

LivenessSave& livenessOf(Context& context) {
    LivenessSave& save = context.player.section<LivenessSave>();
    if (save.day != context.today)
        save = {.day = context.today, .loginQueryAhead = save.loginQueryAhead};
    return save;
}

int pointsOf(const LivenessSave& save) {
    int points = 0;
    for (const LivenessTaskRow& task : meskar_activitylive.activity) {
        const auto found = save.counts.find(task.id);
        if (found != save.counts.end() && found->second >= task.count)
            points += task.live;
    }
    return points;
}

/// The login's query finds the liveness open, and so pops it up, only once the day's first task has counted; any other
/// query finds it open.
bool isOpenFor(LivenessSave& save) {
    const bool atLogin = std::exchange(save.loginQueryAhead, false);
    return !atLogin || !save.counts.empty() || !save.claimed.empty();
}

LivenessReply listLiveness(Context& context, const LivenessRequest&) {
    LivenessSave& save = livenessOf(context);
    if (!isOpenFor(save))
        return {.isOpen = 0, .rewardList = "", .activityList = "", .totalLive = 0};
    std::string counts;
    for (const auto& [task, count] : save.counts)
        counts += (counts.empty() ? "" : "|") + joinInts({task, count}, "_");
    return {.isOpen = 1,
            .rewardList = joinInts({save.claimed.begin(), save.claimed.end()}, "_"),
            .activityList = counts,
            .totalLive = pointsOf(save)};
}

LivenessClaimReply claimBox(Context& context, const LivenessClaimRequest& request) {
    const LivenessRewardRow& box =
        required(meskar_activitylive.reward.find(request.rewardId), errcode::activitylive_LiveNotReach);
    LivenessSave& save = livenessOf(context);
    require(!save.claimed.contains(box.id), errcode::activitylive_RewardHaveCollect);
    require(pointsOf(save) >= box.live, errcode::activitylive_LiveNotReach);
    save.claimed.insert(box.id);
    grantDrop(context, box.dropid);
    return {.rewardId = box.id};
}

/// Counts the event toward every task of its kind.
void count(Context& context, const GameEvent& event) {
    const std::optional<int> kind = taskKindOf(event.kind);
    if (!kind)
        return;
    for (const LivenessTaskRow& task : meskar_activitylive.activity) {
        if (task.type == *kind)
            ++livenessOf(context).counts[task.id];
    }
}

} // namespace

bool hasLivenessClaim(Context& context) {
    const LivenessSave& save = livenessOf(context);
    return std::ranges::any_of(meskar_activitylive.reward, [&](const LivenessRewardRow& box) {
        return !save.claimed.contains(box.id) && pointsOf(save) >= box.live;
    });
}

void addLivenessRules(Rules& rules) {
    rules.on(listLiveness);
    rules.on(claimBox);
    rules.onEvent(count);
    rules.onLogin([](Context& context) { livenessOf(context).loginQueryAhead = true; });
}

} // namespace server
