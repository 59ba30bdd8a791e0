/*
 * Lets the game keep its settings, login record and session flags in the shared platform context.
 * Plain values go through the storage as text, so the typed getters and setters convert on top of
 * CQZGetDefaultString and CQZSetDefaultString. The login record goes to the secrets as JSON
 * instead.
 */
#include "host/bridge/storage.h"

#include "base/game_state.h"
#include "base/numbers.h"
#include "host/platform/context.h"

#include <utility>

#include <nlohmann/json.hpp>

using host::platform::context;

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LoginData, servername, ip, port, userid, name, psw, serverDesc)

namespace {

const std::string loginDataKey = "loginData";

GameState<int> screenTypeFlag;

} // namespace

std::string CQZGetDefaultString(const std::string& key) {
    return context().storage.find(key).value_or("");
}

void CQZSetDefaultString(const std::string& key, const std::string& value) {
    context().storage.set(key, value);
}

bool CQZGetDefaultBool(const std::string& key) {
    return CQZGetDefaultString(key) == "true";
}

// Writes on a change only. A missing key already reads as false, so setting it to false stores
// nothing.
void CQZSetDefaultBool(const std::string& key, bool value) {
    if (CQZGetDefaultBool(key) != value)
        CQZSetDefaultString(key, value ? "true" : "false");
}

void CQZSetInterDataForKey(const std::string& key, int64_t value) {
    CQZSetDefaultString(key, std::to_string(value));
}

// Gives 0 for a missing key as well as for text that does not parse as a number.
int64_t CQZGetNextTime(const std::string& key) {
    return parseInt64(CQZGetDefaultString(key)).value_or(0);
}

std::string CQZGetProtectedString(const std::string& key) {
    return context().secrets.get(key);
}

void CQZSetProtectedString(const std::string& key, const std::string& value) {
    context().secrets.set(key, value);
}

void CQZSetLoginData(const LoginData& data) {
    // With the replace handler, a name that is not valid UTF-8 is stored with substitute
    // characters; the default handler would throw here.
    CQZSetProtectedString(loginDataKey,
                          nlohmann::json(data).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

LoginData CQZGetReconnectData() {
    try {
        return nlohmann::json::parse(CQZGetProtectedString(loginDataKey)).get<LoginData>();
    } catch (const nlohmann::json::exception&) {
        // An empty record, broken JSON or a lacking field all end here, and the empty ip then
        // keeps CQZReConnectHandle from marking a reconnection.
        return {};
    }
}

std::string CQZGetServerRealName() {
    return CQZGetReconnectData().serverDesc;
}

SetAsideFiles CQZTakeSetAsideFiles() {
    auto& platform = context();
    // The first call alone gets the report; later ones get an empty one.
    if (std::exchange(platform.setAsideTold, true))
        return {};
    // protectedOnly is also true when neither file was set aside, so it tells something only while
    // places is not empty.
    SetAsideFiles setAside{.deviceIdentityLost = platform.deviceIdentityLost,
                           .protectedOnly = platform.storage.setAsideAs().empty()};
    for (const std::string& place : {platform.storage.setAsideAs(), platform.secrets.setAsideAs()}) {
        if (!place.empty())
            setAside.places.push_back(place);
    }
    return setAside;
}

bool CQZGetIfReconnect() {
    return context().reconnecting;
}

void CQZReconnectDetectUpdate() {
    logInfo("reconnecting to the game server");
}

void CQZdeleteGameVersion() {
    context().reconnecting = false;
}

bool CQZGetIfSwitch() {
    return context().switchingAccount;
}

void CQZSetSwitch(bool switching) {
    context().switchingAccount = switching;
}

int CQZGetSceneTypeFlag() {
    return *screenTypeFlag;
}

void CQZSetScentTypeFlag(int screenType) {
    *screenTypeFlag = screenType;
}
