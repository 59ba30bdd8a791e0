/*
 * Lists the players who have applied to the guild and sends the answers to their applications.
 * create makes the scene and subscribes createScorll to ApplyListNO->changed, so a change of the
 * list redraws the rows while the scene stays open. drawEle adds the panel that answers all
 * applicants at once; create does not call it. A tap only sends a request, and a row goes when the
 * list itself changes. The drawing functions share GuildApplyListOBJ and do nothing unless its
 * scene node exists.
 */
#include "cards/cards.h"
#include "core/features.h"
#include "core/scenes.h"
#include "guild/guild_model.h"
#include "guild/guild_screens.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/buttons.h"
#include "ui/frame.h"
#include "ui/goods_icons.h"
#include "ui/labels.h"
#include "ui/lists.h"
#include "ui/pictures.h"
#include "ui/plates.h"
#include "ui/scroll_views.h"
#include "ui/shared_pictures.h"

namespace {

using namespace QZgameFunctionType;

constexpr Point headAt{66, 57};
constexpr Point namePlateAt{130, 80};
constexpr double namePlateWidth = 190;
/// The name stands this far in from the plate's left edge, twice the toolkit's inset for a left-aligned name.
constexpr double nameInset = 10;
constexpr int nameStyle = 3;
constexpr Point vipAt{340, 80};
constexpr Point powerIconAt{144, 34};
constexpr Point powerAt{166, 34};
constexpr int powerStyle = 43;
// Both buttons of a row hang by their right edges, which are 85 apart.
constexpr Point agreeAt{418, 57};
constexpr Point refuseAt{503, 57};
constexpr Size bulkPanel{594, 126};
constexpr Point bulkPanelAt{313, 8};
// Half the space between the two bulk buttons: the panel's middle is at 297, so the first ends at
// 267 and the second starts at 327.
constexpr double bulkGap = 30;

struct ApplyNodes {
    NodeId scene;
    NodeId box;
    NodeId scorll;
    NodeId bulk;
};

GameState<ApplyNodes> GuildApplyListOBJ;

/// Accepts (1) or refuses (2) one applicant.
void deal(size_t index, int ntype) {
    const auto& list = ApplyListNO->list;
    // The buttons carry a row's index and not a player, so it is checked against the list as it
    // stands at the tap. With 3 applicants, 0 to 2 pass.
    if (index >= list.size())
        return;
    // Notes the applicant before the request goes out. The bulk answer leaves this field as it is.
    ApplyListNO->SelectCharId = list[index].charId;
    QZGuildNetFunc::sDealRequired({list[index].charId}, ntype);
}

NodeId drawCell(size_t index) {
    const ProtGuildApplicant& applicant = ApplyListNO->list[index];
    const NodeId cell = _uiCreateRow();
    // Tags count from 1: the first row's head and both of its buttons get tag 1.
    const int tag = static_cast<int>(index) + 1;
    // The tap keeps the player's id by value, because the reference to the applicant is good only
    // while the list is unchanged.
    const NodeId head =
        QZCreateCardHead(cell, applicant.leaderCardTmdId,
                         {.at = headAt, .level = applicant.leaderCardLevel, .onTap = [charId = applicant.charId] {
                              card_team_dataFunc::sGetOtherTeam(charId);
                          }});
    CQZSpriteSetTag(head, tag);
    const NamePlate name = QZDrawScollCellName(cell, applicant.charName,
                                               {.at = namePlateAt,
                                                .width = namePlateWidth,
                                                .style = nameStyle,
                                                .picture = "newRes/np/name_bg.png",
                                                .leftAligned = true});
    CQZSetSpritePosition(name.label, {nameInset, CQZSpriteHeight(name.plate) / 2});
    if (applicant.charVip > 0)
        _uiCreatePicture(cell, friends_pic::vip, {.at = vipAt});
    _uiCreatePicture(cell, "newRes/np/powerIcon.png", {.at = powerIconAt});
    _uiCreateQZLabelTTF(cell, std::to_string(applicant.charEef), powerStyle, {.at = powerAt, .anchor = Anchor::left});
    _creatUi_Button(cell, "newRes/nb/button_pblue_2.png", friends_pic::agree, [index] { deal(index, 1); },
                    {.at = agreeAt, .anchor = Anchor::right, .tag = tag});
    _creatUi_Button(cell, "newRes/nb/button_pblue_2.png", friends_pic::refuse, [index] { deal(index, 2); },
                    {.at = refuseAt, .anchor = Anchor::right, .tag = tag});
    return cell;
}

/// Deals with every applicant listed at once: 1 agree, 2 refuse.
void GuildApplyListFuncTouchDeal(int ntype) {
    // All ids travel in one request, and an empty list sends none.
    std::vector<int> charIds;
    for (const ProtGuildApplicant& applicant : ApplyListNO->list)
        charIds.push_back(applicant.charId);
    if (!charIds.empty())
        QZGuildNetFunc::sDealRequired(charIds, ntype);
}

// The second tab is this screen, so a tap on it does nothing. The first asks for the member list
// and draws nothing itself.
void touchTab(int tab) {
    if (tab == 1)
        QZGuildNetFunc::sGetMemList();
}

/// The screen has gone: a handling reply that comes later changes the list but draws nothing.
void GuildApplyListFuncExit() {
    GuildApplyListOBJ.clear();
}

} // namespace

