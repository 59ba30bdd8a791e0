/*
 * Builds the login screen and switches it between signed out, form open and signed in.
 * QZCreateLogIn draws the buttons and, for the game's own accounts, tries to sign in at once;
 * QZLoginsuccess and showSignedOut later change the corner. The start button opens a login or
 * connects to the chosen server, depending on whether the server card is up. All parts are kept in
 * one shared Screen, and deleting its root ends the screen through QZLoginDestructor.
 */
#include "account/login_screen.h"

#include "account/account_requests.h"
#include "account/login.h"
#include "account/login_form.h"
#include "account/login_pictures.h"
#include "account/login_texts.h"
#include "account/server_card.h"
#include "account/server_list.h"
#include "base/format.h"
#include "core/channel.h"
#include "core/login_state.h"
#include "core/metrics.h"
#include "host/bridge/buttons.h"
#include "host/bridge/kits.h"
#include "host/bridge/labels.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/storage.h"
#include "host/bridge/types.h"
#include "ui/buttons.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/lists.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/popups.h"
#include "ui/shared_pictures.h"

namespace {

constexpr Point cornerButtonAt{628, 926};
constexpr Point nameBoxAt{512, 926};
constexpr double nameBoxHeight = 34;
constexpr double nameBoxMargin = 70;
constexpr double nameBoxWidthPerByte = 10;
constexpr Point startAt{320, 72};

constexpr double retryHeight = 150;
constexpr Point retryTextAt{235, 104};
constexpr Point retryButtonAt{235, 46};
constexpr double retryTextWidth = 420;
constexpr int retryTextStyle = 14;

// The retry box hangs on the message box layer and not under the root, so the screen's destructor
// deletes it separately.
struct Screen {
    NodeId root;
    NodeId cornerButton;
    NodeId startButton;
    NodeId nameBox;
    NodeId retryBox;
};

GameState<Screen> screen;

void QZLoginBtnVis(bool shown) {
    for (const NodeId button : {screen->cornerButton, screen->startButton}) {
        CQZSpriteVisible(button, shown);
        CQZButtonEnable(button, !shown);
    }
}

// The start controls make way for the form; QZBackToLogin is the way back.
void QZOpenLogin() {
    QZLoginBtnVis(false);
    QZDrawNewLogin(screen->root);
}

void QZOpenLoginInterface() {
    if (usesOwnAccounts())
        QZOpenLogin();
    else
        CQZOpenLoginInterface();
}

// A login kit is only asked to log out here; the screen changes when the kit reports back through
// the onLoggedOut handler set in initLogin. The game's own accounts are signed out directly, and
// the form opens for the next one.
void QZOpenMarketInterface() {
    if (!usesOwnAccounts()) {
        CQZMarketLogout();
        return;
    }
    QZCancelsuccess();
    QZOpenLogin();
}

void QZStartGameBtn() {
    if (isServerCardShown())
        QZChooseServerConnect();
    else
        QZOpenLoginInterface();
}

// Replaces whatever stood in the corner, so login and logout never show together.
void setCornerButton(std::string_view picture, Callback onTap) {
    CQZSpriteDelete(screen->cornerButton);
    screen->cornerButton =
        _creatUi_Button(screen->root, picture, std::move(onTap), {.at = cornerButtonAt, .anchor = Anchor::right});
    QZSpriteAlignmentTop(screen->cornerButton);
}

void drawLoginButton() {
    setCornerButton(PicLogin::cornerLogIn, QZOpenLoginInterface);
}

/// The box stays hidden for an empty name unless it is to show always, as a replaced name does.
void drawNameBox(const std::string& name, bool always = false) {
    CQZSpriteDelete(screen->nameBox);
    // The width follows bytes, not characters: a name of 5 ASCII letters gives 70 + 50 = 120,
    // while a character of three bytes adds 30 by itself.
    const Size size{nameBoxMargin + nameBoxWidthPerByte * static_cast<double>(name.size()), nameBoxHeight};
    screen->nameBox = _uiCreateScale9SpriteP(screen->root, public_pic::trans_black1, size,
                                             {.at = nameBoxAt, .anchor = Anchor::right});
    _uiCreateCentredLabel(screen->nameBox, name, {22, RGBColorWhite});
    CQZSpriteVisible(screen->nameBox, always || !name.empty());
    QZSpriteAlignmentTop(screen->nameBox);
}

// A stored account comes before the device's guest account, and the form is the last resort. A
// player who is switching accounts gets the form in any case, as signing in would bring back the
// account just left.
void signInAutomatically() {
    const bool switching = CQZGetIfSwitch();
    // The flag is cleared once read, so it holds back a single automatic sign-in.
    CQZSetSwitch(false);
    if (!switching && QZGetRecordAccountNum() > 0)
        logInWithStoredAccount();
    else if (!switching && hasDeviceAccount())
        QZQuickLand();
    else
        QZOpenLogin();
}

void QZLogInButton() {
    drawLoginButton();
    screen->startButton =
        _creatUi_Button(screen->root, PicLogin::wideButton, PicLogin::startWord, QZStartGameBtn, {.at = startAt});
    QZSpriteAlignmentBottom(screen->startButton);
    // Comes after both buttons exist, because opening the form hides them.
    if (usesOwnAccounts())
        signInAutomatically();
}

void QZLoginDestructor() {
    CQZSpriteDelete(screen->retryBox);
    QZCleanDataServer();
}

// The box goes before the login is repeated: while one stands, QZReacquireServer puts up no other,
// and a second failure needs a fresh one.
void QZReacquireBtnHandle() {
    CQZSpriteDelete(screen->retryBox);
    repeatLogin();
}

/// Damaged files of kept values have been set aside, and what they held, stored accounts among them, is gone: one box
/// names them all, and says so when a guest can no longer come back by quick login, or when only passwords went.
void tellOfSetAsideFiles() {
    const SetAsideFiles setAside = CQZTakeSetAsideFiles();
    if (setAside.places.empty())
        return;
    std::string places;
    // Puts a line break before every place but the first, so "a" and "b" become two lines.
    for (const std::string& place : setAside.places)
        places += (places.empty() ? "" : "\n") + place;
    // The lost guest identity outranks the other texts, even when only protected files were set
    // aside.
    const LocalText& text = setAside.deviceIdentityLost ? TextRegister::guestIdentityLost
                            : setAside.protectedOnly    ? TextRegister::protectedSetAside
                                                        : TextRegister::storageSetAside;
    QZMsgBoxCreateWithString(formatText(text.localised(), places));
}

} // namespace

