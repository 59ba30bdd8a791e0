/*
 * Adds the sequences for strengthening equipment, for a pet battle and for a pet chest.
 * Strengthening is timed in multiples of `op_frame` from a common start, with callbacks that bring
 * in the separate pieces. The pet sequences come in pairs or stages, where one of them calls back
 * for the next stage.
 */
#include "ui/sequences/table.h"

using namespace Anim;

namespace {

void addStrengthening(SequenceTable& table) {
    constexpr double f = op_frame;
    table["equipSelectPrompt"] = {blink(1.6).endless()};
    table["strong_huohua"] = {callNamed("QZShowStrongHuohua").at(2 * f)};
    table["strong_successful_show_delay"] = {callNamed("QZShowStrongSuccess").at(3 * f)};
    // The badge settles at 2.5 frames, stands until 7, then rises and fades until 10. Step 4 is
    // the fade, so the deleting callback waits until nothing is visible.
    table["strong_successful"] = {zoomTo(0.9, 1.5 * f), zoomTo(1, f).after(1), moveByY(40, 3 * f).at(7 * f),
                                  fadeOut(3 * f).at(7 * f), callNamed("QZDelStrongSuccess").after(4)};
    // No step is chained, so that shifting every start time delays the whole badge evenly.
    table["strong_attr"] = {callNamed("QZShowStrongAttr").at(3 * f), zoomTo(1, 2 * f).at(3 * f),
                            moveByY(210, 7 * f).at(3 * f), fadeOut(2 * f).at(8 * f), removeNode().at(10 * f)};
    // Frame 11 is one frame after the badge of "strong_attr" is removed at 10.
    table["strong_auto"] = {callNamed("QZAutoStrongAnim").at(11 * f)};
}

void addPetBattle(SequenceTable& table) {
    constexpr double swordTravel = 400;
    // The zooms end at 0.4, and a pause of 0.2 puts the callback at 0.6.
    table["petBattleShow"] = {zoomTo(1.9, 0.3), zoomTo(1.6, 0.1).after(1),
                              callNamed("LQZPetEffectBattlePetZoomStop").after(2).at(0.2)};
    table["petBattleSwordLeft"] = {moveByX(swordTravel, 0.2), callNamed("LQZPetEffectBattleBlendShow").after(1)};
    // One sword picture serves both sides: the right one is turned to point its blade up and inwards.
    table["petBattleSwordRight"] = {turnBy(-90, 0), moveByX(-swordTravel, 0.2)};
    // The swords go back by the same `swordTravel` they came by, so they end where they started.
    // The moves are relative: playing a stage twice without its counterpart would shift the sword
    // by another 400.
    table["petBattleSwordLeftS"] = {moveByX(-swordTravel, 0.2), callNamed("LQZPetEffectBattleEnter").after(1)};
    table["petBattleSwordRightS"] = {moveByX(swordTravel, 0.2)};
}

void addPetChest(SequenceTable& table) {
    table["petBox"] = {shakeX(6, 0.1).repeated(3), pulse(1.2, 0.8, 0.2).after(1),
                       callNamed("LQZPetEffectBoxOpenCall").after(2)};
    table["petBox1"] = {pulse(0.9, 1.15, 0.2)};
    table["petBoxOver"] = {fadeOut(0.2).at(0.7), removeNode().after(1)};
    table["petBox2"] = {fadeOut(0.2), callNamed("LQZPetEffectBoxOverCalloVER").after(1)};
}

} // namespace

void addEquipmentSequences(SequenceTable& table) {
    addStrengthening(table);
    addPetBattle(table);
    addPetChest(table);
}
