/*
 * Shows the raid's groups as a scrolling list and opens the map of the one that is tapped.
 * create() builds the tabbed frame and sends the request; open_S2C() stores and sorts the groups
 * in raidState, then has draw() build the cells. A cell knows its group just by its place in the
 * stored list, so the drawn order and the stored order must stay the same. Node handles live in
 * yw_id and are forgotten with the screen, which is why a reply first checks that the scene still
 * exists.
 */
#include <algorithm>

#include "base/format.h"
#include "core/features.h"
#include "core/scenes.h"
#include "data/tables/guild.h"
#include "data/tables/resconf/raid.h"
#include "guild/raid.h"
#include "guild/raid_badge.h"
#include "guild/raid_res.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "hub/hub.h"
#include "ui/buttons.h"
#include "ui/drops.h"
#include "ui/frame.h"
#include "ui/hooks.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/pictures.h"
#include "ui/scroll_views.h"

// The first screen of the raid: a cell per group that the server lists, under the raid's three tabs.

namespace {

using namespace QZgameFunctionType;

constexpr double topBand = c_ScorllTopH_1;
constexpr double cellPitch = 150;
constexpr double firstCellGap = 12;
constexpr double cellX = 300;
constexpr Point restingAt{310, 310};
constexpr Point topTextAt{303, 56};
constexpr Point titleAt{262, 90};
constexpr Point progressPictureAt{215, 45};
constexpr Point progressBoxAt{316, 45};
constexpr Size progressBox{90, 45};
constexpr Point clearedMarkAt{40, 105};
constexpr Point closedTextAt{262, 45};
constexpr Point fightingBadgeAt{514, 130};
constexpr int restingStyle = 8;
constexpr int topTextStyle = 38;
constexpr int progressStyle = 12;
constexpr int closedTextStyle = 65;

struct ListNodes {
    NodeId bg;
    NodeId scene;
    NodeId scorll;
    std::vector<NodeId> buttons; ///< the cell of each group, in list order
    std::vector<NodeId> fb;      ///< a first-kill mark of each group, which the list does not draw
};

GameState<ListNodes> yw_id;
/// The page under the tabs outlives the list's nodes, so that a page's own tab does nothing.
GameState<int> shownTab;

// The cell holds an index, not a group id, so the group is looked up at the moment of the tap. The
// bounds check covers a stored list that has become shorter since the cells were drawn.
void clickCell(size_t place) {
    RaidState& raid = *raidState;
    _uiRemoveFromParent(yw_id->scene);
    if (place < raid.yw_data.size())
        points_func::create(raid.yw_data[place].instanceGroupId);
}

// The button is made without a parent and joins the scroll view just afterwards. Its tag is the
// place plus one, so the first cell has tag 1. A group with no row in the look table still gets a
// cell, but without a title picture.
NodeId drawCell(NodeId view, const ProtRaidGroup& group, size_t place, double top) {
    const NodeId cell =
        _creatUi_Button({}, ywRes::cell, [place] { clickCell(place); },
                        {.at = {cellX, top}, .anchor = Anchor::top, .tag = static_cast<int>(place) + 1});
    _uiSlideAddChild(view, cell);
    if (const RaidGroupLook* look = meskar_resconf::secretGroup.find(group.instanceGroupId))
        _uiCreatePicture(cell, "res" + look->textTitle, {.at = titleAt});
    // Progress is shown for open and cleared groups alone; a closed group shows the text of its
    // look row there instead and turns grey.
    if (group.isFinish == RaidGroupStatus::open || group.isFinish == RaidGroupStatus::cleared) {
        _uiCreatePicture(cell, ywRes::progress, {.at = progressPictureAt});
        const NodeId box = _uiCreateScale9SpriteP(cell, ywRes::progressBox, progressBox, {.at = progressBoxAt});
        _uiCreateCentredLabel(box, formatText(ywText::stage.localised(), group.instanceProgress), progressStyle);
    }
    if (group.isFinish == RaidGroupStatus::cleared)
        _uiCreatePicture(cell, ywRes::cleared, {.at = clearedMarkAt});
    if (group.isFinish == RaidGroupStatus::closed) {
        if (const RaidGroupLook* look = meskar_resconf::secretGroup.find(group.instanceGroupId))
            _uiCreateQZLabelTTF(cell, look->text, closedTextStyle, {.at = closedTextAt});
        QZSetButtonGray(cell, true, true);
    }
    if (group.isFighting == 1)
        QZCountWithoutNumber(cell, fightingBadgeAt);
    return cell;
}

/// The list's screen has gone: replies that come later draw nothing. The page under the tabs is kept apart.
void QZYWDestructor() {
    yw_id.clear();
}

} // namespace

