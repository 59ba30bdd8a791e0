#include "data/errcode.h"
#include "data/tables/activity.h"
#include "protocol/messages/vip_welfare.h"
#include "server/activities/activity_rules.h"
#include "server/features.h"
#include "server/model/economy.h"

// The welfare of the VIP cards: a week-card period opens for 3 days of every 10 and a month-card period for 7 of every
// 30, counted from the character's first day, and the holder of the card claims each period's package once.

namespace server {
namespace {

enum CardKind { weekCard = 1, monthCard = 2 };

struct Cycle {
    int every = 0;
    int open = 0;
    int bit = 0;
    const Sheet<CardWelfareRow>* rows = nullptr;
};

Cycle cycleOf(int kind) {
    if (kind == weekCard)
        return {10, 3, 1, &meskar_activity.weekcard};
    return {30, 7, 2, &meskar_activity.monthcard};
}

struct WelfareSave {
    static constexpr std::string_view sectionName = "vipWelfare";

    int firstDay = -1;
    /// "kind_round" of the periods claimed.
    std::set<std::string> claimed;
    FIELDS(firstDay, claimed)
};

WelfareSave& welfareOf(Context& context) {
    WelfareSave& save = context.player.section<WelfareSave>();
    if (save.firstDay < 0)
        save.firstDay = context.today;
    return save;
}

struct Period {
    int round = 0;
    int number = 0; ///< the row of the sheet
    int start = 0;
    bool isOpen = false;
};

/// The period that is open now, or else the next one.
std::optional<Period> periodOf(Context& context, int kind) {
    const Cycle cycle = cycleOf(kind);
    const int rows = static_cast<int>(std::ranges::distance(*cycle.rows));
    if (rows == 0)
        return std::nullopt;
    const int days = context.today - welfareOf(context).firstDay;
    int round = days / cycle.every;
    const bool isOpen = days - round * cycle.every < cycle.open;
    if (!isOpen)
        ++round;
    const int number = (round % rows) + 1;
    // Open periods start a second before the day so that the client, which opens them only after their start, sees
    // them open at once.
    const int start = context.startOfDay(welfareOf(context).firstDay + round * cycle.every) - (isOpen ? 1 : 0);
    return Period{.round = round, .number = number, .start = start, .isOpen = isOpen};
}

std::string keyOf(int kind, int round) {
    return std::to_string(kind) + "_" + std::to_string(round);
}

std::string periodText(Context& context, int kind) {
    const auto period = periodOf(context, kind);
    if (!period)
        return "";
    const bool claimed = welfareOf(context).claimed.contains(keyOf(kind, period->round));
    return std::to_string(period->number) + "_" + std::to_string(period->start) + "_" + (claimed ? "2" : "1");
}

VipWelfareReply listWelfare(Context& context, const VipWelfareRequest&) {
    return {.weekPeriod = periodText(context, weekCard), .monthPeriod = periodText(context, monthCard)};
}

VipWelfareClaimReply claimWelfare(Context& context, const VipWelfareClaimRequest& request) {
    require(request.weekOrMonth == weekCard || request.weekOrMonth == monthCard, errcode::QZVipWelFareNotOpen);
    const Cycle cycle = cycleOf(request.weekOrMonth);
    require((context.player.vipBits(context.now) & cycle.bit) != 0, errcode::QZVipWelFareNotVip);
    const auto period = periodOf(context, request.weekOrMonth);
    require(period && period->isOpen && period->number == request.period, errcode::QZVipWelFareNotOpen);
    WelfareSave& save = welfareOf(context);
    require(save.claimed.insert(keyOf(request.weekOrMonth, period->round)).second, errcode::QZVipWelFareAlreadyGet);
    grantDrop(context, cycle.rows->at(period->number).reward);
    return {.weekOrMonth = request.weekOrMonth, .period = request.period, .result = 0};
}

/// The starts of the next periods of both cards.
VipWelfareNextChangeReply tellNextChange(Context& context, const VipWelfareNextChangeRequest&) {
    const auto nextStart = [&](int kind) {
        const Cycle cycle = cycleOf(kind);
        const int days = context.today - welfareOf(context).firstDay;
        return context.startOfDay(welfareOf(context).firstDay + (days / cycle.every + 1) * cycle.every);
    };
    return {.week = nextStart(weekCard), .month = nextStart(monthCard)};
}

VipWelfareChangedReply noteChange(Context&, const VipWelfareChangedRequest&) {
    return {};
}

} // namespace

bool hasWelfareClaim(Context& context, int kind) {
    const Cycle cycle = cycleOf(kind);
    const auto period = periodOf(context, kind);
    return period && period->isOpen && (context.player.vipBits(context.now) & cycle.bit) != 0 &&
           !welfareOf(context).claimed.contains(keyOf(kind, period->round));
}

void addWelfareRules(Rules& rules) {
    rules.on(listWelfare);
    rules.on(claimWelfare);
    rules.on(tellNextChange);
    rules.on(noteChange);
}

} // namespace server
