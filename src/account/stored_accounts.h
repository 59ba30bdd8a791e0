#pragma once

#include <string>
#include <vector>

/// An account's name and its password digest, as sent to the account server.
struct Credentials {
    std::string account;
    std::string psw;

    bool operator==(const Credentials&) const = default;
};

/// The accounts that this device remembers, newest first; at most five.
const std::vector<Credentials>& login_record();
/// The newest stored account; empty texts when there is none.
Credentials newestStoredAccount();
int QZGetRecordAccountNum();

/// Reads the stored accounts anew.
void QZRecordInit();
/// Stores an account as the newest, in place of an entry of the same name or else of the oldest of five.
void QZRecordAP(const Credentials& credentials);
/// Forgets every stored account.
void QZCleanAccountInfo();

/// Whether a device login has ever succeeded here.
bool hasDeviceAccount();
void rememberDeviceAccount();
