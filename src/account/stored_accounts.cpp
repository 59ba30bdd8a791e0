#include "account/stored_accounts.h"

#include <optional>

#include "base/game_state.h"
#include "host/bridge/storage.h"

namespace {

constexpr size_t slotCount = 5;
constexpr const char* deviceAccountKey = "bind";

/// Absent until the first use reads it.
GameState<std::optional<std::vector<Credentials>>> record;

std::string slotKey(const char* kind, size_t index) {
    return kind + std::to_string(index + 1);
}

void writeSlot(size_t index, const Credentials& credentials) {
    CQZSetDefaultString(slotKey("account", index), credentials.account);
    CQZSetProtectedString(slotKey("psw", index), credentials.psw);
    CQZSetDefaultBool(slotKey("accountInfo", index), !credentials.account.empty());
}

} // namespace

const std::vector<Credentials>& login_record() {
    if (!*record)
        QZRecordInit();
    return **record;
}

Credentials newestStoredAccount() {
    return login_record().empty() ? Credentials{} : login_record().front();
}

int QZGetRecordAccountNum() {
    return static_cast<int>(login_record().size());
}

void QZRecordInit() {
    std::vector<Credentials>& accounts = record->emplace();
    for (size_t index = 0; index < slotCount && CQZGetDefaultBool(slotKey("accountInfo", index)); ++index)
        accounts.push_back(
            {CQZGetDefaultString(slotKey("account", index)), CQZGetProtectedString(slotKey("psw", index))});
}

void QZRecordAP(const Credentials& credentials) {
    if (credentials.account.empty())
        return;
    std::vector<Credentials> accounts{credentials};
    for (const Credentials& stored : login_record()) {
        if (stored.account != credentials.account && accounts.size() < slotCount)
            accounts.push_back(stored);
    }
    for (size_t index = 0; index < accounts.size(); ++index)
        writeSlot(index, accounts[index]);
    *record = std::move(accounts);
}

void QZCleanAccountInfo() {
    for (size_t index = 0; index < slotCount; ++index)
        writeSlot(index, {});
    record->emplace();
}

bool hasDeviceAccount() {
    return CQZGetDefaultBool(deviceAccountKey);
}

void rememberDeviceAccount() {
    CQZSetDefaultBool(deviceAccountKey, true);
}
