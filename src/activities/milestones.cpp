/*
 * Caches what the server says about each milestone activity and turns it, together with the data
 * sheets, into the rows that the screen lists. openMilestones sends a request whose callback draws
 * from this cache, so the handlers registered by initMilestones must have stored the reply before
 * that callback runs. A tap goes to touchMilestone, which either explains a refusal or sends a
 * claim. The claim is recorded only when its reply comes back, through afterClaim, which then
 * signals the open list to rebuild. Rows are built afresh on every call and never written back to
 * the cache.
 */
#include "activities/milestones.h"

#include <algorithm>

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "core/localisation.h"
#include "core/player.h"
#include "data/card_formulas.h"
#include "data/goods.h"
#include "data/tables/activity.h"
#include "data/tables/resconf/task.h"
#include "host/bridge/clock.h"
#include "model/player/vip_gate.h"
#include "protocol/messages/group_buy.h"
#include "protocol/messages/power_rise.h"
#include "protocol/messages/rush_level.h"
#include "protocol/messages/vip_welfare.h"
#include "shop/shop.h"
#include "ui/message_boxes.h"
#include "ui/requests.h"
#include "ui/reward_boxes.h"

GameState<MilestoneData> milestone_data;

namespace {

using namespace activity_func;

// States in the level rush's finish list. An id missing from that list counts as 0, which is
// neither reached nor claimed. Welfare periods use a numbering of their own, below.
constexpr int claimedFlag = 3;
constexpr int reachedFlag = 1;
constexpr int welfareClaimed = 2;

// Pieces that are not numbers are skipped, so "3_x_12" gives 3 and 12.
std::vector<int> numbersOf(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string_view piece : splitText(text, '_')) {
        if (const auto number = parseInt(piece))
            numbers.push_back(*number);
    }
    return numbers;
}

bool contains(const std::vector<int>& list, int key) {
    return std::ranges::find(list, key) != list.end();
}

// Fills the part common to the sheets. The caller sets the state fields; isvip keeps its default
// of true for power and level-rush rows, which need no card.
MilestoneRow rowOf(int key, int reward, int taskId) {
    return {.key = key, .reward = reward, .items = QZGetDropItemsInfo(reward), .desc = get_activity_desc(taskId)};
}

void sortRows(std::vector<MilestoneRow>& rows) {
    // With key 2 claimed and keys 5 and 9 open, the order becomes 5, 9, 2. Stability matters for
    // welfare, where a week and a month period may share a number: the week card then stays first,
    // as the map yields it first.
    std::ranges::stable_sort(rows, {}, [](const MilestoneRow& row) { return std::pair(row.receive, row.key); });
}