namespace GuildApplyListFunc {

void create() {
    // Not the list's own type: a player who is sent back to the list from here must not be refused it.
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::GuildApply);
    if (!root)
        return;
    // The old nodes are forgotten once the new root exists. The scene and the box must then be
    // stored before createScorll runs, as it reads both.
    GuildApplyListOBJ.clear();
    GuildApplyListOBJ->scene = root;
    CQZsetNodeDestructor(root, GuildApplyListFuncExit);
    const Frame frame = QZGuildPublicFunc::drawBox(
        root, {.tabs = {"newRes/nb/label/chengyuanliebiao.png", "newRes/nb/label/shengqingliebiao.png"},
               .current = 2,
               .onTab = touchTab,
               .onBack = [] { QZgameOpenOneFunction(openGuild); }});
    GuildApplyListOBJ->box = frame.box;
    // The subscription is tied to this root and serves later changes, so the first drawing needs
    // its own call below.
    ApplyListNO->changed.subscribe(root, createScorll);
    createScorll();
}

void createScorll() {
    auto& nodes = *GuildApplyListOBJ;
    if (!CQZSpriteExists(nodes.scene))
        return;
    // The view is rebuilt whole, because each row's buttons hold the index it was drawn with. If
    // the first of three applicants went and the old rows stayed, the second row's buttons would
    // answer for the third applicant.
    QZRenderDeleteSpriteOnId(nodes.scorll);
    const NodeId view = QZCreateScorllByBox(nodes.box);
    std::vector<NodeId> rows;
    for (size_t index = 0; index < ApplyListNO->list.size(); ++index)
        rows.push_back(drawCell(index));
    _uiStackRows(view, rows, gridRows(c_ScorllCellH_1));
    nodes.scorll = view;
}

void drawEle() {
    auto& nodes = *GuildApplyListOBJ;
    if (!CQZSpriteExists(nodes.scene))
        return;
    // Takes away the panel of an earlier call, so that repeated calls leave one.
    QZRenderDeleteSpriteOnId(nodes.bulk);
    nodes.bulk = _uiCreateScale9SpriteP(nodes.box, "newRes/np/trans_4.png", bulkPanel,
                                        {.at = bulkPanelAt, .anchor = Anchor::bottom, .z = 1});
    const Point middle{bulkPanel.width / 2, bulkPanel.height / 2};
    _creatUi_Button(nodes.bulk, "newRes/nb/button_pblue_2.png", "newRes/nb/word/tongyi.png",
                    [] { GuildApplyListFuncTouchDeal(1); },
                    {.at = {middle.x - bulkGap, middle.y}, .anchor = Anchor::right, .tag = 1});
    _creatUi_Button(nodes.bulk, "newRes/nb/button_pblue_2.png", friends_pic::refuse,
                    [] { GuildApplyListFuncTouchDeal(2); },
                    {.at = {middle.x + bulkGap, middle.y}, .anchor = Anchor::left, .tag = 2});
}

} // namespace GuildApplyListFunc
