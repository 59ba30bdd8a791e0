/*
 * Turns a side and a slot number into a point on the field, and derives from it where attackers
 * run to and where arrows start and land. Slots count from 1, with 1 to 3 in the front row and 4
 * to 6 behind them. Distances are measured forward, towards the other side: up for the own side,
 * down for the enemy.
 */
#include "battle/formation.h"

#include "base/game_state.h"
#include "base/log.h"
#include "protocol/messages/battle.h"

using namespace BattleCode;

const CharForms batConst_orgCharForms{{
    {{{155, 295}, {335, 295}, {515, 295}, {155, 110}, {335, 110}, {515, 110}}},
    {{{155, 610}, {335, 610}, {515, 610}, {155, 795}, {335, 795}, {515, 795}}},
}};

namespace {

constexpr double rowGap = 185;
constexpr int frontMiddle = 2;
constexpr int backMiddle = 5;

constexpr double rowRunDistance = 100;
constexpr double volleyOutwards = 70;
constexpr double arrowGap = 50;
constexpr double wingArrowLag = 85;

/// From 0, at the left.
int columnOf(BatPlace place) {
    return (place.form - 1) % rowLength;
}

// The wing arrows get 85 more than the middle one: an offset of 10 gives 95, 10, 95.
double arrowOffset(int arrow, double offsetY) {
    return arrow == 1 ? offsetY : offsetY + wingArrowLag;
}

/// Each side kept at its own edge of a screen whose layer starts so far below the canvas.
CharForms atScreenEdges(double originOffset) {
    // Starts from the fixed table each time, so repeated calls do not add up. An offset of 40
    // moves the own front row from 295 to 255 and the enemy's from 610 to 650.
    CharForms forms = batConst_orgCharForms;
    for (Point& slot : forms[ownSide - 1])
        slot.y -= originOffset;
    for (Point& slot : forms[enemySide - 1])
        slot.y += originOffset;
    return forms;
}

struct LiveForms {
    CharForms forms = atScreenEdges(QZGetOriginLayerPointY());
};

GameState<LiveForms> batArray_charForms;

} // namespace

void QZBatFormationInit(double originOffset) {
    batArray_charForms->forms = atScreenEdges(originOffset);
}

bool BatPlace::isOnGrid() const {
    return (side == ownSide || side == enemySide) && form >= 1 && form <= slotCount;
}

Point QZBatFormationGetPos(BatPlace place) {
    if (!place.isOnGrid()) {
        logWarning("No slot {} on side {}", place.form, place.side);
        return {};
    }
    return batArray_charForms->forms[place.side - 1][place.form - 1];
}

Point QZBatFormationForward(int side, double distance) {
    return {0, side == ownSide ? distance : -distance};
}

Point QZBatFormationGetCenterBeforeTeamRow(BatPlace place) {
    return QZBatFormationGetPos({place.side, place.form <= rowLength ? frontMiddle : backMiddle}) +
           QZBatFormationForward(place.side, rowRunDistance);
}

Point QZBatFormationGetBeforeTeamRank(BatPlace place, double offsetY) {
    // Tested first because columnOf would fold a bad slot onto a good one without a warning: 7
    // gives column 0, hence slot 1.
    if (!place.isOnGrid())
        return QZBatFormationGetPos(place);
    return QZBatFormationGetPos({place.side, columnOf(place) + 1}) + QZBatFormationForward(place.side, offsetY);
}

Point QZBatFormationGetCenterBeforeFirstRow(int side, double offsetY) {
    return QZBatFormationGetPos({side, frontMiddle}) + QZBatFormationForward(side, offsetY);
}

Point QZBatFormationGetSideCentre(int side) {
    // Half a row gap behind the front row: for the own side 295 - 92.5 = 202.5, midway to the back
    // row at 110.
    return QZBatFormationGetCenterBeforeFirstRow(side, -rowGap / 2);
}

ArrowPoints QZBatFormationGetArrowsRainOrgPos(BatPlace archer, double offsetY) {
    // Archers in the outer columns shoot from 70 further out, and all from the back row's height:
    // slot 1 at x 155 gives 85, with arrows at 35, 85 and 135.
    const Point base{QZBatFormationGetPos(archer).x + (columnOf(archer) - 1) * volleyOutwards,
                     QZBatFormationGetPos({archer.side, backMiddle}).y};
    ArrowPoints points;
    for (int i = 0; i < rowLength; ++i)
        points[i] = base + Point{(i - 1) * arrowGap, 0} - QZBatFormationForward(archer.side, arrowOffset(i, offsetY));
    return points;
}

ArrowPoints QZBatFormationGetArrowsRainDesPos(int side, int row, double offsetY) {
    ArrowPoints points;
    // Row 1 covers slots 1 to 3, row 2 slots 4 to 6.
    for (int i = 0; i < rowLength; ++i)
        points[i] = QZBatFormationGetPos({side, (row - 1) * rowLength + i + 1}) +
                    QZBatFormationForward(side, arrowOffset(i, offsetY));
    return points;
}
