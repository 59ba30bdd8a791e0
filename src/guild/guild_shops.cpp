/*
 * Keeps the contribution balance, the rows of both shops, the day's worship and the donation log
 * in step with the server. Requests go out from the public functions; the handlers that
 * initGuildShops registers write the replies into organState and donationState. A screen learns of
 * new data in one of two ways: the continuation passed with its request, or a signal emitted after
 * the state is written. The handlers must be registered before the first request, or its reply
 * changes nothing here.
 */
#include "guild/guild_shops.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "base/format.h"
#include "base/numbers.h"
#include "core/localisation.h"
#include "core/network.h"
#include "core/player.h"
#include "data/tables/guild.h"
#include "host/bridge/clock.h"
#include "host/bridge/layers.h"
#include "ui/drops.h"
#include "ui/guild_entry.h"
#include "ui/message_boxes.h"
#include "ui/requests.h"

GameState<OrganState> organState;
GameState<DonationState> donationState;

namespace {

constexpr int64_t tenThousand = 10000;

/// The contribution that a worship row pays back: the count of its drop's first goods.
int64_t worshipReward(const WorshipRow& row) {
    // A drop without goods counts as 0, so the worship message still has a number to print.
    const auto goods = QZGetDropItemInfo(row.reward);
    return goods ? goods->count : 0;
}

// Emits no signal: the shop screen is opened by the continuation of QZRequestOrganShop, which runs
// once these values are stored.
void QZOrganShopRespone(const GuildShopReply& reply) {
    OrganState& state = *organState;
    state.globalOrganContri = reply.guildMoney;
    state.organShopList = QZOrganInitShopData(reply.shopList, ExchangeShop::GuildShop);
    state.OrganAuctionCount = reply.auctionCount;
}

// Takes the purchases left, not the number bought, so the count is replaced and not reduced. An id
// that is not in the list changes nothing.
void QZOrganChangeShopData(std::vector<OrganShopRow>& rows, int shopId, int count) {
    const auto row = std::ranges::find(rows, shopId, &OrganShopRow::shopId);
    if (row != rows.end())
        row->count = count;
}

// The row and the balance are both written before the signal, so a listener that redraws at once
// reads the new values.
void QZOrganShopChange(const GuildShopBuyReply& reply) {
    QZOrganChangeShopData(organState->organShopList, reply.shopId, reply.count);
    organState->globalOrganContri = reply.guildMoney;
    organState->shopChanged.emit();
}

void QZOrganExchangeRespone(const GuildExchangeListReply& reply) {
    organState->organExchangeList = QZOrganInitShopData(reply.shopList, ExchangeShop::GuildExchange);
    organState->exchangeChanged.emit();
}

// Result 0 applies the exchange. Any other result leaves the row and the balance as they are, asks
// for the list again and tells the player to retry; the new list arrives through
// QZOrganExchangeRespone, which emits the signal.
void QZOrganExchangeChange(const GuildExchangeReply& reply) {
    if (reply.result == 0) {
        QZOrganChangeShopData(organState->organExchangeList, reply.shopId, reply.count);
        organState->globalOrganContri = reply.guildMoney;
        organState->exchangeChanged.emit();
        return;
    }
    request(GuildExchangeListRequest{});
    QZMsgBoxCreateWithString(NSLocalizedString("兑换列表已更新，请重新兑换", "组织系统"));
}

void QZOrganPrayRespone(const GuildWorshipStateReply& reply) {
    QZSetTodayPrayType(reply.todayPrayType);
    QZSetTotalOrganExp(reply.guildTotalMoney);
}

// The state is complete before the signal goes out, and the signal comes before the row lookup, so
// open screens refresh even when the offering has no row and no message is shown.
void QZOrganGetPrayResult(const GuildWorshipReply& reply) {
    OrganState& state = *organState;
    state.globalOrganContri = reply.guildMoney;
    QZSetTodayPrayType(reply.prayType);
    QZGuildPublicFunc::setLevel(reply.guildLevel);
    QZSetTotalOrganExp(reply.guildTotalMoney);
    state.worshipped.emit();
    const WorshipRow* row = meskar_secretSociety.worship.find(reply.prayType);
    if (!row)
        return;
    const int64_t reward = worshipReward(*row);
    // A price of 0 marks the free offering, whose message gives just the reward; the other message
    // also names the diamonds spent.
    if (row->money.amount == 0)
        QZMsgBoxCreateWithString(formatText(NSLocalizedString("今日已免费祭拜，获得%d军功。", "组织系统"), reward));
    else
        QZMsgBoxCreateWithString(
            formatText(NSLocalizedString("今日已花费%d元宝祭拜，获得%d军功。", "组织系统"), row->money.amount, reward));
}

// The reply's order is turned round, so [A, B, C] is kept as [C, B, A], with the newest in front
// as the log requires.
void QZOrganLoadDonationS2C(const GuildDonationsReply& reply) {
    auto& log = donationState->GuildDonationDate;
    log.assign(reply.donateList.rbegin(), reply.donateList.rend());
}

// Builds the log entry locally from the server's time, the player's own name and the amount that
// QZOrganDonationC2S stored. It goes in at the front to keep the log newest first, and the signal
// follows so that listeners find it there.
void QZOrganDonationS2C() {
    DonationState& state = *donationState;
    state.GuildDonationDate.insert(state.GuildDonationDate.begin(),
                                   {.donateTime = static_cast<int>(CQZUtilGetServerTime()),
                                    .donateName = QZGetCharName(),
                                    .donateDiamond = state.donationPrice});
    state.donated.emit();
}

/// Sends a request that leaves touch free; once its reply has applied, `onArrived` runs.
template <ProtMessage Reply>
void askWithoutLock(MessageView message, const Callback& onArrived) {
    // The callback is captured by copy because the reply comes after this function has returned.
    // An empty callback is allowed and is skipped.
    requestWithoutLock<Reply>(message, [onArrived](const Reply&) {
        if (onArrived)
            onArrived();
    });
}

} // namespace