namespace yw_func {

// Also serves as the refresh, through reset() and the first tab. When no new scene node is handed
// out, the present root is emptied and used again.
void create() {
    NodeId root = QZCreateSceneNodeWithType(QZSceneType::ywScene);
    if (!root) {
        // The old root has to be read before yw_id is cleared below, since the clearing forgets
        // it.
        root = yw_id->bg;
        _uiRemoveAllChildren(root);
    }
    yw_id.clear();
    yw_id->bg = root;
    const Frame frame = QZGuildPublicFunc::drawBox(
        root, {.tabs = {ywTitleLable.begin(), ywTitleLable.end()}, .onTab = onTab, .onBack = back});
    yw_id->scene = frame.box;
    setTab(1);
    CQZsetNodeDestructor(root, QZYWDestructor);
    // Sent last, when yw_id->scene is set; open_S2C() drops a reply that finds no scene.
    open_C2S();
}

void draw() {
    ListNodes& nodes = *yw_id;
    if (!CQZSpriteExists(nodes.scene))
        return;
    const NodeId bar = QZDrawScorllTopBar(nodes.scene, 1);
    _uiCreateQZLabelTTF(bar, ywText::listTop.localised(), topTextStyle, {.at = topTextAt});
    nodes.scorll = QZCreateScorllByBox(nodes.scene, {.top = topBand});
    const double height = CQZSpriteHeight(nodes.scorll);
    const std::vector<ProtRaidGroup>& groups = raidState->yw_data;
    nodes.buttons.clear();
    // Tops run downwards from the view's upper edge: in a view 700 high the cells start at 688,
    // 538 and 388.
    for (size_t place = 0; place < groups.size(); ++place)
        nodes.buttons.push_back(drawCell(nodes.scorll, groups[place], place,
                                         height - firstCellGap - cellPitch * static_cast<double>(place)));
    // The bottom range is what the cells and the first gap need beyond the view. Six groups in a
    // view 700 high give 900 - 700 + 12 = 212.
    _uiSlideSetRect(nodes.scorll, {.bottom = static_cast<double>(groups.size()) * cellPitch - height + firstCellGap});
}

void open_S2C(const RaidGroupsReply& reply) {
    if (!CQZSpriteExists(yw_id->scene))
        return;
    // An empty reply puts up the resting text and returns before the stored list is touched.
    if (reply.instanceList.empty()) {
        _uiCreateQZLabelTTF(yw_id->scene, ywText::resting.localised(), restingStyle, {.at = restingAt});
        return;
    }
    raidState->yw_data = reply.instanceList;
    // Sorted in place, because clickCell() indexes this same list. The stable sort keeps the
    // server's order among groups that sortBy ranks equal.
    std::ranges::stable_sort(raidState->yw_data, sortBy);
    draw();
}

NodeId scene() {
    return CQZSpriteExists(yw_id->scene) ? yw_id->scene : NodeId{};
}

int tab() {
    return *shownTab;
}

// Records the page and draws nothing; a page calls it as it opens, as create() does with 1 and the
// help page with 3.
void setTab(int tab) {
    *shownTab = tab;
}

// Shared with the help page, which passes it on as its tab handler. It does not record the new tab
// itself but leaves that to the page it opens.
void onTab(int tab) {
    if (tab == *shownTab)
        return;
    if (tab == 1)
        create();
    else if (tab == 2)
        YWRankFunc::sGetRank();
    else
        YWsaysomething_create();
}

void back() {
    QZgameOpenOneFunction(openGuild);
}

void reset() {
    create();
}

void clickFB(NodeId node) {
    const ListNodes& nodes = *yw_id;
    const auto mark = std::ranges::find(nodes.fb, node);
    const std::vector<ProtRaidGroup>& groups = raidState->yw_data;
    const auto place = static_cast<size_t>(mark - nodes.fb.begin());
    if (!node || mark == nodes.fb.end() || place >= groups.size())
        return;
    const RaidGroupRow* group = meskar_secretInstance.instanceGroup.find(groups[place].instanceGroupId);
    if (!group)
        return;
    if (const std::optional<Goods> goods = QZGetDropItemInfo(group->publicReward); goods && goods->id)
        toolkitHooks->showGoodsDetail(*goods->id, bareTemplate);
}

} // namespace yw_func

// The third tab's page. It receives back() and onTab() as handlers, so its tabs and back button
// act as the list's do.
void YWsaysomething_create() {
    yw_func::setTab(3);
    QZEnterStrategy({.htmlPath = "GVEHelp.html",
                     .tabPath = std::string(ywTitleLable[2]),
                     .mainTabRes = {std::string(ywTitleLable[0]), std::string(ywTitleLable[1])},
                     .returnHandler = yw_func::back,
                     .tabHandler = yw_func::onTab});
}
