/*
 * Builds a screen's frame by hanging tabs and a back button on a box picture. `drawBox` hands over
 * to `drawNewBox`, which makes the box first because the other parts are its children. A tab's
 * number counts from 1 and sets its place, depth, tag and the value that its tap reports. A tap
 * moves no highlight, so a screen that stays up has to call `QZSetActiveTab` itself.
 */
#include "ui/frame.h"

#include "host/bridge/buttons.h"
#include "ui/buttons.h"
#include "ui/layout.h"
#include "ui/pictures.h"

namespace {

constexpr Point boxFoot{320, 128};
constexpr double tabPitch = 118;
// Behind the box, so that only what rises above its edge shows; each tab lies behind the one to its left.
constexpr int tabsZ = -10;
// Behind the box like the tabs, but in front of them: tab 1 already lies at -11.
constexpr int backButtonZ = -1;

} // namespace

Frame QZGuildPublicFunc::drawBox(NodeId root, const FrameOptions& options) {
    return drawNewBox(root, options);
}

Frame QZGuildPublicFunc::drawNewBox(NodeId root, const FrameOptions& options) {
    Frame frame{.box = QZCreateInstanceBg(root, options.picture)};
    for (const std::string& label : options.tabs) {
        const int number = static_cast<int>(frame.tabs.size()) + 1;
        // The handler keeps its own copies, since a tap may come after `options` has gone.
        frame.tabs.push_back(_uiCreateTab(frame.box, number, label, [onTab = options.onTab, number] {
            if (onTab)
                onTab(number);
        }));
    }
    QZSetActiveTab(frame.tabs, options.current);
    frame.back = _uiCreateBackButton(frame.box, options.onBack);
    return frame;
}

NodeId QZCreateInstanceBg(NodeId root, std::string_view picture) {
    return _uiCreatePicture(root, picture, {.at = boxFoot, .anchor = Anchor::bottom});
}

NodeId _uiCreateTab(NodeId box, int number, std::string_view label, NodeHandler onTap) {
    // Tab 3 starts 118 * 2 = 236 to the right of tab 1 and gets z -13.
    const Point at{gconstWinTabLeftX + tabPitch * (number - 1), gconstWinTabTopY};
    return _creatUi_Button(box, button_pic::tab_bg, label, std::move(onTap),
                           {.at = at, .anchor = Anchor::topLeft, .z = tabsZ - number, .tag = number});
}

NodeId _uiCreateBackButton(NodeId box, NodeHandler onTap) {
    return _creatUi_Button(
        box, button_pic::return_bg, button_pic::return_btn, std::move(onTap),
        {.at = {gconstWinTabRightX, gconstWinTabTopY}, .anchor = Anchor::topRight, .z = backButtonZ});
}

void QZSetActiveTab(const std::vector<NodeId>& tabs, int number) {
    // Tabs are matched by their order in the vector, not by their tag; a number outside it makes
    // no tab current.
    int each = 0;
    for (const NodeId tab : tabs) {
        if (++each == number)
            CQZturnOffClickedView(tab);
        else
            CQZturnOnClickedView(tab);
    }
    QZSetNotEnableTab(tabs, number);
}

void QZSetNotEnableTab(const std::vector<NodeId>& tabs, int number) {
    int each = 0;
    for (const NodeId tab : tabs)
        CQZButtonEnable(tab, ++each == number);
}

NodeId QZDrawScorllTopBar(NodeId box, int kind) {
    // The bar is centred by the box's size, so without a box none is drawn.
    if (!box)
        return {};
    return _uiCreatePicture(box, kind == 1 ? "newRes/np/info_box_1.png" : "newRes/np/info_box_2.png",
                            {.at = {centreOf(box).x, c_ScorllTopY}, .anchor = Anchor::top});
}
