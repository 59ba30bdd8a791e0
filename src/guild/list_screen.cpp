/*
 * Draws the paged list of guilds and the pop-up in which a player without a guild founds one.
 * `create` makes the scene, stores its nodes in `GuildListSceneOBJ`, subscribes `createScorll` to
 * changes of the list model and calls it once itself. `createScorll` rebuilds the scroll view,
 * which gets its pages from `createPage`: the first page is drawn from the model, a later one is
 * requested from the server. Founding passes from `drawCreateBox` through `confirmCreate`, which
 * checks and stores the name, to the price question in `drawBox`, whose OK sends it.
 */
#include "core/features.h"
#include "core/localisation.h"
#include "core/player.h"
#include "core/scenes.h"
#include "core/util.h"
#include "data/conf_getters.h"
#include "guild/guild_model.h"
#include "guild/guild_popup.h"
#include "guild/guild_rules.h"
#include "guild/guild_screens.h"
#include "host/bridge/boxes.h"
#include "host/bridge/edit_box.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/system.h"
#include "host/bridge/types.h"
#include "ui/buttons.h"
#include "ui/frame.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/lists.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/plates.h"
#include "ui/scroll_views.h"
#include "ui/shared_pictures.h"

namespace {

using namespace QZgameFunctionType;

constexpr Point captionAt{24, 56};
constexpr int captionStyle = 38;
constexpr Point createAt{500, 56};
constexpr Point listAt{12, 8};
// Shorter than the full scroll area by `c_ScorllTopH_1`, because this screen also draws a top bar
// in the same box.
constexpr Size listSize{c_ScorllW, c_ScorllH - c_ScorllTopH_1};
constexpr RowLayout rowLayout = gridRows(c_ScorllCellH_1);

constexpr Point namePlateAt{20, 80};
constexpr double namePlateWidth = 200;
constexpr int nameStyle = 3;
constexpr Point levelAt{24, 32};
constexpr Point membersAt{180, 32};
constexpr int figureStyle = 37;
constexpr Point applyAt{440, 57};

constexpr Size createBoxSize{550, 400};
constexpr Point nameFieldAt{275, 305};
constexpr Size nameFieldSize{320, 60};
/// The size of the typed text.
constexpr double fieldFontSize = 20;
constexpr Point hintPanelAt{275, 185};
constexpr Size hintPanelSize{490, 120};
constexpr int hintStyle = 12;
constexpr int priceCaptionStyle = 2;
constexpr int priceStyle = 47;
constexpr double boxButtonsY = 30;
constexpr double boxButtonGap = 30;

constexpr int priceQuestionAmountStyle = 11;
constexpr int priceWordsStyle = 3;
constexpr Point priceLineAt{0, 70};
constexpr Point priceSecondLineAt{0, 20};

// `popBox` and `edit` are filled when the founding pop-up is drawn, the other nodes while the
// scene is built.
struct ListNodes {
    NodeId scene;
    NodeId box;
    NodeId scoll;
    NodeId popBox;
    NodeId edit;
    /// The name typed for a new guild, between its checks and the price confirmation.
    std::string newName;
};

GameState<ListNodes> GuildListSceneOBJ;

bool hasGuild() {
    // A guild id of -1 stands for a player who belongs to no guild.
    return QZGetGuildId() != -1;
}

void touchRowButton(size_t index) {
    // The index dates from when the row was drawn, and the list may have shrunk since: a tap on
    // index 7 of a list that now has 5 entries does nothing.
    if (index >= GuildListNO->list.size())
        return;
    // The row's button was drawn for a player without a guild, but that can change while the list
    // is open. No application is sent then; closing the message, whatever its result, asks for the
    // guild's data.
    if (hasGuild()) {
        QZMsgBoxCreateWithString(QZGuildString(21), BoxKind::Ok,
                                 [](NodeId, BoxResult) { QZGuildNetFunc::sGetGuildData(); });
        return;
    }
    const ProtGuildSummary& row = GuildListNO->list[index];
    // One button serves both ways: a row with `isRequireGuild` 1 has already been applied to and
    // sends 2, and any other row sends 1. `drawCell` tests the same field to choose the button's
    // picture, so the two must stay in step.
    QZGuildNetFunc::sAddGuild(row.guildId, row.isRequireGuild == 1 ? 2 : 1);
}

void closeCreateBox() {
    QZRenderDeleteSpriteOnId(GuildListSceneOBJ->popBox);
}

// Runs the checks in turn and stops at the first that fails, so one message shows at a time. A
// refusal leaves the pop-up open with its text, and `newName` keeps its earlier value.
void confirmCreate() {
    const std::string name = CQZGetEditboxContent(GuildListSceneOBJ->edit);
    const auto refuse = [](std::string_view text) { QZMsgBoxCreateWithString(text); };
    if (QZUtilValidSpecialSymbolName(name) != NameCheck::valid)
        return refuse(NSLocalizedString("输入的内容包含特殊字符", "邮件"));
    if (name.empty())
        return refuse(QZGuildString(25));
    if (CQZishaveandShield(name).found)
        return refuse(NSLocalizedString("输入的内容包含敏感字", "邮件"));
    // The name is kept in the scene's state because the request goes out later, from the price
    // question's handler, which reads it there.
    GuildListSceneOBJ->newName = name;
    GuildListSceneFunc::drawCreateBoxPP();
}

/// The list has gone: a reply that comes later draws no rows on it.
void GuildListSceneExit(NodeId node) {
    // A new list scene may already have stored its root when the old one is destroyed. Comparing
    // the nodes keeps the old scene's end from clearing the new scene's state.
    if (node == GuildListSceneOBJ->scene)
        GuildListSceneOBJ.clear();
}

// Without a guild the way back is the menu. With one, it is the management screen if the player
// came from there, and otherwise the guild's own data is fetched.
void touchBack() {
    if (!hasGuild())
        QZgameOpenOneFunction(openMenu);
    else if (QZGameGetPreSceneType() == QZSceneType::GuildManage)
        GuildManageFunc::create();
    else
        QZGuildNetFunc::sGetGuildData();
}

} // namespace

