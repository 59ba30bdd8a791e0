#include "account/account_forms.h"

#include "account/form_fields.h"
#include "account/input_checks.h"
#include "account/login.h"
#include "account/login_pictures.h"
#include "account/login_screen.h"
#include "account/login_texts.h"
#include "base/game_state.h"
#include "base/log.h"
#include "host/bridge/boxes.h"
#include "host/bridge/edit_box.h"
#include "host/bridge/http.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/buttons.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/shared_pictures.h"

namespace {

constexpr Point panelAt{320, 342};
/// The form's mask only takes the touches outside it; the screen behind is hidden meanwhile.
constexpr int maskOpacity = 0;
constexpr double roomAboveRows = 88;
constexpr double roomBelowRows = 140;
constexpr double titleInset = 8;
constexpr Point confirmAt{165, 62};
constexpr Point backAt{375, 62};

struct Forms {
    NodeId SceneRegisterId;
    /// What was last read from its fields, while it is open.
    NewAccountTexts registerTexts;
};

GameState<Forms> forms;

/// The password-change form's root and its four fields, or the texts last read from those fields.
template <class T>
struct PasswordRows {
    T name;
    T old;
    T psw;
    T confirm;
};

struct PasswordForm : PasswordRows<NodeId> {
    NodeId scene;
    /// The frames in which the fields lie.
    PasswordRows<NodeId> frames;
};

GameState<PasswordForm> reset_id;
GameState<PasswordRows<std::string>> reset_edit;

/// The registration form forgets its root when that goes.
void QZRigisterDestructor() {
    forms.clear();
}

/// The password-change form forgets its nodes and the texts read from it.
void QZResetDestructor() {
    reset_id.clear();
    reset_edit.clear();
}

/// The form's root: its controls stand straight on the screen, laid out in the room that they take.
NodeId createFormPanel(std::string_view title, int rows, NodeHandler onClosed) {
    const Size size{formWidth, roomAboveRows + (rows - 1) * formRowPitch + roomBelowRows};
    const NodeId panel = CQZSpriteNew();
    QZSetParentAndSize(CQZLayerNode(Layer::UI), panel, size, {.at = panelAt});
    CQZCreateSceneMask(panel, -1, maskOpacity);
    CQZsetNodeDestructor(panel, std::move(onClosed));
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

void QZRegisterGetinput(const NewAccountFields& fields) {
    forms->registerTexts = fields.read();
}

void QZRegisterOkbtn(const NewAccountFields& fields) {
    QZRegisterGetinput(fields);
    if (const auto credentials = forms->registerTexts.checked())
        registerAccount(*credentials);
}

/// The registration form's frame and title.
NodeId QZDrawRegister() {
    return forms->SceneRegisterId = createFormPanel("newRes/ui/login/text_create.png", 3, QZRigisterDestructor);
}

NewAccountFields QZRegisterEditbox(NodeId panel) {
    return createNewAccountFields(panel, rowY(panel, 0));
}

void QZRegisterButton(NodeId panel, const NewAccountFields& fields) {
    drawButtons(
        panel, "newRes/ui/login/btn_register_0.png", [fields] { QZRegisterOkbtn(fields); }, QZRegisterBackbtn);
}

void QZResetOkbtn();

/// The steps of the password-change form.
namespace reset_func {

/// The form's frame and title, and its four rows of caption and field frame.
void draw() {
    const NodeId panel = reset_id->scene = createFormPanel("newRes/ui/login/text_reset.png", 4, QZResetDestructor);
    reset_id->frames = {
        createFormRow(panel, rowY(panel, 0), PicLogin::accountCaption),
        createFormRow(panel, rowY(panel, 1), "newRes/ui/login/text_oldPsw.png"),
        createFormRow(panel, rowY(panel, 2), "newRes/ui/login/text_newPsw.png"),
        createFormRow(panel, rowY(panel, 3), PicLogin::repeatCaption),
    };
}

void btn() {
    drawButtons(reset_id->scene, button_pic::ok, QZResetOkbtn, QZResetBackbtn);
}

void edit() {
    const auto secret = [](NodeId frame, std::string_view hint) {
        return createFieldBox(frame, {.hint = hint, .masked = true});
    };
    const PasswordRows<NodeId>& frames = reset_id->frames;
    reset_id->name =
        createFieldBox(frames.name, {.hint = TextRegister::changedAccountHint.localised(), .isAccount = true});
    reset_id->old = secret(frames.old, TextRegister::oldPasswordHint.localised());
    reset_id->psw = secret(frames.psw, TextRegister::passwordHint.localised());
    reset_id->confirm = secret(frames.confirm, TextRegister::repeatHint.localised());
}

void getInput() {
    *reset_edit = {CQZGetEditboxContent(reset_id->name), CQZGetEditboxContent(reset_id->old),
                   CQZGetEditboxContent(reset_id->psw), CQZGetEditboxContent(reset_id->confirm)};
}

/// 0 when the input may be sent; -1 after telling the first reason why not. The account and the old password are the
/// account server's to judge.
int judge() {
    const auto& [name, old, psw, confirm] = *reset_edit;
    return areFilledIn({name, old, psw, confirm}) && QZJugdePsw(psw) && isPasswordRepeated(psw, confirm) ? 0 : -1;
}

void cleanEdit() {
    for (const NodeId field : {reset_id->name, reset_id->old, reset_id->psw, reset_id->confirm})
        CQZSpriteDelete(field);
    CQZSpriteDelete(reset_id->scene);
}

} // namespace reset_func

void QZResetOkbtn() {
    reset_func::getInput();
    if (reset_func::judge() == 0)
        changePassword({reset_edit->name, CQZMD5Digest(reset_edit->old)}, CQZMD5Digest(reset_edit->psw));
}

} // namespace

void QZCreateRegister() {
    logDebug("the registration form opens");
    const NodeId panel = QZDrawRegister();
    QZRegisterButton(panel, QZRegisterEditbox(panel));
}

void QZRegisterText() {}

void QZRegisterBackbtn() {
    closeForm(forms->SceneRegisterId);
}

void QZCreateReset() {
    CQZSpriteDelete(reset_id->scene);
    reset_func::draw();
    reset_func::btn();
    reset_func::edit();
}

void QZResetBackbtn() {
    if (!CQZSpriteExists(reset_id->scene))
        return;
    reset_func::cleanEdit();
    QZLogInGoback(true);
}
