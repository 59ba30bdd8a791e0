#include "cards/card_sale_tab.h"

#include "cards/card_messages.h"
#include "cards/card_sale.h"
#include "cards/card_sale_box.h"
#include "cards/goods_detail.h"
#include "core/network.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/cards/card_rows.h"
#include "ui/labels.h"
#include "ui/pictures.h"
#include "ui/shared_pictures.h"
#include "ui/tick_buttons.h"

namespace {

// The white price cannot be read on the parchment cell, which other lists share: it stands on a dark plate.
constexpr Point pricePlateAt{300, 84};
constexpr Size pricePlateSize{138, 38};
constexpr Point priceIconAt{305, 65};
constexpr Point priceAt{350, 68};
constexpr int priceStyle = 3;
/// The tick's box by its left end, halfway up the row, as the picker places its centre.
constexpr double tickBoxLeft = 440;
constexpr double tickBoxSide = 54;
const Point tickBoxAt{tickBoxLeft + tickBoxSide / 2, PickerOptions{}.checkBoxAt.y};
/// Where the back button stands, a point higher, and in front of the box.
constexpr ButtonOptions checkButtonsPlace{.at = {gconstWinTabRightX, 691}, .anchor = Anchor::topRight, .z = 1};

/// The bar's count, its word for the total, and the total after its icon.
const PickerBarLayout barLayout{
    .pieces = {{.text = {50, 16}}, {.text = {250, 16}}, {.text = {380, 16}, .icon = {330, 10}}},
    .style = 1,
    .confirmAt = {480, 5},
};

struct SaleTab {
    CardBagFrame frame;
    CardSale sale;
    int page = 1;
    Picker cardSellSlider;
    TickButtons checkButtons;
    NodeId cardSellInfoObject;
};

GameState<SaleTab> tab;

std::vector<SummaryPiece> QZChangeSellBar() {
    return saleBarLine(tab->sale.totals());
}

void QZSelectCard(size_t index) {
    tab->sale.toggle(index);
}

RowMark markOf(size_t index) {
    return tab->sale.isSelected(index) ? RowMark::Ticked : RowMark::Unticked;
}

void QZClickCardCheck() {
    tab->sale.selectCommonCards(tab->page);
    tab->cardSellSlider.refresh();
}

void QZClickCancelCheck() {
    tab->sale.deselectPage(tab->page);
    tab->cardSellSlider.refresh();
}

void QZSellCard() {
    // raw send: the card sale leaves touch free
    QZNetSendProt(tab->sale.request());
    QZSellCancel();
}

void QZSellConfirm() {
    tab->cardSellInfoObject = QZCreatePublicSellBox(tab->sale.totals(), QZSellCard, cardSaleBox, QZSellCancel);
}

/// A tap on an entry's picture opens its detail instead of ticking it; what is for sale is not locked from here.
void QZClickSellCardInfo(NodeId button) {
    QZShowCardInfo(tab->page, tab->sale.entries(), CellNumber, button, false);
}

void drawRow(NodeId row, size_t index) {
    CardEntry& entry = tab->sale.entries()[index];
    entry.head_objectId = drawCardRow(row, entry, QZClickSellCardInfo, 1, saleRowLayout);
    _uiCreateScale9SpriteP(row, public_pic::black_box_bg, pricePlateSize, {.at = pricePlateAt, .anchor = Anchor::left});
    _uiCreatePicture(row, public_pic::money, {.at = priceIconAt, .anchor = Anchor::bottomLeft});
    _uiCreateQZLabelTTF(row, std::to_string(salePrice(entry)), priceStyle,
                        {.at = priceAt, .anchor = Anchor::bottomLeft});
}

/// A page is turned to, whose entries the check buttons tick and untick.
void QZCardSellMoveCallBack(int page) {
    tab->page = page;
}

/// The sale tab's pages of entries with the places that they take.
void QZCreateCardSellSlider(const CardBagFrame& frame) {
    tab->cardSellSlider = frame.showList({.rowCount = tab->sale.entries().size(),
                                          .drawRow = drawRow,
                                          .onTap = QZSelectCard,
                                          .markOf = markOf,
                                          .checkBoxAt = tickBoxAt,
                                          .list = {.onPage = QZCardSellMoveCallBack}},
                                         saleRowLayout.context);
}

} // namespace

void QZCreateCardSellUI(const CardBagFrame& frame) {
    tab->frame = frame;
    tab->sale.restock();
    QZCreateCardSellSlider(frame);
    QZCreateCardSellBar();
    QZOperationBar(false);
    // The box lies on another layer, and must not outlive the choice that it asks about.
    CQZsetNodeDestructor(tab->cardSellSlider.list, [] { QZRenderDeleteSpriteOnId(tab->cardSellInfoObject); });
    cardSignals->sold.subscribe(tab->cardSellSlider.list, [] {
        removeCardSellUI();
        QZCreateCardSellUI(tab->frame);
    });
    tab->checkButtons = _uiCreateTickButtons(frame.box, "newRes/nb/label/zidonggouxuan.png", QZClickCardCheck,
                                             QZClickCancelCheck, checkButtonsPlace);
}

void QZCreateCardSellBar() {
    _uiCreatePickerBar(
        tab->cardSellSlider,
        {.root = tab->frame.root, .summary = QZChangeSellBar, .onConfirm = QZSellConfirm, .layout = barLayout});
}

void QZOperationBar(bool shown) {
    _uiShowPickerBar(tab->cardSellSlider.bar, shown);
}

void QZSellCancel() {
    closeSaleBox(tab->cardSellInfoObject);
}

void removeCardSellUI() {
    for (const NodeId node : {tab->cardSellSlider.list, tab->checkButtons.tick, tab->checkButtons.untick})
        QZRenderDeleteSpriteOnId(node);
}
