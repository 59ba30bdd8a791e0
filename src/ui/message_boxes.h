#pragma once

#include <string_view>

#include "host/bridge/boxes.h"
#include "ui/labels.h"
#include "ui/local_text.h"

// Every text shown through this file passes through NSLocalizedString.

/// A modal box with one button, or with OK and Cancel.
NodeId QZMsgBoxCreateWithString(std::string_view text, BoxKind kind = BoxKind::Ok, BoxHandler handler = {});
/// The same for a row of a table of texts, looked up in its context.
NodeId QZMsgBoxCreateWithString(const LocalText& text, BoxKind kind = BoxKind::Ok, BoxHandler handler = {});

struct MsgBoxOptions {
    BoxKind kind = BoxKind::Ok;
    BoxHandler handler; ///< `onOk(action)` acts on OK only.
    LabelStyle style = 3;
    std::string_view okPicture; ///< The buttons' word pictures; "" for the usual ones.
    std::string_view cancelPicture;
};

/// A modal box with a text style and button words of the caller's choice.
NodeId QZMsgBoxCreateWithStringExtra(std::string_view text, const MsgBoxOptions& options = {});
NodeId QZMsgBoxCreateWithStringExtra(const LocalText& text, const MsgBoxOptions& options = {});

/// Asks a question; OK runs the action, Cancel only closes the box.
NodeId _uiConfirm(std::string_view text, Callback action);

/// A text that floats up and fades.
void QZMsgTextCreateWithString(std::string_view text, NoticeKind kind = NoticeKind::Plain);
