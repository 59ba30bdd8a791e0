/*
 * Runs the fragment screen: a frame with three tabs, of which one view at a time is drawn on a
 * panel. Changes of view go through showView, which throws the panel away and fetches the stacks
 * again, so redrawing is also how replies and the universal-fragment switch reach the rows. The
 * view kept in screen decides whether a reply redraws; once the screen is closed it is none, and
 * nothing is redrawn.
 */
#include "growth/fragment_screen.h"

#include "core/features.h"
#include "core/scenes.h"
#include "growth/fragment_tabs.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "protocol/messages/chip.h"
#include "ui/frame.h"
#include "ui/labels.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/requests.h"

namespace {

constexpr Point emptyNoteAt{312, 340};
constexpr int emptyNoteStyle = 3;

/// By the number of their tabs.
enum class View { none = 0, cards = 1, equipment = 2, sale = 3 };

struct FragmentScreen {
    NodeId fragment_object; ///< The root.
    Frame frame;
    NodeId panel;
    View frag_click_view = View::none;
};

GameState<FragmentScreen> screen;

std::vector<FragmentStack> stacksOf(View view) {
    // The sale tab takes the card fragments in the order of QZGetFragInfo; the other two lists are
    // sorted by composeListOf.
    if (view == View::sale)
        return QZGetFragInfo(ComposeType::card);
    return composeListOf(view == View::cards ? ComposeType::card : ComposeType::equip);
}

void showView(View view) {
    screen->frag_click_view = view;
    QZSetActiveTab(screen->frame.tabs, static_cast<int>(view));
    CQZSpriteVisible(screen->frame.back, view != View::sale);
    // The panel's destructor takes the sale tab's buttons and box along, which must happen before
    // QZCreateFragSell replaces the state that holds the box's id.
    QZRenderDeleteSpriteOnId(screen->panel);
    screen->panel = _uiCreateNode(screen->frame.box, {.anchor = Anchor::bottomLeft});
    const std::vector<FragmentStack> stacks = stacksOf(view);
    if (stacks.empty())
        _uiCreateQZLabelTTF(screen->panel, "暂无碎片，征战名将时常能获得", emptyNoteStyle, {.at = emptyNoteAt});
    if (view == View::sale)
        QZCreateFragSell(screen->fragment_object, screen->panel, stacks);
    else
        drawComposeList(screen->panel, stacks);
}

void redrawComposeList() {
    if (const View view = screen->frag_click_view; view == View::cards || view == View::equipment)
        showView(view);
}

void QZClickCompose() {
    showView(View::cards);
}

void QZClickFragEquip() {
    showView(View::equipment);
}

void QZClickFragSell() {
    showView(View::sale);
}

void QZClickFragTab(int tab) {
    switch (static_cast<View>(tab)) {
    case View::cards:
        QZClickCompose();
        break;
    case View::equipment:
        QZClickFragEquip();
        break;
    case View::sale:
        QZClickFragSell();
        break;
    case View::none:
        break;
    }
}

/// Closing forgets the view, so that the screen opens on the card fragments again.
void QZFragDestructor() {
    screen.clear();
}

void QZClickCloseFrag() {
    QZRenderDeleteSpriteOnId(screen->fragment_object);
    QZgameOpenOneFunction(QZgameFunctionType::openMenu);
}

void QZMsgComposeResult() {
    QZMsgBoxCreateWithString("合成成功");
    redrawComposeList();
}

void QZFragSellResult() {
    // A reply that arrives after the player has left the tab must not pull the view back to it.
    if (screen->frag_click_view == View::sale)
        showView(View::sale);
}

} // namespace

void initFragmentScreen() {
    onReply<ChipComposeReply>(QZMsgComposeResult);
    // The sale locks nothing, and a refusal floats a text of its own.
    onReply<ChipSellReply>(QZFragSellResult,
                           {.refusal = Refusal::silent, .unlocks = false, .onRefused = [](const ChipSellReply&) {
                                QZMsgTextCreateWithString("出售失败");
                            }});
}

void QZCreateFragment() {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::fragment);
    if (!root)
        return;
    CQZsetNodeDestructor(root, QZFragDestructor);
    screen->fragment_object = root;
    screen->frame = QZGuildPublicFunc::drawBox(
        root, {.tabs = {"newRes/nb/label/wujiangsuipian.png", "newRes/nb/label/zhuangbeisuipian.png",
                        "newRes/nb/label/chushou.png"},
               .onTab = QZClickFragTab,
               .onBack = QZClickCloseFrag});
    // showView draws into the frame's box and marks its tabs, so the frame must be stored first.
    showView(View::cards);
}

void QZClickFragBox() {
    // The flag lives in fragmentStore, not in the screen's state, so QZFragDestructor leaves it as
    // it is.
    fragmentStore->frag_any_ship_first = !fragmentStore->frag_any_ship_first;
    redrawComposeList();
}
