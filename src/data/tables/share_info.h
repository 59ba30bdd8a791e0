#pragma once

#include "data/sheet.h"

/// The public ids of the share kits, keyed by channel id. The kits' secrets are settings and never ship in a table.
struct ShareKitRow : SheetRow {
    std::string weixin;   ///< app id
    std::string weibo;    ///< app key
    std::string facebook; ///< app id
    FIELDS(weixin, weibo, facebook)
};

struct ShareInfoTable {
    static constexpr int fallbackChannel = 100;

    Sheet<ShareKitRow> info;
    FIELDS(info)
    void check() const;

    /// The ids for a channel; one without a row uses those of the fallback channel.
    const ShareKitRow& forChannel(int channel) const { return info.findOr(channel, fallbackChannel); }
};

extern const ShareInfoTable& meskar_shareInfo;
