/*
 * Receives the server's error codes and answers each with a fitting pop-up, message or hook. A
 * pushed code is first offered to the handshake; if that does not take it, waiting continuations
 * are dropped and the refusal listeners run before anything is shown. Other callers can enter at
 * the processor, which skips those steps.
 */
#include "ui/errors.h"

#include "base/log.h"
#include "core/handshake.h"
#include "core/localisation.h"
#include "core/network.h"
#include "core/reconnect.h"
#include "data/errcode.h"
#include "protocol/messages/error.h"
#include "ui/common_popups.h"
#include "ui/hooks.h"
#include "ui/message_boxes.h"
#include "ui/requests.h"

namespace {

// The codes with which the server says that it could not make sense of a request.
constexpr int firstDataError = 100;
constexpr int lastDataError = 1000;

void QZAchivementOnErrorMsg(const ErrorCodePush& message) {
    logInfo("收到错误码 {}", message.result);
    if (abandonHandshake(message.result))
        return;
    forgetContinuations();
    for (const Callback& listener : toolkitHooks->refusalListeners)
        listener();
    QZErrorProcessor(message.result);
}

} // namespace

bool isDiamondShortage(int code) {
    return code == errcode::ZENRO_DIAMOND_NOT_ENOUGH || code == errcode::Arena_NotEnoughDiamond ||
           code == errcode::Shop_NotEnoughDiamond;
}

void QZErrorProcessor(int code) {
    // Touch is released before the choice, so no branch can leave the screen locked.
    unlockTouch();
    // The first match wins. Codes with their own pop-up are tested before the range 100 to 1000,
    // so one inside it keeps that pop-up; the boss hook and the plain text come after it.
    if (code == errcode::ZENRO_BAGISFULL)
        QZCreateBagFullBox();
    else if (code == errcode::ZENRO_EQUIPBAGISFULL)
        QZCreateEquipBagFullBox();
    else if (code == errcode::ZENRO_POWERISNOTENOUGH)
        QZCreateBuyStaminaBox();
    else if (isDiamondShortage(code))
        showRechargeOffer();
    else if (code >= firstDataError && code <= lastDataError)
        QZErrorBackNotiBox();
    else if (toolkitHooks->bossBeKilledError.isFilled() && toolkitHooks->bossBeKilledError(code))
        return;
    else if (!QZHeroErrorCall(code))
        showErrorText(code);
}

bool QZHeroErrorCall(int code) {
    // False tells the processor to go on to the plain text.
    if (code != errcode::Arena_DuelListIsCharged)
        return false;
    // The handler ignores the result, so OK and Cancel both refresh the ladder.
    QZMsgBoxCreateWithString(QZGetErrstr(code), BoxKind::OkCancel,
                             [](NodeId, BoxResult) { toolkitHooks->refreshHeroLadder(); });
    return true;
}

void showErrorText(int code) {
    const std::string text = QZGetErrstr(code);
    // A code without a text is appended to the general message, so 4321 still shows its number.
    QZMsgBoxCreateWithString(text.empty() ? NSLocalizedString("未知错误") + std::to_string(code) : text);
}

void initErrorDisplay() {
    // Pushed error codes reach the function above once this has run.
    QZProtRegHandler(QZAchivementOnErrorMsg);
}
