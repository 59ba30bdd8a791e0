#include "battle/formation.h"

#include "base/log.h"
#include "core/metrics.h"
#include "protocol/messages/battle.h"

using namespace BattleCode;

namespace {

constexpr double firstColumnX = 155;
constexpr double columnGap = 180;
constexpr double rowGap = 185;
constexpr double ownBackRowY = 110 - QZGetOriginLayerPointY();
constexpr double enemyBackRowY = 795 + QZGetOriginLayerPointY();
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

double arrowOffset(int arrow, double offsetY) {
    return arrow == 1 ? offsetY : offsetY + wingArrowLag;
}

} // namespace

bool BatPlace::isOnGrid() const {
    return (side == ownSide || side == enemySide) && form >= 1 && form <= slotCount;
}

Point QZBatFormationGetPos(BatPlace place) {
    if (!place.isOnGrid()) {
        logWarning("No slot {} on side {}", place.form, place.side);
        return {};
    }
    const Point backRow{firstColumnX + columnGap * columnOf(place),
                        place.side == ownSide ? ownBackRowY : enemyBackRowY};
    return backRow + QZBatFormationForward(place.side, place.form <= rowLength ? rowGap : 0);
}

Point QZBatFormationForward(int side, double distance) {
    return {0, side == ownSide ? distance : -distance};
}

Point QZBatFormationGetCenterBeforeTeamRow(BatPlace place) {
    return QZBatFormationGetPos({place.side, place.form <= rowLength ? frontMiddle : backMiddle}) +
           QZBatFormationForward(place.side, rowRunDistance);
}

Point QZBatFormationGetBeforeTeamRank(BatPlace place, double offsetY) {
    if (!place.isOnGrid())
        return QZBatFormationGetPos(place);
    return QZBatFormationGetPos({place.side, columnOf(place) + 1}) + QZBatFormationForward(place.side, offsetY);
}

Point QZBatFormationGetCenterBeforeFirstRow(int side, double offsetY) {
    return QZBatFormationGetPos({side, frontMiddle}) + QZBatFormationForward(side, offsetY);
}

Point QZBatFormationGetSideCentre(int side) {
    return QZBatFormationGetCenterBeforeFirstRow(side, -rowGap / 2);
}

ArrowPoints QZBatFormationGetArrowsRainOrgPos(BatPlace archer, double offsetY) {
    const Point base{QZBatFormationGetPos(archer).x + (columnOf(archer) - 1) * volleyOutwards,
                     QZBatFormationGetPos({archer.side, backMiddle}).y};
    ArrowPoints points;
    for (int i = 0; i < rowLength; ++i)
        points[i] = base + Point{(i - 1) * arrowGap, 0} - QZBatFormationForward(archer.side, arrowOffset(i, offsetY));
    return points;
}

ArrowPoints QZBatFormationGetArrowsRainDesPos(int side, int row, double offsetY) {
    ArrowPoints points;
    for (int i = 0; i < rowLength; ++i)
        points[i] = QZBatFormationGetPos({side, (row - 1) * rowLength + i + 1}) +
                    QZBatFormationForward(side, arrowOffset(i, offsetY));
    return points;
}
