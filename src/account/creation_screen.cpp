#include "account/creation_screen.h"

#include <array>
#include <optional>
#include <utility>

#include "account/input_checks.h"
#include "account/login_pictures.h"
#include "base/format.h"
#include "core/channel.h"
#include "core/handshake.h"
#include "core/login_state.h"
#include "core/metrics.h"
#include "core/network.h"
#include "host/bridge/actions.h"
#include "host/bridge/buttons.h"
#include "host/bridge/clock.h"
#include "host/bridge/edit_box.h"
#include "host/bridge/kits.h"
#include "host/bridge/labels.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/system.h"
#include "host/bridge/types.h"
#include "protocol/messages/character.h"
#include "protocol/messages/name.h"
#include "ui/animation.h"
#include "ui/buttons.h"
#include "ui/layout.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/requests.h"

namespace {

constexpr Point createAt{320, 80};
constexpr Point diceAt{365, 160};
constexpr Point nameBoxAt{321, 160};
constexpr Point nameFieldAt{12, 30};
constexpr Size nameFieldSize{243, 37};
constexpr double nameFontSize = 20;
constexpr int longestTypedName = 12;

constexpr Size createBoxSize{571, 737};
constexpr Point createBoxAt{320, 565};
// The swap sequences end on these two poses.
constexpr Point largeCardAt{285, 360};
constexpr Point smallCardAt{480, 150};
constexpr double smallCardScale = 0.36;
constexpr double smallCardTurn = 24;
constexpr int largeCardZ = 10;
constexpr int smallCardZ = 100;

// On a card.
constexpr Point namePlateAt{70, 420};
constexpr Point nameAt{70, 430};
constexpr Point descriptionAt{215, 43};
/// The glow's picture is centred here; its light falls round the card's middle.
constexpr Point glowAt{310.5, 287.5};
constexpr double glowScale = 2.7;
constexpr int glowOpacity = 84;

constexpr int leaderCount = 2;
// The preselected leader follows the parity of the last of a few draws.
constexpr int preselectDraws = 5;
constexpr int leastDraw = 3;
constexpr int mostDraw = 100;

struct Screen {
    NodeId SceneCreateBG;
    NodeId SceneCreateId;
    NodeId CreateEditboxName;
    NodeId createBox;
    /// The leaders' cards; leader n is at n - 1.
    std::array<NodeId, leaderCount> roleInfo;
    /// 0 while the screen is closed.
    int selectNow = 0;
    /// The glow on the card that is not chosen.
    NodeId alternative;
    /// The server's latest suggestion.
    std::string ProtGetName;
    std::string CreateName;
    bool isSwapping = false;
};

GameState<Screen> screen;

int otherLeader() {
    return leaderCount + 1 - screen->selectNow;
}

/// No node for a leader while none is chosen.
NodeId cardOf(int leader) {
    return leader >= 1 && leader <= leaderCount ? screen->roleInfo.at(static_cast<size_t>(leader - 1)) : NodeId{};
}

/// The plate, name and description go on the chosen card and stay on it when it is swapped away.
void QZDrawRoleInfo(int leader) {
    const NodeId details = _uiCreateNode(cardOf(leader));
    _uiCreatePicture(details, "newRes/ui/login/create_nameBottom.png", {.at = namePlateAt});
    _uiCreatePicture(details, formatText("newRes/ui/login/leader_name_%d.png", leader), {.at = nameAt});
    _uiCreatePicture(details, formatText("newRes/ui/login/leader_desc_%d.png", leader), {.at = descriptionAt});
}

/// Pulses the glow until the next swap.
void QZScaleRepeat() {
    QZSpriteAnimation(screen->alternative, "createRole3");
}

/// Sways the card that carries the glow, the one that can be chosen, until the next swap.
void QZMoveByRepeat() {
    QZSpriteAnimation(CQZSpriteGetParent(screen->alternative), "createRole4");
}

void QZEffectAlternativeCard(int leader) {
    const NodeId card = cardOf(leader);
    screen->alternative = _uiCreatePicture(card, formatText("newRes/ui/login/effect_%d.png", leader),
                                           {.at = glowAt, .scale = glowScale, .opacity = glowOpacity});
    QZScaleRepeat();
    QZMoveByRepeat();
}

void QZSwitchingCard() {
    CQZSpriteReSetZorder(cardOf(screen->selectNow), largeCardZ);
    CQZSpriteReSetZorder(cardOf(otherLeader()), smallCardZ);
}

void showSelection() {
    CQZButtonEnable(cardOf(screen->selectNow), true);
    CQZButtonEnable(cardOf(otherLeader()), false);
    QZDrawRoleInfo(screen->selectNow);
    QZEffectAlternativeCard(otherLeader());
}

void endSwap() {
    if (std::exchange(screen->isSwapping, false))
        CQZSetLayerTouchEnabled(true);
}

void QZSelectRoleCall() {
    showSelection();
    endSwap();
}

void QZClickRoleCard(int leader) {
    // A reply from the server may have unlocked touch in mid-swap.
    if (std::exchange(screen->isSwapping, true))
        return;
    CQZSpriteDelete(screen->alternative);
    CQZSpriteStopAction(cardOf(leader));
    screen->selectNow = leader;
    CQZSetLayerTouchEnabled(false);
    QZSpriteAnimation(cardOf(leader), "createRole");
    QZSpriteAnimation(cardOf(otherLeader()), "createRole2");
}

/// Both leaders' cards afresh, the chosen one large and the other small and turned.
void QZDrawCreateCard(int selected) {
    for (NodeId& card : screen->roleInfo)
        CQZSpriteDelete(std::exchange(card, NodeId{}));
    screen->selectNow = selected;
    for (int leader = 1; NodeId & card : screen->roleInfo) {
        card = _creatUi_Button(screen->createBox, formatText("newRes/ui/login/leader_%d.png", leader),
                               [leader] { QZClickRoleCard(leader); }, {.at = largeCardAt});
        ++leader;
    }
    const NodeId small = cardOf(otherLeader());
    CQZSetSpritePosition(small, smallCardAt);
    CQZSpriteSetScale(small, smallCardScale);
    CQZSetRotate(small, smallCardTurn);
    QZSwitchingCard();
    showSelection();
}

void QZDrawCreateBox() {
    screen->createBox = CQZSpriteNew();
    QZSetParentAndSize(screen->SceneCreateId, screen->createBox, createBoxSize, {.at = createBoxAt});
    QZDrawCreateCard(screen->selectNow);
}

void CS_RandName() {
    // raw send: a name suggestion leaves touch free
    QZNetSendProt(RandNameRequest{.sex = 0});
}

void QZCreateRandombtn() {
    CS_RandName();
}

void SC_RandName(const RandNameReply& reply) {
    if (!CQZSpriteExists(screen->SceneCreateId))
        return;
    CQZSetEditboxContent(screen->CreateEditboxName, reply.name);
    screen->ProtGetName = reply.name;
}

void CS_CharCreate() {
    // raw send: the waiting indicator, not the touch lock, stands until the reply
    const bool sent = QZNetSendProt(CharCreateMessage{.userid = login_register->userid,
                                                      .charid = loginGlobals->globalCharId,
                                                      .charname = screen->CreateName,
                                                      .deviceIdentification = CQZgetDeviceIdentification(),
                                                      .platformcode = channelId(),
                                                      .leader = screen->selectNow,
                                                      .bind = loginGlobals->globalBind});
    if (sent)
        CQZStartRequestRunning();
}

constexpr std::string_view createContext = "创建角色";
/// Shown as it stands, without a lookup.
constexpr std::string_view nameTaken = "该名称已存在";

/// Why the server refused a character, looked up in the screen's context; none for a result that has no text.
std::optional<LocalText> TextCreate(int result) {
    constexpr std::string_view fromMinusOne[] = {
        "异常啦", nameTaken, "您的注册名称包含敏感词啦", "您的注册名称不合法", "您的注册名称不合法",
    };
    if (result >= 0 || result < -std::ssize(fromMinusOne))
        return std::nullopt;
    return LocalText{fromMinusOne[-result - 1], createContext};
}

void enterAsNewCharacter(int charId) {
    removeCreationScreen();
    loginGlobals->globalCharId = charId;
    loginGlobals->globalCharName = screen->CreateName;
    MsgClientClickSelectCharButton();
    CQZSendCharCreate(login_register->servername, login_register->servername, charId, screen->CreateName);
}

void SC_CharCreate(const CharCreateMessage& reply) {
    CQZStopRequestRunning();
    if (CQZSpriteExists(screen->SceneCreateId))
        enterAsNewCharacter(reply.charid);
}

/// Says why, where the result has a text.
void refusedCharacter(const CharCreateMessage& reply) {
    CQZStopRequestRunning();
    if (!CQZSpriteExists(screen->SceneCreateId))
        return;
    if (const std::optional<LocalText> reason = TextCreate(reply.result); reason && reason->text == nameTaken)
        CQZMsgBoxCreateWithString(nameTaken);
    else if (reason)
        QZMsgBoxCreateWithString(*reason);
}

void QZCreateGetinput() {
    screen->CreateName = CQZGetEditboxContent(screen->CreateEditboxName);
}

void QZCreateOkbtn() {
    QZCreateGetinput();
    if (QZJugdeName(screen->CreateName, screen->CreateName != screen->ProtGetName))
        CS_CharCreate();
}

void QZCreateButton() {
    const NodeId root = screen->SceneCreateId;
    QZSpriteAlignmentBottom(
        _creatUi_Button(root, PicLogin::wideButton, PicLogin::startWord, QZCreateOkbtn, {.at = createAt, .z = 10}));
    QZSpriteAlignmentBottom(_creatUi_Button(root, "newRes/ui/login/create_cmBottom.png", QZCreateRandombtn,
                                            {.at = diceAt, .anchor = Anchor::left, .z = 11}));
}

void QZCreateEditbox() {
    const NodeId frame =
        _uiCreatePicture(screen->SceneCreateId, "newRes/ui/login/create_boxBottom.png", {.at = nameBoxAt});
    QZSpriteAlignmentBottom(frame);
    const NodeId field = CQZCreateEditBox({.size = nameFieldSize,
                                           .fontSize = nameFontSize,
                                           .background = "newRes/ui/login/create_box.png",
                                           .maxLength = longestTypedName});
    CQZSetEditboxinputMode(field, EditInputMode::SingleLine);
    screen->CreateEditboxName = _uiPlace(frame, field, {.at = nameFieldAt, .anchor = Anchor::left});
}

void QZCreateDestructor() {
    screen->ProtGetName.clear();
    screen->selectNow = 0;
    endSwap();
}

/// An even last draw preselects leader 1, an odd one leader 2.
int preselectedLeader() {
    int drawn = 0;
    for (int draw = 0; draw < preselectDraws; ++draw)
        drawn = CQZgetRandNum(leastDraw, mostDraw);
    return drawn % 2 + 1;
}

/// The background outlives the screen, under the opening story; once it goes it is forgotten.
void QZCreateDestructor2() {
    screen->SceneCreateBG = {};
}

} // namespace

