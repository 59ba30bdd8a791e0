#pragma once

#include "host/bridge/types.h"

#include <string>
#include <vector>

struct BattleMovie {
    Point at;
    int z = 0;
    NodeId parent;    ///< the battle's effect layer when none
    double scale = 1; ///< on top of the record's
    double angle = 0; ///< degrees, clockwise
    bool loops = false;
    bool followsSpeed = true;
    int frameHold = 1; ///< how many frame times each frame stays
};

/// Plays a frame movie at its record's scale.
NodeId playBattleMovie(int animId, const BattleMovie& options);

/// The pictures of a movie's frames.
std::vector<std::string> battleMoviePictures(int animId);

/// The seconds that a frame of a movie, and all of them, last at the present speed.
double battleFrameTime(int animId);
double battleMovieTime(int animId);
