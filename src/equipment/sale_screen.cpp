/*
 * Lists the player's equipment in a picker and, when opened for selling, lets rows be ticked,
 * summed up and sold. The callbacks share one screen state, which QZEquipSellUICreate replaces
 * each time it builds the list. The selling callbacks change the selection and end in
 * showSelection, and askToSell turns the ticked rows into the ids of pieces that are still cached.
 * The sold signal leads to QZEquipSellUIRefresh, which builds the list again with nothing ticked.
 */
#include "equipment/sale_screen.h"

#include <algorithm>

#include "base/format.h"
#include "cards/cards.h"
#include "core/localisation.h"
#include "data/card_formulas.h"
#include "data/conf_getters.h"
#include "equipment/equip_detail.h"
#include "equipment/equip_frame.h"
#include "equipment/equip_messages.h"
#include "equipment/equip_widgets.h"
#include "equipment/quality_box.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/equipment/equip_cache.h"
#include "ui/frame.h"
#include "ui/lists.h"
#include "ui/picker.h"
#include "ui/pictures.h"
#include "ui/shared_pictures.h"
#include "ui/tick_buttons.h"

namespace {

constexpr size_t _selectSellEquipNumMax = 20;
constexpr int titleStyle = 8;
constexpr int totalStyle = 3;
constexpr std::string_view context = "装备系统";

// The selection holds positions in the list, not ids, so the list must not be sorted or changed
// while rows are ticked. Both are replaced together when the screen is built.
struct SaleScreen {
    EquipListUse use = EquipListUse::overview;
    std::vector<ProtEquip> list;
    int page = 1;
    Selection selection{_selectSellEquipNumMax};
    Picker picker;
    TickButtons tabBtnAuto;
    // Either the sale box or the auto tick box, so that one handler can remove whichever was
    // opened last.
    NodeId openBox;
};

GameState<SaleScreen> screen;

// Ids and totals come from the same pass, so what the player is told matches what is sent.
struct EquipSale {
    std::vector<int> dynamicIds;
    SaleTotals totals;
};

/// Those that are still cached.
EquipSale selectedSale() {
    EquipSale sale;
    for (const size_t index : screen->selection.indexes()) {
        // A ticked piece may have left the cache since the list was built. With three ticked and
        // one gone, two ids are sent and two units counted.
        if (const ProtEquip* record = QZEquipCacheGetEquip(screen->list[index].dynamicId)) {
            sale.dynamicIds.push_back(record->dynamicId);
            sale.totals.add(record->TMId, 1);
        }
    }
    return sale;
}

std::vector<SummaryPiece> summary() {
    const SaleTotals totals = selectedSale().totals;
    // Without pieces there is no summary at all, rather than lines with zeros.
    if (totals.units == 0)
        return {};
    return {
        {NSLocalizedString("已选数量:", context) + std::to_string(totals.units)},
        {NSLocalizedString("总计出售:", context) + std::to_string(totals.silver) + NSLocalizedString("银两", context),
         public_pic::money}};
}

void askToSell() {
    const EquipSale sale = selectedSale();
    const std::string total =
        formatText(NSLocalizedString("共计出售%d件装备,可获得%d银两", context), sale.totals.units, sale.totals.silver);
    // The callback keeps its own copy of the ids, so ticks that change later do not alter a sale
    // already put to the player.
    screen->openBox = createSaleBox(
        sale.totals, TextPiece{NSLocalizedString("出售确认", context), titleStyle}, {total, totalStyle},
        [dynamicIds = sale.dynamicIds] {
            // The ids go out before the box is removed, since they live in the callback that was
            // handed to it.
            QZEquipCacheSell(dynamicIds);
            QZRenderDeleteSpriteOnId(screen->openBox);
        },
        equipSaleBox);
}

/// Auto tick offers itself again once nothing is chosen.
void QZEquipPublicAutoBtnToState1() {
    screen->tabBtnAuto.offerTick(true);
}

void showSelection() {
    // Only the empty case touches the button; while rows are still ticked it stays as it is.
    if (screen->selection.empty())
        QZEquipPublicAutoBtnToState1();
    screen->picker.refresh();
}

void LQZEquipSellUnitBarOnClick(size_t index) {
    screen->selection.toggle(index);
    showSelection();
}

void QZEquipSellAutoChooseAddSellEquips(const std::set<int>& qualities) {
    // Rows are offered in the sorted order, so the earlier ones come first when more match than
    // the selection takes. Adding, unlike toggling, keeps a tick that the player has already set.
    for (size_t index = 0; index < screen->list.size(); ++index) {
        if (qualities.contains(QZGetCardDataQuality(screen->list[index].TMId)))
            screen->selection.add(index);
    }
    showSelection();
}

void QZEquipSellAutoCancleSellEquips() {
    screen->selection.clear();
    showSelection();
}

void QZEquipPublicAutoBtnOnClick() {
    screen->openBox = QZEquipSellAutoChooseBoxCreate(QZEquipSellAutoChooseAddSellEquips);
}

void LQZEquipSellHeadOnClick(int dynamicId) {
    QZEuqipMoreInfoCreate(dynamicId);
}

void QZEquipSellUintBarChildrenCreate(NodeId row, size_t index) {
    const ProtEquip& record = screen->list[index];
    // The handler takes the id by value, because the record lies in the screen's list, which the
    // next build replaces.
    drawEquipRow(row, record,
                 {.onHeadTap = [id = record.dynamicId] { LQZEquipSellHeadOnClick(id); },
                  .note = rankText(record.TMId),
                  .showWearer = true,
                  .hasCheckBox = screen->use == EquipListUse::selling});
}

void enableSelling(const Frame& frame, PickerOptions& options) {
    options.onTap = LQZEquipSellUnitBarOnClick;
    options.markOf = [](size_t index) { return screen->selection.markOf(index); };
    // A full selection locks the other rows with the lock alone.
    options.lockedRowsGrey = false;
    options.bar = {.root = CQZSpriteGetParent(frame.box), .summary = summary, .onConfirm = askToSell};
    CQZSpriteVisible(frame.back, false);
    screen->tabBtnAuto = _uiCreateTickButtons(frame.box, "newRes/nb/label/zidonggouxuan.png",
                                              QZEquipPublicAutoBtnOnClick, QZEquipSellAutoCancleSellEquips);
}

} // namespace

