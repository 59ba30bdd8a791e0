/*
 * Builds a founding screen, in one of two layouts, and a management screen whose buttons come from
 * a table. Each has its own state, which its `create` fills before drawing, because drawing
 * functions and tap handlers take their nodes from it. Founding leads from the create button
 * through the price question of `GuildMainSceneFunc::drawBox` to `GuildCreateSceneTouchCreateBox`,
 * which checks the name and sends it. The notice is edited in a pop-up and sent by
 * `GuildManageFuncTouchBulletin`.
 */
#include "base/format.h"
#include "core/localisation.h"
#include "core/scenes.h"
#include "data/conf_getters.h"
#include "guild/guild_model.h"
#include "guild/guild_popup.h"
#include "guild/guild_rules.h"
#include "guild/guild_screens.h"
#include "guild/member_texts.h"
#include "host/bridge/boxes.h"
#include "host/bridge/edit_box.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/system.h"
#include "host/bridge/types.h"
#include "ui/buttons.h"
#include "ui/frame.h"
#include "ui/labels.h"
#include "ui/lists.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/placement.h"

// Two screens of the older style that no button opens: founding a guild on a screen of its own, and managing one
// with four large buttons.

namespace {

// Taken off the full width, so half of it, 40, remains on each side of a centred panel.
constexpr double panelInset = 80;
constexpr double panelHeight = 550;
constexpr double panelRise = 50;
constexpr double createButtonY = 120;
constexpr double hintPanelBottom = 220;
constexpr double hintPanelHeight = 120;
constexpr double nameFieldY = 440;
constexpr Size nameField{320, 60};
/// The size of the typed text.
constexpr double fieldFontSize = 20;
constexpr int hintStyle = 11;
constexpr int priceCaptionStyle = 3;
constexpr int priceStyle = 11;
constexpr double lowerPanelHeight = 270;
constexpr double upperPanelHeight = 230;
constexpr double panelsGap = 40;
constexpr int secondCaptionStyle = 4;
constexpr int secondAmountStyle = 12;
constexpr int secondHintStyle = 24;
constexpr double columnGap = 20;
constexpr double upperRowY = 450;
constexpr double lowerRowY = 300;

// The management screen's notice pop-up.
constexpr Size noticePanel{470, 360};
constexpr Size noticeTextPanel{410, 160};
constexpr double noticeTextDrop = 55;
constexpr Size noticeEdit{400, 150};
constexpr int noticeHintStyle = 22;
constexpr double noticeButtonsY = 30;
constexpr double noticeButtonGap = 20;

struct CreateNodes {
    NodeId scene;
    NodeId box;
    NodeId layout; ///< the elements of the layout drawn last, which the other layout replaces
    NodeId edit;
};

// `layout` and `edit` change together whenever a layout is drawn, while `scene` and `box` stay for
// the life of the screen.
GameState<CreateNodes> GuildCreateSceneOBJ;

struct ManageNodes {
    NodeId scene;
    NodeId box;
    NodeId popBox;
    NodeId edit;
};

GameState<ManageNodes> GuildManageOBJ;

std::string sensitiveText() {
    return NSLocalizedString("输入的内容包含敏感字", "邮件");
}

/// The panel on which both screens stand: as wide as the box less a margin, standing a little above its bottom.
NodeId drawPanel(NodeId box) {
    // A box 640 wide gives a panel of 560, centred, with its lower edge 50 above the box's.
    return _uiCreateScale9SpriteP(box, "res/public/public_trans_2.png", {CQZSpriteWidth(box) - panelInset, panelHeight},
                                  {.at = {CQZSpriteWidth(box) / 2, panelRise}, .anchor = Anchor::bottom});
}

/// The create screen makes neither the empty-name check nor the special-character check of the list's pop-up: the
/// server refuses an empty or a long name.
void GuildCreateSceneTouchCreateBox() {
    // Runs after the price has been confirmed and reads the field only then, whereas the list's
    // pop-up stores the name before it asks.
    const std::string name = CQZGetEditboxContent(GuildCreateSceneOBJ->edit);
    // A name with a blocked word gets a message and sends nothing; the screen stays open, so the
    // text can be changed.
    if (CQZishaveandShield(name).found) {
        QZMsgBoxCreateWithString(sensitiveText());
        return;
    }
    QZGuildNetFunc::sCreateGuild(name);
}

/// The first layout: the create button, the hints and the name field on one panel.
void drawFirstLayout() {
    CreateNodes& nodes = *GuildCreateSceneOBJ;
    // Removes whichever layout was drawn before, so this function can be called again on the same
    // screen.
    QZRenderDeleteSpriteOnId(nodes.layout);
    // The panel is itself the layout node: all other elements are its children and go when it is
    // deleted.
    const NodeId panel = nodes.layout = drawPanel(nodes.box);
    const double middle = CQZSpriteWidth(panel) / 2;
    // Tapping asks the price question first, in the default style for the amount; the name is
    // checked after OK.
    _creatUi_Button(panel, "res/button/public_btn_5_000.png", "res/nui/guild/b_createGuild.png",
                    [] { GuildMainSceneFunc::drawBox(GuildCreateSceneTouchCreateBox); },
                    {.at = {middle, createButtonY}});
    const NodeId hints = _uiCreateScale9SpriteP(panel, "res/public/public_trans_1.png",
                                                {CQZSpriteWidth(panel) - panelInset, hintPanelHeight},
                                                {.at = {middle, hintPanelBottom}, .anchor = Anchor::bottom});
    // A quarter of 120 is 30, so the hint stands at 90 and the price at 30 inside the panel.
    const double quarter = hintPanelHeight / 4;
    const double hintsMiddle = CQZSpriteWidth(hints) / 2;
    _uiCreateQZLabelTTF(hints, QZGuildString(4), hintStyle, {.at = {hintsMiddle, 3 * quarter}});
    const auto [amount, type] = QZGuildDataGetCreatePrice();
    QZDrawLabelColors(
        hints, {{QZGuildString(5), priceCaptionStyle}, {std::to_string(amount) + QZGetDropGoodsName(type), priceStyle}},
        {.at = {hintsMiddle, quarter}});
    const NodeId field =
        CQZCreateEditBox({.size = nameField, .fontSize = fieldFontSize, .background = "res/public/trans_black.png"});
    _uiPlace(panel, field, {.at = {middle, nameFieldY}});
    _CQZEditBoxSetPlaceHolder(field, QZGuildString(3));
    // Must name the field of the layout on show, for this is where
    // `GuildCreateSceneTouchCreateBox` reads the name; the previous layout's field has just been
    // deleted.
    nodes.edit = field;
}

/// The second layout: the create button and the price on a lower dark panel, an arrow on its edge pointing down to
/// them from the name field and its hint on the upper one.
void drawSecondLayout() {
    CreateNodes& nodes = *GuildCreateSceneOBJ;
    QZRenderDeleteSpriteOnId(nodes.layout);
    // Two separate panels make up this layout, so a bare node holds both and a single deletion
    // removes them together.
    const NodeId layout = nodes.layout = _uiCreateNode(nodes.box, {.anchor = Anchor::bottomLeft});
    const Size size{CQZSpriteWidth(nodes.box) - panelInset, lowerPanelHeight};
    const double middle = size.width / 2;
    const NodeId lower =
        _uiCreateScale9SpriteP(layout, "res/public/trans_black2.png", size,
                               {.at = {CQZSpriteWidth(nodes.box) / 2, panelRise}, .anchor = Anchor::bottom});
    // The lower panel is divided in thirds of 270: the button at 90, the price at 180, and the
    // arrow standing on the top edge at 270.
    _creatUi_Button(lower, "newRes/nb/button_pblue_0.png", "res/nui/guild/b_createGuild.png",
                    [] { GuildMainSceneFunc::drawBox(GuildCreateSceneTouchCreateBox); },
                    {.at = {middle, lowerPanelHeight / 3}});
    const auto [amount, type] = QZGuildDataGetCreatePrice();
    QZDrawLabelColors(lower,
                      {{QZGuildString(5), secondCaptionStyle},
                       {std::to_string(amount), secondAmountStyle},
                       {QZGetDropGoodsName(type), secondCaptionStyle}},
                      {.at = {middle, 2 * lowerPanelHeight / 3}});
    _uiCreatePicture(lower, "res/nui/arena_down_arrow.png",
                     {.at = {middle, lowerPanelHeight}, .anchor = Anchor::bottom});
    // Its lower edge lies at 50 + 270 + 40 = 360 and its upper one at 590, just under the 600 that
    // the first layout's single panel reaches.
    const NodeId upper = _uiCreateScale9SpriteP(
        layout, "res/public/trans_black2.png", {size.width, upperPanelHeight},
        {.at = {CQZSpriteWidth(nodes.box) / 2, panelRise + lowerPanelHeight + panelsGap}, .anchor = Anchor::bottom});
    const NodeId field =
        CQZCreateEditBox({.size = nameField, .fontSize = fieldFontSize, .background = "res/public/public_trans_2.png"});
    _uiPlace(upper, field, {.at = {middle, 2 * upperPanelHeight / 3}});
    _CQZEditBoxSetPlaceHolder(field, QZGuildString(3));
    // Replaces the field of the other layout, as the same create handler serves both.
    nodes.edit = field;
    _uiCreateQZLabelTTF(upper, QZGuildString(4), secondHintStyle, {.at = {middle, upperPanelHeight / 4}});
}

void GuildManageFuncTouchBulletin() {
    const std::string notice = CQZGetMultiEditBoxContent(GuildManageOBJ->edit);
    // A notice with a blocked word is refused as a whole and not sent; the player sees the same
    // message as for a name.
    if (CQZishaveandShield(notice).found) {
        QZMsgBoxCreateWithString(sensitiveText());
        return;
    }
    QZGuildNetFunc::sModifyNotice(notice);
}

void confirmLeaving() {
    // The leader has a question of his own, text 17, and other members get text 18. Both have a
    // place for the name of the contribution goods.
    const int text = GuildMainLogicNo->guildJob == GuildJob::leader ? 17 : 18;
    QZMsgBoxCreateWithString(formatText(QZGuildString(text), QZGetDropGoodsName(contributionType)), BoxKind::OkCancel,
                             onOk(QZGuildNetFunc::sExit));
}

// The handlers are plain function pointers, so a lambda in the table cannot capture anything.
// `enabled` is a function and not a value because the table is set up before the player's job is
// known; it must be asked when the button is drawn.
struct ManageButton {
    std::string_view picture;
    std::string_view word;
    int tag;
    void (*onTap)();
    bool (*enabled)();
};

// The order of the entries decides where `drawButton` puts them, while the tags are given
// separately: the third entry has tag 4. Changing the notice and reviewing applications depend on
// the player's job, the other two are open to everyone.
const ManageButton manageButtons[] = {
    {"res/button/public_btn_5_000.png", "res/nui/guild/modifyBulletin.png", 1, GuildManageFunc::bulletin,
     [] { return QZGuildDataNoticeLimit(GuildMainLogicNo->guildJob) == 1; }},
    {"res/button/public_btn_5_000.png", "res/nui/guild/audit.png", 2, [] { QZGuildNetFunc::sGetRequiredList(); },
     [] { return QZGuildDataApplyLimit(GuildMainLogicNo->guildJob) == 1; }},
    {"res/button/public_btn_5_000.png", "res/nui/guild/l_memList.png", 4, [] { QZGuildNetFunc::sGetMemList(); },
     [] { return true; }},
    {"res/button/public_btn_6_000.png", "res/nui/guild/exit.png", 5, confirmLeaving, [] { return true; }},
};

/// The create screen has gone.
void GuildCreateSceneExit(NodeId node) {
    // Leaves the state alone when it already belongs to a newer screen.
    if (node == GuildCreateSceneOBJ->scene)
        GuildCreateSceneOBJ.clear();
}

/// The management screen has gone, and its pop-up with it.
void GuildManageFuncExit() {
    GuildManageOBJ.clear();
}

} // namespace

