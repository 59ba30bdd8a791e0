#include "cards/formation_grid.h"

#include <memory>

#include "ui/toolkit.h"

namespace {

/// The heights at which the two rows stand.
struct Rows {
    double front;
    double back;
};

constexpr Rows rowsAlone{390, 142};
constexpr Rows rowsBelowTabs{340, 120};
constexpr int columns = 3;
constexpr double firstColumnX = 66;
constexpr double columnPitch = 176;
constexpr Point rowWordOffset{40, cardFrameSize.height* slotScale / 2};

constexpr double tabsY = 553;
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
    for (const NodeId tab : row.orderLabel)
        CQZSetNewButtonIndex(tab, ++each == order ? 2 : 1);
}

} // namespace

FormationSlots createFormationSlots(NodeId box, bool belowTabs) {
    const Rows rows = belowTabs ? rowsBelowTabs : rowsAlone;
    _uiCreatePicture(box, "newRes/uiWord/formation_front.png", {.at = Point{0, rows.front} + rowWordOffset});
    _uiCreatePicture(box, "newRes/uiWord/formation_back.png", {.at = Point{0, rows.back} + rowWordOffset});

    FormationSlots slots;
    for (int index = 0; index < teamPositions; ++index) {
        const Point at{firstColumnX + columnPitch * (index % columns), index < columns ? rows.front : rows.back};
        slots[index] = _uiCreatePicture(box, "newRes/np/formation_bottom_box.png",
                                        {.at = at, .anchor = Anchor::bottomLeft, .scale = slotScale});
    }
    return slots;
}

void createTeamTabs(NodeId box, int count, const std::function<void(int order)>& onSwitch) {
    const auto row = std::make_shared<TabRow>();
    const double firstX = centreOf(box).x - tabPitch * (count - 1) / 2;
    for (int order = firstTeam; order <= count; ++order) {
        const auto onTap = [row, order, onSwitch] {
            if (order == row->selected)
                return;
            selectTab(*row, order);
            onSwitch(order);
        };
        const NodeId tab =
            _creatUi_NewButton(box, "newRes/nb/button_pblue_0.png", onTap,
                               {.at = {firstX + tabPitch * (order - 1), tabsY}, .anchor = Anchor::bottom});
        CQZSetNewButtonAnPic(tab, "newRes/nb/button_pyellow_0.png");
        _uiSetButtonWord(tab, tabWords[order - 1]);
        row->orderLabel.push_back(tab);
    }
    selectTab(*row, firstTeam);
}
