/*
 * Splits a VIP bit set into its cards, which are tested separately and may be held together, and
 * checks a feature's gate against the player's current figures.
 */
#include "model/player/vip_gate.h"

#include "core/player.h"
#include "data/tables/vip.h"

VipCards QZPlayerGetCharVIPType(int bits) {
    return {.hour = (bits & VipCardBit::hour) != 0,
            .month = (bits & VipCardBit::month) != 0,
            .week = (bits & VipCardBit::week) != 0};
}

bool QZOpenByVip(int featureId) {
    return isVipGateOpen(featureId, QZGetGlobalCharLv(), QZGetCahrVipLevel());
}

std::string QZGetVipErrorCode(int featureId) {
    const VipGateRow* gate = meskar_vip.open.find(featureId);
    return gate ? gate->promptTip : "";
}
