/*
 * Draws the guild hall: the guild's figures, its notice, and six function buttons gated by the
 * guild's level, with badges for pending applications and unread chat. create builds the scene
 * from the guild model and keeps its nodes in GuildMainSceneOBJ, which later redraws and badge
 * updates use. The scene's destructor clears those nodes, so calls that come after the hall has
 * closed find no scene and draw nothing. The unread mark is held apart from the nodes and is drawn
 * again when the hall next opens.
 */
#include <array>

#include "base/format.h"
#include "core/features.h"
#include "core/scenes.h"
#include "guild/guild_model.h"
#include "guild/guild_popup.h"
#include "guild/guild_rules.h"
#include "guild/guild_screens.h"
#include "guild/guild_shops.h"
#include "guild/raid_badge.h"
#include "guild/shop_screens.h"
#include "host/bridge/buttons.h"
#include "host/bridge/edit_box.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/system.h"
#include "host/bridge/types.h"
#include "model/menu/red_dots.h"
#include "social/social.h"
#include "ui/animation.h"
#include "ui/buttons.h"
#include "ui/frame.h"
#include "ui/guild_entry.h"
#include "ui/labels.h"
#include "ui/lists.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/plates.h"
#include "ui/scroll_views.h"
#include "ui/shared_pictures.h"

