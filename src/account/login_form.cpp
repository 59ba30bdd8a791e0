/*
 * Draws and runs the login form for the game's own accounts: two text fields, a drop-down of
 * stored accounts and the buttons. A stored password stands in its field as a digest, and
 * login_register->psw must hold that same digest for logInAs to recognise it. The text fields live
 * shorter than the form: they are removed while the login screen is hidden and made anew when it
 * returns. The drop-down hangs on the message box layer, so the form's root has to take it down
 * explicitly.
 */
#include "account/login_form.h"

#include <algorithm>

#include "account/account_forms.h"
#include "account/form_fields.h"
#include "account/input_checks.h"
#include "account/login.h"
#include "account/login_pictures.h"
#include "account/login_screen.h"
#include "core/features.h"
#include "core/login_state.h"
#include "core/metrics.h"
#include "host/bridge/boxes.h"
#include "host/bridge/drop_down.h"
#include "host/bridge/edit_box.h"
#include "host/bridge/http.h"
#include "host/bridge/labels.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/buttons.h"
#include "ui/labels.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/shared_pictures.h"

namespace {

constexpr int formZ = 10;
constexpr Size panelSize{formWidth, 410};
constexpr Point panelAt{320, 320};
constexpr Point resetAt{320, 58};

// In the panel.
constexpr double accountRowY = 342;
constexpr Point chooseAt{480, accountRowY};
constexpr Point loginAt{165, 186};
constexpr Point backAt{375, 186};
constexpr Point registerAt{146, 72};
constexpr Point quickLoginAt{394, 72};

constexpr Point listTopAt{386, 428};
constexpr double listWidth = 322;
constexpr double listPadding = 6;
constexpr double listRowPitch = 40;
constexpr Rgb listInk = 0xFFFF5F;

// The two frames stay for the life of the form, while the text fields inside them come and go.
struct Form {
    NodeId root;
    NodeId accountFrame;
    NodeId passwordFrame;
    NodeId LogInEditboxName;
    NodeId LogInEditboxPass;
    NodeId accountList;
};

GameState<Form> form;

/// A stored password stands in its field as its digest; the login record tells it from a typed one.
void showStoredPassword(const std::string& digest) {
    CQZSetEditboxContent(form->LogInEditboxPass, digest);
    login_register->psw = digest;
}

void showStoredAccount(const Credentials& stored) {
    CQZSetEditboxContent(form->LogInEditboxName, stored.account);
    showStoredPassword(stored.psw);
}

// A password equal to the record's digest is a stored one and is sent as it is; anything else
// counts as typed and is digested first. Were a stored digest digested again, the server would get
// a wrong password. When a field is empty, the player is told and nothing is sent.
void logInAs(const std::string& account, const std::string& password) {
    if (areFilledIn({account, password}))
        QZPrettyLogin({account, password == login_register->psw ? password : CQZMD5Digest(password)});
}

/// What the form's two fields hold: the account, and a typed password or a stored digest.
Credentials QZLogInGetinput() {
    return {CQZGetEditboxContent(form->LogInEditboxName), CQZGetEditboxContent(form->LogInEditboxPass)};
}

void QZLogInbtn() {
    const Credentials typed = QZLogInGetinput();
    logInAs(typed.account, typed.psw);
}

// Runs when the account name is edited. A stored name brings its own digest; any other empties the
// password field, so that one account's digest is not sent under another's name.
void QZCleanPswByAccount() {
    const std::vector<Credentials>& accounts = login_record();
    const auto stored =
        std::ranges::find(accounts, CQZGetEditboxContent(form->LogInEditboxName), &Credentials::account);
    if (stored != accounts.end())
        showStoredPassword(stored->psw);
    else
        CQZSetEditboxContent(form->LogInEditboxPass, "");
}

/// The account list drops over the password field, so the field is out of sight while the list is shown.
void QZHandleChoosePsw() {
    CQZSpriteVisible(form->LogInEditboxPass, false);
}

/// Puts the password field back when the list goes, however it goes.
void QZResetPswEdit() {
    CQZSpriteVisible(form->LogInEditboxPass, true);
}

// The list is deleted last, because the credentials referred to here belong to the tapped row's
// handler, which hangs on that list.
void QZSelectId(const Credentials& stored) {
    showStoredAccount(stored);
    CQZSpriteDelete(form->accountList);
}

void QZChooseId() {
    // With fewer than two stored accounts there is nothing to choose between.
    if (QZGetRecordAccountNum() < 2)
        return;
    form->accountList = CQZCreateLoginDropDownBox();
    CQZAddSpriteToMsgBoxLayer(form->accountList);
    // Three accounts give a height of 2 * 6 + 40 * 3 = 132. The first row is centred at 132 - 6 -
    // 20 = 106, and the next ones at 66 and 26.
    const Size size{listWidth, 2 * listPadding + listRowPitch * QZGetRecordAccountNum()};
    const NodeId list = _uiCreateScale9SpriteP(form->accountList, public_pic::trans_black1, size,
                                               {.at = listTopAt, .anchor = Anchor::top});
    Point rowAt{listWidth / 2, size.height - listPadding - listRowPitch / 2};
    for (const Credentials& stored : login_record()) {
        // Each row captures its own copy of the credentials, so it does not depend on the stored
        // list staying unchanged while the drop-down is open.
        const NodeId row = _creatUi_Button(list, "newRes/ui/login/btn_id_%d.png", [stored] { QZSelectId(stored); },
                                           {.at = rowAt, .count = 2});
        _uiCreateCentredLabel(row, stored.account, {22, listInk});
        rowAt.y -= listRowPitch;
    }
    QZHandleChoosePsw();
    // Tied to the node's end rather than to a choice, so the password field also returns after a
    // tap outside the list.
    CQZsetNodeDestructor(form->accountList, QZResetPswEdit);
}

void QZRegisterbtn() {
    QZLogInGoback(false);
    // A tap outside the list has already taken it down, so the node is only forgotten.
    form->accountList = {};
    QZgameOpenOneFunction(QZgameFunctionType::openRegister);
}

void QZResetBtn() {
    QZLogInGoback(false);
    QZCreateReset();
}

FormField accountField() {
    return {.isAccount = true, .narrow = true, .onEdited = QZCleanPswByAccount};
}

FormField passwordField() {
    return {.masked = true};
}

void drawFields(NodeId panel) {
    form->accountFrame = createFormRow(panel, accountRowY, PicLogin::accountCaption);
    // Heights are measured upwards, so the second row stands at 342 - 76 = 266.
    form->passwordFrame = createFormRow(panel, accountRowY - formRowPitch, PicLogin::passwordCaption);
    _creatUi_Button(panel, PicLogin::chooseAccount, QZChooseId, {.at = chooseAt});
    QZLogInEditbox();
}

void drawButtons(NodeId panel) {
    _creatUi_Button(panel, button_pic::bg, PicLogin::logInWord, QZLogInbtn, {.at = loginAt});
    _creatUi_Button(panel, button_pic::bg, PicLogin::backWord, QZBackToLogin, {.at = backAt});
    _creatUi_Button(panel, PicLogin::wideButton, PicLogin::registerWord, QZRegisterbtn, {.at = registerAt});
    _creatUi_Button(panel, PicLogin::quickButton, PicLogin::quickWord, QZQuickLand, {.at = quickLoginAt});
    QZSpriteAlignmentBottom(_creatUi_Button(form->root, PicLogin::resetButton, QZResetBtn, {.at = resetAt}));
}

} // namespace

