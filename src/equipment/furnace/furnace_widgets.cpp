/*
 * Draws what the furnace's screens have in common: the frame with its two tabs, the line that
 * foretells the yield, and the list row of a card. The frame's tabs lead on to the refine screen
 * or the shop. The yield line reads the candidates in FurnacePublicNO, so these must be stored
 * before it is asked for.
 */
#include "equipment/furnace/furnace_widgets.h"

#include "base/format.h"
#include "core/features.h"
#include "data/card_formulas.h"
#include "data/conf_getters.h"
#include "data/furnace_formulas.h"
#include "data/goods.h"
#include "equipment/furnace/furnace_messages.h"
#include "equipment/furnace/furnace_texts.h"
#include "equipment/furnace/mystery_shop_screen.h"
#include "equipment/furnace/refine_screen.h"
#include "host/bridge/types.h"
#include "model/cards/card_lookups.h"
#include "model/cards/card_rows.h"
#include "model/tutorial/guide_targets.h"
#include "ui/frame.h"
#include "ui/hooks.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/shared_widgets.h"

namespace {

constexpr Point campAt{300, 82};
// The star count ends at this point and the star picture begins there, so the two stay side by
// side however wide the number is.
constexpr Point starsAt{384, 82};

/// The bag's row with the name on the row's own ground.
constexpr CardRowLayout furnaceRowLayout = [] {
    // The layout starts as a copy of the bag's, so later changes to the bag's row carry over here,
    // except for the name plate.
    CardRowLayout layout = bagRowLayout;
    layout.namePlate = false;
    return layout;
}();

// The order must follow FurnaceTab, which counts from 1: refine first, then shop.
const std::vector<std::string> RefiningFurnaceMainLabel = {"newRes/nb/label/furnace_refine.png",
                                                           "newRes/nb/label/furnace_shop.png"};

// A tap on the current tab does nothing. The refine screen opens at once, whereas the shop opens
// only when its reply has arrived.
void openTab(int tab) {
    if (tab == FurnacePublicNO->nowType)
        return;
    if (FurnaceTab{tab} == FurnaceTab::refine)
        FurnaceMainFunc::enter();
    else
        FurnaceNetFunc::sEnterShop(FurnaceShopFunc::enter);
}

} // namespace

NodeId drawFurnaceFrame(NodeId root, FurnaceTab current) {
    const Frame frame = QZGuildPublicFunc::drawBox(
        root, {.tabs = RefiningFurnaceMainLabel, .current = static_cast<int>(current), .onTab = openTab, .onBack = [] {
                   QZgameOpenOneFunction(QZgameFunctionType::openMenu);
               }});
    // The tutorial points at the last tab, which is the shop while there are two; a tab added
    // after it would take over the target.
    QZGuideRegTargetWithObjId(frame.tabs.back(), GuideTargetId::furnaceSecondTab);
    return frame.box;
}

// Any kind other than cards, `none` included, gives the stone.
int coinOf(FurnaceKind kind) {
    return kind == FurnaceKind::cards ? FurnaceCoin::jade : FurnaceCoin::stone;
}

std::vector<SummaryPiece> yieldLine(FurnaceKind kind, const std::vector<int>& ids) {
    if (ids.empty())
        return {};
    const FurnaceYield total = QZPublicGetFurnaceSelectDropCount(ids);
    std::vector<SummaryPiece> line = {{RefiningFurnaceStr::yield.localised()},
                                      {std::to_string(total.dropCount), QZGetDropGoodsImage(coinOf(kind))}};
    // Only cards give silver back, so equipment shows its stones alone.
    if (kind == FurnaceKind::cards)
        line.push_back({NumToString(total.backGold), QZGetDropGoodsImage(rewardsType::money)});
    return line;
}

std::string equipLevelText(const FurnaceRow& row) {
    return formatText("LV.%d", row.level);
}

void drawFurnaceCardRow(NodeId row, int dynamicId) {
    const CardEntry card = cardEntry(QZGetCardByDynamicId(dynamicId));
    // The tap handler copies both ids, because `card` is gone by the time the head is tapped.
    drawCardRow(
        row, card, [id = card.id, dID = card.dID] { toolkitHooks->showGoodsDetail(id, dID); }, 1, furnaceRowLayout);
    _uiCreatePicture(row, QZGetCardDataCampPicPath(card.id), {.at = campAt});
    _uiPlace(row, QZCreateNumPic(QZGetCardDataStar(card.id)), {.at = starsAt, .anchor = Anchor::right});
    _uiCreatePicture(row, "newRes/np/start.png", {.at = starsAt, .anchor = Anchor::left});
}
