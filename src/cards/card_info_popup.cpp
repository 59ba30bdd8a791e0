/*
 * Opens the full-screen details of a card as a pop-up. It first settles which card and figures to
 * show, then draws the background, the scrolling page, the header and the bottom bar in that
 * order, so that the page passes beneath the header. The settled card's dynamic id, present only
 * for an owned card, also decides which buttons the bar offers. The lock button sends its request
 * and rewrites its word when the lock signal comes back.
 */
#include "cards/card_info_popup.h"

#include "cards/card_info_page.h"
#include "cards/card_messages.h"
#include "cards/cards.h"
#include "core/metrics.h"
#include "core/network.h"
#include "core/unlock_gate.h"
#include "data/card_formulas.h"
#include "host/bridge/boxes.h"
#include "host/bridge/labels.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/cards/card_lookups.h"
#include "model/cards/card_store.h"
#include "protocol/messages/cards.h"
#include "ui/buttons.h"
#include "ui/layout.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/popups.h"
#include "ui/scroll_views.h"
#include "ui/shared_pictures.h"

namespace {

constexpr Point viewAt{0, 120};
constexpr Size viewSize{designSize.width, 806};
constexpr double pageTopGap = 8;
constexpr Point topBarAt{320, designSize.height};
constexpr Point bottomBarAt{320, 0};
constexpr double buttonsY = 56;
constexpr double buttonsSpread = 200;

// Another player's card goes before everything else, and its own id replaces TMId. Next comes an
// owned card, and last the bare template, which also serves a dynamic id that is not found.
ShownCard settleCard(int TMId, int dID, const CardInfoOptions& options) {
    if (const auto& other = options.friendInfo)
        return {
            .id = other->id, .level = other->level, .skillLevel = other->skillLevel, .hp = other->hp, .at = other->at};
    if (const RoleCard* owned = dID >= 0 ? findRoleCard(dID) : nullptr)
        return {.id = TMId, .dID = dID, .level = owned->level, .skillLevel = owned->skillLevel};
    // The template stands at level 1 unless dID is templateAtLevelCap. Two or more overlays in the
    // mask make it a fragment; one or none does not.
    return {.id = TMId,
            .level = dID == templateAtLevelCap ? QZGetCardDataLevelLimit(TMId) : 1,
            .asFragment = options.mask.size() > 1};
}

// The word names what a tap will do, so a locked card shows the word for release.
const char* lockWord(int dID) {
    return QZGetCardByDynamicId(dID).isLock ? "newRes/nb/word/quxiaobaohu.png" : "newRes/nb/word/kapaibaohu.png";
}

// While equipment is not open yet, the tap only shows the tip and the pop-up stays. Otherwise the
// pop-up is removed last, after the equipment screen has been asked for.
void QZClickEquipButton(NodeId popup, int dID) {
    if (!QZGetFunctionOpenState(QZgameFunctionType::openEquip)) {
        QZMsgBoxCreateWithString(QZGetFunctionOpenTips(QZgameFunctionType::openEquip));
        return;
    }
    cardSlots->openEquipmentOfCard(dID);
    _uiRemoveFromParent(popup);
}

NodeId createLockButton(int dID) {
    const NodeId button = _creatUi_Button({}, button_pic::bg, lockWord(dID), [dID] { QZCardProtect(dID); });
    // The id that the signal carries is ignored: the word is read again from the store for this
    // button's own card, which is right whichever card was flipped.
    cardSignals->lockFlipped.subscribe(button, [button, dID](int) { _uiSetButtonWord(button, lockWord(dID)); });
    return button;
}

NodeId createEquipButton(NodeId popup, int dID) {
    const NodeId button = _creatUi_Button({}, button_pic::bg, "newRes/nb/word/zhuangbei.png",
                                          [popup, dID] { QZClickEquipButton(popup, dID); });
    // Grey is only the look at the time of opening; the tap checks the state again for itself.
    CQZSetSpriteGray(button, !QZGetFunctionOpenState(QZgameFunctionType::openEquip));
    return button;
}

void drawBottomBar(NodeId popup, std::optional<int> dID, bool protect) {
    const NodeId bar =
        _uiCreatePicture(popup, "newRes/np/bottom_bar.png", {.at = bottomBarAt, .anchor = Anchor::bottom});
    QZSpriteAlignmentBottom(bar);
    std::vector<NodeId> buttons;
    if (dID && protect)
        buttons.push_back(createLockButton(*dID));
    if (dID)
        buttons.push_back(createEquipButton(popup, *dID));
    buttons.push_back(_uiCreateCloseButton(popup, {}));

    // Centres the row: three buttons stand at -200, 0 and +200 from the bar's middle, two at -100
    // and +100. The close button is always there, so the count is at least 1 and the subtraction
    // cannot wrap.
    double x = centreOf(bar).x - buttonsSpread * static_cast<double>(buttons.size() - 1) / 2;
    for (const NodeId button : buttons) {
        _uiPlace(bar, button, {.at = {x, buttonsY}});
        x += buttonsSpread;
    }
}

} // namespace

void QZCreateCardInfo(int TMId, int dID, const CardInfoOptions& options) {
    const ShownCard card = settleCard(TMId, dID, options);
    const NodeId popup = CQZCreatePopBox();
    CQZAddSpriteToPopupLayer(popup);
    CQZCreateSceneMask(popup);
    QZSpriteAlignmentTop(
        _uiCreatePicture(popup, "newRes/np/card_attr_back.jpg", {.at = topBarAt, .anchor = Anchor::top}));
    // The page scrolls up and down between the bars, without a scroll bar.
    const NodeId view = _uiCreateUiSlide(popup, viewSize, {.at = viewAt});
    const NodeId page = QZCreateRoleInfo(card);
    _uiSlideAddChild(view, _uiPlace({}, page, {.at = {0, viewSize.height - pageTopGap}, .anchor = Anchor::topLeft}));
    // The reach is the part of the page below the view: a page 1200 high gives 8 + 1200 - 806 =
    // 402.
    _uiSlideSetRect(view, {.bottom = pageTopGap + CQZSpriteHeight(page) - viewSize.height});
    QZSpriteAlignmentTop(_uiCreatePicture(popup, public_pic::header, {.at = topBarAt, .anchor = Anchor::top}));
    // Passes the settled dynamic id, not the parameter, so that a card not owned gets the close
    // button alone.
    drawBottomBar(popup, card.dID, options.protect);
}
