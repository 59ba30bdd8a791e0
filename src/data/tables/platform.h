#pragma once

#include "base/game_state.h"
#include "data/sheet.h"

/// How a channel's players sign in.
enum class LoginKind { OwnAccounts = 0, ChannelKit = 1 };

/// The store channel in use. The login screen fills it from the host.
struct PlatformInfo {
    std::optional<int> Cid;
    std::optional<LoginKind> pType;
    std::string gameName;
};

/// The client's own record; unlike the tables it changes, so the server's thread never touches it.
extern GameState<PlatformInfo> platform_info;

/// A member of a set of channels, keyed by channel id.
struct ChannelRow : SheetRow {
    std::string note;
    FIELDS(note)
};

/// What the login screen's top right corner shows, keyed by channel id.
struct LoginCornerRow : SheetRow {
    bool logout = true;
    bool accountName = true;
    FIELDS(logout, accountName)
};

struct PlatformTable {
    Sheet<ChannelRow> AppStore; ///< channels that use the game's own accounts
    Sheet<LoginCornerRow> toprightShow;
    Sheet<ChannelRow> switchAccountCID; ///< channels whose "switch account" opens the feedback page
    FIELDS(AppStore, toprightShow, switchAccountCID)

    /// How the players of a channel sign in.
    LoginKind loginKind(int channel) const;
    /// The login corner of a channel; one without a row shows everything.
    LoginCornerRow loginCorner(int channel) const;
};

extern const PlatformTable& meskar_platform;
