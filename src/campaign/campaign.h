#pragma once

#include "campaign/assist_friends.h"
#include "campaign/campaign_entries.h"
#include "campaign/result_record.h"

// What the other features may use of the campaign: the result screen that every single-player battle shares, the
// assist friends who come along into a battle, and the ways into the campaign's screens.
