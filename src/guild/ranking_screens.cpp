/*
 * Draws two guild screens: the ranking of guilds, in two views, and the member list of another
 * guild. The ranking's create builds the frame and the view buttons and hands its first rows to
 * reset; a tap on a view button sends a request through touchRankButton, whose reply comes back
 * into that same reset. The member screen reads GuildMemShowNO, which has to hold the guild before
 * create runs. Each screen keeps its nodes in a GameState that the scene's destructor clears, and
 * the drawing steps check that their scene still stands before they touch it.
 */
#include "cards/cards.h"
#include "core/features.h"
#include "core/login_state.h"
#include "core/player.h"
#include "core/scenes.h"
#include "guild/guild_model.h"
#include "guild/guild_popup.h"
#include "guild/guild_rules.h"
#include "guild/guild_screens.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/frame.h"
#include "ui/goods_icons.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/lists.h"
#include "ui/pictures.h"
#include "ui/plates.h"
#include "ui/scroll_views.h"

namespace {

using namespace QZgameFunctionType;

constexpr Point rankListAt{17, 104};
constexpr Size rankListSize{596, 533};
constexpr RowLayout rankRows{.left = 37, .topGap = 17, .pitch = 125, .bottomGap = 2};
constexpr Point rankAt{50, 57};
constexpr double rankFontSize = 60;
constexpr int rankStyle = 4;
constexpr Point namePlateAt{106, 77};
constexpr double namePlateWidth = 210;
constexpr int nameStyle = 4;
constexpr Point levelAt{106, 35};
constexpr int levelStyle = 43;
constexpr Point membersAt{250, 35};
constexpr int membersStyle = 38;

constexpr Point titleAt{312, 600};
constexpr int titleStyle = 8;
constexpr double headerLineY = 552;
constexpr double headerLineInset = 20;
constexpr int headerStyle = 38;
constexpr Point memberListAt{12, 8};
constexpr Size memberListSize{c_ScorllW, c_ScorllH - c_ScorllTopH_1};
constexpr RowLayout memberRows = gridRows(c_ScorllCellH_1);
constexpr Point headAt{66, 57};
constexpr Point memberPlateAt{240, 80};
constexpr Point powerIconAt{150, 34};
constexpr Point powerAt{172, 34};
constexpr int powerStyle = 43;
constexpr Point jobAt{470, 57};

// The view buttons are kept so that a reset can move the mark without drawing them again, and the
// list so that the next one can replace it.
struct RankNodes {
    NodeId scene;
    NodeId box;
    RankViewButtons views;
    NodeId scorll;
};

GameState<RankNodes> GuildRankOBJ;

/// The view of the ranking drawn last; it outlives the screen.
struct RankView {
    // Reset marks the first view for 1 and the second for every other value.
    int type = 1;
};

GameState<RankView> guildRankType;

struct MemShowNodes {
    NodeId scene;
    NodeId box;
    NodeId scoll;
};

GameState<MemShowNodes> GuildMemShowOBJ;

// The stored type does not change here but in reset, once the rows are there, so the marked button
// and the stored type keep matching the rows on screen. A tap on the view already shown sends
// nothing.
void touchRankButton(int type) {
    if (type == guildRankType->type)
        return;
    QZGuildNetFunc::sGetRank(type, GuildRankFunc::reset);
}

// Makes the row without a parent; createScorll stacks it into the list afterwards. Ranks 1 to 3
// get a picture, so rank 2 loads newRes/number/r_2.png. Any other rank, 4 as well as 0, is written
// as a figure in the colour of style 4 but at size 60. The player's own guild stands out by its
// background.
NodeId drawRankCell(const ProtGuildRank& guild) {
    const bool own = guild.guildId == QZGetGuildId();
    const NodeId cell = _uiCreateRow({}, own ? "newRes/np/cell_4.png" : "newRes/np/cell_0.png");
    if (guild.rank >= 1 && guild.rank <= 3)
        _uiCreatePicture(cell, "newRes/number/r_" + std::to_string(guild.rank) + ".png", {.at = rankAt});
    else
        _uiCreateQZLabelTTF(cell, std::to_string(guild.rank), LabelStyle(rankFontSize, LabelStyle(rankStyle).colour),
                            {.at = rankAt});
    QZDrawScollCellName(cell, guild.guildName, {.at = namePlateAt, .width = namePlateWidth, .style = nameStyle});
    _uiCreateQZLabelTTF(cell, QZGuildString(1) + std::to_string(guild.guildLevel), levelStyle,
                        {.at = levelAt, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(cell,
                        QZGuildString(8) + std::to_string(guild.guildPlayerCount) + "/" +
                            std::to_string(QZGuildDataGetMemCount(guild.guildLevel)),
                        membersStyle, {.at = membersAt, .anchor = Anchor::left});
    return cell;
}

// Taps carry an index and not a character id, so the list is read at the time of the tap. It may
// be shorter by then than when the row was drawn, and an index past its end asks for nothing.
void showTeam(size_t index) {
    const auto& list = GuildMemShowNO->list;
    if (index < list.size())
        card_team_dataFunc::sGetOtherTeam(list[index].charId);
}

/// The ranking has gone: a ranking reply that comes later draws nothing.
void GuildRankFuncFuncExit(NodeId node) {
    // Should an older scene's destructor run after a new ranking has stored its nodes, this
    // comparison keeps it from clearing them.
    if (node == GuildRankOBJ->scene)
        GuildRankOBJ.clear();
}

/// The other guild's members have gone.
void GuildMemShowFuncExit(NodeId node) {
    if (node == GuildMemShowOBJ->scene)
        GuildMemShowOBJ.clear();
}

} // namespace

namespace GuildRankFunc {

void drawEle() {
    GuildRankOBJ->views = drawRankViewButtons(GuildRankOBJ->box, "newRes/nb/word/bangshou.png",
                                              "newRes/nb/word/wodepaiming.png", touchRankButton);
}

// Replaces the rows and leaves the frame and the buttons alone. The old list is deleted before the
// new one takes its place, or both would lie on top of each other. An empty ranking still gets a
// view, with no rows in it.
void createScorll(const std::vector<ProtGuildRank>& list) {
    auto& nodes = *GuildRankOBJ;
    if (!CQZSpriteExists(nodes.scene))
        return;
    QZRenderDeleteSpriteOnId(nodes.scorll);
    const NodeId view = _uiCreateUiSlide(nodes.box, rankListSize, {.at = rankListAt});
    std::vector<NodeId> rows;
    for (const ProtGuildRank& guild : list)
        rows.push_back(drawRankCell(guild));
    _uiStackRows(view, rows, rankRows);
    nodes.scorll = view;
}

void create(int ntype, const std::vector<ProtGuildRank>& list) {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::GuildRank);
    if (!root)
        return;
    // Forgets the nodes of an earlier ranking before the new root is stored, so that no old box,
    // button or list is taken for one of this screen's.
    GuildRankOBJ.clear();
    GuildRankOBJ->scene = root;
    CQZsetNodeDestructor(root, GuildRankFuncFuncExit);
    const Frame frame = QZGuildPublicFunc::drawBox(
        root, {.tabs = {"newRes/nb/label/menghuidating.png", "newRes/nb/label/menghuipaihang.png"},
               .current = 2,
               .onTab = guildHallTab,
               .onBack = [] { QZgameOpenOneFunction(openMenu); },
               .picture = "newRes/np/bg_1.png"});
    GuildRankOBJ->box = frame.box;
    drawEle();
    // Has to come last: reset gives up without a stored scene, and it marks the buttons that
    // drawEle has just made.
    reset(ntype, list);
}

// Serves the first rows as well as each reply to a view button. The check stands before the type
// is stored, so a reply that finds no screen leaves the remembered view as it was.
void reset(int ntype, const std::vector<ProtGuildRank>& list) {
    auto& nodes = *GuildRankOBJ;
    if (!CQZSpriteExists(nodes.scene))
        return;
    QZSetGuildRankTypeFunc(ntype);
    markRankView(nodes.views, ntype == 1 ? 1 : 2);
    createScorll(list);
}

} // namespace GuildRankFunc

void QZSetGuildRankTypeFunc(int type) {
    guildRankType->type = type;
}

namespace GuildMemShowFunc {

void create() {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::GuildMember);
    if (!root)
        return;
    GuildMemShowOBJ.clear();
    auto& nodes = *GuildMemShowOBJ;
    nodes.scene = root;
    CQZsetNodeDestructor(root, GuildMemShowFuncExit);
    const Frame frame = QZGuildPublicFunc::drawBox(root, {.tabs = {"newRes/ui/guild/L_memShow.png"},
                                                          .onBack = [] { QZgameOpenOneFunction(openGuild); },
                                                          .picture = "newRes/np/bg_1.png"});
    nodes.box = frame.box;
    Ele();
    createScorll();
}

void Ele() {
    MemShowNodes& nodes = *GuildMemShowOBJ;
    if (!CQZSpriteExists(nodes.scene))
        return;
    const OtherGuildState& guild = *GuildMemShowNO;
    QZDrawScorllTopBar(nodes.box);
    const NodeId title = _uiCreatePicture(nodes.box, "newRes/np/titleBox.png", {.at = titleAt});
    _uiCreateCentredLabel(title, guild.guildName, titleStyle);
    // The level and the member count hang from the ends of the title picture, 20 inside each. With
    // a title 400 wide the half is 200, so the level starts at 312 - 200 + 20 = 132 and the count
    // ends at 312 + 200 - 20 = 492.
    const double halfTitle = CQZSpriteWidth(title) / 2;
    _uiCreateQZLabelTTF(nodes.box, QZGuildString(1) + std::to_string(guild.guildLevel), headerStyle,
                        {.at = {titleAt.x - halfTitle + headerLineInset, headerLineY}, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(nodes.box,
                        QZGuildString(8) + std::to_string(guild.guildPlayerCount) + "/" +
                            std::to_string(QZGuildDataGetMemCount(guild.guildLevel)),
                        headerStyle,
                        {.at = {titleAt.x + halfTitle - headerLineInset, headerLineY}, .anchor = Anchor::right});
}

void createScorll() {
    MemShowNodes& nodes = *GuildMemShowOBJ;
    if (!CQZSpriteExists(nodes.scene))
        return;
    const OtherGuildState& guild = *GuildMemShowNO;
    // Allows a second call on the same screen: the list drawn before goes first.
    QZRenderDeleteSpriteOnId(nodes.scoll);
    nodes.scoll = QZDrawScollPageN(nodes.box, {1, pageCountFor(guild.list.size())}, createPage,
                                   {.at = memberListAt, .size = memberListSize});
}

void createPage(int page, NodeId view) {
    _uiStackPageRows(view, page, GuildMemShowNO->list.size(), drawCell, memberRows);
}

// The index counts through the whole list, not through one page, and must lie within it, as the
// member is read without a check. Row and card head both open that member's team, and both carry
// index + 1 as their tag, so the first member has tag 1.
NodeId drawCell(size_t index) {
    const ProtOtherGuildMember& member = GuildMemShowNO->list[index];
    const bool own = member.charId == loginGlobals->globalCharId;
    const NodeId cell =
        _uiCreateRow([index] { showTeam(index); }, own ? "newRes/np/cell_4.png" : "newRes/np/cell_0.png");
    const int tag = static_cast<int>(index) + 1;
    CQZSpriteSetTag(cell, tag);
    const NodeId head =
        QZCreateCardHead(cell, member.leaderCardTmdId,
                         {.at = headAt, .level = member.leaderCardLevel, .onTap = [index] { showTeam(index); }});
    CQZSpriteSetTag(head, tag);
    const NodeId plate = _uiCreatePicture(cell, "newRes/np/name_bg.png", {.at = memberPlateAt});
    _uiCreateCentredLabel(plate, member.charName, 3);
    _uiCreatePicture(cell, "newRes/np/powerIcon.png", {.at = powerIconAt});
    _uiCreateQZLabelTTF(cell, std::to_string(member.charEef), powerStyle, {.at = powerAt, .anchor = Anchor::left});
    // A job without an icon gives an empty path, and then no picture is made.
    if (const std::string icon = guildJobIcon(member.guildJob); !icon.empty())
        _uiCreatePicture(cell, icon, {.at = jobAt});
    return cell;
}

} // namespace GuildMemShowFunc
