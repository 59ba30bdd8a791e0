#pragma once

#include "data/tables/animconf.h"

/// The record of a frame movie, or that of the fallback movie.
const BaseAnimRow& QZGetBaseAnim(int id);

/// One column of a movie's own record. Without one: key frame 0, 33 ms a frame, no frames.
int QZGetFrameKey(int id);
int QZGetFrameSpeed(int id);
int QZGetFrameCount(int id);
