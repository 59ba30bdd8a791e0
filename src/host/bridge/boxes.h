#pragma once

#include "host/bridge/types.h"

#include <optional>
#include <string>
#include <string_view>

/// A black sheet over the whole canvas, wherever its parent lies, that swallows every touch which reaches it.
NodeId CQZCreateSceneMask(NodeId parent, int z = -1, int opacity = 0);
/// An invisible container at the origin that swallows every touch which its children do not take. A box of a named
/// kind takes the place of an open one of that kind, which is removed first, running its destructor: so a feature that
/// keeps one box of a kind leaves none behind that nothing can close.
NodeId CQZCreatePopBox(std::string_view kind = {});
inline NodeId CQZCreateScenePopBox(std::string_view kind = {}) {
    return CQZCreatePopBox(kind);
}

enum class BoxKind { Ok = 0, OkCancel = 1 };
enum class BoxResult { Cancel = 0, Ok = 1 };

/// Called when a button of a message box is pressed, and never when the box is removed in another way.
using BoxHandler = std::function<void(NodeId box, BoxResult result)>;

/// A handler that acts on OK only.
BoxHandler onOk(Callback action);

/// The colour in which a message box shows a text of the given colour: one that does not read on its panel takes the
/// box's own ink.
Rgb CQZMsgBoxTextColour(Rgb colour);

struct BoxLook {
    double fontSize = 26;
    std::optional<Rgb> colour; ///< used where it can be read on the box's panel
    std::string okPicture;     ///< "" for the host's own
    std::string cancelPicture;
};

/// A modal box on the message-box layer, as tall as its text needs. The node is its panel.
NodeId CQZMsgBoxCreateWithString(std::string_view text, BoxKind kind = BoxKind::Ok, BoxHandler handler = {});
NodeId CQZMsgBoxCreateWithStringExtra(std::string_view text, BoxKind kind, BoxHandler handler, const BoxLook& look);
/// A box with a check mark ("do not ask again") whose changes go to `onCheck`.
NodeId CQZCreateCheckMsgBox(std::string_view text, BoxKind kind, BoxHandler handler, std::function<void(bool)> onCheck);
/// The one-button goods box, 400 wide, with a line in the look's font for each line of `body`, a text of blanks and
/// line breaks, and room above them for a title. The body only sizes it: the caller lays the goods' own lines on it.
NodeId CQZCreateGetItemMsgBox(std::string_view body, BoxHandler handler = {}, const BoxLook& look = {});
/// The notice of a lost connection; confirming it calls CQZReConnectHandle.
NodeId CQZCreateReconnectNotiBox(std::string_view text);
/// Removes the node with the tag from the message-box layer.
void CQZRemoveMsgDelayBytag(int tag);
/// A picture that turns without end.
NodeId CQZDelayLoad(const std::string& path);

enum class NoticeKind { Plain = 0, Error = 1 };

/// A text that floats up and fades. It takes the place of the one before.
void CQZMsgTextCreateWithString(std::string_view text, NoticeKind kind = NoticeKind::Plain);
