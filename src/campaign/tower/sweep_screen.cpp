/*
 * Builds the sweep screen from the server's log and sweep state and keeps it up to date while it
 * is open. pveSaodangInfo is filled before the bar, the log and the stepping are set up, and
 * stepping begins last, only if the sweep has not ended. Each swept floor then arrives through the
 * floorSwept signal, goes into the log and renews the floor name on the bar.
 */
#include "campaign/tower/sweep.h"
#include "campaign/tower/sweep_log.h"
#include "campaign/tower/tower_bar.h"
#include "campaign/tower/tower_messages.h"
#include "campaign/tower/tower_model.h"
#include "campaign/tower/tower_screens.h"
#include "core/scenes.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/frame.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/shared_pictures.h"

namespace {

constexpr Point titleAt{312, 590};
constexpr Size panelSize{500, 400};
constexpr Point panelAt{312, 344};
constexpr int noTab = 0;

void QZReturnPve() {
    // During a sweep, reopening the tower would lead straight back to this screen, so going back
    // closes the tower instead.
    if (QZGetIsSaodanging())
        QZClosePve();
    else
        reopenTower();
}

/// No step runs without the screen; the next one may be sent at once when stepping begins again.
void QZPveSaodangDestructor() {
    pveSaodangInfo->pveSaodangNetFlag = true;
    QZClearPveSaodangSchedule();
}

void showSweptFloor(const ProtFloorRewards& entry) {
    // The last floor gets no room below it in the log, and the stepping ends with it, which also
    // hides the floor label.
    const bool isLast = entry.floor >= pveSaodangInfo->maxFloor;
    QZPveSaodangAddRewards(entry, isLast);
    if (isLast) {
        QZClearPveSaodangSchedule();
        showBarButton(BarButton::reset);
    }
    showBarFloor(QZGetNextFloor());
}

void showClimbReset() {
    showBarButton(BarButton::sweep);
}

} // namespace

void QZCreateSaodangUI(const std::vector<ProtFloorRewards>& log, const SweepStateReply& info) {
    QZGameSetNowSceneType();
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::pveSaodang);
    *pveSaodangInfo = {.nextFloor = info.nextFloor, .maxFloor = info.maxFloor, .time = info.time};

    const NodeId box =
        QZGuildPublicFunc::drawBox(root, {.tabs = {towerTabLabel}, .current = noTab, .onBack = QZReturnPve}).box;
    CQZsetNodeDestructor(box, QZPveSaodangDestructor);
    towerSignals->floorSwept.subscribe(box, showSweptFloor);
    towerSignals->climbReset.subscribe(box, showClimbReset);
    QZCreatePveSaodangBar(QZGetNextFloor(), box);
    const NodeId title = _uiCreatePicture(box, "newRes/np/titleBox2.png", {.at = titleAt});
    _uiCreatePicture(title, "newRes/uiWord/saodangjieguo.png", {.at = centreOf(title)});

    const bool isRunning = info.result != SweepStateReply::ended;
    createSweepLog(_uiCreateScale9SpriteP(box, public_pic::public_trans_2, panelSize, {.at = panelAt}), log,
                   isRunning ? std::optional(info.nextFloor) : std::nullopt);
    if (isRunning) {
        // Must come after the bar is created, since that picks sweep or reset by itself.
        showBarButton(BarButton::stop);
        beginSweepSteps();
    }
}