void QZEquipSellUICreate(int curPage, EquipListUse use) {
    // The frame is built before the state is replaced, so that an old list destroyed meanwhile
    // still finds its box in openBox.
    const Frame frame = QZEquipPuiblicUICreate(QZSceneType::cardEquipSell, EquipTab::overview);
    *screen = {.use = use, .list = QZGetEquipDataTable()};
    std::ranges::sort(screen->list, QZEquipCacheBagEquipSort);
    PickerOptions options{.rowCount = screen->list.size(),
                          .drawRow = QZEquipSellUintBarChildrenCreate,
                          .rowPicture = "res/nui/equip_overview_cell.png",
                          .list = bothwayList(frame.box)};
    options.list.page = curPage;
    // Kept for QZEquipSellUIRefresh, which passes it back as curPage.
    options.list.onPage = [](int page) { screen->page = page; };
    // Must come before the picker is made, as the options are moved into it.
    if (use == EquipListUse::selling)
        enableSelling(frame, options);
    screen->picker = _uiCreatePicker(frame.box, std::move(options));
    // Counts the unworn pieces against the bag's limit, so it can differ from the number of rows.
    _uiDrawListCorner(screen->picker.list, formatText("%s%d/%d", NSLocalizedString("背包数量: ", context),
                                                      QZEquipCacheQueryUnWear().size(), equipVar_bagMaxNum));
    // The boxes lie on another layer, and must not outlive the list that they are about.
    CQZOnNodeDestroyed(screen->picker.list, [] { QZRenderDeleteSpriteOnId(screen->openBox); });
    equipSignals->sold.subscribe(screen->picker.list, QZEquipSellUIRefresh);
}

void QZEquipSellUIRefresh() {
    // A sale that is answered after the list has gone must not bring the screen back.
    if (CQZSpriteExists(screen->picker.list))
        QZEquipSellUICreate(screen->page, screen->use);
}
