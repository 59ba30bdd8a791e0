#include "account/account_forms.h"

#include "account/form_fields.h"
#include "account/input_checks.h"
#include "account/login.h"
#include "account/login_pictures.h"
#include "account/login_screen.h"
#include "account/login_texts.h"
#include "base/game_state.h"
#include "base/log.h"
#include "host/bridge/edit_box.h"
#include "host/bridge/http.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/buttons.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/popups.h"
#include "ui/shared_pictures.h"

namespace {

constexpr Point panelAt{320, 342};
constexpr int maskOpacity = 70;
constexpr double roomAboveRows = 88;
constexpr double roomBelowRows = 140;
constexpr double titleInset = 8;
constexpr Point confirmAt{165, 62};
constexpr Point backAt{375, 62};

struct Forms {
    NodeId SceneRegisterId;
    NodeId resetScene;
};

GameState<Forms> forms;

struct PasswordFields {
    NodeId name;
    NodeId old;
    NodeId psw;
    NodeId confirm;
};

/// The registration form forgets its root when that goes.
void QZRigisterDestructor() {
    forms->SceneRegisterId = {};
}

/// The password-change form likewise.
void QZResetDestructor() {
    forms->resetScene = {};
}

NodeId createFormPanel(std::string_view title, int rows, NodeHandler onClosed) {
    const Size size{formWidth, roomAboveRows + (rows - 1) * formRowPitch + roomBelowRows};
    const NodeId panel = _uiCreatePopup(
        size, {.at = panelAt, .layer = Layer::UI, .maskOpacity = maskOpacity, .onClosed = std::move(onClosed)});
    const NodeId plaque =
        _uiCreatePicture(panel, "newRes/np/titleBox1.png", {.at = pointOf(panel, Anchor::top) - Point{0, titleInset}});
    _uiCreatePicture(plaque, title, {.at = centreOf(plaque)});
    return panel;
}

double rowY(NodeId panel, int row) {
    return CQZSpriteHeight(panel) - roomAboveRows - row * formRowPitch;
}

void drawButtons(NodeId panel, std::string_view confirmWord, Callback onConfirm, Callback onBack) {
    _creatUi_Button(panel, button_pic::bg, confirmWord, std::move(onConfirm), {.at = confirmAt});
    _creatUi_Button(panel, button_pic::bg, PicLogin::backWord, std::move(onBack), {.at = backAt});
}

void closeForm(NodeId panel) {
    if (!CQZSpriteExists(panel))
        return;
    CQZSpriteDelete(panel);
    QZLogInGoback(true);
}

void QZRegisterOkbtn(const NewAccountFields& fields) {
    if (const auto credentials = fields.readChecked())
        registerAccount(*credentials);
}

/// The registration form's frame and title, in place of an earlier one.
NodeId QZDrawRegister() {
    CQZSpriteDelete(forms->SceneRegisterId);
    return forms->SceneRegisterId = createFormPanel("newRes/ui/login/text_create.png", 3, QZRigisterDestructor);
}

NewAccountFields QZRegisterEditbox(NodeId panel) {
    return createNewAccountFields(panel, rowY(panel, 0));
}

void QZRegisterButton(NodeId panel, const NewAccountFields& fields) {
    drawButtons(
        panel, "newRes/ui/login/btn_register_0.png", [fields] { QZRegisterOkbtn(fields); }, QZRegisterBackbtn);
}

PasswordFields createPasswordFields(NodeId panel) {
    const auto secret = [panel](int row, std::string_view caption, std::string_view hint) {
        return createFormField(panel, rowY(panel, row), {.caption = caption, .hint = hint, .masked = true});
    };
    return {
        createFormField(panel, rowY(panel, 0),
                        {.caption = PicLogin::accountCaption,
                         .hint = TextRegister::changedAccountHint.localised(),
                         .isAccount = true}),
        secret(1, "newRes/ui/login/text_oldPsw.png", TextRegister::oldPasswordHint.localised()),
        secret(2, "newRes/ui/login/text_newPsw.png", TextRegister::passwordHint.localised()),
        secret(3, PicLogin::repeatCaption, TextRegister::repeatHint.localised()),
    };
}

void QZResetOkbtn(const PasswordFields& fields) {
    const std::string name = CQZGetEditboxContent(fields.name);
    const std::string old = CQZGetEditboxContent(fields.old);
    const std::string password = CQZGetEditboxContent(fields.psw);
    const std::string repeated = CQZGetEditboxContent(fields.confirm);
    if (areFilledIn({name, old, password, repeated}) && QZJugdePsw(password) && isPasswordRepeated(password, repeated))
        changePassword({name, CQZMD5Digest(old)}, CQZMD5Digest(password));
}

} // namespace

void QZCreateRegister() {
    logDebug("the registration form opens");
    const NodeId panel = QZDrawRegister();
    QZRegisterButton(panel, QZRegisterEditbox(panel));
}

void QZRegisterBackbtn() {
    closeForm(forms->SceneRegisterId);
}

void QZCreateReset() {
    CQZSpriteDelete(forms->resetScene);
    const NodeId panel = forms->resetScene = createFormPanel("newRes/ui/login/text_reset.png", 4, QZResetDestructor);
    const PasswordFields fields = createPasswordFields(panel);
    drawButtons(
        panel, button_pic::ok, [fields] { QZResetOkbtn(fields); }, QZResetBackbtn);
}

void QZResetBackbtn() {
    closeForm(forms->resetScene);
}
