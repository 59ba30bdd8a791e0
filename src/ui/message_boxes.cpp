/*
 * Localises a text and hands it to the host's boxes and floating notices. A plain string is looked
 * up by itself, a LocalText with its context, and the styled boxes of both kinds meet in
 * `extraBox`.
 */
#include "ui/message_boxes.h"

#include <string>

#include "core/localisation.h"

namespace {

// `shown` must already be localised, because it goes to the box unchanged.
NodeId extraBox(const std::string& shown, const MsgBoxOptions& options) {
    const BoxLook look{.fontSize = options.style.size,
                       .colour = options.style.colour,
                       .okPicture = std::string(options.okPicture),
                       .cancelPicture = std::string(options.cancelPicture)};
    return CQZMsgBoxCreateWithStringExtra(shown, options.kind, options.handler, look);
}

} // namespace

NodeId QZMsgBoxCreateWithString(std::string_view text, BoxKind kind, BoxHandler handler) {
    return CQZMsgBoxCreateWithString(NSLocalizedString(text), kind, std::move(handler));
}

NodeId QZMsgBoxCreateWithString(const LocalText& text, BoxKind kind, BoxHandler handler) {
    return CQZMsgBoxCreateWithString(text.localised(), kind, std::move(handler));
}

NodeId QZMsgBoxCreateWithStringExtra(std::string_view text, const MsgBoxOptions& options) {
    return extraBox(NSLocalizedString(text), options);
}

NodeId QZMsgBoxCreateWithStringExtra(const LocalText& text, const MsgBoxOptions& options) {
    return extraBox(text.localised(), options);
}

NodeId _uiConfirm(std::string_view text, Callback action) {
    // The text goes in as it came, since the callee localises it. `onOk` wraps the action so that
    // Cancel does not run it.
    return QZMsgBoxCreateWithStringExtra(text, {.kind = BoxKind::OkCancel, .handler = onOk(std::move(action))});
}

void QZMsgTextCreateWithString(std::string_view text, NoticeKind kind) {
    CQZMsgTextCreateWithString(NSLocalizedString(text), kind);
}
