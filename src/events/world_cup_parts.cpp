/*
 * Provides the shared pieces of the quiz's screens and moves between its tabs. A tap on a tab in
 * the frame reaches the tab switch, which compares it with nowLabel in QZCupPublicNO and opens
 * another screen if they differ. The switch just reads nowLabel; the screens store it as they are
 * built.
 */
#include "events/world_cup_parts.h"

#include "events/world_cup.h"
#include "events/world_cup_screens.h"
#include "host/bridge/labels.h"
#include "host/bridge/types.h"
#include "shop/shop.h"
#include "ui/frame.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/lists.h"
#include "ui/pictures.h"

namespace {

constexpr const char* tabs[] = {"newRes/ui/worldcup/tab_matches.png", "newRes/ui/worldcup/tab_guesses.png",
                                "newRes/ui/worldcup/tab_rank.png"};
constexpr Point titleAt{public_size::box.width / 2, 606};

} // namespace

void QZWorldCupPublicFuncTouchLabel(int tab) {
    // A tap on the tab already shown ends here, so it neither sends a request nor rebuilds the
    // screen.
    if (tab == QZCupPublicNO->nowLabel)
        return;
    switch (tab) {
    case cupMatchesTab:
        CupNetFunc::enterScene();
        break;
    case cupHistoryTab:
        CupQueryFunc::create();
        break;
    case cupRankingTab:
        CupRankFunc::create();
        break;
    default:
        break;
    }
}

void QZWorldCupPublicFuncTouchBack() {
    QZEnterWonderfulActivity();
}

NodeId drawCupFrame(NodeId root, int tab, std::function<void()> onBack) {
    // The callback is moved into the closure because taps arrive after this function has returned.
    return QZGuildPublicFunc::drawBox(root, {.tabs = {tabs[0], tabs[1], tabs[2]},
                                             .current = tab,
                                             .onTab = [](int tapped) { QZWorldCupPublicFuncTouchLabel(tapped); },
                                             .onBack = [onBack = std::move(onBack)] { onBack(); }})
        .box;
}

void drawCupTitle(NodeId box, std::string_view picture) {
    _uiCreatePicture(box, picture, {.at = titleAt});
}

NodeId drawDayBand(std::string_view date, double width, double height) {
    // The band gets no parent here; the caller has to place it.
    const NodeId band =
        _uiCreateScale9SpriteP({}, world_cup_pic::dayBand, {width, height}, {.anchor = Anchor::bottomLeft});
    _uiCreateQZLabelTTF(band, date, 7, {.at = {width / 2, height / 2}});
    return band;
}