namespace GuildMainSceneFunc {

void drawBox(const std::function<void()>& onConfirm, int amountStyle) {
    const auto [amount, type] = QZGuildDataGetCreatePrice();
    // The box itself gets only blank text; the question is drawn over it as labels, so that the
    // amount can have a style of its own.
    const NodeId box = QZMsgBoxCreateWithStringExtra(" \n\n", {.kind = BoxKind::OkCancel, .handler = onOk(onConfirm)});
    const Point middle = centreOf(box);
    // The box's own rule for its text: a style too light for its panel is written in the box's ink, at its size.
    const auto onPanel = [](int style) {
        const LabelStyle light(style);
        return light.inColour(CQZMsgBoxTextColour(light.colour));
    };
    const LabelStyle words = onPanel(priceWordsStyle);
    // The first line joins text 6, the amount and the name of the goods, 70 above the box's
    // centre; text 7 follows 20 above it.
    QZDrawLabelColors(
        box,
        {{QZGuildString(6), words}, {std::to_string(amount), onPanel(amountStyle)}, {QZGetDropGoodsName(type), words}},
        {.at = middle + priceLineAt, .z = 99});
    _uiCreateQZLabelTTF(box, QZGuildString(7), words, {.at = middle + priceSecondLineAt, .z = 99});
}

} // namespace GuildMainSceneFunc