// An earlier screen is taken down first, so its destructor runs before the new root is stored. The
// stored accounts are prepared before QZLogInButton, whose automatic sign-in counts them.
void QZCreateLogIn() {
    removeLoginScreen();
    QZPlatformData();
    screen->root = _uiCreateNode(CQZLayerNode(Layer::UI));
    CQZsetNodeDestructor(screen->root, QZLoginDestructor);
    QZAddBorder();
    if (usesOwnAccounts())
        QZRecordInit();
    QZLogInButton();
    CQZLoginViewIsFinish();
    loginGlobals->globalIsNeedplayBeginBack = false;
    tellOfSetAsideFiles();
}

void removeLoginScreen() {
    CQZSpriteDelete(screen->root);
}

bool isLoginScreenShown() {
    return CQZSpriteExists(screen->root);
}

NodeId SceneLoginId() {
    return screen->root;
}

/// A hidden root takes no touch.
void QZLogInGoback(bool shown) {
    // The form's text fields are handled apart from the root: hiding removes them, and showing
    // makes new ones, so unsent input is lost.
    CQZSpriteVisible(screen->root, shown);
    if (shown)
        QZLogInEditbox();
    else
        removeFormFields();
}

void QZBackToLogin() {
    QZCleanNewLogin();
    QZLoginBtnVis(true);
}

// A reply may come after the screen has gone, and then there is nothing to update. The channel
// decides what the corner gets: without logout it stays empty, and without accountName no name box
// is drawn.
void QZLoginsuccess(const std::string& name) {
    if (!isLoginScreenShown() || !CQZSpriteExists(screen->cornerButton))
        return;
    const LoginCornerRow corner = meskar_platform.loginCorner(channelId());
    CQZSpriteDelete(screen->cornerButton);
    if (corner.logout)
        setCornerButton("newRes/ui/login/btn_logout.png", QZOpenMarketInterface);
    if (corner.accountName)
        drawNameBox(name);
}

// Only replaces a box that is already there, so a channel that shows no account name does not gain
// one.
void QZShowUserName(const std::string& name) {
    if (CQZSpriteExists(screen->nameBox))
        drawNameBox(name, true);
}

void showSignedOut() {
    drawLoginButton();
    CQZSpriteDelete(screen->nameBox);
    removeServerCard();
    if (CQZGetIfSDKSwitch())
        CQZLoginViewIsFinish();
}

// Offers a retry when a sign-in or server list request fails on a channel with its own login kit.
// True means that the player is being told here; false leaves that to the host.
bool QZReacquireServer() {
    const bool isSigningIn = kindInFlight() == ConnectType::login || kindInFlight() == ConnectType::serverList;
    if (!isLoginScreenShown() || usesOwnAccounts() || !isSigningIn || isServerCardShown())
        return false;
    // Further failures share the box that is up instead of stacking new ones.
    if (CQZSpriteExists(screen->retryBox))
        return true;
    const NodeId box = screen->retryBox =
        _uiPlace(CQZLayerNode(Layer::MsgBox), QZCreateMsgBox(retryHeight), {.at = screenCentre});
    _uiCreateQZLabelTTF(box, TextRegister::retry.localised(), retryTextStyle,
                        {.at = retryTextAt, .maxWidth = retryTextWidth});
    _creatUi_Button(box, button_pic::bg, button_pic::ok, QZReacquireBtnHandle, {.at = retryButtonAt});
    return true;
}
