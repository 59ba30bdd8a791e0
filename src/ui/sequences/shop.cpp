/*
 * Adds the sequences for drawing cards, ten at once or a single one, and for the lottery table.
 * The card times are multiples of one frame time of the reveal movie, passed down as `u`, so that
 * the cards keep pace with it. Places are relative moves in steps of one column or row.
 */
#include "ui/sequences/table.h"

#include "ui/animation.h"
#include "ui/movie.h"

using namespace Anim;

namespace {

constexpr int revealMovie = 20121;
constexpr double columnStep = 194 * drawCardScale + 10;
constexpr double rowStep = 238 * drawCardScale + drawCardSpaceY;

/// A hidden card lies on its side, is shown at `shown`, and swings upright while it flies to its place.
Sequence dealCard(double shown, double swing, const AnimationStep& flight) {
    // The two quarter turns cancel out, so the card ends at its first angle. The flight has to
    // stay the fourth step, because "shopDrawCard9" chains its callback to it by that number.
    return {show().at(shown), turnBy(-90, instant), turnBy(90, swing).at(shown), flight};
}

void addTenCardReveal(SequenceTable& table, double u) {
    table["shopDrawCard3"] = {show().at(6 * u), moveByY(rowStep, 3 * u).at(5 * u)};
    // Shown at 6u and upright at 7u, while the flight runs from 5u to 8u.
    table["shopDrawCard4"] = dealCard(6 * u, u, moveBy({-columnStep, rowStep}, 3 * u).at(5 * u));
    table["shopDrawCard5"] = dealCard(8 * u, 2 * u, moveBy({-2 * columnStep, rowStep}, 2 * u).at(5 * u));
    table["shopDrawCard6"] = dealCard(8 * u, 2 * u, moveBy({2 * columnStep, rowStep}, 2 * u).at(5 * u));
    table["shopDrawCard7"] = dealCard(6 * u, u, moveBy({columnStep, rowStep}, 3 * u).at(5 * u));
    table["shopDrawCard8"] = dealCard(7 * u, 1.5 * u, moveByX(-2 * columnStep, 3 * u).at(7 * u));
    table["shopDrawCard9"] = dealCard(10 * u, 2 * u, moveByX(2 * columnStep, 3 * u).at(7 * u));
    table["shopDrawCard9"].steps.push_back(callNamed("QZShowShopDrawCardOneCardover").after(4));
    // The move happens at once, long before the card is shown at 7u, so it simply appears in its
    // column.
    table["shopDrawCard10"] = {show().at(7 * u), moveByX(-columnStep, instant)};
    table["shopDrawCard11"] = {show().at(7 * u), moveByX(columnStep, instant)};
    table["shopDrawCard12"] = {show().at(7 * u)};
}

void addCardHouse(SequenceTable& table, double u) {
    table["KelmuCardOneBuild"] = {pulse(1.06, 0.94, 2 * u).repeated(2),
                                  callNamed("LQZShowShopDrawCardOneCardffDoorOpen").after(1)};
    table["KelmuCardlignt1"] = {show().at(2 * u), zoomTo(1, 3 * u).after(1)};
    table["KelmuCardlignt"] = {zoomTo(3, 4 * u), fadeOut(4 * u).at(6 * u), removeNode().after(2)};
    // The card is shrunk before it is shown, so its full size never flashes up. It grows past 1
    // and settles, and calls back after 3u + u = 4u.
    table["KelmuCardOneCard"] = {zoomTo(0.2, instant), show().after(1), zoomTo(1.15, 3 * u).after(1),
                                 zoomTo(1, u).after(3), callNamed("QZShowShopDrawCardOneCardover").after(4)};
    // One card narrows to nothing by 2u, when the next entry shows its own and widens it: together
    // they look like a card being turned over.
    table["shopDrawCard1"] = {stretchTo(0, 1, 2 * u)};
    table["shopDrawCard2"] = {show().at(2 * u), stretchTo(1, 1, 2 * u).after(1)};
    table["shopCardMove"] = {slideByX(-640, 0.25)};
}

} // namespace

void addShopSequences(SequenceTable& table) {
    const double u = movieFrameTime(revealMovie);
    addTenCardReveal(table, u);
    addCardHouse(table, u);
    table["lotteryTableRotate"] = {turnBy(360, 1), callNamed("LQZAnimationDefaultCallBack").after(1)};
}
