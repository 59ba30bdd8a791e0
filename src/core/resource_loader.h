#pragma once

#include <string>
#include <vector>

#include "host/bridge/loading.h"

// Loads a screen's pictures ahead of time, behind a loading screen. The host keeps the pictures that are in use and
// drops the others once the game is quiet; retained pictures it keeps across screens.

/// Empties the list of what the next loading screen loads.
void QZLoadInitLoadTabs();

/// Adds pictures to that list.
void QZLoadAddImageTabToLoading(const std::vector<std::string>& resTab);

/// Keeps pictures decoded across screens, also while no node shows them.
void QZLoadAddImageTabToRetain(const std::vector<std::string>& resTab);

/// Releases retained pictures, to be let go like any other.
void QZReleaseCacheImage(const std::vector<std::string>& imageTab);

/// Shows the loading screen with a tip, and calls `onLoaded` once the list is loaded.
void QZLoadStart(Callback onLoaded, LoadingKind ctype = LoadingKind::FullScreen);

/// One of the loading tips.
const std::string& QZGetRandomHelpText();
