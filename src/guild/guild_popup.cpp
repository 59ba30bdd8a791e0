/*
 * Draws the pieces that guild popups share: a layer with a panel, a pair of buttons that switch
 * between two ranking views, and the editor for the guild notice, which is built on the first of
 * these. The functions return node ids and keep no state, so the caller marks the current view,
 * reads the edited text and closes the layer.
 */
#include "guild/guild_popup.h"

#include "guild/guild_model.h"
#include "guild/guild_rules.h"
#include "host/bridge/boxes.h"
#include "host/bridge/buttons.h"
#include "host/bridge/edit_box.h"
#include "host/bridge/nodes.h"
#include "ui/buttons.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/pictures.h"
#include "ui/shared_pictures.h"

namespace {

constexpr int popupZ = 999999;
constexpr Point panelAt{313, 8};
constexpr Size panelSize{612, 96};
constexpr double topButtonRight = 263;
constexpr double ownButtonLeft = 363;
// Links drawViewButton(), which gives the glow this tag, with markButton(), which finds it by the
// tag; both must use the same value.
constexpr int glowTag = 99;
constexpr Size editorSize{470, 360};
constexpr Point editorTitleAt{235, 356};
constexpr Size editPanelSize{410, 160};
constexpr Point editPanelAt{235, 240};
constexpr Point hintAt{235, 140};
constexpr int hintStyle = 48;
constexpr double editorButtonsY = 30;
constexpr double editorButtonGap = 20;

NodeId drawViewButton(NodeId panel, std::string_view word, int view, const std::function<void(int view)>& onTap,
                      Point at, Point anchor) {
    // The callback holds its own copy of onTap, since the reference passed in may no longer be
    // valid when the button is tapped.
    const NodeId button = _creatUi_Button(panel, button_pic::bg, word, [view, onTap] { onTap(view); },
                                          {.at = at, .anchor = anchor, .tag = view});
    _uiCreatePicture(button, "newRes/nb/button_effect.png", {.at = centreOf(button), .z = -1, .tag = glowTag});
    return button;
}

void markButton(NodeId button, bool chosen) {
    // The chosen button glows and stops taking taps, so the view on show cannot be asked for
    // again; the other one loses its glow and becomes tappable.
    CQZSpriteVisible(_uiGetSpriteByTag(button, glowTag), chosen);
    if (chosen)
        CQZturnOffClickedView(button);
    else
        CQZturnOnClickedView(button);
}

} // namespace

GuildPopup guildPopup(NodeId root, Size size) {
    const NodeId layer = _uiPlace(root, CQZCreateScenePopBox(), {.anchor = Anchor::bottomLeft, .z = popupZ});
    CQZCreateSceneMask(layer, -1);
    return {layer, _uiCreateScale9SpriteP(layer, "newRes/np/trans_4.png", size, {.at = screenCentre})};
}

RankViewButtons drawRankViewButtons(NodeId box, std::string_view topWord, std::string_view ownWord,
                                    const std::function<void(int view)>& onTap) {
    const NodeId panel =
        _uiCreateScale9SpriteP(box, "newRes/np/trans_1.png", panelSize, {.at = panelAt, .anchor = Anchor::bottom});
    const double middle = panelSize.height / 2;
    // Leaves both buttons unmarked: markRankView() has to follow with the view on show. Their
    // facing edges lie at x 263 and 363, a gap of 100.
    return {drawViewButton(panel, topWord, 1, onTap, {topButtonRight, middle}, Anchor::right),
            drawViewButton(panel, ownWord, 2, onTap, {ownButtonLeft, middle}, Anchor::left)};
}

void markRankView(const RankViewButtons& buttons, int view) {
    // Both buttons are set each time, so the earlier choice is undone. A view other than 1 or 2
    // leaves both without glow and tappable.
    markButton(buttons.top, view == 1);
    markButton(buttons.own, view == 2);
}

NoticeEditor drawNoticeEditor(NodeId root, const std::function<void()>& onConfirm) {
    const GuildPopup popup = guildPopup(root, editorSize);
    _uiCreatePicture(popup.panel, "newRes/ui/guild/announcementTitle.png", {.at = editorTitleAt});
    const NodeId editPanel =
        _uiCreateScale9SpriteP(popup.panel, "newRes/np/trans_5.png", editPanelSize, {.at = editPanelAt});
    _uiCreateQZLabelTTFWithRect(popup.panel, QZGuildString(10), hintStyle, {editPanelSize.width, 0},
                                {.at = hintAt, .anchor = Anchor::top, .hAlign = TextAlign::Centre});
    const NodeId edit = CQZCreateMultiEditBox(
        {.size = {editPanelSize.width - 10, editPanelSize.height - 10}, .background = "newRes/np/trans_all.png"});
    _uiPlace(editPanel, edit, {.at = centreOf(editPanel)});
    // Starts from the stored notice, so the player edits the current text. Typing does not change
    // the stored one; rModifyNotice() does that when the reply arrives.
    CQZSetMultiEditBoxContent(edit, GuildMainLogicNo->guildNotice);
    const double middle = editorSize.width / 2;
    // Confirming runs onConfirm and nothing else, so the popup stays until the caller removes the
    // returned layer. The buttons end at x 215 and start at 255, 20 either side of the middle.
    _creatUi_Button(popup.panel, button_pic::bg, "newRes/nb/word/queren.png", onConfirm,
                    {.at = {middle - editorButtonGap, editorButtonsY}, .anchor = Anchor::bottomRight, .tag = 1});
    _creatUi_Button(popup.panel, button_pic::red_bg, "newRes/nb/word/quxiao.png",
                    [layer = popup.layer] { _uiRemoveFromParent(layer); },
                    {.at = {middle + editorButtonGap, editorButtonsY}, .anchor = Anchor::bottomLeft, .tag = 2});
    return {popup.layer, edit};
}
