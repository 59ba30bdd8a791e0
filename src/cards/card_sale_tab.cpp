#include "cards/card_sale_tab.h"

#include "cards/card_rows.h"
#include "cards/card_sale.h"
#include "cards/card_sale_box.h"
#include "cards/goods_detail.h"
#include "core/metrics.h"
#include "core/network.h"
#include "hub/main_menu.h"
#include "ui/toolkit.h"

namespace {

constexpr Point priceIconAt{285, 82};
constexpr Point priceAt{325, 82};
constexpr double priceWidth = 115;
constexpr Point tickBoxAt{476, 57};
constexpr int priceStyle = 33;

constexpr ButtonOptions checkButtonPlace{
    .at = {gconstWinTabRightX, gconstWinTabTopY}, .anchor = Anchor::topRight, .z = -1};

constexpr Point barAt{320, 0};
constexpr Point barCountAt{24, 56};
constexpr Point barCaptionAt{190, 56};
constexpr Point barMoneyAt{290, 56};
constexpr Point barTotalAt{332, 56};
constexpr Point barConfirmAt{548, 56};
constexpr int barStyle = 2;

constexpr std::string_view context = "卡牌出售";

struct SaleTab {
    CardBagFrame frame;
    CardSale sale;
    int page = 1;
    /// Those of the page shown, by the entry's index.
    std::map<size_t, NodeId> ticks;
    NodeId cardSellSlider;
    NodeId cardSelectButton;
    NodeId cardCancelButton;
    NodeId sellBarBottom;
    NodeId barCount;
    NodeId barTotal;
    NodeId cardSellInfoObject;
};

GameState<SaleTab> tab;

void QZOperationBar(bool shown) {
    CQZSpriteVisible(tab->sellBarBottom, shown);
    setMenuBottomBarVisAble(!shown);
}

void QZChangeSellBar() {
    const SaleTotals totals = tab->sale.totals();
    _uiSetQZLabelTTFString(tab->barCount, NSLocalizedString("已选数量:", context) + std::to_string(totals.units));
    _uiSetQZLabelTTFString(tab->barTotal, std::to_string(totals.silver));
    QZOperationBar(totals.units > 0);
}

void showSelection() {
    for (const auto& [index, tick] : tab->ticks)
        CQZSpriteVisible(tick, tab->sale.isSelected(index));
    QZChangeSellBar();
}

void QZSelectCard(size_t index) {
    tab->sale.toggle(index);
    showSelection();
}

void offerAutoCheck(bool offered) {
    CQZSpriteVisible(tab->cardSelectButton, offered);
    CQZSpriteVisible(tab->cardCancelButton, !offered);
}

void QZClickCardCheck() {
    offerAutoCheck(false);
    tab->sale.selectCommonCards(tab->page);
    showSelection();
}

void QZClickCancelCheck() {
    offerAutoCheck(true);
    tab->sale.deselectPage(tab->page);
    showSelection();
}

void QZSellCard() {
    QZNetSendProt(tab->sale.request());
}

void QZSellConfirm() {
    tab->cardSellInfoObject = createCardSaleBox(tab->sale.totals(), QZSellCard);
}

NodeId createRow(size_t index) {
    const CardEntry& entry = tab->sale.entries()[index];
    const auto toggle = [index] { QZSelectCard(index); };
    const NodeId row = _uiCreateRow(toggle);
    drawCardRow(row, entry, [id = entry.id, dID = entry.dID] { QZCreateAttrUI(id, dID); });
    _uiCreatePicture(row, public_pic::money, {.at = priceIconAt, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(row, std::to_string(salePrice(entry)), priceStyle,
                        {.at = priceAt, .anchor = Anchor::left, .maxWidth = priceWidth});
    const NodeId tickBox = _creatUi_Button(row, public_pic::num_box_bg, toggle, {.at = tickBoxAt, .z = 1});
    tab->ticks[index] = _uiCreatePicture(tickBox, "newRes/np/tick.png",
                                         {.at = centreOf(tickBox), .visible = tab->sale.isSelected(index)});
    return row;
}

void onPage(int page) {
    tab->page = page;
    tab->ticks.clear();
}

void QZCreateCardSellBar() {
    const NodeId bar =
        _uiCreatePicture(tab->frame.root, "newRes/np/bottom_bar.png", {.at = barAt, .anchor = Anchor::bottom});
    QZSpriteAlignmentBottom(bar);
    CQZSpriteSwallowTouches(bar);
    tab->sellBarBottom = bar;
    tab->barCount = _uiCreateQZLabelTTF(bar, "已选数量:0", barStyle, {.at = barCountAt, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(bar, "总计出售:", barStyle, {.at = barCaptionAt, .anchor = Anchor::left});
    _uiCreatePicture(bar, public_pic::money, {.at = barMoneyAt, .anchor = Anchor::left});
    tab->barTotal = _uiCreateQZLabelTTF(bar, "0", barStyle, {.at = barTotalAt, .anchor = Anchor::left});
    _creatUi_Button(bar, button_pic::bg, button_pic::ok, QZSellConfirm, {.at = barConfirmAt, .z = 1});
}

void createCheckButtons(NodeId box) {
    tab->cardSelectButton = _creatUi_Button(box, button_pic::tab_bg, "newRes/nb/label/zidonggouxuan.png",
                                            QZClickCardCheck, checkButtonPlace);
    tab->cardCancelButton = _creatUi_Button(box, button_pic::return_bg, "newRes/nb/label/quxiaogouxuan.png",
                                            QZClickCancelCheck, checkButtonPlace);
    offerAutoCheck(true);
}

} // namespace

void QZCreateCardSellUI(const CardBagFrame& frame) {
    tab->frame = frame;
    tab->sale.restock();
    tab->cardSellSlider = frame.showList(tab->sale.entries().size(), createRow, onPage);
    // The box lies on another layer, and must not outlive the choice that it asks about.
    CQZsetNodeDestructor(tab->cardSellSlider, [] { QZRenderDeleteSpriteOnId(tab->cardSellInfoObject); });
    createCheckButtons(frame.box);
    QZCreateCardSellBar();
    QZOperationBar(false);
}

void removeCardSellUI() {
    if (!CQZSpriteExists(tab->cardSellSlider))
        return;
    QZOperationBar(false);
    for (const NodeId node : {tab->cardSellSlider, tab->cardSelectButton, tab->cardCancelButton, tab->sellBarBottom})
        QZRenderDeleteSpriteOnId(node);
}

void QZSellCardResult(const SellCardsReply& reply) {
    if (reply.result != 0) {
        QZMsgBoxCreateWithString(NSLocalizedString("出售失败", context));
    } else if (CQZSpriteExists(tab->cardSellSlider)) {
        removeCardSellUI();
        QZCreateCardSellUI(tab->frame);
    }
}
