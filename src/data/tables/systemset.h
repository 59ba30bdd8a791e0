#pragma once

#include "data/sheet.h"

/// Keyed by channel id. The settings screen takes its slots from the server, which reads them here.
struct SettingsSlotsRow : SheetRow {
    std::vector<int> slots; ///< seven settings entry ids; 0 is an empty slot
    FIELDS(slots)
};

/// Keyed by settings entry id.
struct SettingsEntryRow : SheetRow {
    std::string name;
    FIELDS(name)
};

/// Keyed by channel id.
struct ForumRow : SheetRow {
    std::string title, link, note;
    FIELDS(title, link, note)
};

/// Keyed by channel id.
struct CustomerServiceRow : SheetRow {
    /// The row shown when the server sends no contact text, whatever the channel.
    static constexpr int defaultId = 100;

    std::string link; ///< the contact text
    FIELDS(link)
};

struct SystemSetTable {
    Sheet<SettingsSlotsRow> systemset;
    Sheet<SettingsEntryRow> name;
    Sheet<ForumRow> gamesForum;
    Sheet<CustomerServiceRow> customer;
    FIELDS(systemset, name, gamesForum, customer)
    void check() const;
};

extern const SystemSetTable& meskar_systemset;
