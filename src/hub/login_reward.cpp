#include "hub/login_reward.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"
#include "core/network.h"
#include "data/tables/activity.h"
#include "hub/hub.h"
#include "protocol/messages/login_reward.h"
#include "ui/requests.h"

GameState<LoginRewardState> loginRewardLogic;
GameState<Signal<LoginRewardGain>> loginRewardClaimed;
GameState<Signal<int>> loginRewardRefused;

namespace {

/// The last query: whether its reply opens the screen, and what it opens.
struct Query {
    bool open = false;
    Callback then;
};

GameState<Query> lastQuery;

/// Each reply does what the last query asked, whichever query it answers.
void answerQuery(const LoginRewardStateReply& reply) {
    const Query query = *lastQuery;
    if (query.then && (query.open || reply.times != reply.recieveTimes))
        query.then();
}

void onCounts(const LoginRewardStateReply& reply) {
    *loginRewardLogic = {.loginDays = reply.times, .getDays = reply.recieveTimes, .isFirst = reply.flag};
}

std::vector<int> claimedDays(std::string_view text) {
    std::vector<int> days;
    for (const std::string_view piece : splitText(text, '_')) {
        if (const std::optional<int> day = parseInt(piece))
            days.push_back(*day);
    }
    return days;
}

/// The views tell a refusal themselves: confirming its text closes the pop-up too.
void onRefusedClaim(const LoginRewardClaimReply& reply) {
    loginRewardRefused->emit(reply.result);
}

void onClaimed(const LoginRewardClaimReply& reply) {
    loginRewardLogic->getDays = loginRewardLogic->loginDays;
    loginRewardClaimed->emit(loginRewardGain(claimedDays(reply.recieveStr)));
}

} // namespace

void initLoginReward() {
    // The game start's query locks nothing; the screen's query does, and so its reply unlocks.
    onReply(onCounts, {.unlocks = false});
    onReply(onClaimed, {.refusal = Refusal::silent, .onRefused = onRefusedClaim});
}

void QZLoginRewardInit() {
    loginRewardLogic.clear();
}

void loginRewardLogicFunc::sGetData(bool open, const Callback& then) {
    *lastQuery = {.open = open, .then = then};
    if (open)
        request<LoginRewardStateReply>(LoginRewardStateRequest{}, answerQuery);
    else
        requestWithoutLock<LoginRewardStateReply>(LoginRewardStateRequest{}, answerQuery);
}

void loginRewardLogicFunc::clearDrawCardInfo() {}

void claimLoginReward() {
    request(LoginRewardClaimRequest{});
}

std::optional<int> loginRewardDrop(int day) {
    const LoginRewardRow* row = meskar_activity.loginreward.find(day);
    if (!row)
        return std::nullopt;
    return row->dropIn(loginRewardLogic->isFirstCycle());
}

LoginRewardGain loginRewardGain(const std::vector<int>& days) {
    LoginRewardGain gain;
    int nowDay = 1;
    for (const int day : days) {
        nowDay = std::max(nowDay, day);
        if (const std::optional<int> drop = loginRewardDrop(day); drop && day != LoginRewardRow::lastDay)
            gain.dropIds.push_back(*drop);
    }
    gain.lastDay = std::ranges::find(days, LoginRewardRow::lastDay) != days.end();
    // From the sixth day on, what tomorrow brings is the last day's card.
    if (loginRewardLogic->isFirstCycle() && !gain.lastDay)
        gain.nextDay = std::min(nowDay + 1, LoginRewardRow::lastDay);
    return gain;
}
