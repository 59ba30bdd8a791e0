#pragma once

#include <string>

/// The VIP cards of a bit set.
struct VipCards {
    bool hour = false;
    bool month = false;
    bool week = false;
};

/// Which cards a VIP bit set holds.
VipCards QZPlayerGetCharVIPType(int bits);

/// Whether the player's level and cards allow a privilege. A feature without a gate is allowed.
bool QZOpenByVip(int featureId);

/// What to tell the player when a privilege is refused; "" for a feature without a gate.
std::string QZGetVipErrorCode(int featureId);
