#pragma once

#include <string>
#include <vector>

#include "host/bridge/loading.h"

// Loads a screen's pictures ahead of time, behind a loading screen. Nothing needs retaining or releasing: the host
// keeps the pictures that are in use and drops the others as its cache fills.

/// Empties the list of what the next loading screen loads.
void QZLoadInitLoadTabs();

/// Adds pictures to that list.
void QZLoadAddImageTabToLoading(const std::vector<std::string>& resTab);

/// Shows the loading screen with a tip, and calls `onLoaded` once the list is loaded.
void QZLoadStart(Callback onLoaded, LoadingKind ctype = LoadingKind::FullScreen);

/// One of the loading tips.
const std::string& QZGetRandomHelpText();
