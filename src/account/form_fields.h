#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "account/stored_accounts.h"
#include "host/bridge/types.h"

/// The width that a row of caption and field needs of its panel.
inline constexpr double formWidth = 540;
inline constexpr double formRowPitch = 76;

struct FormField {
    std::string_view caption; ///< a picture
    std::string_view hint;
    bool masked = false;
    /// An account name may be an e-mail address: its field asks for the e-mail keyboard.
    bool isAccount = false;
    /// Leaves room in the frame for a button at its right end.
    bool narrow = false;
    NodeHandler onEdited;
};

/// A row of caption, frame and text field across a panel. Gives the text field.
NodeId createFormField(NodeId panel, double y, const FormField& field);
/// A row's caption and the frame for its text field. Gives the frame.
NodeId createFormRow(NodeId panel, double y, std::string_view caption);
/// The text field of a row, made in the row's frame.
NodeId createFieldBox(NodeId frame, const FormField& field);

/// What a player typed to make up an account.
struct NewAccountTexts {
    std::string account;
    std::string password;
    std::string repeated;

    /// The account with its password's digest; nothing, after telling why, when the input fails a check.
    std::optional<Credentials> checked() const;
};

/// The three rows in which a player makes up an account.
struct NewAccountFields {
    NodeId account;
    NodeId password;
    NodeId repeated;

    NewAccountTexts read() const;
};

NewAccountFields createNewAccountFields(NodeId panel, double firstRowY);

/// The message box for a request that was accepted.
void showFormSuccess(std::string_view text, Callback onDismissed);
