/*
 * Loads the channel sheets, answers lookups by channel id, and holds the changeable record of the
 * channel in use.
 */
#include "data/tables/platform.h"

#include "data/loader/define.h"

DEFINE_TABLE(PlatformTable, meskar_platform);

GameState<PlatformInfo> platform_info;

LoginKind PlatformTable::loginKind(int channel) const {
    return AppStore.contains(channel) ? LoginKind::OwnAccounts : LoginKind::ChannelKit;
}

LoginCornerRow PlatformTable::loginCorner(int channel) const {
    // The result is a copy because the default row is a temporary that a reference would outlive.
    const LoginCornerRow* row = toprightShow.find(channel);
    return row ? *row : LoginCornerRow{};
}
