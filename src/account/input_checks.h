#pragma once

#include <string_view>

// A check that fails shows its reason in a message box.

/// An account name: 5 to 20 letters, digits, underscores, at signs and full stops.
bool QZJugdeAccount(std::string_view text);
/// A password: 6 to 12 letters and digits.
bool QZJugdePsw(std::string_view text);
/// The repeated password is the same. Shows nothing: its callers tell the player.
bool QZJugdePswSame(std::string_view password, std::string_view repeated);
/// The same, telling the player when it is not.
bool isPasswordRepeated(std::string_view password, std::string_view repeated);
/// A character name: 2 to 7 characters and, when asked, no sensitive word.
bool QZJugdeName(std::string_view name, bool isNeedShield);

/// None of the required fields is empty.
bool areFilledIn(std::initializer_list<std::string_view> fields);
/// All the checks of a new account, up to the first that fails.
bool isAcceptableAccount(std::string_view account, std::string_view password, std::string_view repeated);
