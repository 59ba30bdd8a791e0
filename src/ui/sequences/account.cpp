/*
 * Fills the table with the timed steps of role creation, captions, masks and a story in five
 * parts. A step starts at the time given by `at`, or when the step named by `after` is over, that
 * step being counted from 1 within its own list. The sequences don't refer to one another, so the
 * parts of a scene match only through equal times and have to be started together. Where other
 * code must act, a step calls a callback by name.
 */
#include "ui/sequences/table.h"

using namespace Anim;

namespace {

void addCharacterCreation(SequenceTable& table) {
    // The two turns follow each other and add up to 484 + 212 = 696 degrees, 24 short of two full
    // turns, which is just the turn that "createRole2" makes. The zooms run back to back, 0.249 to
    // 0.415, to 0.581, to 0.664, and the last callback fires as the final zoom and fade end.
    // Changing one duration means moving the start times behind it.
    table["createRole"] = {turnBy(484, 0.249),
                           moveTo({285, 360}, 0.249),
                           turnBy(212, 0.166).after(1),
                           zoomTo(0.48, 0.166).at(0.249),
                           zoomTo(1.19, 0.166).at(0.415),
                           zoomTo(1, 0.083).at(0.581),
                           fadeTo(84, 0.166).at(0.415),
                           fadeTo(255, 0.083).at(0.581),
                           callNamed("QZSwitchingCard").at(0.581),
                           callNamed("QZSelectRoleCall").at(0.664)};
    table["createRole2"] = {moveTo({480, 150}, 0.415), zoomTo(0.36, 0.415), turnBy(24, 0.415)};
    table["createRole3"] = {pulse(1.06, 1.06, 1.2).endless()};
    table["createRole4"] = {shakeY(6, 1.8).endless()};
}

void addCaptionsAndMasks(SequenceTable& table) {
    // The caption sequences are named after the darkness: "fontFadeOut" brings the text in.
    table["fontFadeOut"] = {fadeIn(0.5)};
    table["fontFadeIn"] = {fadeOut(0.5)};
    // Here name and step agree, unlike the captions above: "In" raises the opacity and "Out"
    // lowers it.
    table["maskFadeIn_talmir"] = {fadeIn(0.5).at(3.6)};
    table["maskFadeOut_talmir"] = {fadeOut(0.6)};
}

/// Two figures meet over a chessboard, and the book falls between them.
void addStoryPart1(SequenceTable& table) {
    // The book is in the air for 2.45 - 2.1 = 0.35 s. Both figures are in place by then, at 0.9
    // and 1.2, and the tremors and light spots start from `bookLands`, so a change of that
    // constant shifts the whole impact.
    constexpr double bookFalls = 2.1;
    constexpr double bookLands = 2.45;
    table["chessboard"] = {stretchTo(1, 1.1, 0.25).at(0.1), stretchTo(1, 1, 0.1).after(1)};
    table["tirsa"] = {slideByX(142, 0.5).at(0.4), shakeY(6, 0.25).at(bookLands)};
    table["pelmar"] = {slideByX(-142, 0.5).at(0.7), shakeY(6, 0.25).at(bookLands)};
    table["clound_vorund"] = {moveByX(300, 4.2)};
    table["tree"] = {slideByX(-310, 0.7), shakeX(3, 0.3).at(bookLands).repeated(2)};
    table["book"] = {moveByY(-434, bookLands - bookFalls).eased(Ease::In).at(bookFalls), shakeY(5, 0.25).after(1)};
    table["book_spot"] = {fadeIn(0.1).at(bookLands), fadeTo(120, 0.8).after(1)};
    // The fade-out starts at 2.45 + 0.1 = 2.55 and ends at 3.05, together with the zoom (2.45 +
    // 0.6), so the spot vanishes just as it reaches full size.
    table["book_spot2"] = {fadeIn(0.1).at(bookLands), zoomTo(1.6, 0.6).at(bookLands), fadeOut(0.5).after(1)};
    table["back_shake"] = {shakeY(10, 0.12).at(bookLands).repeated(4)};
}

/// A hand reaches for the book.
void addStoryPart2(SequenceTable& table) {
    table["scene2_zoom"] = {zoomTo(4.9, 0.9).eased(Ease::Out), zoomTo(4.6, 2.4).after(1)};
    table["book_shake"] = {shakeY(3, 1.1).endless()};
    table["pelmar_move"] = {slideByX(-59, 0.8).eased(Ease::Out).at(0.5)};
    // The hand starts after the slide of "pelmar_move" has ended at 1.3. It turns from 1.6 to 2.3,
    // then swings 8 degrees back and 8 forth, so it rests at 135 again at 2.8.
    table["pelmar_hand"] = {turnBy(135, 0.7).eased(Ease::Out).at(1.6), turnBy(-8, 0.25).after(1),
                            turnBy(8, 0.25).after(2)};
}

/// The book opens.
void addStoryPart3(SequenceTable& table) {
    table["scene3_pelmar"] = {slideByX(-30, 0.5), shakeY(5, 0.25).at(2.25).repeated(2)};
    table["scenne3_tirsa_move"] = {slideByX(130, 0.6).at(0.5), shakeY(5, 0.25).at(2.35).repeated(2)};
    table["open_book_shake"] = {shakeY(4, 1.1).repeated(2), shakeX(3, 0.1).after(1).endless()};
    table["clound_move"] = {moveByX(260, 5.4)};
}

/// The main figure rises out of the dark; three captions; he sinks back into his cloud, the two take up their arms, and
/// a fourth step ends the story.
void addStoryPart4(SequenceTable& table) {
    constexpr double firstCaption = 0.8;
    constexpr double secondCaption = 3.6;
    constexpr double thirdCaption = 6.4;
    constexpr double keeperLeaves = 8.2;
    constexpr double armed = 8.5;
    constexpr double end = 9.9;
    const AnimationStep story = callNamed("LQZOpenAnimAct4_story");
    // One callback name serves four moments, 0.8, 3.6, 6.4 and 9.9, so the call itself doesn't
    // tell which moment it is; whoever binds it has to keep count.
    table["sc4_story"] = {story.at(firstCaption), story.at(secondCaption), story.at(thirdCaption), story.at(end)};
    // The last stretch flattens the figure to height 0 from 8.2 to 8.5, so it is gone exactly when
    // the callbacks at `armed` fire.
    table["sc4_vorund_1"] = {stretchTo(1.9, 2.15, 0.25).at(0.3), stretchTo(2, 2, 0.12).after(1),
                             stretchTo(2.1, 0, 0.3).eased(Ease::In).at(keeperLeaves)};
    table["sc4_light"] = {fadeIn(0.4).at(0.2), fadeTo(110, 1).at(secondCaption)};
    table["sc4_fadeout"] = {fadeOut(0.8).at(2.4)};
    // This face fades out over the same 0.15 s from `thirdCaption` in which "sc4_vorundface2"
    // fades in, which makes a cross-fade; keep both times equal.
    table["sc4_vorundface1"] = {fadeIn(0.15).at(secondCaption), fadeOut(0.15).at(thirdCaption)};
    table["sc4_vorundshadow"] = {fadeIn(0.3).at(secondCaption + 0.6), fadeOut(0.15).at(thirdCaption)};
    table["sc4_vorundhan"] = {fadeIn(0.2).at(secondCaption + 0.9), moveByY(-10, 1.2).after(1),
                              fadeOut(0.15).at(thirdCaption)};
    table["sc4_vorundface2"] = {fadeIn(0.15).at(thirdCaption)};
    table["sc4_pelmar"] = {shakeY(8, 0.3).at(secondCaption), callNamed("LQZOpenAnimAct4_pelmar").at(armed)};
    table["sc4_tirsa"] = {shakeY(8, 0.3).at(secondCaption + 0.2), callNamed("LQZOpenAnimAct4_tirsa").at(armed)};
}

/// A narration in the dark, then five heroes rise one after another.
void addStoryPart5(SequenceTable& table) {
    table["openAnim5_0"] = {fadeIn(0.6), callNamed("LQZOpenAnimAct5GoOn_0").after(1)};
    // The callback follows the second step, the fade-out, and so comes at 2.5 + 0.5 = 3 s, when
    // the text is gone.
    table["openAnim5_1"] = {fadeIn(0.5), fadeOut(0.5).at(2.5), callNamed("LQZOpenAnimAct5GoOn_1").after(2)};
    table["openAnim5_2"] = {show(), stretchTo(1, 1, 0.25), callNamed("LQZOpenAnimAct5GoOn_2").at(0.5)};
    table["openAnim5_3"] = {fadeIn(0.4)};
}

} // namespace

// Entries are assigned by name, so a name used twice would silently keep just the later sequence.
// The names here are distinct, and the order of these calls doesn't matter.
void addAccountSequences(SequenceTable& table) {
    addCharacterCreation(table);
    addCaptionsAndMasks(table);
    addStoryPart1(table);
    addStoryPart2(table);
    addStoryPart3(table);
    addStoryPart4(table);
    addStoryPart5(table);
}
