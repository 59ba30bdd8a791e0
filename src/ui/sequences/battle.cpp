/*
 * Adds the sequences for battle numbers, prompts, characters, buffs, skill effects and results.
 * Many of them end by calling a callback or by removing their node, which is how a finished effect
 * is reported or cleared away. The times in the table are starting values that a replay may
 * overwrite, so the order of the steps and the links between them carry as much meaning as the
 * numbers.
 */
#include "ui/sequences/table.h"

using namespace Anim;

// The replay sets most times before each play, since they follow the battle's speed.

namespace {

void addNumbersAndPrompts(SequenceTable& table) {
    // The time is fixed rather than chained to a zoom: the zooms are over at 0.12 and 0.18, and
    // the number then stands still until 0.5.
    const AnimationStep numberDone = callNamed("LQZBatNumCompleteCallBack").at(0.5);
    table["batNumber"] = {zoomTo(1.8, 0.04), zoomTo(1.1, 0.08).after(1), numberDone};
    table["batNumber2"] = {zoomTo(2, 0.06), zoomTo(1.1, 0.02).at(0.16), numberDone};
    // An endless shake has no end to chain to, so the removal needs a time of its own.
    table["batRoadPrompt1"] = {shakeX(20, 0.3).endless(), removeNode().at(1.3)};
    table["batPrewarPrompt1"] = {zoomTo(1, 0.15), stretchTo(3, 0.5, 0.15).at(0.55), fadeOut(0.15).at(0.55),
                                 removeNode().at(0.7)};
    // Up by 70, down by 70, then a tremor: the item is back at its start at 0.3. The removal names
    // step 4, the fade, and not the tremor before it.
    table["batDrop"] = {moveByY(70, 0.15).eased(Ease::Out), moveByY(-70, 0.15).eased(Ease::In).after(1),
                        shakeY(8, 0.15).after(2), fadeOut(0.2).at(0.6), removeNode().after(4)};
}

Sequence entrance(double height, double fall, double tremor) {
    // The node has to be hidden at first. It is lifted by `height` unseen, shown, and dropped by
    // the same height, so it lands exactly where it stood. Showing it before the lift would let it
    // flash on the ground.
    return {moveByY(height, instant), show().after(1), moveByY(-height, fall).eased(Ease::In).after(1),
            shakeY(tremor, 0.1).after(3).repeated(2), callNamed("LQZBatAnimCharEnterSceneCallBack").after(4)};
}

void addCharacters(SequenceTable& table) {
    table["batCharGoForward1"] = {pulse(1.1, 0.95, 0.2).repeated(6), shakeY(40, 0.2).repeated(6)};
    table["batSceneMoveDown"] = {moveByY(-1, 1.3), callNamed("LQZBatSceneMoveDownCallBack").after(1)};
    table["batCharEnterScene1"] = entrance(90, 0.16, 4);
    table["batCharEnterScene2"] = entrance(260, 0.3, 14);
    table["batCharSkillPrompt"] = {blink(0.8).endless()};
    table["tmingFadeOutAndDelete"] = {fadeOut(0.4), removeNode().after(1)};
    // Unlike the entry above, this one leaves the node in place, transparent but still there for
    // its owner to reuse or remove.
    table["universalFadeOut"] = {fadeOut(0.4)};
}

/// These times count frames of the buff burst; the replay turns them into seconds.
void addBuffs(SequenceTable& table) {
    // Fade and move run from frame 6 to 9, and the three stretches end at 9, 10 and 11. The
    // callback hangs on step 4, so the top effect is asked for at frame 10, as the last stretch
    // begins.
    table["batCenterBuffShow"] = {fadeIn(3).at(6),
                                  moveTo({320, 480}, 3).at(6),
                                  stretchTo(1.35, 0.75, 1).at(8),
                                  stretchTo(0.85, 1.2, 1).after(3),
                                  stretchTo(1, 1, 1).after(4),
                                  callNamed("QZBatAnimCenterBuffTopEffectCreate").after(4)};
    table["batCenterBuffTopEffect"] = {fadeOut(4), zoomTo(2, 4), removeNode().after(1)};
    // Callbacks count as steps too: `after(3)` means the zoom back to 1, which runs from frame 6
    // to 8, and not the third zoom or move.
    table["batCharBuffPre"] = {zoomTo(1.25, 2), callNamed("LQZBatAnimCharBuffCallBack1").after(1), zoomTo(1, 2).at(6),
                               callNamed("LQZBatAnimCharBuffCallBack2").after(3)};
    table["batBuffArrowHead"] = {fadeTo(255, 2), moveByY(50, 2).after(1), fadeOut(2).after(2), removeNode().after(3)};
    table["batCharBuffAfter"] = {zoomTo(1.25, 1), callNamed("LQZBatAnimCharBuffAfterCallBack1").at(3),
                                 zoomTo(1, 2).at(9), callNamed("LQZBatAnimCharBuffAfterCallBack2").after(3)};
}

void addSkillEffects(SequenceTable& table) {
    table["timingDelete"] = {removeNode().at(1)};
    table["batWholeFire"] = {zoomTo(2.6, 4 * op_frame).eased(Ease::Out), fadeOut(0.3).after(1), removeNode().after(2)};
    // A full turn ends at the angle it began with, so the endless repeat shows no jump.
    table["rotateSelf"] = {turnBy(360, 0.6).endless()};
    table["batSkillFlyRotate"] = {turnBy(360, 0.25).endless()};
}

void addResults(SequenceTable& table) {
    table["batWinBlink"] = {show(), fadeOut(0.3).after(1), removeNode().after(2)};
    table["batResult"] = {pulse(1.1, 1.1, 0.5).repeated(3), callNamed("LQZBatAnimPlayOver").after(1)};
    table["result_ui_move"] = {moveTo({320, 480}, 0.35).eased(Ease::Overshoot)};
}

} // namespace

void addBattleSequences(SequenceTable& table) {
    addNumbersAndPrompts(table);
    addCharacters(table);
    addBuffs(table);
    addSkillEffects(table);
    addResults(table);
}
