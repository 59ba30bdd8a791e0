#pragma once

#include "data/sheet.h"

struct FundTermsRow : SheetRow {
    int price = 0;
    int rechargeNum = 0; ///< total recharge needed
    int buyLv = 0;       ///< can be bought only below this level
    FIELDS(price, rechargeNum, buyLv)
};

/// The diamonds paid back, keyed by player level.
struct FundReturnRow : SheetRow {
    int returnNum = 0;
    FIELDS(returnNum)
};

struct FundTable {
    Sheet<FundTermsRow> buyFund;
    Sheet<FundReturnRow> returnFund;
    FIELDS(buyFund, returnFund)
    void check() const;
};

extern const FundTable& meskar_fund;

/// The diamonds that the fund pays at this level and all higher ones.
int fundReturnsFrom(int level);