int QZGetOrganConribute() {
    return organState->globalOrganContri;
}

int QZGetTodayPrayType() {
    return organState->organWorshipPrayType;
}

void QZSetTodayPrayType(int prayType) {
    organState->organWorshipPrayType = prayType;
}

int64_t QZGetTotalOrganExp() {
    return organState->organTotalExp;
}

void QZSetTotalOrganExp(int64_t exp) {
    organState->organTotalExp = exp;
}

bool QZOrganShopSort(const OrganShopRow& a, const OrganShopRow& b) {
    return a.shopId < b.shopId;
}

// Merges the shop table with the server's purchase counts. A row that the server does not mention
// counts as 0 bought, and for an id sent twice the later entry wins. The rows point into the shop
// table instead of copying it.
std::vector<OrganShopRow> QZOrganInitShopData(const std::vector<ProtGuildPurchase>& bought, ExchangeShop type) {
    std::map<int, int> counts;
    for (const ProtGuildPurchase& entry : bought)
        counts[entry.shopId] = entry.count;
    std::vector<OrganShopRow> rows;
    for (const ExchangeGoodsRow& row : meskar_shop.shop) {
        if (row.type != type)
            continue;
        const auto found = counts.find(row.id);
        const int bought = found == counts.end() ? 0 : found->second;
        // With a limit of 5 and 2 bought, 3 are left; with 6 bought the result is -1, which is
        // kept. The subtraction is done in 64 bits and then clamped, so extreme counts cannot
        // overflow an int.
        rows.push_back({&row, row.id, clampToInt(int64_t{row.buyTime} - bought)});
    }
    std::ranges::stable_sort(rows, QZOrganShopSort);
    return rows;
}

int QZGetShopCost(int shopId) {
    const ExchangeGoodsRow* row = meskar_shop.shop.find(shopId);
    return row ? row->price.amount : 0;
}

// The division drops the remainder: 9999 stays "9999", 10000 becomes "1万" and 59999 becomes "5万".
// Negative numbers are below the threshold and print in full.
std::string QZConvertNumToStr(int64_t num) {
    if (num < tenThousand)
        return std::to_string(num);
    return formatText(NSLocalizedString("%d万", "好多万钱"), num / tenThousand);
}

