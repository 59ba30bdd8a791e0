#include "hub/login_reward.h"

#include <algorithm>
#include <utility>

#include "base/numbers.h"
#include "base/text.h"
#include "core/network.h"
#include "data/errcode.h"
#include "data/tables/activity.h"
#include "hub/login_reward_screens.h"
#include "protocol/messages/login_reward.h"
#include "ui/message_boxes.h"

GameState<LoginRewardState> loginRewardLogic;

namespace {

struct Query {
    bool opensScreen = false;
};

GameState<Query> query;

void onCounts(const LoginRewardStateReply& reply) {
    *loginRewardLogic = {.loginDays = reply.times, .getDays = reply.recieveTimes, .isFirst = reply.flag};
    if (std::exchange(query->opensScreen, false)) {
        unlockTouch();
        openLoginRewardScreen();
    } else if (reply.times != reply.recieveTimes) {
        openYouLayerForDeque(UIdequetypeTable::loginRewardPush, showLoginRewardPopup);
    }
}

std::vector<int> claimedDays(std::string_view text) {
    std::vector<int> days;
    for (const std::string_view piece : splitText(text, '_')) {
        if (const std::optional<int> day = parseInt(piece))
            days.push_back(*day);
    }
    return days;
}

void onClaimed(const LoginRewardClaimReply& reply) {
    unlockTouch();
    if (reply.result != 0) {
        QZMsgBoxCreateWithString(QZGetErrstr(reply.result), BoxKind::Ok, onOk(closeLoginRewardPopup));
        return;
    }
    loginRewardLogic->getDays = loginRewardLogic->loginDays;
    redrawLoginRewardScreen();
    const LoginRewardGain gain = loginRewardGain(claimedDays(reply.recieveStr));
    if (gain.dropIds.empty())
        closeLoginRewardPopup();
    else
        showLoginRewardBox(gain);
}

} // namespace

void initLoginReward() {
    QZProtRegHandler(onCounts);
    QZProtRegHandler(onClaimed);
}

void QZLoginRewardInit() {
    loginRewardLogic.clear();
}

void loginRewardLogicFunc::sGetData(bool open) {
    query->opensScreen = open;
    if (open)
        lockTouchAndSend(LoginRewardStateRequest{});
    else
        QZNetSendProt(LoginRewardStateRequest{});
}

void claimLoginReward() {
    lockTouchAndSend(LoginRewardClaimRequest{});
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
    if (loginRewardLogic->isFirstCycle() && nowDay < LoginRewardRow::lastDay)
        gain.nextDay = nowDay + 1;
    return gain;
}
