#pragma once

#include "data/sheet.h"

/// Keyed by player level; the last key is the highest level.
struct PlayerLevelRow : SheetRow {
    int exp = 0;      ///< fills the level, counted from 0 within it
    int capacity = 0; ///< team cost cap
    int friendLimit = 0;
    int cardLimit = 0;
    int giftPower = 0; ///< stamina given on leaving this level
    FIELDS(exp, capacity, friendLimit, cardLimit, giftPower)
};

struct PlayerLevelTable {
    Sheet<PlayerLevelRow> playerlv;
    FIELDS(playerlv)
};

extern const PlayerLevelTable& meskar_playerlv;
