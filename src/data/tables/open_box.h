#pragma once

#include "data/sheet.h"

/// One kind of box content, and its share of an opening's roll out of 10000.
struct OpenBoxGoodsRow : SheetRow {
    int dropId = 0;
    int weight = 0;
    FIELDS(dropId, weight)
};

/// A prize of the list that the box screen shows, in its order.
struct OpenBoxShownRow : SheetRow {
    int dropId = 0;
    FIELDS(dropId)
};

/// The rules that the server applies to the treasure box.
struct OpenBoxRulesRow : SheetRow {
    int onePrice = 0;
    int tenPrice = 0;
    int freeNum = 0;
    double systemRebate = 0; ///< the share of the diamonds spent that feeds the pot
    double winProbability = 0;
    double winFullProbability = 0; ///< once the pot is at its cap
    int bonusCap = 0;
    int noticeBase = 0;
    int baseNoticeID = 0;
    int getNoticeID = 0;
    FIELDS(onePrice, tenPrice, freeNum, systemRebate, winProbability, winFullProbability, bonusCap, noticeBase,
           baseNoticeID, getNoticeID)
};

struct OpenBoxTable {
    Sheet<OpenBoxGoodsRow> commodityList;
    Sheet<OpenBoxShownRow> showList;
    Sheet<OpenBoxRulesRow> refresh;
    FIELDS(commodityList, showList, refresh)
    void check() const;
};

extern const OpenBoxTable& meskar_openBox;
