#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/game_state.h"
#include "data/tables/shop.h"
#include "host/bridge/types.h"
#include "protocol/messages/guild.h"

// The guild's contribution shops, its worship and its donations: the player's balance, the rows of the shop sheet
// merged with what the server says was bought, and the worship of the day. Kept for the whole run.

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
};

extern GameState<OrganState> organState;

int QZGetOrganConribute();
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

void QZRequestOrganShop();
void QZRequestOrganExchange();
void QZRequestPray();
/// Offers the worship of that row, 1 to 3, unless today's is made or the diamonds fall short.
void QZClickOrganPray(int prayType);
void QZOrganLoadDonationC2S();
/// Sends a donation of that many diamonds.
void QZOrganDonationC2S(int amount);
/// Donates the amount that the player typed, unless it is no whole number above 0, or a donation awaits its reply.
void QZOrganDonationEditboxCall(const std::string& typed);

/// The donations, newest first, and the amount of the donation that awaits its reply.
struct DonationState {
    std::vector<ProtDonation> GuildDonationDate;
    int donationPrice = 0;
    bool awaitsReply = false;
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

// Their screens.
void QZCreateOrganShopUI();
/// The shop's tabs: 1 the shop, 2 the auction.
void QZOrganShopTouchLabel(int tab);
/// The title of the shop and of the auction: the contribution in its plate, and the rule under it.
struct OrganTitle {
    NodeId title;
    NodeId plate; ///< for the balance
};
OrganTitle QZDrawOrganTitle(NodeId box, std::string_view rule, int ruleStyle);
/// The guild auction, as the shop's second tab.
void QZCreateAuctionUI1();
/// The guild auction over the raid's stage map, as the loot box's second tab.
void QZCreateAuctionUI(NodeId parent);
void initGuildAuction();
void QZRefreshOrganShop();
void QZCreateOrganExchangeUI();
void QZRefreshOrganExchange();
void QZCreateOrganWorshipUI();
void QZRefreshOrganWorshipUI();
namespace GuildDonationFunc {
void enter();
void createScorll();
void Editbox();
} // namespace GuildDonationFunc
