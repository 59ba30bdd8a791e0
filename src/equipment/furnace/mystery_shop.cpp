/*
 * Fills the shop's list from two texts of ids and keeps the count of free refreshes that lights
 * the furnace's red dot. The list, the due time and the count lie in the shared furnace state. The
 * frame step compares the server clock with the due time; when they meet, it moves the due time on
 * and hands the raised count to the function that sets the dot.
 */
#include "equipment/furnace/mystery_shop.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"
#include "core/feature_ids.h"
#include "data/furnace_formulas.h"
#include "data/tables/shopmystery.h"
#include "equipment/furnace/furnace_state.h"
#include "host/bridge/clock.h"
#include "model/menu/red_dots.h"

namespace {

// Set by the frame that counts a refresh. The next frame finds it set, clears it and counts
// nothing.
GameState<bool> accruedLastFrame;

void addRows(std::string_view ids, bool bought) {
    for (const std::string_view piece : splitText(ids, '_')) {
        const std::optional<int> id = parseInt(piece);
        // A piece that does not parse as a number is skipped as well.
        if (const MysteryGoodsRow* row = id ? meskar_shopmystery.shop.find(*id) : nullptr)
            FurnacePublicNO->shoplist.push_back({.id = row->id,
                                                 .flag = bought,
                                                 .dropId = row->dropid,
                                                 .dropData = QZGetDropDataDB(row->dropid),
                                                 .price = row->price,
                                                 .currency = row->currency});
    }
}

} // namespace

void stockMysteryShop(std::string_view forSale, std::string_view bought) {
    FurnacePublicNO->shoplist.clear();
    addRows(forSale, false);
    addRows(bought, true);
    // Stable, so rows that share an id keep the order of the two calls above: for sale first, then
    // bought.
    std::ranges::stable_sort(FurnacePublicNO->shoplist, {}, &MysteryShopRow::id);
}

void QZGetFurnaceShopNewFlag(int64_t count) {
    FurnacePublicNO->refreshCountLog = count;
    const int flag = count > 0 ? RedDot::isNew : RedDot::none;
    if (flag != QZGetNoticeFlag(QZgameFunctionType::openFurnace))
        QZResetNoticeState(QZgameFunctionType::openFurnace, flag);
}

void QZFurnaceShopRefreshTimeLoop() {
    FurnaceState& furnace = *FurnacePublicNO;
    *accruedLastFrame = !*accruedLastFrame && CQZUtilGetServerTime() == furnace.refreshTime;
    if (!*accruedLastFrame)
        return;
    furnace.refreshTime += QZGetFurnaceShopRefreshTimeSpace();
    // Builds on the count passed last, so 2 becomes 3. The refreshCount that the shop screen shows
    // is left as it is.
    QZGetFurnaceShopNewFlag(furnace.refreshCountLog + 1);
}
