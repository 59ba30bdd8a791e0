#include "guild/guild_popup.h"

#include "host/bridge/boxes.h"
#include "host/bridge/buttons.h"
#include "host/bridge/nodes.h"
#include "ui/buttons.h"
#include "ui/layout.h"
#include "ui/pictures.h"
#include "ui/shared_pictures.h"

namespace {

constexpr int popupZ = 999999;
constexpr Point panelAt{313, 8};
constexpr Size panelSize{612, 96};
constexpr double topButtonRight = 263;
constexpr double ownButtonLeft = 363;
constexpr int glowTag = 99;

NodeId drawViewButton(NodeId panel, std::string_view word, int view, const std::function<void(int view)>& onTap,
                      Point at, Point anchor) {
    const NodeId button = _creatUi_Button(panel, button_pic::bg, word, [view, onTap] { onTap(view); },
                                          {.at = at, .anchor = anchor, .tag = view});
    _uiCreatePicture(button, "newRes/nb/button_effect.png", {.at = centreOf(button), .z = -1, .tag = glowTag});
    return button;
}

void markButton(NodeId button, bool chosen) {
    CQZSpriteVisible(_uiGetSpriteByTag(button, glowTag), chosen);
    if (chosen)
        CQZturnOffClickedView(button);
    else
        CQZturnOnClickedView(button);
}

} // namespace

GuildPopup guildPopup(NodeId root, Size size) {
    const NodeId layer = _uiPlace(root, CQZCreateScenePopBox(), {.anchor = Anchor::bottomLeft, .z = popupZ});
    CQZCreateSceneMask(layer, -1, 160);
    return {layer, _uiCreateScale9SpriteP(layer, "newRes/np/trans_4.png", size, {.at = screenCentre})};
}

RankViewButtons drawRankViewButtons(NodeId box, std::string_view topWord, std::string_view ownWord,
                                    const std::function<void(int view)>& onTap) {
    const NodeId panel =
        _uiCreateScale9SpriteP(box, "newRes/np/trans_1.png", panelSize, {.at = panelAt, .anchor = Anchor::bottom});
    const double middle = panelSize.height / 2;
    return {drawViewButton(panel, topWord, 1, onTap, {topButtonRight, middle}, Anchor::right),
            drawViewButton(panel, ownWord, 2, onTap, {ownButtonLeft, middle}, Anchor::left)};
}

void markRankView(const RankViewButtons& buttons, int view) {
    markButton(buttons.top, view == 1);
    markButton(buttons.own, view == 2);
}
