#pragma once

#include "host/bridge/types.h"

// The main menu's view of the first team.

/// Registers what the bar does when the team presets open.
void initTeamBar();

/// Builds the bar with the middle of its top edge at `at`.
NodeId createTeamBar(NodeId parent, Point at, int z);

/// Redraws the leadership and the battle power, when the bar is shown.
void refreshTeamBarFigures();

/// Lets the tutorial point at the third member slot.
void bindTeamBarTarget();

/// Takes the member slots away from the tutorial.
void unbindTeamBarTargets();
