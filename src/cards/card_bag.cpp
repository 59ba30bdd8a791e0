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
    int nowPage = 1;
    NodeId list;
    /// The lock marks of the page shown, and the entries that they mark, by dynamic id.
    std::map<int, std::pair<size_t, NodeId>> lockMarks;
};

GameState<CardBag> bag;

/// A lock changed in the detail: the shown page's entry of that card flips, and its mark with it. The entries of other
/// pages keep the flag that they had when the list was built.
void QZChangeLockStatus(int dID) {
    if (!bag->frame.box || bag->cardShowType != BagTab::cards)
        return;
    const auto shown = bag->lockMarks.find(dID);
    if (shown == bag->lockMarks.end())
        return;
    const auto& [index, mark] = shown->second;
    CardEntry& entry = bag->cardRoleInfo[index];
    entry.isLock = !entry.isLock;
    CQZSpriteVisible(mark, entry.isLock);
}

/// A tap on an entry's picture opens its detail, where a card can be locked.
void QZClickCardInfo(NodeId button) {
    QZShowCardInfo(bag->nowPage, bag->cardRoleInfo, CellNumber, button, true);
}

void drawRow(NodeId row, size_t index) {
    CardEntry& entry = bag->cardRoleInfo[index];
    entry.head_objectId = drawCardRow(row, entry, QZClickCardInfo);
    if (QZIsRoleCard(entry.id)) {
        drawCardRowMarks(row, entry);
        const NodeId mark =
            _uiCreatePicture(row, "newRes/np/lockIcon.png", {.at = lockMarkAt, .anchor = Anchor::bottomLeft, .z = 2});
        bag->lockMarks[entry.dID] = {index, mark};
        CQZSpriteVisible(mark, entry.isLock);
    }
}

/// A page is turned to: its rows, drawn next, bring the lock marks that it shows.
void QZCardMoveCallBack(int page) {
    bag->nowPage = page;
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
