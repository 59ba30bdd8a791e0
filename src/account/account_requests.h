#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The kinds of request to the account server.
enum class ConnectType {
    none = 0,
    registerAccount = 1,
    login = 2,
    modifyPassword = 3,
    autoRegister = 4,
    olderServerList = 5,
    changeServer = 6,
    serverList = 7,
    recordLoginLog = 8,
    deviceLogin = 9,
    serverStatus = 10,
};

/// The kind that a request's path names.
std::optional<ConnectType> connectTypeNamed(std::string_view name);

ConnectType kindInFlight();
void setKindInFlight(ConnectType kind);

/// One key of a query, with its raw value.
struct QueryValue {
    std::string_view key;
    std::string value;
};

/// The account that a request concerns, as the host is told of it.
struct RequestAccount {
    std::string name;
    std::string psw;
};

/// Sends a request for the account and makes its kind the one in flight; the device login leaves that as it is.
void requestFromAccountServer(ConnectType kind, const RequestAccount& account, std::initializer_list<QueryValue> query);
/// The same for the account of the login record.
void requestFromAccountServer(ConnectType kind, std::initializer_list<QueryValue> query);

/// The `type` and `cid` of a query.
QueryValue clientType();
QueryValue channelValue();
/// The `sign` of a query: the signature of the text followed by the channel id.
QueryValue signatureOf(const std::string& text);

/// The values of a list of "key=value" fields, read by position from 0. The keys mean nothing.
class ReplyFields {
public:
    ReplyFields(std::string_view text, char separator);

    size_t size() const { return values_.size(); }
    /// "" for an empty or absent field.
    std::string text(size_t index) const;
    std::optional<int> number(size_t index) const;

private:
    std::vector<std::string> values_;
};
