#pragma once

#include "host/bridge/types.h"

#include <string>
#include <string_view>

struct EditBoxOptions {
    Size size;
    double fontSize = 24;
    std::string background; ///< a nine-slice picture; "" for none
    Rgb colour = 0xFFFFFF;
    int maxLength = 64; ///< in characters
    bool masked = false;
    NodeHandler onEditingEnded;
};

/// A one-line text field. A tap gives it the keyboard.
NodeId CQZCreateEditBox(EditBoxOptions options);
std::string CQZGetEditboxContent(NodeId box);
void CQZSetEditboxContent(NodeId box, std::string_view text);

/// What a one-line box lets the player type, numbered as the phones' keyboards are.
enum class EditInputMode { EmailAddress = 1, Number = 3, SingleLine = 6 };
/// A box starts as SingleLine. A Number box takes only digits, as a phone's number keypad offers; an EmailAddress box
/// takes any text, and a phone shows its e-mail keyboard for it.
void CQZSetEditboxinputMode(NodeId box, EditInputMode mode);

struct MultiEditBoxOptions {
    Size size;
    double fontSize = 22;
    std::string background; ///< a nine-slice picture; "" for none
    Rgb colour = 0xFFFFFF;
    int maxLength = 200; ///< in characters, line breaks included
    /// Called each time the box takes the keyboard, before anything is typed.
    NodeHandler onEditingBegan;
};

/// A text field of several lines that wraps its text and keeps its line breaks: Enter starts a new line. A tap gives it
/// the keyboard; tapping elsewhere, the back key or Tab takes it away.
NodeId CQZCreateMultiEditBox(MultiEditBoxOptions options);
std::string CQZGetMultiEditBoxContent(NodeId box);
void CQZSetMultiEditBoxContent(NodeId box, std::string_view text);

// The calls below take boxes of either kind.

void CQZEditBoxSetPlaceHolder(NodeId box, std::string_view text);
/// Takes the keyboard from the box without calling its handler.
void CQZSetEditboxExit(NodeId box);
/// Whether any edit box may take the keyboard.
void CQZSetQZEdidBoxState(bool enabled);