namespace {

using namespace QZgameFunctionType;

constexpr Point titleAt{312, 600};
constexpr int titleStyle = 8;
constexpr double infoTop = 530;
constexpr double infoPitch = 45;
constexpr double captionX = 36;
constexpr double plateX = 118;
constexpr double plateWidth = 135;
constexpr int captionStyle = 6;
constexpr int valueStyle = 1;

constexpr Point noticeAt{330, 340};
constexpr Size noticeSize{260, 220};
constexpr double noticeTopGap = 10;
constexpr double editableHeight = 150;
constexpr double readOnlyHeight = 203;
constexpr double noticeTextX = 10;
constexpr int noticeStyle = 11;
constexpr Point editAt{252, 8};

constexpr double firstButtonX = 55;
constexpr double buttonPitch = 140;
constexpr double upperRowY = 220;
constexpr double lowerRowY = 120;
constexpr int buttonsPerRow = 4;
constexpr int countStyle = 1;
constexpr Point countLift{0, 5};

/// A hall button: its picture, the row of the rules that gates it, and what it opens.
struct HallFunction {
    std::string_view picture;
    // Not the button's position: the fifth button has id 6 and the sixth has id 7.
    int functionId;
    void (*open)();
};

// The order fixes the place in the grid, the tag and the number that GuildMainSceneFunc::button
// takes. Moving an entry also means changing chatButton, and the index 0 that drawButtons passes
// for the applications badge.
const std::array<HallFunction, 6> hallFunctions{{
    {"newRes/ui/guild/M_junwu.png", 1, [] { QZGuildNetFunc::sGetMemList(); }},
    {"newRes/ui/guild/M_jitan.png", 2, [] { QZgameOpenOneFunction(openOrganPray); }},
    {"newRes/ui/guild/M_shanghui.png", 3, [] { QZgameOpenOneFunction(openOrganShop); }},
    {"newRes/ui/guild/M_yanwu.png", 4, [] { QZgameOpenOneFunction(openYW); }},
    {"newRes/ui/guild/M_liaotian.png", 6, [] { QZChatEnter(1); }},
    {"newRes/ui/guild/M_juanxian.png", 7, [] { QZOrganLoadDonationC2S(GuildDonationFunc::enter); }},
}};

struct HallNodes {
    NodeId scene;
    NodeId box;
    NodeId noticeBox;
    // The slide view with the notice's text, replaced by each redraw, while noticeBox around it
    // stays.
    NodeId scorll;
    std::array<NodeId, 6> buttons{};
    NodeId numFlag;
    NodeId chatFlag;
    NodeId popBox;
    NodeId edit;
};

GameState<HallNodes> GuildMainSceneOBJ;

/// Whether the guild chat has lines that the player has not seen; it outlives the hall.
struct ChatUnread {
    bool ifChatMessage = false;
};

GameState<ChatUnread> chatUnread;

/// The chat is the fifth of the hall's buttons.
constexpr size_t chatButton = 4;

bool isOpen() {
    return CQZSpriteExists(GuildMainSceneOBJ->scene);
}

void drawInfoLine(int line, int caption, const std::string& value) {
    const NodeId box = GuildMainSceneOBJ->box;
    const double y = infoTop - infoPitch * line;
    _uiCreateQZLabelTTF(box, QZGuildString(caption), captionStyle, {.at = {captionX, y}, .anchor = Anchor::left});
    QZDrawScollCellName(box, value, {.at = {plateX, y}, .width = plateWidth, .style = valueStyle});
}

void drawInfo() {
    const GuildHall& hall = *GuildMainLogicNo;
    const NodeId box = GuildMainSceneOBJ->box;
    const NodeId title = _uiCreatePicture(box, "newRes/np/titleBox.png", {.at = titleAt});
    _uiCreateCentredLabel(title, hall.guildName, titleStyle);
    // Level and experience come from QZGuildPublicFunc, which the worship reply also updates
    // through setLevel; the name, leader, member count and treasure come from the hall's model.
    const int level = QZGuildPublicFunc::getLevel();
    drawInfoLine(0, 2, hall.guildLeader);
    drawInfoLine(1, 9, std::to_string(level));
    drawInfoLine(2, 8, std::to_string(hall.guildPlayerCount) + "/" + std::to_string(QZGuildDataGetMemCount(level)));
    drawInfoLine(3, 23, std::to_string(QZGuildPublicFunc::getExp()) + "/" + std::to_string(QZGuildDataGetExp(level)));
    drawInfoLine(4, 24, std::to_string(hall.guildTreasure));
}

// Decides two things that must agree: whether the edit button is drawn, and how much height
// drawNotice leaves above it.
bool mayEditNotice() {
    return QZGuildDataNoticeLimit(GuildMainLogicNo->guildJob) == 1;
}

void closeEditor() {
    QZRenderDeleteSpriteOnId(GuildMainSceneOBJ->popBox);
}

// The text must be read before the editor closes, because closing removes the edit box with its
// layer. What is sent is the masked form of the text. The hall's own notice is not touched here;
// it is redrawn when noticeChanged fires.
void confirmNotice() {
    const ShieldedText shielded = CQZishaveandShield(CQZGetMultiEditBoxContent(GuildMainSceneOBJ->edit));
    QZGuildNetFunc::sModifyNotice(shielded.masked);
    closeEditor();
}

// The layer and the edit box are stored because confirmNotice takes no arguments and finds them
// through the hall's nodes.
void GuildMainSceneFuncDrawBulletin() {
    const NoticeEditor editor = drawNoticeEditor(GuildMainSceneOBJ->scene, confirmNotice);
    GuildMainSceneOBJ->popBox = editor.layer;
    GuildMainSceneOBJ->edit = editor.edit;
}

void drawNoticePanel() {
    const NodeId panel = _uiCreateScale9SpriteP(GuildMainSceneOBJ->box, "newRes/np/trans_0.png", noticeSize,
                                                {.at = noticeAt, .anchor = Anchor::bottomLeft});
    GuildMainSceneOBJ->noticeBox = panel;
    if (mayEditNotice())
        _creatUi_Button(panel, "newRes/ui/guild/edit.png", GuildMainSceneFuncDrawBulletin,
                        {.at = editAt, .anchor = Anchor::bottomRight});
}

void touchButton(size_t index) {
    const HallFunction& function = hallFunctions[index];
    // Asked again at the tap, so the guild's level at that moment decides, not the level when the
    // button was drawn.
    if (!QZGuildDataFunctionOpen(function.functionId).first)
        return;
    function.open();
}

void drawButtons() {
    auto& nodes = *GuildMainSceneOBJ;
    for (size_t index = 0; index < hallFunctions.size(); ++index) {
        const HallFunction& function = hallFunctions[index];
        // Four buttons to a row: index 3 lands at x 55 + 3 * 140 = 475 in the upper row, and index
        // 5 at x 195 in the lower one.
        const double x = firstButtonX + buttonPitch * static_cast<double>(index % buttonsPerRow);
        const double y = index < buttonsPerRow ? upperRowY : lowerRowY;
        const NodeId button = _creatUi_Button(nodes.box, function.picture, [index] { touchButton(index); },
                                              {.at = {x, y}, .anchor = Anchor::left, .tag = int(index) + 1});
        nodes.buttons[index] = button;
        const auto [open, level] = QZGuildDataFunctionOpen(function.functionId);
        // A locked button is still drawn, in grey, and its prompt names the level that it needs.
        if (!open) {
            CQZSetSpriteGray(button, true);
            CQZButtonSetBYGPrompt(button, formatText(QZGuildString(20), level));
        }
    }
    // The badges hang on the buttons, so they are drawn after the loop has stored them.
    GuildMainSceneFunc::applyNumFlag(nodes.buttons[0]);
    if (chatUnread->ifChatMessage)
        GuildMainSceneOBJ->chatFlag = QZCountWithoutNumber(nodes.buttons[chatButton]);
}

/// The hall has gone: badges that come later find no hall and draw nothing.
void GuildMainSceneExit(NodeId node) {
    // A new hall may already have stored its scene when an older one is destroyed. The comparison
    // keeps the old scene's exit from clearing the new hall's nodes.
    if (node == GuildMainSceneOBJ->scene)
        GuildMainSceneOBJ.clear();
}

} // namespace

bool guildChatUnread() {
    return chatUnread->ifChatMessage;
}

