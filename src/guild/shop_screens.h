#pragma once

#include <string_view>

#include "host/bridge/types.h"

// The screens of the guild's shops, worship, donations and auction. Each subscribes to its model's signal with its
// root, and so redraws itself on each change for as long as it stands.

/// The guild shop, from the rows that its last list brought.
void QZCreateOrganShopUI();
/// Redraws the shop's list and balance; nothing while the shop is closed.
void QZRefreshOrganShop();
/// The shop's tabs: 1 the shop, 2 the auction.
void QZOrganShopTouchLabel(int tab);
/// The title of the shop and of the auction: the contribution in its plate, and the rule under it.
struct OrganTitle {
    NodeId title;
    NodeId plate; ///< for the balance
};
OrganTitle QZDrawOrganTitle(NodeId box, std::string_view rule, int ruleStyle);

/// The older look's shop tab and back button over a box; no screen of ours stands in that look.
void QZCreateOrganShopTab(NodeId parent);
/// The exchange's tab and back button over its box, in the older look.
void QZCreateOrganExchangeTab(NodeId parent);

/// The weekly exchange with its rows, unless it is open already.
void QZCreateOrganExchangeUI();
/// Redraws the exchange's list and balance; nothing while it is closed.
void QZRefreshOrganExchange();

/// The worship, with today's offering.
void QZCreateOrganWorshipUI();
/// Marks the offering made and moves the guild's level bar; nothing while the worship is closed.
void QZRefreshOrganWorshipUI();

namespace GuildDonationFunc {
/// The donations, newest first, and the field to donate.
void enter();
/// Redraws the log; nothing while the screen is closed.
void createScorll();
/// Draws the field and its button anew; nothing while the screen is closed.
void Editbox();
} // namespace GuildDonationFunc

/// The guild auction, as the shop's second tab.
void QZCreateAuctionUI1();
/// The guild auction over the raid's stage map, as the loot box's second tab.
void QZCreateAuctionUI(NodeId parent);
/// Registers the auction's replies.
void initGuildAuction();
