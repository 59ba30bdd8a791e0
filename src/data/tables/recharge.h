#pragma once

#include "data/sheet.h"

/// A store product. The client takes its list from the server.
struct RechargeProductRow : SheetRow {
    int channel_currency = 0;    ///< price in the store's money
    int first_currency = 0;      ///< diamonds of a first purchase
    int game_currency = 0;       ///< diamonds of a later one
    std::optional<int> special;  ///< 1 week card, 2 month card
    std::optional<int> cooltime; ///< hours that the card lasts
    std::optional<int> versions;
    std::optional<int> discount; ///< in tenths
    std::string product_icon;
    std::string product_link;
    FIELDS(channel_currency, first_currency, game_currency, special, cooltime, versions, discount, product_icon,
           product_link)
};

struct RechargeActivityRow : SheetRow {
    int open = 0;
    int giftid = 0;
    int game_currency = 0;
    FIELDS(open, giftid, game_currency)
};

struct RechargeTable {
    Sheet<RechargeProductRow> recharge;
    Sheet<RechargeActivityRow> rechargeActivity;
    FIELDS(recharge, rechargeActivity)
};

extern const RechargeTable& meskar_recharge;
