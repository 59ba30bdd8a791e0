#include "ui/exit_dialog.h"

#include "base/game_state.h"
#include "base/log.h"
#include "core/localisation.h"
#include "core/login_state.h"
#include "core/metrics.h"
#include "core/network.h"
#include "core/player.h"
#include "host/bridge/nodes.h"
#include "host/bridge/system.h"
#include "protocol/messages/character.h"
#include "ui/buttons.h"
#include "ui/labels.h"
#include "ui/popups.h"
#include "ui/requests.h"

#include <utility>

namespace {

constexpr double boxHeight = 350;
constexpr Point questionAt{235, 300};
constexpr Size questionSize{350, 32};
constexpr Point staminaAt{235, 250};
constexpr Point energyAt{235, 200};
constexpr Point arenaAt{235, 150};
constexpr Point okAt{120, 68};
constexpr Point cancelAt{350, 68};

constexpr double questionFontSize = 24;
constexpr int wordStyle = 3;
constexpr int numberStyle = 13;

/// The context under which the dialog's texts are looked up.
constexpr std::string_view textContext = "退出游戏提示文字";

GameState<NodeId> exitBox;
/// Whether the open box still waits for the server's counts.
GameState<bool> awaitsCounts;

std::string exitText(std::string_view text) {
    return NSLocalizedString(text, textContext);
}

/// The Cancel button.
void QZExitCancleBtn() {
    CQZSpriteDelete(*exitBox);
}

/// The OK button: the host ends the game.
void QZExitOKBtn() {
    CQZAndroidExitGameHandle();
}

} // namespace

namespace exit_func {
namespace {

void drawText(std::string_view before, int count, std::string_view after, Point at) {
    QZDrawLabelColors(
        *exitBox, {{exitText(before), wordStyle}, {std::to_string(count), numberStyle}, {exitText(after), wordStyle}},
        {.at = at});
}

void drawQuestion(Point at) {
    _uiCreateQZLabelTTFWithRect(*exitBox, exitText("亲爱的主公，你要离开了吗？"), {questionFontSize, RGBColorWhite},
                                questionSize, {.at = at, .hAlign = TextAlign::Centre, .vAlign = TextAlign::Centre});
}

void button() {
    _creatUi_Button(*exitBox, button_pic::red_bg, "newRes/nb/word/quxiao.png", QZExitCancleBtn,
                    {.at = cancelAt, .z = 1});
    _creatUi_Button(*exitBox, button_pic::bg, button_pic::ok, QZExitOKBtn, {.at = okAt, .z = 1});
}

void draw(const ComeBackReply& reply) {
    drawQuestion(questionAt);
    drawText("还剩下", QZGetCharCalibration(), "点体力哟", staminaAt);
    drawText("精力还剩", reply.energy, "点没用完哦", energyAt);
    drawText("还剩下", reply.arenafrequency, "次比武可参加", arenaAt);
    button();
}

/// A box that no answer will fill (the request did not go out, or was refused) still asks its question with its
/// buttons, without the counts: a player who only taps would otherwise be left under an empty box. A link lost while
/// the answer is awaited needs nothing here: the sign-in that follows rebuilds the screens, and the box goes with them.
void drawUnanswered() {
    if (!CQZSpriteExists(*exitBox) || !std::exchange(*awaitsCounts, false))
        return;
    drawQuestion(questionAt);
    button();
}

void onExitInfoRefused(const ComeBackReply&) {
    logWarning("退出游戏返回异常");
    drawUnanswered();
}

} // namespace

void getExitInfoC_S() {
    if (!QZNetSendProt(ComeBackRequest{.comechaid = loginGlobals->globalCharId}))
        drawUnanswered();
}

void getExitInfoS_C(const ComeBackReply& reply) {
    if (!CQZSpriteExists(*exitBox)) {
        logDebug("退出游戏界面已被关闭");
        return;
    }
    *awaitsCounts = false;
    draw(reply);
}

void close() {
    CQZSpriteDelete(*exitBox);
}

void create() {
    if (CQZSpriteExists(*exitBox)) {
        close();
        return;
    }
    *exitBox = QZCreateMsgBox(boxHeight);
    CQZAddSpriteToMsgBoxLayer(*exitBox);
    CQZsetNodeDestructor(*exitBox, QZExitDestructor);
    *awaitsCounts = true;
    getExitInfoC_S();
}

} // namespace exit_func

void initExitDialog() {
    // The query leaves touch free, and a refusal shows nothing of its own.
    onReply(exit_func::getExitInfoS_C,
            {.refusal = Refusal::silent, .unlocks = false, .onRefused = exit_func::onExitInfoRefused});
    setBackKeyHandler(QZOpenAndroidExitgame);
}

void QZExitDestructor(NodeId id) {
    if (id == *exitBox)
        *exitBox = {};
}

void QZOpenAndroidExitgame() {
    exit_func::create();
}
