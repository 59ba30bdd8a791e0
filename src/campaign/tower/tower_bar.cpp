/*
 * Draws the bar at the foot of a tower screen: the floor's name, a button for its details, the
 * best floor, and one spot shared by the sweep, reset and stop buttons. QZCreatePveSaodangBar
 * stores the nodes in the shared bar record, so it has to run before showBarButton or
 * showBarFloor. The sweep, reset and stop buttons send requests or show a message and do not alter
 * the bar themselves; it changes when a signal or the screen calls for it.
 */
#include "campaign/tower/tower_bar.h"

#include "campaign/tower/sweep.h"
#include "campaign/tower/tower_floors.h"
#include "campaign/tower/tower_messages.h"
#include "campaign/tower/tower_model.h"
#include "campaign/tower/tower_screens.h"
#include "host/bridge/boxes.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/buttons.h"
#include "ui/labels.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/shared_pictures.h"

namespace {

constexpr Point barFoot{312, 10};
constexpr Point floorNameAt{68, 56};
constexpr Point detailsAt{198, 56};
constexpr Point bestFloorAt{356, 56};
constexpr Point buttonsAt{512, 56};

struct Bar {
    NodeId pveNextFloorFont;
    /// In the order of BarButton.
    std::vector<NodeId> buttons;
};

GameState<Bar> bar;

void QZPveSaodang() {
    if (hasFloorsToSweep())
        requestSweepStart();
    else
        QZMsgBoxCreateWithString(pveText("当前关卡为已经通关的最高关卡，无法扫荡，请通过下一关卡"));
}

void offerPaidReset() {
    // The request hangs on the OK handler, so cancelling sends nothing and costs nothing.
    QZMsgBoxCreateWithStringExtra(pveText("免费重置次数已用完，此次重置需要花费") +
                                      std::to_string(QZGetPveResetCost()) + pveText("元宝"),
                                  {.kind = BoxKind::OkCancel,
                                   .handler = onOk(requestTowerReset),
                                   .style = 2,
                                   .okPicture = button_pic::ok,
                                   .cancelPicture = "newRes/nb/word/quxiao.png"});
}

void QZPveSaodangReset() {
    // The order matters: floor 0 is turned away before any reset is used, and free resets go
    // before paid ones. With no free reset and one paid reset left, the player is asked first;
    // with one free reset, the request goes out at once.
    if (QZGetCurrentFloor() == 0)
        QZMsgBoxCreateWithString(pveText("当前处于第0关，无法重置"));
    else if (QZGetPveFreeResetCount() > 0)
        requestTowerReset();
    else if (QZGetPveResetCount() > 0)
        offerPaidReset();
    else
        QZMsgBoxCreateWithString(pveText("重置次数已经用完"));
}

} // namespace

// The index counts from 1: 2 shows buttons[1] and hides the rest. With 0, or a number above the
// size, all are hidden.
void QZSetButTableVisible(const std::vector<NodeId>& buttons, size_t index) {
    for (size_t each = 0; each < buttons.size(); ++each)
        CQZSpriteVisible(buttons[each], each + 1 == index);
}

void QZCreatePveSaodangBar(int floor, NodeId box) {
    const NodeId plate = _uiCreatePicture(box, "newRes/np/info_box_1.png", {.at = barFoot, .anchor = Anchor::bottom});
    // Outlined: yellow and white do not read on the paper of this bar, which the darker texts of other screens need.
    bar->pveNextFloorFont =
        _uiCreateQZLabelTTF(plate, QZGetPveStageName(floor), 10, {.at = floorNameAt, .outlined = true});
    _creatUi_Button(plate, button_pic::red_bg, "newRes/nb/word/chakanxiangxi.png", QZPveLookStageInfo,
                    {.at = detailsAt});
    _uiCreateQZLabelTTF(plate, pveText("最高关卡: ") + std::to_string(QZGetPveMaxPve()), 3,
                        {.at = bestFloorAt, .outlined = true});
    // All three buttons lie on the same spot, so one must be chosen as soon as they exist.
    const ButtonOptions place{.at = buttonsAt};
    bar->buttons = {_creatUi_Button(plate, button_pic::bg, "newRes/nb/word/saodang.png", QZPveSaodang, place),
                    _creatUi_Button(plate, button_pic::red_bg, "newRes/nb/word/chongzhi.png", QZPveSaodangReset, place),
                    _creatUi_Button(plate, button_pic::red_bg, "newRes/nb/word/zhongzhi.png", QZPveSaodangStop, place)};
    showBarButton(hasFloorsToSweep() ? BarButton::sweep : BarButton::reset);
    towerSignals->sweepStopped.subscribe(plate, [] { showBarButton(BarButton::sweep); });
}

void showBarButton(BarButton button) {
    // BarButton serves as a position from 0, while QZSetButTableVisible counts from 1, hence the
    // added one.
    QZSetButTableVisible(bar->buttons, static_cast<size_t>(button) + 1);
}

void showBarFloor(int floor) {
    _uiSetQZLabelTTFString(bar->pveNextFloorFont, QZGetPveStageName(floor));
}