void QZRequestOrganShop(const Callback& onArrived) {
    askWithoutLock<GuildShopReply>(GuildShopRequest{}, onArrived);
}

void QZRequestOrganExchange(const Callback& onArrived) {
    askWithoutLock<GuildExchangeListReply>(GuildExchangeListRequest{}, onArrived);
}

void QZRequestPray(const Callback& onArrived) {
    askWithoutLock<GuildWorshipStateReply>(GuildWorshipStateRequest{}, onArrived);
}

// The checks run from the cheapest answer to the send: an unknown row ends silently, while a
// worship already made or too few diamonds ends with a message.
void QZClickOrganPray(int prayType) {
    const WorshipRow* row = meskar_secretSociety.worship.find(prayType);
    if (!row)
        return;
    // Both -1, the value before any reply, and 0 mean that no offering is made, hence the test for
    // above 0.
    if (QZGetTodayPrayType() > 0) {
        QZMsgBoxCreateWithString(NSLocalizedString("每日只能祈祷一次", "组织系统"));
        return;
    }
    if (QZGetGlobalCharDiamond() < row->money.amount) {
        QZMsgBoxCreateWithString(NSLocalizedString("元宝不足，无法参拜", "组织系统"));
        return;
    }
    // raw send: worship leaves touch free
    QZNetSendProt(GuildWorshipRequest{.prayType = prayType});
    // Set without waiting for the reply, so a second tap in the meantime stops at the check above.
    // The reply then overwrites it with the server's value.
    QZSetTodayPrayType(prayType);
}

void QZOrganLoadDonationC2S(const Callback& onArrived) {
    askWithoutLock<GuildDonationsReply>(GuildDonationsRequest{}, onArrived);
}

// "12" is sent as 12; "0", a negative number or text that does not parse gets the message and
// sends nothing.
void QZOrganDonationEditboxCall(const std::string& typed) {
    const std::optional<int> amount = parseInt(typed);
    if (!amount || *amount <= 0) {
        QZMsgBoxCreateWithString(NSLocalizedString("捐献数额只能输入数字", "帮会系统"));
        return;
    }
    QZOrganDonationC2S(*amount);
}

void QZOrganDonationC2S(int amount) {
    // Donations leave touch free: the player may donate again before the reply, which tells the last amount sent.
    donationState->donationPrice = amount;
    // The continuation is empty because the log entry and the signal come from the registered
    // handler, QZOrganDonationS2C.
    requestWithoutLock<GuildDonateReply>(GuildDonateRequest{.donateDiamond = amount}, [](const GuildDonateReply&) {});
}

void QZClickCloseOragnShop() {
    QZGuildPublicFunc::enterGuild();
}

void QZClickCloseOragnExchange() {
    QZGuildPublicFunc::enterGuild();
}

void QZClickCloseOragnWorship() {
    QZGuildPublicFunc::enterGuild();
}

// Without the settings row the three ratios stay at their default of 0.
DonationRatios donationRatios() {
    const GuildSettingsRow* row = meskar_secretSociety.initialData.find(1);
    if (!row)
        return {};
    return {row->exchangeRatio.contribution, row->exchangeRatio.guildExp, row->exchangeRatio.wealth};
}

// Replies to the requests sent here without a lock are registered with unlocks off. The exchange
// list keeps the default: it is also asked for with the plain request after a failed exchange.
void initGuildShops() {
    onReply(QZOrganShopRespone, {.unlocks = false});
    onReply(QZOrganShopChange);
    onReply(QZOrganExchangeRespone);
    onReply(QZOrganExchangeChange, {.unlocks = false});
    onReply(QZOrganPrayRespone, {.unlocks = false});
    onReply(QZOrganGetPrayResult, {.unlocks = false});
    onReply(QZOrganLoadDonationS2C, {.unlocks = false});
    onReply<GuildDonateReply>(QZOrganDonationS2C, {.unlocks = false});
}
