#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/game_state.h"
#include "core/signal.h"
#include "protocol/messages/shop.h"

// The shop's goods as the server lists them, and the prices, guarantees and gates that the sheets give them.

/// How the shop lists and sells a row of goods.
enum class GoodsKind {
    cardSlots = 1,
    stamina = 2,
    cardPack = 3,
    guarantee = 4,
    friendDraw = 5,
    pack = 6,
    secondGuarantee = 7,
    freeCardPack = 8,
    risingPricePack = 9,
};

/// One row of the shop list, and the goods of the open goods screen.
struct ShopGoodsRow {
    GoodsKind type = GoodsKind::cardPack;
    std::optional<int> id; ///< absent for card slots and stamina
    std::string name;
    std::string desc;
    int order = 0;
    std::string pic;     ///< after "res"
    std::string textPic; ///< after "res"; "" for none
    int drawTimes = 0;   ///< draws made, or packs bought
    int64_t nextTime = 0;
    int64_t endTime = 0;
    int currency = 0;
    int drawLimitCount = 0;
};

/// Which confirm box of the list is open.
enum class ShopPopup { none = 0, cardSlots = 1, stamina = 2 };

struct ShopState {
    /// The goods of the last list, in list order. A goods screen keeps the index of its row.
    std::vector<ShopGoodsRow> list;
    int buyVpCount = 0;
    std::set<int> newFlag;
    ShopPopup popType = ShopPopup::none;
    /// The row of `list` that the open goods screen shows, or the copy taken when the list changed since.
    std::optional<ShopGoodsRow> selectInfo;
};

extern GameState<ShopState> shopState;

/// What the goods screens hear of.
struct ShopSignals {
    /// A draw asked by the card pack screen came back, and the selected goods took its counts.
    Signal<> cardPackDrawn;
    /// A friend-point draw came back.
    Signal<> friendPointsDrawn;
    /// Resource packs were bought, and the selected goods counted them.
    Signal<> packsBought;
};

extern GameState<ShopSignals> shopSignals;

/// The goods that the open goods screen shows; only while `selectInfo` holds one.
inline const ShopGoodsRow& selectedGoods() {
    return *shopState->selectInfo;
}

/// The template id of those goods, 0 for none.
inline int selectedGoodsId() {
    return selectedGoods().id.value_or(0);
}

/// The shop's list from the server's rows: card slots and stamina first, then each known row, sorted by order.
std::vector<ShopGoodsRow> shopGoodsList(const std::vector<ProtShopRow>& rows);

/// The price of the n-th single draw (from 1; the last price holds); 0 without a row or a price.
int shopDrawPrice(int id, int n = 1);
/// The first price plus n - 1 rises; a missing value is 0.
int shopDrawUpPrice(int id, int n = 1);
int shopDrawTenPrice(int id);
/// The guarantee card's odds multiple at the n-th draw; 0 without a row or a value.
int shopOddsDrop(int id, int n = 1);

struct NamedQuality {
    std::string name;
    int quality = 4;
};
/// The guarantee card, and the draws within which it comes.
NamedQuality shopMustDropCard(int id);
int shopMustDropDraws(int id);
/// The bonus goods of each draw.
NamedQuality shopPresent(int id);
/// The goods that the pack's showcase turns.
std::vector<int> shopRunCard(int id);
/// The drop that a resource pack holds; 0 for none.
int shopPackDrop(int id);
/// The diamond price of the day's n-th stamina purchase; 0 beyond the sheet.
int shopVpCost(int n);
/// Stamina purchases a day for the player's total recharge.
int shopBuyLimitCount(int64_t totalRecharge);

/// The words that name a VIP gate.
enum class GateWord { weekCard = 1, monthCard = 2, vip = 3 };
struct PackGate {
    bool allowed = true;
    GateWord word = GateWord::vip;
};
/// Whether a player with that VIP bit set may buy the goods.
PackGate shopVipLimit(int id, int vipBits);
/// The text of a closed gate: "%s专属卡包，是否马上购买%s".
std::string vipGateText(GateWord word);

/// Marks goods new, and lights the shop's badge.
void QZShopNoticeNewFlag(int goodsId);
/// Keeps the marks of listed goods only, and sets the badge by what is left.
void QZShopNoticeNewFlagInit(const std::set<int>& ids);
/// Drops every mark and the badge.
void clearShopNewFlags();