namespace GuildCreateSceneFunc {

void create() {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::GuildCreate);
    if (!root)
        return;
    // The state is emptied and the root stored before the destructor is set, because the
    // destructor compares its node with that root.
    GuildCreateSceneOBJ.clear();
    GuildCreateSceneOBJ->scene = root;
    CQZsetNodeDestructor(root, GuildCreateSceneExit);
    GuildCreateSceneOBJ->box = QZGuildPublicFunc::drawBox(root, {.tabs = {"res/nui/guild/l_createGuild.png"},
                                                                 .onBack = [] { QZGuildNetFunc::sGetGuildList(); }})
                                   .box;
    // Comes last, since the layout is drawn on the `box` stored just above.
    drawEle();
}

// Needs an open screen, as does `drawEle1`. Each replaces what the other drew, so calling them in
// turn switches the layout, and a name typed before is lost with its field.
void drawEle() {
    drawFirstLayout();
}

void drawEle1() {
    drawSecondLayout();
}

} // namespace GuildCreateSceneFunc

namespace GuildManageFunc {

void create() {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::GuildManage);
    if (!root)
        return;
    GuildManageOBJ.clear();
    GuildManageOBJ->scene = root;
    CQZsetNodeDestructor(root, GuildManageFuncExit);
    GuildManageOBJ->box = QZGuildPublicFunc::drawBox(root, {.tabs = {"res/nui/guild/management.png"},
                                                            .onBack = [] { QZGuildNetFunc::sGetGuildData(); }})
                              .box;
    // The buttons need `box`, so the frame must be in the state first.
    drawButton();
}

