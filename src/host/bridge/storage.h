#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Values kept across runs. A key that was never stored reads as "", false or 0.

std::string CQZGetDefaultString(const std::string& key);
void CQZSetDefaultString(const std::string& key, const std::string& value);
bool CQZGetDefaultBool(const std::string& key);
void CQZSetDefaultBool(const std::string& key, bool value);

/// Keeps a whole number, which CQZGetNextTime reads back.
void CQZSetInterDataForKey(const std::string& key, int64_t value);
int64_t CQZGetNextTime(const std::string& key);

/// Texts in protected storage: the place for password digests and other credentials.
std::string CQZGetProtectedString(const std::string& key);
void CQZSetProtectedString(const std::string& key, const std::string& value);

/// The files of kept values that were found damaged when the game opened: each is set aside under the name given, and
/// the game goes on without what it held.
struct SetAsideFiles {
    std::vector<std::string> places;
    /// Whether the device identity behind quick login went with them, no copy of it being left: a guest's characters
    /// stay in the saves, but quick login reaches them no more and makes a new guest.
    bool deviceIdentityLost = false;
    /// Whether the file of protected texts alone went: the remembered accounts and the device identity are kept, and
    /// only the passwords that it held are gone.
    bool protectedOnly = false;

    bool operator==(const SetAsideFiles&) const = default;
};

/// Given once a run, then empty.
SetAsideFiles CQZTakeSetAsideFiles();

/// What a reconnect needs to reach the game server without the login screen.
struct LoginData {
    std::string servername;
    std::string ip;
    int port = 0;
    int64_t userid = -1;
    std::string name;
    std::string psw;
    std::string serverDesc;

    bool operator==(const LoginData&) const = default;
};

/// Saves the login data in protected storage.
void CQZSetLoginData(const LoginData& data);
LoginData CQZGetReconnectData();
/// The display name of the saved login's server.
std::string CQZGetServerRealName();

/// Whether the game has been started afresh for a reconnect (CQZReConnectHandle) that has not yet reached the hub.
bool CQZGetIfReconnect();
/// Tells the host that a reconnect starts.
void CQZReconnectDetectUpdate();
/// Tells the host that a login has reached the hub, which ends any reconnect.
void CQZdeleteGameVersion();

/// The account-switch flag: set while the player has asked to change account. It outlasts a restart of the game.
bool CQZGetIfSwitch();
void CQZSetSwitch(bool switching);

/// The screen type that the hub last reported; 0 until a hub has been built.
int CQZGetSceneTypeFlag();
void CQZSetScentTypeFlag(int screenType);
