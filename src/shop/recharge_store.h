#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/game_state.h"
#include "core/signal.h"

/// A product of the store as the store kit reports it back. `order` sorts the list.
struct RechargeEntry {
    int id = 0;
    int diamond = 0;
    double money = 0;
    int time = 0;
    int scale = 0;
    /// 0 an ordinary product, 1 the week card, 2 the month card.
    int timeKey = 0;
    int order = 0;
};

namespace RechargeTimeKey {
inline constexpr int plain = 0;
inline constexpr int week = 1;
inline constexpr int month = 2;
} // namespace RechargeTimeKey

/// What the 9003 after a 9002 goes on to do.
enum class RechargeSendType { openStore = 1, drawVipScreen = 2 };

struct RechargeStoreData {
    /// `isFirst` of the last catalogue; -1 before the first. 0 takes the first-recharge showcase away.
    int isFirst = -1;
    /// Product id to first-purchase state: 0 or 2 offer the first purchase, 1 or none the plain one.
    std::map<int, int> rechargeListState;
    /// The latest enumeration, sorted.
    std::vector<RechargeEntry> shop_recharge_list;
    /// The cards among those enumerated, in report order; the VIP card screen empties it.
    std::vector<RechargeEntry> shop_recharge_viplist;
    std::optional<RechargeSendType> pending;
    /// A catalogue has arrived: its rows and the first-recharge flag may have changed.
    Signal<> catalogueChanged;
};

extern GameState<RechargeStoreData> rechargeStore;

/// Registers the catalogue's reply and the purchase's push.
void initRechargeStore();

/// Asks for the catalogue, which then goes on as `sendType` says; none only refreshes. Locks nothing.
void RequestRechargeData(std::optional<RechargeSendType> sendType = {});
/// The first-recharge flag.
int msgOnRechargeIsFist();
/// Whether a product, by its state, shows its first-purchase name and description.
bool offersFirstPurchase(int productId);

/// Feature 28: the recharge rewards when `isFlag` and their badge is set, else the store.
void QZEnterRechargeScene(bool isFlag = false);
/// The name under which the store shows a product; "" for one that it does not list.
std::string QZGetRechargeCellName(int productId);

/// Reads the store kit's products into the sorted list.
void enumerateRechargeProducts();
/// Starts the store purchase of a listed product.
void buyRechargeProduct(const RechargeEntry& entry);

namespace shop_recharge_func {
/// Empties the list and asks for the catalogue, which then opens the store.
void create();
/// Builds the store screen.
void enter();
/// Rebuilds the product list of the open store.
void drawList();
} // namespace shop_recharge_func

namespace shop_rechargeGiftFunc {
/// Builds the first-recharge showcase.
void enter();
} // namespace shop_rechargeGiftFunc
