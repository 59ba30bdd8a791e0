/*
 * Defines the fund table and totals its paybacks.
 */
#include "data/tables/fund.h"

#include "data/loader/define.h"

DEFINE_TABLE(FundTable, meskar_fund);

void FundTable::check() const {
    checkHasRow(buyFund, 1);
}

int fundReturnsFrom(int level) {
    // With rows 10, 20 and 30, level 20 sums the last two.
    int sum = 0;
    for (const FundReturnRow& row : meskar_fund.returnFund)
        if (row.id >= level)
            sum += row.returnNum;
    return sum;
}
