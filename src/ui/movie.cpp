/*
 * Turns a row of the base animation sheet and the caller's options into a playing movie, and
 * answers questions about a movie's frames from the same sheet.
 */
#include "ui/movie.h"

#include "data/conf_getters.h"
#include "data/tables/animconf.h"
#include "host/bridge/actions.h"
#include "host/bridge/nodes.h"
#include "ui/base_anim.h"

NodeId _uiPlayMovie(NodeId parent, int movieId, const PlayOptions& options) {
    const BaseAnimRow& record = QZGetBaseAnim(movieId);
    const NodeId movie = CQZBattleSkillCreateAndLoadMoive(
        {.path = record.path,
         .plist = record.plist,
         .frameCount = record.frameCount,
         .secondsPerFrame = record.frameSeconds() * options.timeScale,
         .anchor = {static_cast<double>(record.anchorPoint.x), static_cast<double>(record.anchorPoint.y)},
         .mode = options.once ? 1 : 0,
         .at = options.at,
         .parent = parent,
         .z = options.z,
         .blend = options.blend.value_or(record.blend)});
    if (options.tag)
        CQZSpriteSetTag(movie, *options.tag);
    // The record's scale counts only with `ownScale`: 1.5 in the record and 2 in the options then
    // give 3, otherwise 2.
    CQZSpriteSetScale(movie, options.ownScale ? record.scale * options.scale : options.scale);
    CQZSetSpriteOpacity(movie, options.opacity);
    CQZsetNodeDestructor(movie, options.onRemoved);
    return movie;
}

std::vector<std::string> moviePictures(int movieId) {
    const BaseAnimRow& record = QZGetBaseAnim(movieId);
    return CQZMovieFramePaths({.path = record.path, .plist = record.plist, .frameCount = record.frameCount});
}

double movieFrameTime(int movieId) {
    // This lookup can give null, unlike the reference that `_uiPlayMovie` uses, hence the test.
    const BaseAnimRow* record = QZGetAnimsConfBaseAnim(movieId);
    return record ? record->frameSeconds() : 0;
}

int movieFrameCount(int movieId) {
    return QZGetFrameCount(movieId);
}
