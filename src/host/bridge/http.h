#pragma once

#include "host/bridge/types.h"

#include <string>
#include <string_view>

/// Where the outcome of account-server requests goes. The handlers last until resetGameState().
struct AccountHandlers {
    /// Takes the reply's text and the request's kind: QZHandleLogIn.
    std::function<void(const std::string& text, const std::string& kind)> onReply;
    /// Runs after a failed request, once the host has stopped the busy indicator: QZReacquireServer.
    /// Gives true when it has told the player; otherwise the host shows its own failure box.
    std::function<bool(const std::string& kind)> onFailure;
};
void setAccountHandlers(AccountHandlers handlers);

/// Starts one GET of `url`, the whole address, for the account `name` with the digest `psw`; an address that does not
/// lie under the account server's `base` fails. The outcome reaches the AccountHandlers in a later frame, in request
/// order. Neither address, digest nor reply is logged.
void CQZLIRegister(const std::string& kind, const std::string& name, const std::string& psw, const std::string& base,
                   const std::string& url);

/// A text made safe to stand as one value of a query.
std::string escapeQueryValue(std::string_view text);

/// The MD5 digest of a text in lower-case hexadecimal.
std::string CQZMD5Digest(std::string_view text);

/// The request signature: the text's HMAC-SHA256 under the signature key, in lower-case hexadecimal.
std::string CQZgameEncryption(std::string_view text);
