/*
 * Adds the dungeon's sequences for doors, wine, bosses and the wheel. Those that depend on a
 * flight, a state or a stop time come from builder functions, which serve twice: first for the
 * default entry in the table, later for the `conf_animation...` functions that rebuild the same
 * entry with real values. A caller therefore sets the values first and plays the name afterwards.
 * Builders and table must keep using the same names.
 */
#include "ui/sequences/table.h"

#include <cmath>

#include "ui/animation.h"

using namespace Anim;

namespace {

// Distance per second, so that long and short flights look equally fast.
constexpr double flightSpeed = 900;

double flightTime(Point flight) {
    // A flight of {300, 400} covers 500 and takes 500 / 900, about 0.56 s. An empty flight gives
    // 0, not a division by zero.
    return std::hypot(flight.x, flight.y) / flightSpeed;
}

Sequence dialStop(double startTime) {
    return {callNamed("LRTBeastDialFuncRollStop").at(startTime)};
}

Sequence doorKey(Point flight) {
    const double time = flightTime(flight);
    // Move and turn share one duration, so exactly one full turn fits any distance. Given together
    // with `after`, the 1 is a pause: the callback comes a second after the turn ends.
    return {moveBy(flight, time), turnBy(360, time), callNamed("LRTBeastDoorKeyEffectOver").after(2).at(1)};
}

Sequence wineMove(Point flight) {
    const double time = flightTime(flight);
    return {moveBy(flight, time), zoomTo(0.5, time), turnBy(360, time),
            callNamed("LRTBeastBeastWineMoveOver").after(3).at(1)};
}

Sequence buffFlash(int state) {
    const AnimationStep swell = zoomTo(2, 0.1245);
    // This starts by time and not by `after`, because its place in the list differs between the
    // two branches below.
    const AnimationStep settle = zoomTo(1, 0.1245).at(0.1245);
    // State 1 reports once, after both zooms, at 0.249. Any other value takes the branch below,
    // which calls back at the peak, 0.1245, and again at 0.664.
    if (state == 1)
        return {swell, settle, callNamed("LRTBossEffectBuffEffectOverCall").after(2)};
    return {swell, callNamed("LRTBeastAreaBuffEffectSet").after(1), settle,
            callNamed("LRTBeastAreaBuffEffectFormation").at(0.664)};
}

Sequence tombstone(int state) {
    const AnimationStep over = callNamed("LRTBossEffectOver");
    // State 1 fades in first and calls back at 0.166 + 0.747 = 0.913. Other states have nothing to
    // show but still call back, so a caller waiting for the end isn't left hanging.
    if (state == 1)
        return {fadeIn(0.166), over.after(1).at(0.747)};
    return {over};
}

/// The four squashes with which a jar or a chest bounces, followed by the given steps.
Sequence bounceThen(std::initializer_list<AnimationStep> rest) {
    // These are jumps 0.083 apart, not smooth stretches. The last leaves the shape at 1.056 by
    // 0.95, so `rest` has to bring it back to 1 by 1. The given steps start at place 5, which an
    // `after` among them would have to count in; the callers use plain times.
    Sequence bounce{stretchTo(1.1, 0.9, instant).at(0.083), stretchTo(1.35, 0.65, instant).at(0.166),
                    stretchTo(0.8, 1.2, instant).at(0.249), stretchTo(1.056, 0.95, instant).at(0.332)};
    bounce.steps.insert(bounce.steps.end(), rest);
    return bounce;
}

void addFloor(SequenceTable& table) {
    const AnimationStep doorCloses = moveTo({320, 480}, 0.45);
    table["BeastDoorKey"] = doorKey({});
    table["BeastDoorBaoshan"] = {fadeOut(0.249), callNamed("LRTBeastDoorEffectBaoShan1").after(1)};
    // Both halves meet at x 320 by 0.45, stay shut until 0.65 and are apart at 1.1. Only the right
    // half calls back, so a floor change is reported once.
    table["BeastEnterNextLeft"] = {doorCloses, moveTo({0, 480}, 0.45).at(0.65), removeNode().after(2)};
    table["BeastEnterNextRight"] = {doorCloses, moveTo({640, 480}, 0.45).at(0.65),
                                    callNamed("LRTBeastNextFloorOver").after(2)};
    table["BeastcardMoveS"] = {shakeY(10, 2).endless()};
    table["BeastBuff"] = buffFlash(2);
    table["BeastStatue"] = {blink(0.664)};
    table["BeastPopBox"] = {zoomTo(1, 0.249).at(0.05)};
}

void addWine(SequenceTable& table) {
    table["BeastWineFade"] = {fadeOut(0.249), callNamed("LRTWineEffectOverBack").after(1)};
    table["BeastWineMove"] = wineMove({});
    table["BeastWineNewEffQipao"] = {moveBy({20, 20}, 0.415),         zoomTo(0.47, instant),
                                     zoomTo(1.1, instant).at(0.083),  zoomTo(0.95, instant).at(0.166),
                                     zoomTo(1.02, instant).at(0.249), zoomTo(1, instant).at(0.332),
                                     fadeOut(0.166).at(0.332)};
    table["BeastWineEffectNew"] =
        bounceThen({callNamed("LRTWineQipaoShowEff").at(0.332), stretchTo(1, 1, instant).at(0.415),
                    callNamed("LRTBeastBeastWineMoveOver").at(1.079)});
}

void addBoss(SequenceTable& table) {
    table["BeastSoul"] = {zoomTo(1, 0.166), callNamed("LRTBossEffectSoulZoom").at(0.083), zoomTo(1, 0.166).at(0.166)};
    // The reset falls on the peak at 0.166, while the number is largest. The final callback names
    // step 3, the zoom back, since the reset counts as step 2.
    table["BeastSoulCountZoom"] = {zoomTo(2, 0.166), callNamed("LRTBossEffectSoulReset").after(1),
                                   zoomTo(1, 0.166).at(0.166), callNamed("LRTBossEffectSoulOver").after(3)};
    // Nothing moves here: the sequence serves as a timer that fires two callbacks.
    table["BosslightEffect"] = {callNamed("LRTBossEffectChangeOp").at(0.166),
                                callNamed("LRTBossEffectTombstone").at(0.747)};
    table["BossTombstone"] = tombstone(1);
    table["BeastBossSetOp"] = {fadeOut(0.332)};
    table["BeastBossBoxOpen"] =
        bounceThen({stretchTo(1, 1, instant).at(0.415), callNamed("LRTBeastBossBoxFuncBoxEffOver").at(0.498)});
}

void addTrapWheel(SequenceTable& table) {
    table["BeastDialStop"] = dialStop(2.5);
    table["BeastDialWin"] = {
        callNamed("LRTBeastDialUIFuncRollCall1").at(0.415), callNamed("LRTBeastDialUIFuncRollCall2").at(0.996),
        callNamed("LRTBeastDialUIFuncRollCall3").at(1.66), callNamed("LRTBeastDialUIFuncRollCall4").at(1.743)};
    // The moves add up to -225 + 70 - 30 + 10 = -175, so the icon overshoots and settles in
    // shrinking bounces, with a pause of 0.083 before each one.
    table["BeastDialIcon"] = {moveByY(-225, 0.083), moveByY(70, 0.166).after(1).at(0.083),
                              moveByY(-30, 0.166).after(2).at(0.083), moveByY(10, 0.166).after(3).at(0.083)};
}

} // namespace

void addDungeonSequences(SequenceTable& table) {
    addFloor(table);
    addWine(table);
    addBoss(table);
    addTrapWheel(table);
    table["pet_lvup_right"] = {zoomTo(1.4, 1.5 * op_frame).at(1.5 * op_frame), zoomTo(1, op_frame).at(3 * op_frame)};
}

void conf_animationSetBeastDialStop(double startTime) {
    // Replaces the whole entry, and the new time then stays until the next call. The same holds
    // for the four functions below, so values from an earlier flight or state remain if a caller
    // doesn't set them again.
    conf_animation("BeastDialStop") = dialStop(startTime);
}

void conf_animationBeastDoorKey(Point flight) {
    conf_animation("BeastDoorKey") = doorKey(flight);
}

void conf_animationBeastWineMove(Point flight) {
    conf_animation("BeastWineMove") = wineMove(flight);
}

void conf_animationBeastBuff(int state) {
    conf_animation("BeastBuff") = buffFlash(state);
}

void conf_animationBeastBossTombstone(int state) {
    conf_animation("BossTombstone") = tombstone(state);
}
