/*
 * Makes the feature buttons and keeps each one findable by its open id, so that later events can
 * change it without knowing where it stands. createMenuButton records the node in a shared map and
 * then adds the ground, the glow, the lock and the notice handler. Unlock handlers and tutorial
 * bindings look the node up in that map. A tap runs the caller's hook first and then opens the
 * feature.
 */
#include "hub/menu_buttons.h"

#include <algorithm>
#include <map>
#include <set>

#include "base/game_state.h"
#include "core/channel.h"
#include "core/features.h"
#include "core/unlock_gate.h"
#include "data/conf_getters.h"
#include "host/bridge/buttons.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "hub/reward_screens.h"
#include "model/menu/red_dots.h"
#include "model/tutorial/guide_targets.h"
#include "ui/animation.h"
#include "ui/buttons.h"
#include "ui/movie.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/sequence.h"

namespace {

using namespace QZgameFunctionType;

constexpr Point shadowOffset{0, -26};
constexpr double rechargeGlowRaise = 20;
constexpr int rechargeGlowMovie = 20431;
constexpr int rechargeGlowZ = 20;
constexpr int endless = 0;
/// The only channel whose store takes ratings.
constexpr int fiveStarChannel = 100;

constexpr std::pair<int, GuideTargetId> menuTargetIdForOpenId[] = {
    {openMenu, GuideTargetId::villageButton},         {openInstance, GuideTargetId::campaignButton},
    {openArena, GuideTargetId::arenaButton},          {openCardUpRise, GuideTargetId::levelUpMenuButton},
    {openCardUpRen, GuideTargetId::starUpMenuButton}, {openShop, GuideTargetId::shopButton},
    {openTask, GuideTargetId::tasksButton},           {openFurnace, GuideTargetId::furnaceButton},
    {openHero, GuideTargetId::heroLadderButton},      {openEquip, GuideTargetId::equipmentButton},
    {openFrag, GuideTargetId::fragmentsButton},
};

struct MenuButtons {
    // Holds the last button made for an id; a second one for the same id takes its place. Entries
    // are not erased when a button leaves the screen, and looking up an id that has none adds an
    // empty node.
    std::map<int, NodeId> byOpenId;
};

GameState<MenuButtons> buttons;

void touchMenuButton(int openId) {
    switch (openId) {
    case openTask:
        QZCreateTaskUI();
        break;
    case openVip:
    case openExcharge:
        QZgameOpenOneFunction(openId, {.isFlag = true});
        break;
    default:
        QZgameOpenOneFunction(openId);
    }
}

void QZHideFiveStarButton(NodeId button, int openId) {
    // The button is only hidden: it is still made, recorded and gated like the others, and its
    // place stays empty.
    if (openId == openScore && channelId() != fiveStarChannel)
        CQZSpriteVisible(button, false);
}

void addGround(NodeId button, MenuButtonPlace place) {
    // The ground is a child of the button, and z -1 puts it behind the button's own picture.
    // Buttons of the bottom bar and the fold-out box both take the second branch, with a shadow 26
    // lower.
    if (place == MenuButtonPlace::SideColumn)
        _uiCreatePicture(button, "newRes/ui/menu/side_button_bg.png", {.at = centreOf(button), .z = -1});
    else
        _uiCreatePicture(button, "newRes/ui/menu/button_shadow.png", {.at = centreOf(button) + shadowOffset, .z = -1});
}

} // namespace

NodeId QZMenuButtonEffect(NodeId parent, int index, double dy, int count, int order) {
    if (!QZGetAnimsConfBaseAnim(index))
        return {};
    const NodeId glow = _uiPlayMovie(parent, index, {.at = centreOf(parent) + Point{0, dy}, .z = order});
    // With 20 frames of 0.05 s and a count of 2, the glow is removed after 2 * 20 * 0.05 = 2
    // seconds. A count of 0 schedules no removal.
    if (count > 0)
        QZSpriteAnimation(glow, {Anim::removeNode().at(count * movieFrameCount(index) * movieFrameTime(index))});
    return glow;
}

NodeId createMenuButton(NodeId parent, const MenuButtonRow& row, Point at, Callback beforeOpening) {
    // The id is copied, because the tap comes long after the reference to the row has ended.
    const auto onTap = [openId = row.id, beforeOpening = std::move(beforeOpening)] {
        if (beforeOpening)
            beforeOpening();
        touchMenuButton(openId);
    };
    const NodeId button = _creatUi_Button(parent, row.image, onTap, {.at = at});
    buttons->byOpenId[row.id] = button;
    addGround(button, row.types);
    QZHideFiveStarButton(button, row.id);
    if (row.id == openExcharge)
        QZMenuButtonEffect(button, rechargeGlowMovie, rechargeGlowRaise, endless, rechargeGlowZ);
    gateButton(button, row.id);
    QZRegNoticeHander(row.id, button);
    return button;
}

// Sets both the grey and the tip from the current state, so calling it again brings a button up to
// date.
void gateButton(NodeId button, int openId) {
    CQZSetSpriteGray(button, !QZGetFunctionOpenState(openId));
    CQZButtonSetBYGPrompt(button, QZGetFunctionOpenTips(openId));
}

void QZMenuFunctionOpenPush(int openId) {
    CQZSetSpriteGray(buttons->byOpenId[openId], false);
}

void dropLockTip(int openId) {
    CQZButtonSetBYGPrompt(buttons->byOpenId[openId], "");
}

void bindMenuTargets(MenuButtonPlace place) {
    for (const auto& [openId, target] : menuTargetIdForOpenId) {
        // Passes over a feature that has no row in the button table, belongs to another place or
        // has no living node, so a target is never bound to a button that is gone.
        const MenuButtonRow* row = meskar_functionopen.mainPos.find(openId);
        if (row && row->types == place && CQZSpriteExists(buttons->byOpenId[openId]))
            QZGuideRegTargetWithObjId(buttons->byOpenId[openId], target);
    }
}

void unbindMenuTargets(MenuButtonPlace place) {
    // Works from the buttons of the place and not from the target table, so it also asks for
    // buttons that were never given a target.
    for (const MenuButtonRow* row : menuButtonsAt(place))
        QZGuideDeleteTargetWithObjId(buttons->byOpenId[row->id]);
}