void initCharacterCreation() {
    // Neither request locks touch: a character's request shows that it runs until its reply.
    onReply(SC_RandName, {.unlocks = false});
    onReply(SC_CharCreate, {.refusal = Refusal::silent, .unlocks = false, .onRefused = refusedCharacter});
    bindAnimationCallback("QZSwitchingCard", QZSwitchingCard);
    bindAnimationCallback("QZSelectRoleCall", QZSelectRoleCall);
}

void QZCreateCreate() {
    removeCreationScreen();
    QZCreateDeleMask();
    loginGlobals->globalIsNeedplayBeginBack = true;
    screen->SceneCreateBG = QZRenderCreateAddPictureNew(Layer::UI, "newRes/ui/login/create_bg.png",
                                                        {.at = screenCentre, .anchor = Anchor::centre});
    CQZsetNodeDestructor(screen->SceneCreateBG, QZCreateDestructor2);
    screen->SceneCreateId = _uiCreateNode(CQZLayerNode(Layer::UI));
    CQZsetNodeDestructor(screen->SceneCreateId, QZCreateDestructor);
    screen->selectNow = preselectedLeader();
    QZCreateButton();
    QZCreateEditbox();
    QZDrawCreateBox();
    CS_RandName();
}

int selectedLeader() {
    return screen->selectNow;
}

void removeCreationScreen() {
    CQZSpriteDelete(screen->SceneCreateId);
}

void QZReconnectClear() {
    screen->alternative = {};
}

void QZCreateDeleMask() {
    CQZSpriteDelete(screen->SceneCreateBG);
}
