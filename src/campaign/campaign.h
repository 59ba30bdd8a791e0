#pragma once

#include "base/game_state.h"
#include "campaign/assist_friends.h"
#include "campaign/campaign_entries.h"
#include "campaign/result_record.h"
#include "core/slot.h"

// What the other features may use of the campaign: the result screen that every single-player battle shares, the
// assist friends who come along into a battle, and the ways into the campaign's screens.

/// What the campaign asks of later features.
struct CampaignSlots {
    /// The assist friends have the invasion open its ready screen again, when the player goes back.
    Slot<void()> openInvasionReady{"invasion", "openInvasionReady"};
    /// The campaign's result screen, closed after a dungeon fight, hands the dungeon the fight's outcome.
    Slot<void(int result)> QZBeastBatResultTouchButton{"dungeon", "QZBeastBatResultTouchButton"};
};

extern GameState<CampaignSlots> campaignSlots;
