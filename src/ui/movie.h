#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/bridge/types.h"

/// The blend modes of a movie.
namespace Blend {
inline constexpr int normal = 1;
inline constexpr int light = 2;
} // namespace Blend

struct PlayOptions {
    Point at;
    int z = 0;
    std::optional<int> tag;
    double scale = 1;
    bool ownScale = false; ///< Multiplies `scale` by the record's own.
    int opacity = 255;
    bool once = false;        ///< Plays once and then removes itself; otherwise it loops.
    std::optional<int> blend; ///< In place of the record's.
    double timeScale = 1;     ///< Multiplies the record's frame time.
    NodeHandler onRemoved;    ///< The destructor: it also runs when an ancestor is removed.
};

/// Plays a frame movie of the base animation sheet, anchored and blended as its record says.
NodeId _uiPlayMovie(NodeId parent, int movieId, const PlayOptions& options = {});

/// The pictures of a movie's frames, as `_uiPlayMovie` shows them.
std::vector<std::string> moviePictures(int movieId);

/// The seconds that one frame of a movie lasts; 0 without a record.
double movieFrameTime(int movieId);

/// The frames of a movie; 0 without a record.
int movieFrameCount(int movieId);
