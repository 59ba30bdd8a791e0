/*
 * Fills the shared table with named animation sequences for moving scenes, blinking cards and the
 * level-up effect. Each sequence is a list of steps whose times are in seconds from its start.
 * Several steps call a function by name, and that name must match a bound callback letter for
 * letter. The stars of ui/twinkle.cpp loop this way: their last step calls the binding that resets
 * the star and plays its sequence again.
 */
#include "ui/sequences/table.h"

#include "ui/movie.h"

using namespace Anim;

namespace {

constexpr int levelUpClockMovie = 20311;

void addLevelUp(SequenceTable& table) {
    // Times below are multiples of this one frame, so the steps keep pace with the clock movie if
    // its frame time changes.
    const double f = movieFrameTime(levelUpClockMovie);
    const int fanFrames = movieFrameCount(levelUpClockMovie);
    table["levelUp1"] = {stretchTo(2.458, 4.95, 13 * f), fadeTo(0, 3 * f).at(10 * f),
                         callNamed("QZLevelupEffectLightShow5").at(f)};
    table["levelUp2"] = {fadeTo(0, 5 * f).at(8 * f)};
    table["levelUp3"] = {fadeTo(0, 2 * f).at(12 * f), callNamed("LQZLevelupEffectOverCall").after(1)};
    table["levelUp4"] = {zoomTo(1, f).ofKind(1)};
    table["levelUp5"] = {callNamed("QZLevelupEffectFanShow2").at((fanFrames + 6) * f)};
    table["levelUp6"] = {turnBy(-92, instant), stretchTo(1, 4.425, instant), stretchTo(1, 3.824, instant).at(f),
                         stretchTo(1, 4.54, instant).at(2 * f), callNamed("QZLevelupEffectLightShow6Over").at(4 * f)};
    table["levelUp7"] = {show().at(3 * f), stretchTo(1.1, 1.68, instant).at(3 * f),
                         stretchTo(1.82, 1.04, instant).at(4 * f), stretchTo(1.24, 1.24, instant).at(5 * f),
                         callNamed("QZLevelupEffectLiziShow").at(3 * f)};
    // Both changes end on frame 7: the stretch runs from 4 for 3 frames, the fade from 3 for 4.
    // The node is removed just then, so a longer step would be cut off.
    table["levelUp8"] = {show().at(3 * f), stretchTo(0.89, 1.24, instant).at(3 * f),
                         stretchTo(2.7, 2.7, 3 * f).at(4 * f), fadeTo(0.25, 4 * f).at(3 * f), removeNode().at(7 * f)};
}

} // namespace

Sequence twinkle(double wait, double scale, std::string restart) {
    // The restart also sets the period: waits of 0.1 and 0.8 give rounds of 1.7 and 2.4 seconds,
    // so a pair of stars does not blink in step.
    return {fadeIn(0.2).at(wait),  zoomTo(scale, 0.35).at(wait), turnBy(120, 0.8).at(wait),
            fadeOut(0.4).after(2), zoomTo(0.2, 0.4).after(2),    callNamed(std::move(restart)).at(wait + 1.6)};
}

void addToolkitSequences(SequenceTable& table) {
    table["sceneShowMove"] = {callNamed("LQZSceneStartMove").at(1.0 / 60), slideByX(-640, 0.25).after(1)};
    table["bossPushShowMove"] = {moveByX(-640, 1)};

    table["cardBlinkFrame"] = {blink(1.4).endless()};
    table["cardBlinkStar1"] = twinkle(0.1, 1.3, "LQZCharCardBlinkAnim1GoOn");
    table["cardBlinkStar2"] = twinkle(0.8, 1.1, "LQZCharCardBlinkAnim2GoOn");
    table["headBlinkStar1"] = twinkle(0.1, 0.9, "LQZCardHeadBlinkAnim1GoOn");
    table["headBlinkStar2"] = twinkle(0.8, 0.8, "LQZCardHeadBlinkAnim2GoOn");

    // The assignment replaces the whole entry, so the offset has to be set after it.
    table["cardUpFade"] = {blink(1.6).endless()};
    // It marks figures and hints, which should stay readable at its faintest.
    table["cardUpFade"].step(1).action.offset = 110;
    table["equip_guanghuan"] = {turnBy(100, 1).endless()};
    table["equip_guanghuan2"] = {turnBy(-100, 1).endless()};

    addLevelUp(table);
}