// An earlier form goes first, and its list with it, so two forms never stand at once.
void QZDrawNewLogin(NodeId root) {
    QZCleanNewLogin();
    form->root = _uiCreateNode(root, {.z = formZ});
    // The list is looked up when the root goes, not now: it is opened later, if at all.
    CQZsetNodeDestructor(form->root, [] { CQZSpriteDelete(form->accountList); });
    CQZCreateSceneMask(form->root);
    // The controls stand straight on the screen, laid out in the room that they take.
    const NodeId panel = CQZSpriteNew();
    QZSetParentAndSize(form->root, panel, panelSize, {.at = panelAt});
    drawFields(panel);
    drawButtons(panel);
}

void QZCleanNewLogin() {
    CQZSpriteDelete(form->root);
}

// Does nothing without a form, since QZLogInGoback calls it whenever the login screen returns.
// Older fields are removed first, and typed text gives way to the newest stored account.
void QZLogInEditbox() {
    if (!CQZSpriteExists(form->root))
        return;
    removeFormFields();
    form->LogInEditboxName = createFieldBox(form->accountFrame, accountField());
    form->LogInEditboxPass = createFieldBox(form->passwordFrame, passwordField());
    showStoredAccount(newestStoredAccount());
}

void removeFormFields() {
    for (const NodeId field : {form->LogInEditboxName, form->LogInEditboxPass}) {
        // The keyboard has to leave a field while the field still exists.
        CQZSetEditboxExit(field);
        CQZSpriteDelete(field);
    }
}

void logInWithStoredAccount() {
    const Credentials stored = newestStoredAccount();
    // Must come before logInAs, which would otherwise take the stored digest for a typed password
    // and digest it again.
    login_register->psw = stored.psw;
    logInAs(stored.account, stored.psw);
}
