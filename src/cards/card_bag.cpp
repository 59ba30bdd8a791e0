#include "cards/card_bag.h"

#include "cards/card_bag_frame.h"
#include "cards/card_info_popup.h"
#include "cards/card_messages.h"
#include "cards/card_sale_tab.h"
#include "core/features.h"
#include "core/scenes.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/cards/card_lookups.h"
#include "model/cards/card_rows.h"
#include "model/cards/card_sort.h"
#include "ui/frame.h"
#include "ui/lists.h"
#include "ui/pictures.h"

namespace {

constexpr Point lockMarkAt{4, 10};

enum class BagTab { cards = 1, sale = 2 };

struct CardBag {
    /// Outlives the screen: only the back button forgets it.
    BagTab cardShowType = BagTab::cards;
    CardBagFrame frame;
    std::vector<CardEntry> cardRoleInfo;
    NodeId list;
    /// Those of the page shown, by dynamic id.
    std::map<int, NodeId> lockMarks;
};

GameState<CardBag> bag;

void showLockState(int dID, NodeId mark) {
    CQZSpriteVisible(mark, QZGetRoleCardLockState(dID).value_or(false));
}

/// The lock's reply does not say which card it is about, so every mark is set from the store.
void QZChangeLockStatus() {
    for (const auto& [dID, mark] : bag->lockMarks)
        showLockState(dID, mark);
}

/// A tap on an entry's picture opens its detail, where a card can be locked.
void QZClickCardInfo(size_t index) {
    const CardEntry& entry = bag->cardRoleInfo.at(index);
    QZCreateAttrUI(entry.id, entry.dID, true);
}

void drawRow(NodeId row, size_t index) {
    const CardEntry& entry = bag->cardRoleInfo[index];
    drawCardRow(row, entry, [index] { QZClickCardInfo(index); });
    if (QZIsRoleCard(entry.id)) {
        drawCardRowMarks(row, entry);
        const NodeId mark =
            _uiCreatePicture(row, "newRes/np/lockIcon.png", {.at = lockMarkAt, .anchor = Anchor::bottomLeft, .z = 2});
        bag->lockMarks[entry.dID] = mark;
        showLockState(entry.dID, mark);
    }
}

/// A page is turned to: its rows, drawn next, bring the lock marks that it shows.
void QZCardMoveCallBack(int) {
    bag->lockMarks.clear();
}

/// The bag tab's pages of entries, and the places that they take beside the bag's capacity.
void QZCreateCardSlider() {
    const PagedListOptions paging{.onPage = QZCardMoveCallBack};
    bag->list = bag->frame.showList({.rowCount = bag->cardRoleInfo.size(), .drawRow = drawRow, .list = paging}).list;
}

void QZCreateCardShow() {
    bag->cardRoleInfo = QZInitCardDataEx();
    sortCards(bag->cardRoleInfo, QZCardListSort);
    QZCreateCardSlider();
    cardSignals->lockFlipped.subscribe(bag->list, QZChangeLockStatus);
}

void showTab(BagTab tab) {
    QZRenderDeleteSpriteOnId(bag->list);
    removeCardSellUI();
    bag->cardShowType = tab;
    QZSetActiveTab(bag->frame.tabs, static_cast<int>(tab));
    CQZSpriteVisible(bag->frame.back, tab == BagTab::cards);
    if (tab == BagTab::sale)
        QZCreateCardSellUI(bag->frame);
    else
        QZCreateCardShow();
}

void QZClickCardTab(int number) {
    const auto tab = static_cast<BagTab>(number);
    if (bag->frame.box && tab != bag->cardShowType)
        showTab(tab);
}

/// The bag's box is gone, however it went: the tabs have nothing to switch.
void QZCardUIDestructor() {
    bag->frame.box = {};
}

void QZClickCardBack() {
    QZRenderDeleteSpriteOnId(bag->frame.root);
    bag.clear();
    QZgameOpenOneFunction(QZgameFunctionType::openMenu);
}

} // namespace

void QZCreateCardUI() {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::card);
    if (!root)
        return;
    bag->frame = createCardBagFrame(root, {.tabs = {"newRes/nb/label/kapai.png", "newRes/nb/label/chushou.png"},
                                           .onTab = QZClickCardTab,
                                           .onBack = QZClickCardBack});
    CQZsetNodeDestructor(bag->frame.box, QZCardUIDestructor);
    showTab(bag->cardShowType);
}

void QZClickCardButton() {
    QZClickCardTab(static_cast<int>(BagTab::cards));
}

void QZClickCardSell() {
    QZClickCardTab(static_cast<int>(BagTab::sale));
}

void QZRequestCardData() {
    cardMessage::sGetAllCard();
}
