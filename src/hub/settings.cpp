/*
 * Builds the settings screen from a list of button ids that the server sends. Opening draws the
 * box and sends the channel id; the reply brings the forum link and the ids, which are drawn into
 * a grid of slots if the box still exists. One table turns an id into a picture and a handler. A
 * bind button may follow the listed ones, and a separate box on the message layer holds the two
 * sound toggles.
 */
#include "hub/settings.h"

#include "account/account.h"
#include "base/game_state.h"
#include "base/log.h"
#include "base/numbers.h"
#include "core/channel.h"
#include "core/login_state.h"
#include "core/network.h"
#include "core/scenes.h"
#include "core/util.h"
#include "data/tables/platform.h"
#include "data/tables/systemset.h"
#include "host/bridge/buttons.h"
#include "host/bridge/kits.h"
#include "host/bridge/labels.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/sound.h"
#include "host/bridge/system.h"
#include "host/bridge/types.h"
#include "hub/main_menu.h"
#include "protocol/messages/system_set.h"
#include "ui/animation.h"
#include "ui/buttons.h"
#include "ui/common_popups.h"
#include "ui/errors.h"
#include "ui/frame.h"
#include "ui/hooks.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/lists.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/popups.h"
#include "ui/requests.h"
#include "ui/shared_pictures.h"

namespace {

constexpr Point firstSlotAt{177, 568};
constexpr Size slotPitch{270, 125};
constexpr int columns = 2;
constexpr int mostButtonsBesideBind = 8;
constexpr const char* buttonBackground = "newRes/nb/button_pblue_1.png";
constexpr const char* bindPicture = "newRes/ui/systemSetting/zhanghaobangding.png";

constexpr double soundBoxHeight = 320;
constexpr Point effectsToggleAt{160, 245};
constexpr Point musicToggleAt{160, 165};
constexpr Point toggleLabelOffset{48, 0};
constexpr Point confirmAt{235, 62};
constexpr int toggleStyle = 5;

struct Screen {
    NodeId box;
    NodeId buttons;
    NodeId soundBox;
    // Set by each accepted reply, even one that comes after the screen has closed, because
    // system_func::contact reads it without the screen.
    std::string forumLink;
};

GameState<Screen> screen;

// The visible tick is the toggle's state: it is read from the stored setting once, when the box is
// built, and flipped by each tap after that.
void addSoundToggle(std::string_view label, Point at, const char* key, void (*setPlaying)(int)) {
    const NodeId toggle =
        _creatUi_Button(screen->soundBox, "newRes/ui/systemSetting/toggle.png", {}, ButtonOptions{.at = at});
    const NodeId tick =
        _uiCreatePicture(toggle, "newRes/np/tick.png", {.at = centreOf(toggle), .visible = CQZGetXMLData(key) == 1});
    CQZSpriteSetTapHandler(toggle, [tick, setPlaying] {
        // The new state is the opposite of what is shown now: a tap on a visible tick hides it and
        // passes 0.
        const bool on = !CQZSpriteIsVisible(tick);
        CQZSpriteVisible(tick, on);
        setPlaying(on ? 1 : 0);
    });
    _uiCreateQZLabelTTF(screen->soundBox, label, toggleStyle, {.at = at + toggleLabelOffset, .anchor = Anchor::left});
}

void showSoundBox() {
    // Opening the box a second time replaces the first, so only one stands on the layer.
    QZRenderDeleteSpriteOnId(screen->soundBox);
    // The shared field has to be set before the toggles are added, because addSoundToggle takes
    // its parent from there.
    const NodeId box = screen->soundBox =
        _uiPlace(CQZLayerNode(Layer::MsgBox), QZCreateMsgBox(soundBoxHeight), {.at = screenCentre});
    addSoundToggle("系统音效", effectsToggleAt, "SoundEffect", CQZSetEffectIsPlay);
    addSoundToggle("背景音乐", musicToggleAt, "Music", CQZSetBGSoundIsPlay);
    _creatUi_Button(box, button_pic::bg, button_pic::ok, QZSystemVoiceExit, {.at = confirmAt});
}

// As the handler of the switch button this runs only where the game does not use its own accounts;
// drawButton makes a different button otherwise.
void leaveChannelAccount() {
    if (meskar_platform.switchAccountCID.contains(channelId()))
        CQZOpenopenFeedback();
    else
        CQZMarketLogout();
}

void openUserCentre() {
    // With the game's own accounts there is no store interface to open, and the tap does nothing.
    if (!usesOwnAccounts())
        CQZOpenMarketInterface();
}

void openFeedback() {
    toolkitHooks->QZCreateFeedbackUI();
}

void openForum() {
    CQZGameOpenLinks(screen->forumLink);
}

void logUnknownButton() {
    logWarning("系统设置新增了按钮？");
}

struct Entry {
    int id;
    const char* picture;
    // A plain function pointer, so a handler cannot capture anything and reads what it needs from
    // the shared state.
    void (*open)();
};

constexpr int switchAccountId = 1;

// Entries are found by id, so their order here has no effect on the screen. The slots follow the
// server's list.
constexpr Entry entries[] = {
    {switchAccountId, "newRes/ui/systemSetting/btn_switching.png", leaveChannelAccount},
    {2, "newRes/ui/systemSetting/btn_codegift.png", QZCreateInputSerialNumberBox},
    {3, "newRes/ui/systemSetting/btn_userCenter.png", openUserCentre},
    {4, "newRes/ui/systemSetting/btn_contact.png", openFeedback},
    {5, "newRes/ui/systemSetting/btn_set.png", showSoundBox},
    {6, "newRes/ui/systemSetting/btn_forum.png", openForum},
    {7, "newRes/ui/systemSetting/btn_placard.png", QZLoginNoticeFunc::open},
    {9, bindPicture, logUnknownButton},
};

Entry entryOf(int id) {
    const auto found = std::ranges::find(entries, id, &Entry::id);
    // An unknown id still gets a button, which takes its slot and counts as shown. It has no
    // picture, and a tap only writes the warning.
    return found != std::end(entries) ? *found : Entry{id, "", logUnknownButton};
}

/// Slots count from 0, row by row.
Point slotPlace(int slot) {
    const int row = slot / columns;
    // Slot 3 is row 1, column 1, at 177 + 270 = 447 and 568 - 125 = 443. Lower rows have smaller
    // heights.
    return firstSlotAt + Point{slotPitch.width * (slot % columns), -slotPitch.height * row};
}

void drawButton(const Entry& entry, Point at) {
    // On this path the entry's own handler is not used; the button comes ready from
    // CQZCreateSwitchBtn and only gets the picture laid on it.
    if (entry.id == switchAccountId && usesOwnAccounts()) {
        const NodeId button = CQZCreateSwitchBtn(screen->buttons, at, buttonBackground);
        _uiCreatePicture(button, entry.picture, {.at = centreOf(button)});
    } else {
        _creatUi_Button(screen->buttons, buttonBackground, entry.picture, entry.open, {.at = at});
    }
}

void drawButtons(const std::vector<std::string>& ids) {
    // All buttons hang from one node, so deleting it clears them together and a further reply
    // replaces them instead of adding to them.
    QZRenderDeleteSpriteOnId(screen->buttons);
    screen->buttons = _uiCreateNode(screen->box);
    int shown = 0;
    int nextSlot = 0;
    for (int slot = 0; slot < std::ssize(ids); ++slot) {
        // An id that is 0 or not a number leaves its slot empty. The ids 1, 0, 5 fill slots 0 and
        // 2, with two buttons shown and slot 3 next.
        if (const int id = parseInt(ids[slot]).value_or(0); id != 0) {
            drawButton(entryOf(id), slotPlace(slot));
            ++shown;
            nextSlot = slot + 1;
        }
    }
    // The bind button goes after the last filled slot, not into a gap, and into slot 0 when the
    // list is empty. With nine buttons shown it is left out.
    if (loginGlobals->globalBind == 0 && shown <= mostButtonsBesideBind) {
        const NodeId bind = _creatUi_Button(screen->buttons, buttonBackground, bindPicture,
                                            [] { QZCreateBinding({}, true); }, {.at = slotPlace(nextSlot)});
        // Binding the account takes the button away at once, without another reply. The
        // subscription is made on the button's own node.
        accountBound->subscribe(bind, [bind] { QZRenderDeleteSpriteOnId(bind); });
    }
}

bool isOpen() {
    return CQZSpriteExists(screen->box);
}

void onRefusedMenu(const SettingsMenuReply& reply) {
    showErrorText(reply.result);
}

void getSystemInfoS_C(const SettingsMenuReply& reply) {
    // Only the part before the first separator is kept, and it is stored before the check for an
    // open screen so that a late reply still updates it.
    screen->forumLink = QZUtilStringSplit(reply.SystemSet2, '|').front();
    if (!isOpen())
        return;
    drawButtons(QZUtilStringSplit2(reply.SystemSet1, '|'));
}

} // namespace

