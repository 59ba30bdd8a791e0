/*
 * Adds the sequences of the money tree, the treasure box, the boss's appearance and a few single
 * effects. Larger effects are split into a sequence that calls back at set times and others that
 * hold the motion of single pieces. Their times are therefore tuned to each other across entries,
 * without any link in the code.
 */
#include "ui/sequences/table.h"

using namespace Anim;

namespace {

Sequence fallingIngot(Point fall) {
    // The turn takes its angle and direction from the sideways drift: {25, -240} rolls by 50
    // degrees, {-28, -185} by -56. Fall, tremor and fade end at 0.35, 0.5 and 0.75 s.
    return {moveBy(fall, 0.35).eased(Ease::In), turnBy(fall.x * 2, 0.35), shakeY(8, 0.15).after(1),
            fadeOut(0.25).after(3)};
}

void addMoneyTree(SequenceTable& table) {
    table["bank_grow"] = {stretchTo(0.92, 1.1, 0.3), fadeTo(255, 0.3), stretchTo(1, 1, 0.15).after(1),
                          callNamed("QZBankGrowCallBack").after(3), callNamed("QZBankGrowCallBack2").after(3)};
    table["bank_gain"] = {fadeTo(255, 0.3), pulse(1.1, 1.1, 0.3), callNamed("QZBankGrowCallBack3").after(1)};
    table["bank_star"] = twinkle(0.1, 1, "QZBankStarCall");
    table["bank_ingotShow"] = {fadeIn(0.4)};
    // The drops are called 0.08 s apart, from 0.1 to 0.42. If each call starts its ingot at once,
    // the fifth has faded by 0.42 + 0.75 = 1.17, just before "QZBankDelIngot" at 1.25. A longer
    // fall or fade needs a later last call.
    table["bank_dropTree"] = {shakeX(6, 0.1).repeated(5),
                              callNamed("QZBankDropIngot1").at(0.1),
                              callNamed("QZBankDropIngot2").at(0.18),
                              callNamed("QZBankDropIngot3").at(0.26),
                              callNamed("QZBankDropIngot4").at(0.34),
                              callNamed("QZBankDropIngot5").at(0.42),
                              callNamed("QZBankIngotDisp").at(0.6),
                              callNamed("QZBankDelIngot").at(1.25)};
    table["bank_dropTree1"] = fallingIngot({25, -240});
    table["bank_dropTree2"] = fallingIngot({12, -255});
    table["bank_dropTree3"] = fallingIngot({-8, -220});
    table["bank_dropTree4"] = fallingIngot({-18, -200});
    table["bank_dropTree5"] = fallingIngot({-28, -185});
}

void addTreasureBox(SequenceTable& table) {
    // The move ends at 2 + 0.5 = 2.5, the moment at which "treasure_hua_guang" calls back.
    table["openTreasureboxlistmove"] = {moveByY(100, 0.5).eased(Ease::InOut).at(2),
                                        callNamed("treasureboxmovecallFun").after(1)};
    table["treasure_bank_star"] = twinkle(0.1, 1, "treasureboxstarcallFun");
    table["treasure_bank_star1"] = twinkle(0.5, 0.8, "treasureboxstarcallFun1");
    table["treasure_bank_star2"] = twinkle(0.9, 1.1, "treasureboxstarcallFun2");
    table["treasure_hua_guang"] = {callNamed("treasureboxhuaguangcallFun").at(2.5)};
}

void addBossAppearance(SequenceTable& table) {
    // Blink and pulse share the period of 0.5 and the repeat count with "bossAppear_2"; change
    // them together to keep the same beat.
    table["bossAppear_1"] = {blink(0.5).repeated(3), callNamed("LQZBossAppearStart").at(0.4),
                             callNamed("LQZBossAppearEnd").after(1)};
    table["bossAppear_2"] = {pulse(1.15, 1.15, 0.5).repeated(3)};
}

} // namespace

void addActivitySequences(SequenceTable& table) {
    addMoneyTree(table);
    addTreasureBox(table);
    addBossAppearance(table);
    table["eatBun"] = {pulse(1.05, 1.05, 2).endless()};
    table["WorldCupStar"] = {zoomTo(1, 0.249)};
    table["collectionFallingBox"] = {moveTo({320, 240}, 0.249)};
    // The 0.3 lies just behind the 0.249 that the box of "collectionFallingBox" takes to arrive.
    table["collectionIconNameShow"] = {show().at(0.3)};
}
