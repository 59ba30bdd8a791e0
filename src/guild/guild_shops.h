#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/game_state.h"
#include "core/signal.h"
#include "data/tables/shop.h"
#include "host/bridge/types.h"
#include "protocol/messages/guild.h"

// The guild's contribution shops, its worship and its donations: the player's balance, the rows of the shop sheet
// merged with what the server says was bought, and the worship of the day. Kept for the whole run. The screens that
// show them are in shop_screens.h: a request that opens one takes it as its continuation, and an open one hears of
// each later change through the signals here.

/// A row of the guild shop or the exchange: `count` is the purchases left, and may be 0 or below.
struct OrganShopRow {
    const ExchangeGoodsRow* row = nullptr;
    int shopId = 0;
    int count = 0;
};

struct OrganState {
    int globalOrganContri = 0;
    std::vector<OrganShopRow> organShopList;
    std::vector<OrganShopRow> organExchangeList;
    int OrganAuctionCount = 0;
    /// Today's offering, 1 to 3; 0 or less for none.
    int organWorshipPrayType = -1;
    int64_t organTotalExp = 0;
    /// A purchase of the guild shop has applied: a row's count and the balance.
    Signal<> shopChanged;
    /// The exchange's rows have come, or an exchange has applied to a row and the balance.
    Signal<> exchangeChanged;
    /// Today's worship has applied: the offering, the balance, the guild's level and experience.
    Signal<> worshipped;
};

extern GameState<OrganState> organState;

int QZGetOrganConribute();
/// Today's offering, 1 to 3; 0 or less while none is made.
int QZGetTodayPrayType();
void QZSetTodayPrayType(int prayType);
/// The guild's experience, as the worship last reported it.
int64_t QZGetTotalOrganExp();
void QZSetTotalOrganExp(int64_t exp);
/// The order in which both shops show their rows: by id, rising.
bool QZOrganShopSort(const OrganShopRow& a, const OrganShopRow& b);
/// The rows of a shop kind, with the purchases that the server counted taken off, in the order of their ids.
std::vector<OrganShopRow> QZOrganInitShopData(const std::vector<ProtGuildPurchase>& bought, ExchangeShop type);
/// The amount of a row's price; 0 for an unknown row.
int QZGetShopCost(int shopId);
/// Below 10000 the number, else its whole ten-thousands: "5万".
std::string QZConvertNumToStr(int64_t num);
/// The total raid damage that the exchange compares with its rows; no message carries the real one.
inline constexpr int64_t QZGetYanwuHurt() {
    return 100;
}
/// A fixed level and experience that no screen reads: the screens take the guild's own from the hall and the worship.
inline constexpr int QZGetOrganLv() {
    return 2;
}
inline constexpr int QZGetOrganExp() {
    return 50;
}
inline constexpr int QZGetOrganNextLvExp() {
    return 100;
}

/// Asks for the guild shop's rows; once they have come, `onArrived` runs (the screen that shows them).
void QZRequestOrganShop(const Callback& onArrived);
/// Asks for the exchange's rows; once they have come, `onArrived` runs.
void QZRequestOrganExchange(const Callback& onArrived);
/// Asks for the day's worship; once it has come, `onArrived` runs.
void QZRequestPray(const Callback& onArrived);
/// Offers the worship of that row, 1 to 3, unless today's is made or the diamonds fall short.
void QZClickOrganPray(int prayType);
/// Asks for the donations; once they have come, `onArrived` runs.
void QZOrganLoadDonationC2S(const Callback& onArrived);
/// Sends a donation of that many diamonds.
void QZOrganDonationC2S(int amount);
/// Donates the amount that the player typed, unless it is no whole number above 0.
void QZOrganDonationEditboxCall(const std::string& typed);

/// The donations, newest first, and the amount of the last donation sent, which its reply tells again.
struct DonationState {
    std::vector<ProtDonation> GuildDonationDate;
    int donationPrice = 0;
    /// A donation has applied, and leads the log.
    Signal<> donated;
};

extern GameState<DonationState> donationState;

/// What one donated diamond gives: contribution, guild experience and wealth.
struct DonationRatios {
    int64_t contribution = 0;
    int64_t guildExp = 0;
    int64_t wealth = 0;
};

DonationRatios donationRatios();

/// Registers the replies of the shops, the worship and the donations.
void initGuildShops();

/// Back from the guild's shops, worship and donation to the guild entry.
void QZClickCloseOragnShop();
void QZClickCloseOragnExchange();
void QZClickCloseOragnWorship();