void initSettings() {
    // The standard refusal message is silenced because onRefusedMenu shows the error text itself.
    onReply(getSystemInfoS_C, {.refusal = Refusal::silent, .unlocks = false, .onRefused = onRefusedMenu});
}

void QZSystemVoiceExit() {
    QZRenderDeleteSpriteOnId(screen->soundBox);
}

void system_func::contact() {
    if (!screen->forumLink.empty()) {
        QZMsgBoxCreateWithString(screen->forumLink);
        return;
    }
    // With neither a link from the server nor a row under the default id, no message appears.
    if (const CustomerServiceRow* row = meskar_systemset.customer.find(CustomerServiceRow::defaultId))
        QZMsgBoxCreateWithString(row->link);
}

void QZOpenSyetemsetting() {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::systemSetting);
    if (!root) {
        logInfo("The settings screen is shown already");
        return;
    }
    // The box is kept because the reply draws the buttons into it, and because isOpen tests it.
    screen->box =
        QZGuildPublicFunc::drawBox(root, {.tabs = {"newRes/nb/label/shezhi.png"}, .onBack = QZCreateMenuScene}).box;
    QZSceneCreateMoveAnimation(root);
    // raw send: the screen stands with touch free, and the reply adds its buttons
    QZNetSendProt(SettingsMenuRequest{.SysPlatformCode = channelId()});
}