namespace GuildListSceneFunc {

// The index must lie inside the model's list, which the loop in `createPage` ensures. The tap
// handlers keep the index and not `row`, since that reference would dangle once the list is
// replaced.
NodeId drawCell(size_t index) {
    const ProtGuildSummary& row = GuildListNO->list[index];
    const NodeId cell = _uiCreateRow([index] {
        if (index < GuildListNO->list.size())
            QZGuildNetFunc::sGetMemShowList(GuildListNO->list[index].guildId);
    });
    // Tags count from 1, so index 0 gets tag 1. The row and its apply button carry the same
    // number.
    const int rowTag = static_cast<int>(index) + 1;
    CQZSpriteSetTag(cell, rowTag);
    QZDrawScollCellName(cell, row.guildName, {.at = namePlateAt, .width = namePlateWidth, .style = nameStyle});
    _uiCreateQZLabelTTF(cell, QZGuildString(1) + std::to_string(row.guildLevel), figureStyle,
                        {.at = levelAt, .anchor = Anchor::left});
    // Reads as members over the most the guild's level allows, such as 12/30 after text 8.
    _uiCreateQZLabelTTF(cell,
                        QZGuildString(8) + std::to_string(row.guildPlayerCount) + "/" +
                            std::to_string(QZGuildDataGetMemCount(row.guildLevel)),
                        figureStyle, {.at = membersAt, .anchor = Anchor::left});
    // A member of a guild sees the same rows without the apply button.
    if (!hasGuild()) {
        const bool applied = row.isRequireGuild == 1;
        _creatUi_Button(cell, applied ? button_pic::red_bg : button_pic::bg,
                        applied ? "newRes/nb/word/quxiao.png" : "newRes/nb/word/shengqing.png",
                        [index] { touchRowButton(index); }, {.at = applyAt, .tag = rowTag});
    }
    return cell;
}

void createPage(int page, NodeId view) {
    GuildListState& state = *GuildListNO;
    // `sendState` tells whether the list on hand has been drawn since `createScorll` last reset
    // it. With `nowPage` 3, the first call draws the rows of the model; turning to page 4 then
    // calls this again and requests page 4, with `createScorll` handed over as the callback that
    // starts the cycle afresh.
    if (!state.sendState) {
        std::vector<NodeId> rows;
        for (size_t index = 0; index < GuildListNO->list.size(); ++index)
            rows.push_back(drawCell(index));
        _uiStackRows(QZGetTurnPageSlideSprite(view), rows, rowLayout);
    } else {
        QZGuildNetFunc::sGetGuildList(GuildListSceneFunc::createScorll, page);
    }
    state.sendState = true;
}

void drawCreateBox() {
    auto& nodes = *GuildListSceneOBJ;
    const GuildPopup popup = guildPopup(nodes.scene, createBoxSize);
    // `closeCreateBox` deletes the pop-up through this node, and `confirmCreate` reads the name
    // through `edit`, so both must be stored before a button can be tapped.
    nodes.popBox = popup.layer;
    const NodeId field =
        CQZCreateEditBox({.size = nameFieldSize, .fontSize = fieldFontSize, .background = "newRes/np/trans_5.png"});
    _uiPlace(popup.panel, field, {.at = nameFieldAt});
    _CQZEditBoxSetPlaceHolder(field, QZGuildString(3));
    nodes.edit = field;
    const NodeId hints =
        _uiCreateScale9SpriteP(popup.panel, "newRes/np/trans_17.png", hintPanelSize, {.at = hintPanelAt});
    // A quarter of 120 is 30, which puts the hint at 90 and the price at 30, each centred in its
    // half of the panel.
    const double quarter = hintPanelSize.height / 4;
    _uiCreateQZLabelTTF(hints, QZGuildString(4), hintStyle, {.at = {hintPanelSize.width / 2, 3 * quarter}});
    const auto [amount, type] = QZGuildDataGetCreatePrice();
    QZDrawLabelColors(
        hints, {{QZGuildString(5), priceCaptionStyle}, {std::to_string(amount) + QZGetDropGoodsName(type), priceStyle}},
        {.at = {hintPanelSize.width / 2, quarter}});
    // The middle is 275: the confirm button ends at 245 and the cancel button starts at 305, which
    // leaves a gap of 60.
    const double middle = createBoxSize.width / 2;
    _creatUi_Button(popup.panel, button_pic::bg, "newRes/nb/word/queren.png", confirmCreate,
                    {.at = {middle - boxButtonGap, boxButtonsY}, .anchor = Anchor::bottomRight, .tag = 1});
    _creatUi_Button(popup.panel, button_pic::red_bg, "newRes/nb/word/quxiao.png", closeCreateBox,
                    {.at = {middle + boxButtonGap, boxButtonsY}, .anchor = Anchor::bottomLeft, .tag = 2});
}

void drawCreateBoxPP() {
    // The lambda reads `newName` when OK is pressed, not when the question is drawn.
    GuildMainSceneFunc::drawBox([] { QZGuildNetFunc::sCreateGuild(GuildListSceneOBJ->newName); },
                                priceQuestionAmountStyle);
}

void create() {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::GuildList);
    // Without a new scene the state of the previous one is left untouched.
    if (!root)
        return;
    // Cleared before the new root is stored, so that no node or typed name of an earlier visit
    // remains.
    GuildListSceneOBJ.clear();
    auto& nodes = *GuildListSceneOBJ;
    nodes.scene = root;
    CQZsetNodeDestructor(root, GuildListSceneExit);
    const Frame frame = QZGuildPublicFunc::drawBox(
        root, {.tabs = {"newRes/nb/word/menghuiliebiao.png"}, .onBack = touchBack, .picture = "newRes/np/bg_1.png"});
    nodes.box = frame.box;
    const NodeId bar = QZDrawScorllTopBar(nodes.box);
    _uiCreateQZLabelTTF(bar, QZGuildString(22), captionStyle, {.at = captionAt, .anchor = Anchor::left});
    _creatUi_Button(bar, "newRes/nb/button_pyellow_0.png", "newRes/nb/word/chuangjian.png", drawCreateBox,
                    {.at = createAt, .tag = 2, .enabled = !hasGuild()});
    // `createScorll` reads `box` from the state, so it is subscribed and called only after the
    // frame has been drawn.
    GuildListNO->changed.subscribe(root, createScorll);
    createScorll();
}

void createScorll() {
    auto& nodes = *GuildListSceneOBJ;
    // This also runs as a callback and on model changes, which can arrive after the scene has
    // gone.
    if (!CQZSpriteExists(nodes.scene))
        return;
    QZRenderDeleteSpriteOnId(nodes.scoll);
    // Must come before the scroll view is drawn: with the flag still true, the first `createPage`
    // would send a request in place of drawing the rows.
    GuildListNO->sendState = false;
    nodes.scoll = QZDrawScollPageN(nodes.box, {GuildListNO->nowPage, GuildListNO->allPage}, createPage,
                                   {.at = listAt, .size = listSize});
}

} // namespace GuildListSceneFunc
