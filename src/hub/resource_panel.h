#pragma once

// The player's resources and refresh timers, a row per feature. It is the second tab beside the activity points.

/// Registers the handler of the panel's rows.
void initResourcePanel();

/// Opens the panel and asks for its rows.
void QZManageCreate();

/// The back button of both tabs.
void QZManageOutCall();
