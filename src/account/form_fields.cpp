/*
 * Builds the input rows that the account forms share and turns what is typed there into
 * credentials. A row is a caption and a frame, with an edit box placed inside the frame.
 * createNewAccountFields stacks three such rows and returns their boxes, read takes the texts out
 * of them, and checked yields credentials only when the texts pass the input checks.
 */
#include "account/form_fields.h"

#include "account/input_checks.h"
#include "account/login_pictures.h"
#include "account/login_texts.h"
#include "core/metrics.h"
#include "host/bridge/boxes.h"
#include "host/bridge/edit_box.h"
#include "host/bridge/http.h"
#include "host/bridge/labels.h"
#include "host/bridge/types.h"
#include "ui/labels.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/placement.h"

namespace {

// From the middle of the panel.
constexpr double captionX = -172;
constexpr double frameX = 66;
// Measured inside the frame and anchored at the box's left edge, so wide and narrow boxes start at
// the same place.
constexpr Point fieldAt{6, 29};
constexpr Size fieldSize{332, 46};
constexpr Size narrowFieldSize{280, 46};
constexpr double fieldFontSize = 24;
constexpr Rgb fieldInk = 0xFFF3D0;

} // namespace

NodeId createFieldBox(NodeId frame, const FormField& field) {
    // The narrow flag also picks the background below; size and picture have to change together.
    const NodeId box = CQZCreateEditBox({.size = field.narrow ? narrowFieldSize : fieldSize,
                                         .fontSize = fieldFontSize,
                                         .background = field.narrow ? PicLogin::narrowField : PicLogin::wideField,
                                         .colour = fieldInk,
                                         .masked = field.masked,
                                         .onEditingEnded = field.onEdited});
    _CQZEditBoxSetPlaceHolder(box, field.hint);
    if (field.isAccount)
        CQZSetEditboxinputMode(box, EditInputMode::EmailAddress);
    return _uiPlace(frame, box, {.at = fieldAt, .anchor = Anchor::left});
}

// Both parts are placed from the panel's middle, so panels of different widths can use the same
// row: in one 600 wide, the caption is centred at 128 and the frame at 366.
NodeId createFormRow(NodeId panel, double y, std::string_view caption) {
    const double middle = centreOf(panel).x;
    _uiCreatePicture(panel, caption, {.at = {middle + captionX, y}});
    return _uiCreatePicture(panel, PicLogin::fieldFrame, {.at = {middle + frameX, y}});
}

NodeId createFormField(NodeId panel, double y, const FormField& field) {
    // The edit box becomes a child of the frame, not of the panel, and its node is what the caller
    // gets.
    return createFieldBox(createFormRow(panel, y, field.caption), field);
}

std::optional<Credentials> NewAccountTexts::checked() const {
    // The check needs the password as typed, so it comes before the digest; the credentials carry
    // only the digest.
    if (!isAcceptableAccount(account, password, repeated))
        return std::nullopt;
    return Credentials{account, CQZMD5Digest(password)};
}

// Reads the boxes at the moment of the call, so they must still exist; the struct holds nodes, not
// texts, which lets a button's callback keep a copy.
NewAccountTexts NewAccountFields::read() const {
    return {CQZGetEditboxContent(account), CQZGetEditboxContent(password), CQZGetEditboxContent(repeated)};
}

NewAccountFields createNewAccountFields(NodeId panel, double firstRowY) {
    // The order must match the members that read uses: account, password, repeated. Each row lies
    // one pitch lower than the last, so y falls.
    return {
        createFormField(
            panel, firstRowY,
            {.caption = PicLogin::accountCaption, .hint = TextRegister::accountHint.localised(), .isAccount = true}),
        createFormField(
            panel, firstRowY - formRowPitch,
            {.caption = PicLogin::passwordCaption, .hint = TextRegister::passwordHint.localised(), .masked = true}),
        createFormField(
            panel, firstRowY - 2 * formRowPitch,
            {.caption = PicLogin::repeatCaption, .hint = TextRegister::repeatHint.localised(), .masked = true}),
    };
}

void showFormSuccess(std::string_view text, Callback onDismissed) {
    // The callback goes into the message's OK handler, so the caller's form stays until that runs.
    QZMsgBoxCreateWithStringExtra(text, {.handler = onOk(std::move(onDismissed)), .style = {24, RGBColorWhite}});
}
