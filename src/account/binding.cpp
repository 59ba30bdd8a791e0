#include "account/binding.h"

#include <utility>

#include "account/form_fields.h"
#include "account/login_texts.h"
#include "base/format.h"
#include "core/channel.h"
#include "core/login_state.h"
#include "core/metrics.h"
#include "core/network.h"
#include "host/bridge/buttons.h"
#include "host/bridge/http.h"
#include "host/bridge/labels.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/system.h"
#include "host/bridge/types.h"
#include "protocol/messages/account_bind.h"
#include "ui/buttons.h"
#include "ui/labels.h"
#include "ui/local_text.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/popups.h"
#include "ui/requests.h"
#include "ui/shared_pictures.h"

GameState<Signal<>> accountBound;

namespace {

constexpr LocalText TextQL{"绑定账号后，在更换设备或不小心删除游戏后可继承原有数据", "绑定账号"};

constexpr Size dialogSize{600, 600};
constexpr Size textSize{520, 200};
constexpr Point textAt{300, 480};
constexpr double firstRowY = 338;
constexpr double buttonsY = 80;
constexpr double buttonOffset = 120;

struct Binding {
    NodeId box;
    /// The queue entry of a dialog that the queue opened.
    PopupKey closekey;
    /// What was last read from its fields, while it is open.
    NewAccountTexts binding_text;
};

GameState<Binding> binding;

void QZCloseBinding() {
    CQZSpriteDelete(binding->box);
}

/// However the dialog goes, a queued one lets the next queued pop-up open.
void QZBindingDestructor() {
    const PopupKey closekey = binding->closekey;
    binding.clear();
    closeYouLayerForDeque(closekey);
}

/// Touch stays free; once the account is bound, the credentials are recorded, even when the dialog has gone.
void QZBind_C2S(const Credentials& credentials) {
    const std::string signedText =
        formatText("%d%s%s%d%d%s", login_register->userid, credentials.account, credentials.psw,
                   loginGlobals->globalCharId, channelId(), CQZgetDeviceIdentification());
    requestWithoutLock<BindAccountReply>(BindAccountRequest{.accountcode = credentials.account,
                                                            .passwd = credentials.psw,
                                                            .sign = CQZMD5Digest(signedText)},
                                         [credentials](const BindAccountReply&) { QZRecordAP(credentials); });
}

void QZBindingOK(const NewAccountFields& fields) {
    binding->binding_text = fields.read();
    if (const auto credentials = binding->binding_text.checked())
        QZBind_C2S(*credentials);
}

void QZBind_S2C() {
    showFormSuccess(TextRegister::bound.localised(), QZCloseBinding);
    loginGlobals->globalBind = 1;
    accountBound->emit();
}

void QZQuerycharbind_S2C(const BindStateReply& reply) {
    loginGlobals->globalBind = reply.accountbind;
    if (reply.accountbind == 0 && reply.isrecharge == 1)
        openYouLayerForDeque(UIdequetypeTable::bind, [](PopupKey key) {
            // An offer queued twice, or before a bind that has since been made, has nothing left to offer.
            if (loginGlobals->globalBind == 1)
                return closeYouLayerForDeque(key);
            QZCreateBinding(key, false);
        });
}

} // namespace

void initBinding() {
    onReply(QZQuerycharbind_S2C, {.unlocks = false});
    // A refused binding shows nothing: the dialog stays open for another try.
    onReply<BindAccountReply>(QZBind_S2C, {.refusal = Refusal::silent, .unlocks = false});
}

void QZQuerycharbind_C2S() {
    // raw send: a first query of the game start, which leaves touch free
    QZNetSendProt(BindStateRequest{});
}

void QZCreateBinding(PopupKey closekey, bool close) {
    QZCloseBinding();
    binding->closekey = closekey;
    const NodeId box = binding->box =
        _uiCreateScale9SpriteP(CQZLayerNode(Layer::Popup), public_pic::yellow_box_bg, dialogSize, {.at = screenCentre});
    // The dialog's face keeps its taps from the buttons that it hides.
    CQZSpriteSwallowTouches(box);
    CQZsetNodeDestructor(box, QZBindingDestructor);
    _uiCreateQZLabelTTFWithRect(box, TextQL.localised(), {30, RGBColorWhite}, textSize,
                                {.at = textAt, .hAlign = TextAlign::Centre, .vAlign = TextAlign::Centre});
    const NewAccountFields fields = createNewAccountFields(box, firstRowY);
    const double middle = centreOf(box).x;
    _creatUi_Button(box, button_pic::bg, "newRes/nb/word/bangding.png", [fields] { QZBindingOK(fields); },
                    {.at = {close ? middle - buttonOffset : middle, buttonsY}});
    if (close)
        _uiCreateCloseButton(box, {.at = {middle + buttonOffset, buttonsY}});
}