void QZChatMessageNoti(bool status) {
    points_func::markChat(status);
    // The chat opens in the hall's place, so only the map, which the chat opens over, takes its badge off.
    if (isOpen() && status && !chatUnread->ifChatMessage)
        GuildMainSceneOBJ->chatFlag = QZCountWithoutNumber(GuildMainSceneOBJ->buttons[chatButton]);
    // Stored last, since the test above needs the previous value: a badge is added just on the
    // change from read to unread, so a second message does not put another on top. With the hall
    // closed this is what remains, and drawButtons reads it at the next opening.
    chatUnread->ifChatMessage = status;
}

namespace GuildMainSceneFunc {

// The order matters: the box comes first because the rest is drawn into it, and the notice panel
// must exist before drawNotice fills it. Without a scene root nothing is built and the stored
// nodes stay as they were.
void create(bool isMove) {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::GuildMain);
    if (!root)
        return;
    GuildMainSceneOBJ.clear();
    GuildMainSceneOBJ->scene = root;
    CQZsetNodeDestructor(root, GuildMainSceneExit);
    const Frame frame = QZGuildPublicFunc::drawBox(
        root, {.tabs = {"newRes/nb/label/menghuidating.png", "newRes/nb/label/menghuipaihang.png"},
               .onTab = guildHallTab,
               .onBack = [] { QZgameOpenOneFunction(openMenu); },
               .picture = "newRes/np/bg_1.png"});
    GuildMainSceneOBJ->box = frame.box;
    drawInfo();
    drawNoticePanel();
    // Later changes redraw just the notice; the direct call below draws the one already held.
    GuildMainLogicNo->noticeChanged.subscribe(root, drawNotice);
    drawNotice();
    drawButtons();
    QZResetNoticeState(openGuild, RedDot::none, QZGetNoticeValue(openGuild).value);
    if (isMove)
        QZSceneCreateMoveAnimation(root);
}

void drawNotice() {
    if (!isOpen())
        return;
    auto& nodes = *GuildMainSceneOBJ;
    // The old view goes first, or the new text would lie over it.
    QZRenderDeleteSpriteOnId(nodes.scorll);
    // Players who may edit get 150 of height, which puts the view's bottom at 220 - 10 - 150 = 60
    // and leaves room for the button below. Others get 203, with the bottom at 7.
    const double height = mayEditNotice() ? editableHeight : readOnlyHeight;
    const NodeId view = _uiCreateUiSlide(nodes.noticeBox, {noticeSize.width, height},
                                         {.at = {0, noticeSize.height - noticeTopGap - height}});
    // Created without a parent so that its height can be measured before it is placed. The width
    // is fixed at 260 - 2 * 10 = 240, so a long notice grows in height.
    const NodeId text = _uiCreateQZLabelTTFWithRect({}, GuildMainLogicNo->guildNotice, noticeStyle,
                                                    {noticeSize.width - 2 * noticeTextX, 0});
    // The distance the view can scroll: a text 190 high in a view of 150 gives 40, and one that
    // fits gives 0 instead of a negative range.
    const double overflow = std::max(0.0, _uiGetQZLabelTTFHeight(text) - height);
    _uiPlace({}, text, {.at = {noticeTextX, height}, .anchor = Anchor::topLeft});
    _uiSlideAddChild_p(view, text);
    _uiSlideSetRect(view, {.bottom = overflow});
    nodes.scorll = view;
}

void applyNumFlag(NodeId button) {
    auto& nodes = *GuildMainSceneOBJ;
    // The old badge is removed before the count is tested, so a count that has dropped to 0 clears
    // it, and a repeated call does not stack badges.
    QZRenderDeleteSpriteOnId(nodes.numFlag);
    nodes.numFlag = {};
    const int count = QZGetNoticeValue(openGuild).value;
    if (!isOpen() || !CQZSpriteExists(button) || count <= 0)
        return;
    nodes.numFlag = _uiCreatePicture(button, public_pic::superscript, {.at = pointOf(button, Anchor::topRight)});
    _uiCreateQZLabelTTF(nodes.numFlag, std::to_string(count), countStyle, {.at = centreOf(nodes.numFlag) + countLift});
}

// Numbers start at 1, so button(5) is the chat button, stored at index 4. A number outside 1 to 6
// gives an empty node.
NodeId button(int index) {
    if (!isOpen() || index < 1 || index > static_cast<int>(hallFunctions.size()))
        return {};
    return GuildMainSceneOBJ->buttons[static_cast<size_t>(index - 1)];
}

} // namespace GuildMainSceneFunc

// Tab 1 reopens the hall with isMove off, so create skips its animation. Another tab draws nothing
// itself: it asks the server for ranking view 1, the top list.
void guildHallTab(int tab) {
    if (tab == 1)
        QZgameOpenOneFunction(openGuild, {.isMove = false});
    else
        QZGuildNetFunc::sGetRank(1);
}
