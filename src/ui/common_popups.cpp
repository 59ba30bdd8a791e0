/*
 * Builds the pop-ups and message boxes that appear when the player lacks room, stamina or
 * diamonds, and the one that takes a gift code. The two full-bag pop-ups share a frame and
 * remember their node ids while open, so a second request does nothing until the first has closed.
 * Their buttons close the pop-up before they lead elsewhere. Work that belongs to other parts of
 * the game, such as buying places or sending the code, goes through the toolkit hooks.
 */
#include "ui/common_popups.h"

#include "base/format.h"
#include "core/features.h"
#include "core/localisation.h"
#include "core/player.h"
#include "core/unlock_gate.h"
#include "data/conf_getters.h"
#include "data/text_styles.h"
#include "host/bridge/buttons.h"
#include "host/bridge/edit_box.h"
#include "host/bridge/nodes.h"
#include "ui/buttons.h"
#include "ui/hooks.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/popups.h"

namespace {

constexpr double middleX = popBoxWidth / 2;
constexpr double leftButtonX = 135;
constexpr double rightButtonX = 335;
constexpr double upperButtonsY = 165;
constexpr double lowerButtonsY = 85;
constexpr Size textPanelSize{400, 110};
constexpr double textPanelGap = 20;
constexpr double bagFullHeight = 320;
constexpr double equipBagFullHeight = 240;

constexpr double giftBoxHeight = 250;
constexpr Point giftTitleAt{middleX, 200};
constexpr Point giftFieldAt{middleX, 150};
constexpr Size giftFieldSize{200, 28};
constexpr double giftFontSize = 24;
constexpr double giftButtonsY = 100;
constexpr std::string_view giftPrompt = "请输入序列号";

/// The pop-ups that open one at a time; each one's destructor clears its id.
struct OpenPopups {
    NodeId bagFull;
    NodeId equipBagFull;
};

GameState<OpenPopups> openPopups;

/// A pop-up that explains a full bag above its buttons, with the close button in place.
NodeId createFullBagPopup(double height, std::string_view text, NodeHandler destructor) {
    // The destructor is tied to the closing of the pop-up rather than to a button, so whichever
    // button closes it, the stored id is cleared and the pop-up can open again.
    const NodeId popup = _uiCreatePopup({popBoxWidth, height}, {.masked = false, .onClosed = std::move(destructor)});
    // The panel hangs 20 below the top edge. At height 320 it spans y 300 to 190, clear of the
    // upper buttons whose tops are at 165; at height 240 it spans 220 to 110, above the lower row
    // at 85. A change of height has to keep these gaps.
    const NodeId panel = _uiCreateScale9SpriteP(popup, public_pic::present_bg, textPanelSize,
                                                {.at = {middleX, height - textPanelGap}, .anchor = Anchor::top});
    _uiCreateCentredLabel(panel, text, QZGetWhiteFont(3));
    _uiCreateCloseButton(popup, {.at = {rightButtonX, lowerButtonsY}, .anchor = Anchor::top});
    return popup;
}

NodeId addButton(NodeId popup, std::string_view word, Point at, NodeHandler onTap) {
    return _creatUi_Button(popup, button_pic::bg, word, std::move(onTap), {.at = at, .anchor = Anchor::top});
}

/// A button that closes the pop-up, and a battle result under it, to open another screen. Without a background the
/// word's picture is the button.
void addLeaveButton(NodeId popup, std::string_view background, std::string_view word, Point at, Callback openScreen) {
    // The new screen opens last, after the pop-up and any battle result beneath it have been
    // closed. The closure owns the callback, as it runs long after this function has returned.
    auto leave = [popup, openScreen = std::move(openScreen)] {
        _uiRemoveFromParent(popup);
        toolkitHooks->closeBattleResult();
        openScreen();
    };
    if (background.empty())
        _creatUi_Button(popup, word, std::move(leave), {.at = at, .anchor = Anchor::top});
    else
        _creatUi_Button(popup, background, word, std::move(leave), {.at = at, .anchor = Anchor::top});
}

void redeemGiftCode(NodeId popup, const std::string& code) {
    // An empty code is not sent; the prompt is shown again and the pop-up stays open for another
    // try.
    if (code.empty()) {
        QZMsgBoxCreateWithString(giftPrompt);
        return;
    }
    // The pop-up closes in the callback and not on sending, so the typed code stays in view until
    // then.
    toolkitHooks->check_serial_number_cs(code, [popup] {
        _uiRemoveFromParent(popup);
        QZMsgBoxCreateWithString("领取成功，奖励自动发送到邮箱，请注意查收！");
    });
}

void QZCreateBagFullBoxDestructor() {
    openPopups->bagFull = {};
}

void QZCreateEquipBagFullBoxDestructor() {
    openPopups->equipBagFull = {};
}

} // namespace

