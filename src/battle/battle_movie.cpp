/*
 * Plays frame movies by their animation id and works out their durations, both at the present
 * battle speed.
 */
#include "battle/battle_movie.h"

#include "battle/battle_state.h"
#include "battle/hud.h"
#include "battle/lookups.h"
#include "host/bridge/nodes.h"
#include "ui/movie.h"

NodeId playBattleMovie(int animId, const BattleMovie& options) {
    const BaseAnimRow& anim = QZBatDataGetBaseAnim(animId);
    // The time scale is the frame hold times the speed multiple: a hold of 2 at a multiple of 0.5
    // gives 1.
    const NodeId movie =
        _uiPlayMovie(options.parent ? options.parent : globalBat->effectLayer, anim.id,
                     {.at = options.at,
                      .z = options.z,
                      .scale = options.scale,
                      .ownScale = true,
                      .once = !options.loops,
                      .timeScale = options.frameHold * (options.followsSpeed ? batVar_playSpeedMultiple() : 1)});
    CQZSetRotate(movie, options.angle);
    return movie;
}

std::vector<std::string> battleMoviePictures(int animId) {
    return moviePictures(QZBatDataGetBaseAnim(animId).id);
}

double battleFrameTime(int animId) {
    return QZBatDataGetBaseAnim(animId).frameSeconds() * batVar_playSpeedMultiple();
}

// The options of a single showing do not count here: a movie played with a frameHold of 2 lasts
// twice this time.
double battleMovieTime(int animId) {
    return QZBatDataGetBaseAnim(animId).frameCount * battleFrameTime(animId);
}