void drawButton() {
    ManageNodes& nodes = *GuildManageOBJ;
    const NodeId panel = drawPanel(nodes.box);
    const double middle = CQZSpriteWidth(panel) / 2;
    int place = 0;
    // Places fill row by row: entry 0 upper left, 1 upper right, 2 lower left, 3 lower right. The
    // arithmetic knows two rows only, so a fifth entry would land on the third.
    for (const ManageButton& button : manageButtons) {
        const bool left = place % 2 == 0;
        const double y = place < 2 ? upperRowY : lowerRowY;
        // Left buttons end 20 before the middle and right ones start 20 after it, a gap of 40
        // whatever their width. `enabled` is asked once here, so a later change of job shows only
        // when the buttons are drawn again.
        _creatUi_Button(panel, button.picture, button.word, button.onTap,
                        {.at = {left ? middle - columnGap : middle + columnGap, y},
                         .anchor = left ? Anchor::right : Anchor::left,
                         .tag = button.tag,
                         .enabled = button.enabled()});
        ++place;
    }
}

/// The older look's own notice pop-up: its text panel hangs under the panel's top, and the hint stands under it.
void bulletin() {
    ManageNodes& nodes = *GuildManageOBJ;
    const GuildPopup popup = guildPopup(nodes.scene, noticePanel);
    const double middle = noticePanel.width / 2;
    _uiCreatePicture(popup.panel, "res/nui/guild/announcementTitle.png", {.at = {middle, noticePanel.height}});
    // With a panel height of 360 the text panel's top lies at 305 and its bottom at 145; the hint
    // below starts 10 lower, at 135.
    const NodeId textPanel =
        _uiCreateScale9SpriteP(popup.panel, "res/public/public_trans_1.png", noticeTextPanel,
                               {.at = {middle, noticePanel.height - noticeTextDrop}, .anchor = Anchor::top});
    _uiCreateQZLabelTTFWithRect(popup.panel, QZGuildString(10), noticeHintStyle, {noticeTextPanel.width, 0},
                                {.at = {middle, noticePanel.height - noticeTextDrop - noticeTextPanel.height - 10},
                                 .anchor = Anchor::top,
                                 .hAlign = TextAlign::Centre});
    const NodeId edit = CQZCreateMultiEditBox({.size = noticeEdit, .background = "res/public/trans_all.png"});
    _uiPlace(textPanel, edit, {.at = centreOf(textPanel)});
    // The field opens with the present notice, so the player changes that text and does not start
    // from nothing.
    CQZSetMultiEditBoxContent(edit, GuildMainLogicNo->guildNotice);
    _creatUi_Button(popup.panel, "newRes/nb/button_pblue_0.png", "newRes/nb/word/queren.png",
                    GuildManageFuncTouchBulletin,
                    {.at = {middle - noticeButtonGap, noticeButtonsY}, .anchor = Anchor::bottomRight, .tag = 1});
    // Cancel captures the layer by value and removes exactly this pop-up, without looking at the
    // state.
    _creatUi_Button(popup.panel, "newRes/nb/button_pred_0.png", "res/button/pubilc_btn_ttf_cancle_0.png",
                    [layer = popup.layer] { _uiRemoveFromParent(layer); },
                    {.at = {middle + noticeButtonGap, noticeButtonsY}, .anchor = Anchor::bottomLeft, .tag = 2});
    nodes.popBox = popup.layer;
    // `GuildManageFuncTouchBulletin` reads the notice through this node, so it must name the field
    // of the pop-up on show.
    nodes.edit = edit;
}

} // namespace GuildManageFunc