bool QZCheckBagIsFull() {
    // A bag above its limit counts as full too: 52 cards of 50 as well as 50 of 50.
    return toolkitHooks->QZGetCardBagCardsCount() >= QZGetCardBagLimitCount();
}

bool QZCheckStaminaIsEnough(int need) {
    // Having exactly the needed amount is enough.
    return QZGetCharCalibration() >= need;
}

void QZCreateBagFullBox() {
    // The stored id is the guard: it is set once the pop-up exists and emptied by its destructor.
    if (openPopups->bagFull)
        return;
    const std::string cardWord = NSLocalizedString("武将");
    const std::string pattern = NSLocalizedString("您所携带的%s已经达到上限，\n可以将%s吞噬、出售，\n或者扩充您的背包");
    // The pattern names the goods twice, so the same word is passed for both places; a translation
    // must keep two "%s".
    const NodeId popup =
        createFullBagPopup(bagFullHeight, formatText(pattern, cardWord, cardWord), QZCreateBagFullBoxDestructor);
    openPopups->bagFull = popup;

    // Unlike the leave buttons, this one closes just the pop-up and leaves a battle result open
    // beneath the purchase.
    const NodeId expand = addButton(popup, button_pic::expand, {leftButtonX, upperButtonsY}, [popup] {
        _uiRemoveFromParent(popup);
        toolkitHooks->buyBagPlaces();
    });
    // Places are sold in the shop: until it opens the button is grey and cannot be pressed.
    if (!QZGetFunctionOpenState(QZgameFunctionType::openShop))
        QZSetButtonGray(expand, true);
    // The empty background makes the word's own picture the button.
    addLeaveButton(popup, "", button_pic::devour, {rightButtonX, upperButtonsY},
                   [] { QZgameOpenOneFunction(QZgameFunctionType::openCardUpRise); });
    addLeaveButton(popup, "", button_pic::sell, {leftButtonX, lowerButtonsY}, [] { toolkitHooks->openCardSale(); });
}

void QZCreateEquipBagFullBox() {
    // This pop-up has a guard of its own, so it can be open along with the card bag's.
    if (openPopups->equipBagFull)
        return;
    const NodeId popup = createFullBagPopup(equipBagFullHeight, "您的装备背包数量已达上\n限，请前往炼化",
                                            QZCreateEquipBagFullBoxDestructor);
    openPopups->equipBagFull = popup;
    addLeaveButton(popup, button_pic::bg, "newRes/nb/word/lianhua1.png", {leftButtonX, lowerButtonsY},
                   [] { QZgameOpenOneFunction(QZgameFunctionType::openFurnace); });
}

void QZCreateBuyStaminaBox() {
    // The name comes from the reward table, so the text calls stamina what the rewards call it.
    // Both "%s" of the pattern take it.
    const std::string stamina = QZGetDropGoodsName(rewardsType::calibration);
    const std::string pattern = NSLocalizedString("您的%s不足，是否需要购买？\n购买%s可以让你一天做到更多的事情");
    QZMsgBoxCreateWithStringExtra(formatText(pattern, stamina, stamina),
                                  {.kind = BoxKind::OkCancel,
                                   .handler = onOk([] { toolkitHooks->QZShopSendBuyVP(); }),
                                   .style = QZGetWhiteFont(2),
                                   .okPicture = button_pic::buy,
                                   .cancelPicture = button_pic::close});
}

void showRechargeOffer() {
    _uiConfirm("元宝不足，是否充值", [] { QZgameOpenOneFunction(QZgameFunctionType::openExcharge); });
}

void QZCreateInputSerialNumberBox() {
    const NodeId popup = _uiCreatePopup({popBoxWidth, giftBoxHeight}, {.masked = false});
    _uiCreateQZLabelTTF(popup, giftPrompt, QZGetWhiteFont(3), {.at = giftTitleAt});
    const NodeId field =
        CQZCreateEditBox({.size = giftFieldSize, .fontSize = giftFontSize, .background = friends_pic::powerBg});
    // The edit box is created without a parent and belongs to the pop-up from here on.
    _uiPlace(popup, field, {.at = giftFieldAt});
    // The field is read at the tap, so the handler sees what the player has typed by then.
    addButton(popup, button_pic::ok, {leftButtonX, giftButtonsY},
              [popup, field] { redeemGiftCode(popup, CQZGetEditboxContent(field)); });
    _uiCreateCloseButton(popup, {.at = {rightButtonX, giftButtonsY}, .anchor = Anchor::top});
}
