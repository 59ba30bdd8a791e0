/*
 * Lays out the formation's slots in two rows and builds the row of tabs that switches between
 * teams. The tabs share one `TabRow`, which remembers the chosen team, so a tap can redraw the
 * whole row before it tells the caller.
 */
#include "cards/formation_grid.h"

#include <memory>

#include "host/bridge/buttons.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/buttons.h"
#include "ui/layout.h"
#include "ui/pictures.h"
#include "ui/placement.h"

namespace {

constexpr int columns = 3;

constexpr double tabPitch = 160;
constexpr const char* tabWords[lastTeam] = {"newRes/nb/word/chuzhankapai.png", "newRes/nb/word/yuanjunyizu.png",
                                            "newRes/nb/word/yuanjunerzu.png"};

struct TabRow {
    std::vector<NodeId> orderLabel;
    int selected = firstTeam;
};

void selectTab(TabRow& row, int order) {
    row.selected = order;
    int each = 0;
    // Tabs are counted from 1 in the order they were added, so they must be added in team order.
    for (const NodeId tab : row.orderLabel)
        CQZSetNewButtonIndex(tab, ++each == order ? 2 : 1);
}

} // namespace

FormationSlots createFormationSlots(NodeId box, const SlotGrid& grid) {
    FormationSlots slots;
    // Index 4, for example, falls in the second column of the back row.
    for (int index = 0; index < teamPositions; ++index) {
        const Point at{grid.firstColumnX + grid.columnPitch * (index % columns),
                       index < columns ? grid.frontRowY : grid.backRowY};
        slots[index] = _uiCreatePicture(box, "newRes/np/formation_bottom_box.png",
                                        {.at = at, .anchor = Anchor::bottomLeft, .scale = slotScale});
    }
    return slots;
}

void createTeamTabs(NodeId parent, Point rowFoot, int count, const std::function<void(int order)>& onSwitch) {
    // Shared by the tap handlers, which keep it alive after this function returns.
    const auto row = std::make_shared<TabRow>();
    // Centres the row on `rowFoot`: three tabs around 320 stand at 160, 320 and 480.
    const double firstX = rowFoot.x - tabPitch * (count - 1) / 2;
    for (int order = firstTeam; order <= count; ++order) {
        const auto onTap = [row, order, onSwitch] {
            if (order == row->selected)
                return;
            selectTab(*row, order);
            onSwitch(order);
        };
        const NodeId tab =
            _creatUi_NewButton(parent, "newRes/nb/button_pblue_0.png", onTap,
                               {.at = {firstX + tabPitch * (order - 1), rowFoot.y}, .anchor = Anchor::bottom});
        CQZSetNewButtonAnPic(tab, "newRes/nb/button_pyellow_0.png");
        _uiSetButtonWord(tab, tabWords[order - 1]);
        row->orderLabel.push_back(tab);
    }
    // Marks the first tab without calling `onSwitch`, so the caller has to show the first team
    // itself.
    selectTab(*row, firstTeam);
}
