#pragma once

#include <set>
#include <string_view>

#include "base/fields.h"

namespace server {

/// The card kind of a store product, its `special`.
namespace RechargeCard {
inline constexpr int week = 1;
inline constexpr int month = 2;
} // namespace RechargeCard

/// What the player has bought in the store.
struct RechargeSave {
    static constexpr std::string_view sectionName = "recharge";

    /// The products whose first purchase has been used.
    std::set<int> bought;
    /// The diamonds credited on `creditedDay`.
    int creditedToday = 0;
    int creditedDay = -1;
    /// Numbers the orders.
    int orders = 0;
    FIELDS(bought, creditedToday, creditedDay, orders)
};

} // namespace server

namespace server {

class Context;

/// Whether a tier of the daily or the cumulative recharge reward waits to be claimed.
bool hasDailyRechargeClaim(const Context& context);
bool hasTotalRechargeClaim(const Context& context);
/// Whether the first-recharge wheel has a spin or a prize whose winner has to leave contact details; whether an
/// online gift waits.
bool hasRechargeWheelSpin(const Context& context);
bool hasOnlineGift(const Context& context);

} // namespace server
