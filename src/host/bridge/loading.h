#pragma once

#include "host/bridge/types.h"

#include <string>
#include <string_view>
#include <vector>

/// What lies behind a loading screen's bar: the start picture, or the present screen, dimmed.
enum class LoadingKind { FullScreen = 0, Overlay = 1 };

/// Forgets the pictures queued for the next loading screen.
void CQZinitLoadingData();
/// Queues a picture for the next loading screen.
void CQZNeedLoadingAddImage(const std::string& path);
/// Shows a loading screen with a tip, loads the queued pictures over the next frames, closes it and calls `onLoaded`.
void CQZstartLoading(Callback onLoaded, LoadingKind kind, std::string_view tip);
/// Decodes pictures that later frames are to draw, behind those in sight and with no frame waiting for them, so that
/// neither the frame that shows one nor the one that names it reads its file.
void CQZPreparePicturesAhead(const std::vector<std::string>& paths);
/// Reads the sizes of pictures that later frames are to show on another thread, and does not decode them, so that the
/// frame that shows one reads no file for it.
void CQZPreparePictureSizes(const std::vector<std::string>& paths);
/// Keeps a picture decoded across screens, also while no node shows it, and has it decoded ahead.
void CQZaddRetainImage(const std::string& path);
/// Lets a retained picture go like any other once no node shows it.
void CQZdeleteReatainImage(const std::string& path);
/// Takes the loading screen down early. The loading goes on, and still ends with its call.
void CQZcloseLoadingView();
