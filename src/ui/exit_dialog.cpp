#include "ui/exit_dialog.h"

#include "base/game_state.h"
#include "base/log.h"
#include "core/localisation.h"
#include "core/login_state.h"
#include "core/metrics.h"
#include "core/network.h"
#include "core/player.h"
#include "host/bridge/boxes.h"
#include "host/bridge/nodes.h"
#include "host/bridge/system.h"
#include "protocol/messages/character.h"
#include "ui/buttons.h"
#include "ui/labels.h"
#include "ui/popups.h"
#include "ui/requests.h"

namespace {

constexpr double boxHeight = 350;
constexpr Point questionAt{235, 300};
constexpr Point loneQuestionAt{235, 210};
constexpr Size questionSize{350, 32};
constexpr Point staminaAt{235, 250};
constexpr Point energyAt{235, 200};
constexpr Point arenaAt{235, 150};
constexpr Point okAt{120, 68};
constexpr Point cancelAt{350, 68};

constexpr double questionFontSize = 24;
constexpr int maskOpacity = 160;
constexpr int wordStyle = 3;
constexpr int numberStyle = 13;

/// The context under which the dialog's texts are looked up.
constexpr std::string_view textContext = "退出游戏提示文字";

GameState<NodeId> exitBox;

std::string exitText(std::string_view text) {
    return NSLocalizedString(text, textContext);
}

void closeBox() {
    CQZSpriteDelete(*exitBox);
}

void drawQuestion(Point at) {
    _uiCreateQZLabelTTFWithRect(*exitBox, exitText("亲爱的主公，你要离开了吗？"), {questionFontSize, RGBColorWhite},
                                questionSize, {.at = at, .hAlign = TextAlign::Centre, .vAlign = TextAlign::Centre});
}

void drawLeftOver(std::string_view before, int count, std::string_view after, Point at) {
    QZDrawLabelColors(
        *exitBox, {{exitText(before), wordStyle}, {std::to_string(count), numberStyle}, {exitText(after), wordStyle}},
        {.at = at});
}

void drawButtons() {
    CQZCreateSceneMask(*exitBox, -1, maskOpacity);
    _creatUi_Button(*exitBox, button_pic::red_bg, "newRes/nb/word/quxiao.png", closeBox, {.at = cancelAt, .z = 1});
    _creatUi_Button(*exitBox, button_pic::bg, button_pic::ok, CQZAndroidExitGameHandle, {.at = okAt, .z = 1});
}

void drawPlainQuestion() {
    CQZRemoveAllChild(*exitBox);
    drawQuestion(loneQuestionAt);
    drawButtons();
}

/// A refusal leaves the plain question with its buttons.
void onExitInfoRefused(const ComeBackReply&) {
    logWarning("退出游戏返回异常");
    if (CQZSpriteExists(*exitBox))
        drawPlainQuestion();
}

void getExitInfoS_C(const ComeBackReply& reply) {
    if (!CQZSpriteExists(*exitBox)) {
        logDebug("退出游戏界面已被关闭");
        return;
    }
    CQZRemoveAllChild(*exitBox);
    drawQuestion(questionAt);
    drawLeftOver("还剩下", QZGetCharCalibration(), "点体力哟", staminaAt);
    drawLeftOver("精力还剩", reply.energy, "点没用完哦", energyAt);
    drawLeftOver("还剩下", reply.arenafrequency, "次比武可参加", arenaAt);
    drawButtons();
}

} // namespace

void initExitDialog() {
    // The query leaves touch free, and a refusal shows nothing of its own.
    onReply(getExitInfoS_C, {.refusal = Refusal::silent, .unlocks = false, .onRefused = onExitInfoRefused});
    setBackKeyHandler(QZOpenAndroidExitgame);
}

void QZOpenAndroidExitgame() {
    if (CQZSpriteExists(*exitBox)) {
        closeBox();
        return;
    }
    *exitBox = QZCreateMsgBox(boxHeight);
    CQZAddSpriteToMsgBoxLayer(*exitBox);
    const int charId = loginGlobals->globalCharId;
    if (charId == -1 || !QZNetSendProt(ComeBackRequest{.comechaid = charId})) {
        // No reply can come, as on the login screen, and the player must still be able to leave.
        drawPlainQuestion();
        return;
    }
    // The box covers everything, so its buttons do not wait for a reply that a lost link would never bring.
    drawQuestion(questionAt);
    drawButtons();
}