std::vector<MilestoneRow> groupBuyRows() {
    const MilestoneData& data = *milestone_data;
    std::vector<MilestoneRow> rows;
    for (const GroupBuyRow& sheet : meskar_activity.groupon) {
        MilestoneRow row = rowOf(sheet.id, sheet.reward, sheet.taskId);
        row.receive = contains(data.group_buy_record, sheet.id) ? 1 : 0;
        // The sheet's id is itself the number of recharging players needed, which is why it also
        // serves as the target: row 50 is reached at a count of 63, and at exactly 50.
        row.finish = sheet.id <= data.recharge_number;
        row.isvip = QZActGrpIsVipOk(sheet.id);
        row.progress = data.recharge_number;
        row.target = sheet.id;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<MilestoneRow> powerRows() {
    std::vector<MilestoneRow> rows;
    // Read once per build, so a change in power shows only when the rows are built again. Unlike
    // the level rush, this kind works out finish here and not from a server flag.
    const int power = QZGetGlobalCharPower();
    for (const PowerMilestoneRow& sheet : meskar_activity.combatup) {
        MilestoneRow row = rowOf(sheet.id, sheet.reward, sheet.taskId);
        row.receive = contains(milestone_data->inc_power_record, sheet.id) ? 1 : 0;
        row.finish = power >= sheet.combatNum;
        row.progress = power;
        row.target = sheet.combatNum;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<MilestoneRow> levelRushRows() {
    const MilestoneData& data = *milestone_data;
    const int64_t now = CQZUtilGetServerTime();
    std::vector<MilestoneRow> rows;
    for (const LevelMilestoneRow& sheet : meskar_activity.levelup) {
        const auto start = data.level_up_unfinish.find(sheet.id);
        // A row without a recorded start counts as opened now, so it is not dropped as expired.
        const int64_t opened = start == data.level_up_unfinish.end() ? now : start->second;
        // The sheet's time is in minutes, and the widening keeps the product out of 32-bit
        // overflow. With a start of 1000 and a time of 30 the row lasts through 2800 and is
        // dropped from 2801 on, claimed or not.
        if (now > opened + int64_t{sheet.time} * 60)
            continue;
        const auto flag = data.level_up_finish.find(sheet.id);
        const int state = flag == data.level_up_finish.end() ? 0 : flag->second;
        MilestoneRow row = rowOf(sheet.id, sheet.reward, sheet.taskId);
        row.receive = state == claimedFlag ? 1 : 0;
        // The server's state decides, not the level: progress and target below are only for
        // display. A claimed row has state 3 and so is not finished, which touchMilestone has to
        // allow for.
        row.finish = state == reachedFlag;
        row.progress = QZGetGlobalCharLv();
        row.target = sheet.maxlv;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<MilestoneRow> welfareRows() {
    const MilestoneData& data = *milestone_data;
    if (data.welfareListEmpty)
        return {};
    const VipCards cards = QZPlayerGetCharVIPType(QZGetCahrVipLevel());
    std::vector<MilestoneRow> rows;
    for (const auto& [ptype, period] : data.vip_reward_info) {
        const CardWelfareRow* sheet =
            (ptype == 1 ? meskar_activity.weekcard : meskar_activity.monthcard).find(period.id);
        // A period without a sheet row still gets a line, with its key but no goods, no text and a
        // reward of 0.
        MilestoneRow row = sheet ? rowOf(period.id, sheet->reward, sheet->taskId) : MilestoneRow{.key = period.id};
        row.ptype = ptype;
        row.receive = period.flag == welfareClaimed ? 1 : 0;
        // Here finish means holding the card, the same as isvip. Whether the period has opened is
        // left to opensAt.
        row.finish = ptype == 1 ? cards.week : cards.month;
        row.isvip = row.finish;
        row.opensAt = period.time;
        rows.push_back(std::move(row));
    }
    return rows;
}

/// The hub row's flag after a claim, from the rows as they stood before it: the hub's test of a row still to be
/// claimed asks for a reward of nought that is finished.
void noteClaim(const std::vector<MilestoneRow>& before) {
    set_wonderful_act_is_finish(
        std::ranges::any_of(before, [](const MilestoneRow& row) { return row.reward == 0 && row.finish; }));
}

/// Shows the reward, records the claim and tells the open list.
template <class Record>
void afterClaim(Milestones kind, int reward, Record record) {
    // Taken before record() runs, because noteClaim judges the rows as they stood before the
    // claim.
    const std::vector<MilestoneRow> before = milestoneRows(kind);
    QZCreateGetItemMsgBox(reward);
    record();
    noteClaim(before);
    // Must come last: the open list answers by rebuilding its rows from the cache, and would still
    // show the row as unclaimed if the record were not yet in place.
    milestone_data->claimed.emit(kind);
}

template <class Sheet>
int rewardOf(const Sheet& sheet, int key) {
    // A key that the sheet lacks gives a reward of 0, and the claim is still recorded.
    const auto* row = sheet.find(key);
    return row ? row->reward : 0;
}

// The reply carries the full claimed list, so it replaces the cached one. The claim reply below
// carries one id and only appends.
void onGroupBuy(const GroupBuyReply& reply) {
    milestone_data->recharge_number = reply.groupBuyNowNum;
    milestone_data->group_buy_record = numbersOf(reply.prizeRecievedId);
}

void onGroupBuyClaimed(const GroupBuyClaimReply& reply) {
    afterClaim(Milestones::groupBuy, rewardOf(meskar_activity.groupon, reply.prizeRecieveId),
               [&] { milestone_data->group_buy_record.push_back(reply.prizeRecieveId); });
}

void onPower(const PowerRiseReply& reply) {
    milestone_data->inc_power_record = numbersOf(reply.batEffStr);
}

void onPowerClaimed(const PowerRiseClaimReply& reply) {
    afterClaim(Milestones::power, rewardOf(meskar_activity.combatup, reply.batEffId),
               [&] { milestone_data->inc_power_record.push_back(reply.batEffId); });
}

void onLevelRush(const LevelRushReply& reply) {
    MilestoneData& data = *milestone_data;
    // Both maps are emptied first, or ids absent from the new reply would keep their old start or
    // state.
    data.level_up_unfinish.clear();
    data.level_up_finish.clear();
    for (const std::vector<int>& record : splitIntRecords(reply.unfinish, 2))
        data.level_up_unfinish[record[0]] = record[1];
    for (const std::vector<int>& record : splitIntRecords(reply.finishList, 2))
        data.level_up_finish[record[0]] = record[1];
}

void onLevelRushClaimed(const LevelRushClaimReply& reply) {
    afterClaim(Milestones::levelRush, rewardOf(meskar_activity.levelup, reply.prizeRecieveId),
               [&] { milestone_data->level_up_finish[reply.prizeRecieveId] = claimedFlag; });
}

/// A period "number_start_flag"; none for an empty text. A text without a number empties the whole list.
void readPeriod(int ptype, std::string_view text) {
    if (text.empty())
        return;
    // For example "12_5000_2" is period 12, starting at 5000 and claimed.
    const std::vector<std::string_view> fields = splitText(text, '_');
    const auto id = parseInt(fields[0]);
    if (!id) {
        // This hides the other card's period too, since welfareRows returns nothing while the flag
        // is set.
        milestone_data->welfareListEmpty = true;
        return;
    }
    // Missing or unreadable later fields fall back to a start of 0 and a flag of 1, so a bare "12"
    // is an open, unclaimed period.
    milestone_data->vip_reward_info[ptype] = {
        .id = *id,
        .time = fields.size() > 1 ? parseInt64(fields[1]).value_or(0) : 0,
        .flag = fields.size() > 2 ? parseInt(fields[2]).value_or(1) : 1,
    };
}

void onWelfare(const VipWelfareReply& reply) {
    milestone_data->vip_reward_info.clear();
    // readPeriod only ever sets this flag, so it has to be lowered here before the two texts are
    // read.
    milestone_data->welfareListEmpty = false;
    readPeriod(1, reply.weekPeriod);
    readPeriod(2, reply.monthPeriod);
}

void onWelfareClaimed(const VipWelfareClaimReply& reply) {
    afterClaim(Milestones::welfare,
               rewardOf(reply.weekOrMonth == 1 ? meskar_activity.weekcard : meskar_activity.monthcard, reply.period),
               [&] {
                   auto& info = milestone_data->vip_reward_info;
                   // The reply's weekOrMonth is the ptype that keys the map. If the cache holds no
                   // such period nothing is marked, and no empty entry is created.
                   if (const auto period = info.find(reply.weekOrMonth); period != info.end())
                       period->second.flag = welfareClaimed;
               });
}

// The default serves the level rush; welfare taps return before touchMilestone asks for this text.
std::string_view shortOf(Milestones kind) {
    switch (kind) {
    case Milestones::groupBuy:
        return "充值人数不足";
    case Milestones::power:
        return "战力不足";
    default:
        return "等级不足";
    }
}

} // namespace

// Needed before the first openMilestones, since these handlers are what fills the cache the rows
// are built from.
void initMilestones() {
    onReply(onGroupBuy);
    onReply(onGroupBuyClaimed);
    onReply(onPower);
    onReply(onPowerClaimed);
    onReply(onLevelRush);
    onReply(onLevelRushClaimed);
    onReply(onWelfare);
    onReply(onWelfareClaimed);
}

void openMilestones(Milestones kind) {
    // Generic because each request has its own reply type. The reply itself is ignored, as drawing
    // reads the cache, and kind is captured by value because the callback outlives this call.
    const auto draw = [kind](const auto&) { drawMilestoneScreen(kind); };
    switch (kind) {
    case Milestones::groupBuy:
        request<GroupBuyReply>(GroupBuyRequest{}, draw);
        break;
    case Milestones::power:
        request<PowerRiseReply>(PowerRiseRequest{}, draw);
        break;
    case Milestones::levelRush:
        request<LevelRushReply>(LevelRushRequest{}, draw);
        break;
    case Milestones::welfare:
        request<VipWelfareReply>(VipWelfareRequest{}, draw);
        break;
    }
}

std::vector<MilestoneRow> milestoneRows(Milestones kind) {
    std::vector<MilestoneRow> rows;
    switch (kind) {
    case Milestones::groupBuy:
        rows = groupBuyRows();
        break;
    case Milestones::power:
        rows = powerRows();
        break;
    case Milestones::levelRush:
        rows = levelRushRows();
        break;
    case Milestones::welfare:
        rows = welfareRows();
        break;
    }
    sortRows(rows);
    return rows;
}

bool QZActGrpIsVipOk(int groupBuyKey) {
    const GroupBuyRow* row = meskar_activity.groupon.find(groupBuyKey);
    if (!row)
        return false;
    return row->viplv.admits(QZGetCahrVipLevel());
}

namespace activity_func {

std::string get_activity_desc(int taskId) {
    const TaskLook* task = meskar_resconf::task.find(taskId);
    return task ? task->targetDesc : "";
}

std::string get_items_name(const std::vector<Goods>& items) {
    std::string line;
    for (const Goods& goods : items) {
        if (!line.empty())
            line += NSLocalizedString("，");
        // Only a card with an id can have its star looked up; other goods, and a card without an
        // id, get just name and count.
        if (goods.type == rewardsType::card && goods.id)
            line += formatText("%s★%s*%d", std::to_string(QZGetCardDataStar(*goods.id)), goods.name, goods.count);
        else
            line += formatText("%s*%d", goods.name, goods.count);
    }
    return line;
}

void touchMilestone(Milestones kind, const MilestoneRow& row) {
    // Welfare is settled entirely in this branch, so the checks below concern the three milestone
    // kinds.
    if (kind == Milestones::welfare) {
        if (!row.isvip) {
            QZMsgBoxCreateWithStringExtra(formatText(NSLocalizedString("你没有购买%s，不能领取\n是否进行充值"),
                                                     NSLocalizedString(row.ptype == 1 ? "周卡" : "月卡")),
                                          {.kind = BoxKind::OkCancel, .handler = activity_func_rechage});
            return;
        }
        request(VipWelfareClaimRequest{.weekOrMonth = row.ptype, .period = row.key});
        return;
    }
    // Must come before the finish test: a claimed level-rush row is not finished, and would
    // otherwise be answered with the message that the level is too low.
    if (row.receive == 1) {
        QZMsgBoxCreateWithString("您已经领取了奖励");
        return;
    }
    if (!row.finish) {
        QZMsgBoxCreateWithString(shortOf(kind));
        return;
    }
    // From here the row is reached and unclaimed. Nothing is marked locally; the matching claim
    // reply does that.
    switch (kind) {
    case Milestones::groupBuy:
        // Asked after the count, so a player who lacks both hears about the missing count first.
        if (!row.isvip) {
            QZMsgBoxCreateWithStringExtra("你没有购买VIP，不能领取\n是否进行充值",
                                          {.kind = BoxKind::OkCancel,
                                           .handler = activity_func_rechage,
                                           .okPicture = "newRes/nb/word/queren.png",
                                           .cancelPicture = "newRes/nb/word/guanbi.png"});
            return;
        }
        request(GroupBuyClaimRequest{.prizeRecieveId = row.key});
        break;
    case Milestones::power:
        request(PowerRiseClaimRequest{.batEffId = row.key});
        break;
    case Milestones::levelRush:
        request(LevelRushClaimRequest{.prizeRecieveId = row.key});
        break;
    // Not reached, as welfare returned above; it is listed so that the switch names each kind.
    case Milestones::welfare:
        break;
    }
}

} // namespace activity_func
