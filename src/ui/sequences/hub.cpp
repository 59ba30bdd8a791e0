/*
 * Adds the sequences of the hub's menu, building unlock and notices. Several times are worked out
 * from the length of a movie, frame count times frame time, so that they match its playback. The
 * lengths are read once, as the table is filled, so the movie data has to be available by then.
 */
#include "ui/sequences/table.h"

#include "ui/movie.h"

using namespace Anim;

namespace {

constexpr int buildingUnlockMovie = 20131;
constexpr int fireworksMovie = 20401;
constexpr int buttonEffectMovie = 20421;
constexpr int buttonEffectPauseFrames = 24;

void addMenu(SequenceTable& table) {
    table["menuSceneMove"] = {moveByY(-300, 0.3).eased(Ease::Out), callNamed("LQZsceneMoveStopCall").after(1)};
    table["menuSceneBoxMove"] = {moveTo({0, 0}, 0.2).eased(Ease::Out), callNamed("LQZmenuSceneOpenBoxTouch").after(1)};
    // Without frames the entry is left out altogether. With 36 frames the period is 24 + 36 = 60
    // frame times, the pause included.
    if (const int frames = movieFrameCount(buttonEffectMovie); frames > 0) {
        const double period = (buttonEffectPauseFrames + frames) * movieFrameTime(buttonEffectMovie);
        table["menu_button_effectHide"] = {callNamed("LQZOtherTeamOpenShow").at(period)};
    }
}

void addBuildingUnlock(SequenceTable& table) {
    const double effect = movieFrameCount(buildingUnlockMovie) * movieFrameTime(buildingUnlockMovie);
    // The building appears halfway through the movie, hidden behind the effect, and then swells
    // and settles within 0.27 s.
    table["talmirbuildopen"] = {show().at(effect / 2), zoomTo(1.12, 0.15).after(1), zoomTo(1, 0.12).after(2)};
    table["openHouseCall"] = {callNamed("QZOpenHousecallback").at(effect + 0.6)};
}

void addNotices(SequenceTable& table) {
    const double burst = movieFrameCount(fireworksMovie) * movieFrameTime(fireworksMovie);
    // The callback has its own time, so a change of the move's 10 s has to be made in both places.
    table["noticeShowMove"] = {moveByX(-640, 10), callNamed("LQZNoticStartMoveNext").at(10)};
    table["superNoticeMove"] = {fadeIn(0.3), moveByX(-640, 16)};
    table["superNotice"] = {callNamed("LQZShowFireworks2").at(burst / 2), callNamed("LQZShowFireworks3").at(burst),
                            callNamed("LQZShowSuperNoticeOver").at(20)};
}

} // namespace

void addHubSequences(SequenceTable& table) {
    addMenu(table);
    addBuildingUnlock(table);
    addNotices(table);
}
