/*
 * Checks account texts and character names, and shows the player why one is refused. The checks
 * are chained with &&, so the first failure ends the chain and a single call opens at most one
 * message box. Only QZJugdePswSame stays silent.
 */
#include "account/input_checks.h"

#include <algorithm>

#include "account/login_texts.h"
#include "base/format.h"
#include "core/localisation.h"
#include "ui/message_boxes.h"

namespace {

struct TextRule {
    std::string_view symbols; ///< allowed beside ASCII letters and digits
    size_t shortest;
    size_t longest;
    LocalText badCharacter;
    LocalText badLength;
};

constexpr TextRule accountRule{"_@.", 5, 20, TextRegister::accountCharacters, TextRegister::accountLength};
constexpr TextRule passwordRule{"", 6, 12, TextRegister::passwordCharacters, TextRegister::passwordLength};
constexpr int shortestName = 2;
constexpr int longestName = 7;

// Hands the outcome back unchanged, so that a check and its message can stand as one term of an &&
// chain.
bool passesOrTell(bool passes, const LocalText& reason) {
    if (!passes)
        QZMsgBoxCreateWithString(reason);
    return passes;
}

/// For a reason that is filled in: it has been looked up already.
bool passesOrTell(bool passes, const std::string& reason) {
    if (!passes)
        QZMsgBoxCreateWithString(reason);
    return passes;
}

// Characters are checked before length, so by the second step the text is pure ASCII and its byte
// count is its character count. For the account rule, "ab_1" passes the characters but has 4 of at
// least 5, and the message is filled in with 5 and 20.
bool follows(std::string_view text, const TextRule& rule) {
    const auto isAllowed = [&](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               rule.symbols.find(c) != std::string_view::npos;
    };
    // all_of is true for an empty text, hence the separate test; an empty text is reported as a
    // bad character, not a bad length.
    return passesOrTell(!text.empty() && std::ranges::all_of(text, isAllowed), rule.badCharacter) &&
           passesOrTell(text.size() >= rule.shortest && text.size() <= rule.longest,
                        formatText(rule.badLength.localised(), rule.shortest, rule.longest));
}

} // namespace

bool QZJugdeAccount(std::string_view text) {
    return follows(text, accountRule);
}

bool QZJugdePsw(std::string_view text) {
    return follows(text, passwordRule);
}

bool QZJugdePswSame(std::string_view password, std::string_view repeated) {
    return password == repeated;
}

bool isPasswordRepeated(std::string_view password, std::string_view repeated) {
    return passesOrTell(QZJugdePswSame(password, repeated), TextRegister::passwordsDiffer);
}

// The length is the label helper's count, not the byte size. The word search runs only for a name
// of fitting length and only when asked for.
bool QZJugdeName(std::string_view name, bool isNeedShield) {
    const int length = CQZLabelCalculateSizeOfUtf8(name);
    return passesOrTell(length >= shortestName && length <= longestName, TextRegister::nameLength) &&
           passesOrTell(!isNeedShield || !CQZishaveandShield(name).found, TextRegister::nameNotAllowed);
}

bool areFilledIn(std::initializer_list<std::string_view> fields) {
    return passesOrTell(std::ranges::none_of(fields, &std::string_view::empty), TextRegister::emptyField);
}

// The repeated password is left out of the empty check: if it is empty, it differs from a password
// that has already passed its rule, and the player is told that the two differ.
bool isAcceptableAccount(std::string_view account, std::string_view password, std::string_view repeated) {
    return areFilledIn({account, password}) && QZJugdeAccount(account) && QZJugdePsw(password) &&
           isPasswordRepeated(password, repeated);
}
