/*
 * Builds the account server's requests and reads its replies. A request's kind selects the path,
 * the query values are appended to the address, and the host bridge sends the result. The kind in
 * flight, the server's address and the default account all live in the shared login record.
 * Replies are read by position through ReplyFields.
 */
#include "account/account_requests.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"
#include "core/channel.h"
#include "core/login_state.h"
#include "host/bridge/http.h"

namespace {

/// The paths of the kinds, in the order of ConnectType.
constexpr std::string_view connectType[] = {
    "register",     "login",          "modifypassword", "autoregister", "getserverlist",
    "changeserver", "getserverplist", "recordloginlog", "idfaregister", "getserverstatus",
};

} // namespace

std::optional<ConnectType> connectTypeNamed(std::string_view name) {
    const auto* found = std::ranges::find(connectType, name);
    if (found == std::end(connectType))
        return std::nullopt;
    // Kinds count from 1 because 0 is none: "login" sits at index 1 and becomes kind 2.
    return static_cast<ConnectType>(found - connectType + 1);
}

ConnectType kindInFlight() {
    return static_cast<ConnectType>(login_register->nowConnecttype);
}

void setKindInFlight(ConnectType kind) {
    login_register->nowConnecttype = static_cast<int>(kind);
}

// The kind must not be none, since the path is looked up at kind - 1.
void requestFromAccountServer(ConnectType kind, const RequestAccount& account,
                              std::initializer_list<QueryValue> query) {
    if (kind != ConnectType::deviceLogin)
        setKindInFlight(kind);
    const std::string path(connectType[static_cast<size_t>(kind) - 1]);
    std::string url = login_register->target + '/' + path;
    for (const QueryValue& field : query) {
        // Comparing addresses finds the first field, which gets '?': a type and a cid give
        // "?type=client&cid=5".
        url += &field == query.begin() ? '?' : '&';
        // Only the value is escaped, so a key must already be fit for a URL.
        url += std::string(field.key) + '=' + escapeQueryValue(field.value);
    }
    CQZLIRegister(path, account.name, account.psw, login_register->target, url);
}

void requestFromAccountServer(ConnectType kind, std::initializer_list<QueryValue> query) {
    requestFromAccountServer(kind, {login_register->name, login_register->psw}, query);
}

QueryValue clientType() {
    return {"type", "client"};
}

QueryValue channelValue() {
    return {"cid", std::to_string(channelId())};
}

// The channel id follows the text without a separator: "ab" on channel 7 signs "ab7".
QueryValue signatureOf(const std::string& text) {
    return {"sign", CQZgameEncryption(text + std::to_string(channelId()))};
}

ReplyFields::ReplyFields(std::string_view text, char separator) {
    for (const std::string_view field : splitText(text, separator)) {
        const auto sides = splitText(field, '=');
        // A field without '=' still takes a slot, so later positions don't shift: "a=1&b&c=3"
        // split at '&' gives "1", "" and "3".
        values_.emplace_back(sides.size() > 1 ? sides[1] : "");
    }
}

std::string ReplyFields::text(size_t index) const {
    return index < values_.size() ? values_[index] : std::string();
}

// An index past the end is parsed as empty text, so absent and empty fields give the same result.
std::optional<int> ReplyFields::number(size_t index) const {
    return parseInt(text(index));
}
