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
void CQZEditBoxSetPlaceHolder(NodeId box, std::string_view text);
/// Takes the keyboard from the box without calling its handler.
void CQZSetEditboxExit(NodeId box);
/// Whether any edit box may take the keyboard.
void CQZSetQZEdidBoxState(bool enabled);
