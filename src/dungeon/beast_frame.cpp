/*
 * Draws the frame of the beast screens, with one tab for the beasts and one for the secret area,
 * each leading to its own entry function.
 */
#include "core/features.h"
#include "dungeon/beast_screens.h"
#include "dungeon/dungeon.h"
#include "host/bridge/types.h"
#include "ui/frame.h"

namespace {

// The values follow the order of the tabs list in drawBeastFrame, counted from 1.
enum Tab { beastsTab = 1, areaTab = 2 };

/// The tabs of the beasts and of the secret area.
void BeastEntryFuncTouchLabel(int tab) {
    if (tab == beastsTab)
        QZgameOpenOneFunction(QZgameFunctionType::openBeast);
    else
        openDungeonEntry();
}

} // namespace

// The beasts tab is marked as current whichever screen calls this.
Frame drawBeastFrame(NodeId root, NodeHandler onBack) {
    return QZGuildPublicFunc::drawBox(root,
                                      {.tabs = {"newRes/ui/beast/label_beast.png", "newRes/ui/beast/label_area.png"},
                                       .current = beastsTab,
                                       .onTab = BeastEntryFuncTouchLabel,
                                       .onBack = std::move(onBack)});
}
