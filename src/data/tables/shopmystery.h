#pragma once

#include "data/sheet.h"

/// Goods of the furnace's shop.
struct MysteryGoodsRow : SheetRow {
    int currency = 0;
    int price = 0;
    int dropid = 0;
    int weights = 0;
    int fixedRefresh = 0;
    FIELDS(currency, price, dropid, weights, fixedRefresh)
};

struct MysteryRefreshRow : SheetRow {
    int refreshInterval = 0; ///< minutes until a free refresh is regained
    int refreshTimes = 0;    ///< free refreshes that can be held
    int cash = 0;            ///< diamonds for a paid refresh
    FIELDS(refreshInterval, refreshTimes, cash)

    int64_t intervalSeconds() const { return int64_t{refreshInterval} * 60; }
};

struct MysteryShopTable {
    Sheet<MysteryGoodsRow> shop;
    Sheet<MysteryRefreshRow> refresh;
    FIELDS(shop, refresh)
    void check() const;
};

extern const MysteryShopTable& meskar_shopmystery;
