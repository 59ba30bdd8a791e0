/*
 * Answers VIP questions from the table: the tier that a recharge total reaches, whether a
 * feature's gate opens, and a card's daily diamonds.
 */
#include "data/tables/vip.h"

#include "data/loader/define.h"
#include "data/tables/dropdb.h"
#include "data/tables/resconf/vip.h"

DEFINE_TABLE(VipTable, meskar_vip);

void VipTable::check() const {
    // Tier 1 is the fallback of QZGetVipDataById and the starting point of vipTierReached.
    checkHasRow(vip, 1);
    checkColumn(vip, "dropid", &VipTierRow::dropid, DropDB);
    checkKeys(vip, meskar_resconf::vip);
}

const Sheet<VipTierRow>& QZGetVipData() {
    return meskar_vip.vip;
}

const VipTierRow& QZGetVipDataById(int tierId) {
    return meskar_vip.vip.findOr(tierId, 1);
}

const VipTierRow& vipTierReached(int64_t totalRecharge) {
    const VipTierRow* reached = &QZGetVipDataById(1);
    // The last match wins, so tiers must stand in ascending order of cashLimit. With limits 0, 100
    // and 500, a total of 300 ends on the second.
    for (const VipTierRow& tier : QZGetVipData())
        if (tier.cashLimit <= totalRecharge)
            reached = &tier;
    return *reached;
}

bool isVipGateOpen(int featureId, int level, int vipBits) {
    const VipGateRow* gate = meskar_vip.open.find(featureId);
    if (!gate)
        return true;
    const bool hasLevel = gate->limitLv == -1 || gate->limitLv <= level;
    const bool hasCard = gate->limitVip.admits(vipBits);
    // A limitLv of -1 always passes the level test, so a gate on the card alone needs Both; under
    // Either it opens for everyone.
    return gate->relation == GateRelation::Both ? hasLevel && hasCard : hasLevel || hasCard;
}

int dailyDiamonds(int cardBit, int fallback) {
    const VipCardRow* card = meskar_vip.returnDiamond.find(cardBit);
    return card ? card->daily : fallback;
}
