#pragma once

// The gifts and seasonal events. No later feature uses them: they are reached through the activity hub's slots and
// the feature dispatcher.
