#pragma once

#include "data/sheet.h"
#include "data/tables/cells.h"

/// A milestone of the player's total recharge.
struct VipTierRow : SheetRow {
    int cashLimit = 0;
    int type = 1; ///< 2 shows the icon in place of the drop
    int dropid = 0;
    int maxCrit = 0;  ///< critical cap of equipment strengthening
    int mazeBuy = 0;  ///< tower resets that may be bought
    int powerBuy = 0; ///< stamina purchases a day
    int fightSkip = 0;
    int jjcBuy = 0;
    FIELDS(cashLimit, type, dropid, maxCrit, mazeBuy, powerBuy, fightSkip, jjcBuy)

    bool showsDrop() const { return type != 2 && dropid != 0; }
};

/// The privileges that have a gate.
namespace VipGate {
enum Id : int { skipBattle = 58, oneKeyStudy = 59, doubleSpeed = 60, tripleSpeed = 61, skipPvpBattle = 66 };
} // namespace VipGate

enum class GateRelation { Either = 1, Both = 2 };

/// A feature that needs a level, a VIP card or both; keyed by feature id.
struct VipGateRow : SheetRow {
    std::string cashLimit; ///< the feature's name
    int limitLv = -1;
    VipCardFlags limitVip;
    GateRelation relation = GateRelation::Either;
    std::string promptTip;
    FIELDS(cashLimit, limitLv, limitVip, relation, promptTip)
};

/// The diamonds of a VIP card, keyed by its VipCardBit.
struct VipCardRow : SheetRow {
    std::string vipname;
    int first = 0;
    int daily = 0;
    int giftId = 0;
    FIELDS(vipname, first, daily, giftId)
};

struct VipTable {
    Sheet<VipTierRow> vip;
    Sheet<VipGateRow> open;
    Sheet<VipCardRow> returnDiamond;
    FIELDS(vip, open, returnDiamond)
    void check() const;
};

extern const VipTable& meskar_vip;

/// The recharge tiers, in order.
const Sheet<VipTierRow>& QZGetVipData();

/// The row of a tier, else the first.
const VipTierRow& QZGetVipDataById(int tierId);

/// The highest tier that a recharge total reaches.
const VipTierRow& vipTierReached(int64_t totalRecharge);

/// The diamonds that a VIP card gives each day; `fallback` for a card without a row.
int dailyDiamonds(int cardBit, int fallback = 0);

/// Whether a player of that level and VIP bit set may use a feature. A feature without a gate is open.
bool isVipGateOpen(int featureId, int level, int vipBits);
