/*
 * Lets the player tick stacks of fragments and sell them together. QZCreateFragSell resets the
 * shared state in tab and builds a picker whose callbacks address rows by their index into
 * tab->stacks, the same index that the selection uses. Confirming on the sale bar opens a box with
 * the totals, and confirming there sends the ids. The reply is handled in fragment_screen.cpp,
 * which draws the tab anew.
 */
#include <algorithm>

#include "base/text.h"
#include "cards/cards.h"
#include "core/localisation.h"
#include "core/network.h"
#include "data/card_formulas.h"
#include "growth/fragment_tabs.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/cards/card_lookups.h"
#include "model/cards/card_rows.h"
#include "protocol/messages/chip.h"
#include "ui/labels.h"
#include "ui/picker.h"
#include "ui/pictures.h"
#include "ui/plates.h"
#include "ui/requests.h"
#include "ui/scroll_views.h"
#include "ui/shared_pictures.h"
#include "ui/tick_buttons.h"

namespace {

constexpr std::string_view rowPicture = "newRes/ui/fragment/cell_count.png";
/// The middle of the dark field that the row's picture bakes for the count.
constexpr Point countAt{215, 34};
constexpr double plateWidth = 200;
constexpr Point priceIconAt{328, 57};
constexpr Point priceAt{368, 57};
constexpr int nameStyle = 3;
constexpr int countStyle = 8;
constexpr int priceStyle = 33;

struct SaleTab {
    std::vector<FragmentStack> stacks;
    // Holds indices into stacks, so the two must be replaced together; reordering the stacks alone
    // would move the ticks to other rows.
    Selection frag_sell_flag;
    int frag_now_page = 1;
    Picker picker;
    NodeId frag_sell_box;
};

GameState<SaleTab> tab;

/// In the list's order.
std::vector<FragmentStack> selectedStacks() {
    std::vector<FragmentStack> selected;
    for (size_t index = 0; index < tab->stacks.size(); ++index) {
        if (tab->frag_sell_flag.has(index))
            selected.push_back(tab->stacks[index]);
    }
    return selected;
}

SaleTotals saleTotals() {
    SaleTotals totals;
    for (const FragmentStack& stack : selectedStacks())
        totals.add(stack.id, stack.count);
    return totals;
}

std::vector<SummaryPiece> summary() {
    return saleBarLine(saleTotals());
}

/// The box stays until the reply has the list drawn anew.
void QZFragSellConfirm() {
    // The ids go out as one string: 12 and 15 become "12_15". The callback given with the request
    // is empty, because the handler registered by initFragmentScreen does the redrawing.
    std::vector<int> stackIds;
    for (const FragmentStack& stack : selectedStacks())
        stackIds.push_back(stack.itemId.value_or(0));
    // Touch stays free: the box waits for the reply.
    requestWithoutLock<ChipSellReply>(ChipSellRequest{.itemList = joinInts(stackIds, "_")},
                                      [](const ChipSellReply&) {});
}

void QZFragClickSell() {
    tab->frag_sell_box = QZCreatePublicSellBox(saleTotals(), QZFragSellConfirm, fragmentSaleBox);
}

void selectPage(bool selected) {
    // Pages count from 1, and anything lower is taken as the first. If a page had five rows, page
    // 3 would begin at row 10, and with 12 stacks it would cover rows 10 and 11.
    const size_t first = static_cast<size_t>(std::max(tab->frag_now_page, 1) - 1) * rowsPerPage;
    for (size_t index = first; index < std::min(first + rowsPerPage, tab->stacks.size()); ++index) {
        // The selection is changed by toggling, so a row already in the wanted state must be
        // skipped or it would flip to the opposite.
        if (tab->frag_sell_flag.has(index) != selected)
            tab->frag_sell_flag.toggle(index);
    }
    tab->picker.refresh();
}

void QZClickFragAllSell() {
    selectPage(true);
}

void QZClickFragAllSellCancel() {
    selectPage(false);
}

void QZClickFragSellBut(size_t index) {
    tab->frag_sell_flag.toggle(index);
}

/// A fragment's head shows what it composes into.
void QZClickFragSellHead(int TMId) {
    QZCreateAttrUI(TMId);
}

/// The page tells the buttons that tick a page which rows are theirs.
void QZFragSellMove(int page) {
    tab->frag_now_page = page;
}

void drawRow(NodeId row, size_t index) {
    const FragmentStack& stack = tab->stacks[index];
    drawRowHeading(row, stack.id, [id = stack.id] { QZClickFragSellHead(id); },
                   {.width = plateWidth, .style = nameStyle});
    _uiCreateQZLabelTTF(row, NSLocalizedString("数量:") + std::to_string(stack.count), countStyle, {.at = countAt});
    _uiCreatePicture(row, public_pic::money, {.at = priceIconAt, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(row, std::to_string(QZGetCardDataPrice(stack.id)), priceStyle,
                        {.at = priceAt, .anchor = Anchor::left});
}

} // namespace

void QZCreateFragSell(NodeId root, NodeId panel, std::vector<FragmentStack> stacks) {
    *tab = {.stacks = std::move(stacks)};
    // The state is set before the picker is made, since the callbacks read from tab. That
    // assignment also drops earlier ticks and goes back to page 1.
    tab->picker = _uiCreatePicker(panel, {.rowCount = tab->stacks.size(),
                                          .drawRow = drawRow,
                                          .onTap = QZClickFragSellBut,
                                          .markOf = [](size_t index) { return tab->frag_sell_flag.markOf(index); },
                                          .rowPicture = rowPicture,
                                          .bar = {.root = root, .summary = summary, .onConfirm = QZFragClickSell},
                                          .list = {.rows = fragmentListRows, .onPage = QZFragSellMove}});
    const TickButtons buttons = _uiCreateTickButtons(CQZSpriteGetParent(panel), "newRes/nb/label/quanxuanbenye.png",
                                                     QZClickFragAllSell, QZClickFragAllSellCancel);
    // These lie outside the panel, and must not outlive the choice that they are about.
    CQZsetNodeDestructor(panel, [buttons] {
        // The box's id is read when the panel goes, because the box is opened after this lambda
        // was made. A new SaleTab must not be stored before the old panel is gone, or the id would
        // be lost.
        for (const NodeId node : {buttons.tick, buttons.untick, tab->frag_sell_box})
            QZRenderDeleteSpriteOnId(node);
    });
}
