/*
 * Builds a full-screen comparison of the player's teams with an opponent's, on three pages that
 * scroll sideways. drawComparePages stores the data and the scroll view in compareNodes, and each
 * page is then filled from there, with the player's side on the left and the enemy's on the right.
 * A page's number is also the team order it shows. The player's cards are read from the roster
 * while drawing, whereas the enemy's come with the data passed in. Only one comparison exists at a
 * time: opening another removes the first.
 */
#include "arena/compare_rows.h"

#include <algorithm>

#include "base/numbers.h"
#include "data/card_formulas.h"
#include "data/conf_getters.h"
#include "data/text_styles.h"
#include "host/bridge/boxes.h"
#include "host/bridge/labels.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "host/bridge/views.h"
#include "model/cards/card_store.h"
#include "model/cards/team_roster.h"
#include "ui/buttons.h"
#include "ui/goods_icons.h"
#include "ui/labels.h"
#include "ui/pictures.h"
#include "ui/shared_pictures.h"

namespace {

constexpr Point headOffset{10, 0};
constexpr double iconX = 115;
constexpr double figureX = 160;
constexpr double lifeDrop = 25;
constexpr double powerDrop = 75;
constexpr double nameDrop = 120;
constexpr double starCountRight = 190;
constexpr double starLeft = 195;
constexpr double starCountScale = 0.9;
constexpr double starScale = 0.7;
constexpr int figureStyle = 3;
constexpr int nameStyle = 4;

constexpr double pageWidth = 640;
constexpr Size pageViewSize{640, 960};
constexpr int pageCount = 3;
constexpr double ownSideX = 40;
constexpr double enemySideX = 350;
constexpr double headerTop = 930;
constexpr double headerNameGap = 70;
constexpr double headerLineDrop = 35;
constexpr double headerFigureGap = 80;
constexpr double dividerDrop = 25;
constexpr double rowsGap = 10;
constexpr double rowPitch = 150;
constexpr int shownMembers = 5;
// Half of pageWidth, so lines centred here lie across both sides.
constexpr double dividerX = 320;
constexpr Point closeAt{320, 7};
constexpr double arrowMargin = 24;
constexpr int headerNameStyle = 4;
constexpr int headerFigureStyle = 3;

struct CompareNodes {
    NodeId scene;
    NodeId scrollId;
    ComparePages pages;
};

// Holds the page data as well as the nodes, because pages and the close handler read it after
// drawComparePages has received it.
GameState<CompareNodes> compareNodes;

void drawTopInfo(NodeId page, double x, CompareHeadSide kind, const CompareSide& side) {
    arena_func::create_compare_team_head(page, kind, x, headerTop, side.name, side.level, side.power);
}

// Top edge of a row, counted from 1. The first is 930 - 70 - 25 - 10 = 825. Later rows drop a
// further 10 to clear the line under the first: row 2 is at 825 - 150 - 10 = 665 and row 5 at 215.
double rowTop(int row) {
    const double first = headerTop - 2 * headerLineDrop - dividerDrop - rowsGap;
    return row == 1 ? first : first - rowPitch * (row - 1) - rowsGap;
}

void drawOwnTeam(NodeId page, int order) {
    const std::vector<ProtTeamMember> members = QZGetTeamCardData(order);
    // Stops at the shorter of five and the team's size, so a short team leaves its lower rows
    // empty.
    for (int row = 1; row <= std::min<int>(shownMembers, static_cast<int>(members.size())); ++row) {
        const int dynamicId = members[row - 1].cardDynamicId;
        // A card the store cannot resolve is still drawn, with template 0 and level 1, so the rows
        // below keep their places.
        const int templateId = QZGetRoleCardTMId(dynamicId).value_or(0);
        arena_func::create_compare_team_player(
            page, ownSideX, rowTop(row),
            arena_func::get_my_card_info(dynamicId, templateId, QZGetRoleCardLevel(dynamicId).value_or(1)));
    }
}

void drawEnemyTeam(NodeId page, int order) {
    int row = 0;
    // The list mixes the cards of all orders. Those of this page are taken in list order, and row
    // counts only them, so no gaps appear; after five the rest are passed over.
    for (const CompareCard& card : compareNodes->pages.cards) {
        if (card.order != order || row == shownMembers)
            continue;
        ++row;
        // A line that came with the card is used as it is; otherwise the figures are worked out
        // from template and level.
        arena_func::create_compare_team_player(page, enemySideX, rowTop(row),
                                               card.line ? *card.line
                                                         : arena_func::get_card_info(card.staticId, card.level));
    }
}

void closePages() {
    QZRenderDeleteSpriteOnId(compareNodes->scene);
    // The handler is copied out before the call, so it may open another comparison, which clears
    // compareNodes, without destroying itself while it runs. Deleting the scene comes first, so
    // that the new one is not the one deleted.
    if (const Callback onClose = compareNodes->pages.onClose)
        onClose();
}

NodeId createPage(int order) {
    const NodeId page = _uiCreateNode({});
    // Needs scrollId, so the view must be stored before the first page is made.
    CQZAddChildToScrollPage(compareNodes->scrollId, page, order);
    const ComparePages& pages = compareNodes->pages;
    drawTopInfo(page, ownSideX, CompareHeadSide::left, pages.own);
    // Without an enemy side only the heading is left out; the enemy's cards are drawn from their
    // own list.
    if (pages.enemy)
        drawTopInfo(page, enemySideX, CompareHeadSide::right, *pages.enemy);
    // Lies at 825 - 150 = 675, under the first row and 10 above the second.
    _uiCreatePicture(page, arena_pic::hr, {.at = {dividerX, rowTop(1) - rowPitch}});
    drawOwnTeam(page, order);
    drawEnemyTeam(page, order);
    _creatUi_Button(page, button_pic::red_bg, button_pic::close, closePages, {.at = closeAt, .anchor = Anchor::bottom});
    const double middle = pageViewSize.height / 2;
    // The shared arrow points right: the one that leads back is the mirrored one.
    if (order > 1)
        CQZSpriteFlipX(_uiCreatePicture(page, public_pic::green_arrow, {.at = {arrowMargin, middle}}), true);
    if (order < pageCount)
        _uiCreatePicture(page, public_pic::green_arrow, {.at = {pageWidth - arrowMargin, middle}});
    return page;
}

} // namespace

namespace arena_func {

// Figures from template and level alone, cut to whole numbers. This serves enemy cards that bring
// no line of their own.
CardLine get_card_info(int templateId, int level) {
    return {.id = templateId,
            .name = QZGetResConfArticleName(templateId),
            .star = QZGetCardDataStar(templateId),
            .hp = truncateToInt64(QZGetCardDataHp(templateId, level)),
            .power = truncateToInt64(QZGetCardDataAt(templateId, level))};
}

// Name and stars come from the template, while life and power are replaced by the totals of the
// player's own card. The level therefore does not affect the result, as it enters only the two
// figures that are overwritten.
CardLine get_my_card_info(int dynamicId, int templateId, int level) {
    CardLine line = get_card_info(templateId, level);
    line.hp = QZGetCardDataTotalHp(dynamicId);
    line.power = QZGetCardDataTotalAt(dynamicId);
    return line;
}

// Everything hangs from the left and top given, with drops measured downwards: for a row at 825,
// life stands at 800, power at 750 and the name at 705.
void create_compare_team_player(NodeId parent, double left, double top, const CardLine& card) {
    QZCreateCardHead(parent, card.id, {.at = Point{left, top} + headOffset, .anchor = Anchor::topLeft});
    const LabelStyle white = QZGetWhiteFont(figureStyle);
    _uiCreatePicture(parent, public_pic::heart_icon, {.at = {left + iconX, top - lifeDrop}, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(parent, std::to_string(card.hp), white,
                        {.at = {left + figureX, top - lifeDrop}, .anchor = Anchor::left});
    _uiCreatePicture(parent, public_pic::power_icon, {.at = {left + iconX, top - powerDrop}, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(parent, std::to_string(card.power), white,
                        {.at = {left + figureX, top - powerDrop}, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(parent, card.name, QZGetWhiteFont(nameStyle),
                        {.at = {left, top - nameDrop}, .anchor = Anchor::left});
    // The number ends at 190 and the star starts at 195, so the gap between them stays 5 however
    // many digits the number has.
    const NodeId count = _uiCreateSpriteNum(parent, card.star, public_pic::star_num,
                                            {.at = {left + starCountRight, top - nameDrop}, .anchor = Anchor::right});
    CQZSpriteSetScale(count, starCountScale);
    const NodeId star =
        _uiCreatePicture(parent, arena_pic::star, {.at = {left + starLeft, top - nameDrop}, .anchor = Anchor::left});
    CQZSpriteSetScale(star, starScale);
}

// Draws three lines, each 35 lower, and returns where rows can begin below the divider. For a top
// of 930 that is 930 - 70 - 25 - 10 = 825, the same as rowTop(1), which works it out separately; a
// change to one must be made in the other.
double create_compare_team_head(NodeId parent, CompareHeadSide side, double left, double top, const std::string& name,
                                int level, int64_t power) {
    const LabelStyle nameLook = QZGetWhiteFont(headerNameStyle);
    const LabelStyle figureLook = QZGetWhiteFont(headerFigureStyle);
    const std::string_view word = side == CompareHeadSide::left ? arena_pic::cmp_ourselves : arena_pic::cmp_enemy;
    _uiCreatePicture(parent, word, {.at = {left, top}, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(parent, name, nameLook, {.at = {left + headerNameGap, top}, .anchor = Anchor::left});
    const double levelY = top - headerLineDrop;
    _uiCreatePicture(parent, arena_pic::cmp_lv, {.at = {left, levelY}, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(parent, std::to_string(level), figureLook,
                        {.at = {left + headerFigureGap, levelY}, .anchor = Anchor::left});
    const double powerY = levelY - headerLineDrop;
    _uiCreatePicture(parent, arena_pic::cmp_power, {.at = {left, powerY}, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(parent, std::to_string(power), figureLook,
                        {.at = {left + headerFigureGap, powerY}, .anchor = Anchor::left});
    const double dividerY = powerY - dividerDrop;
    // Placed at dividerX and not relative to left, so the headings of both sides put it in the
    // same spot.
    _uiCreatePicture(parent, arena_pic::hr, {.at = {dividerX, dividerY}});
    return dividerY - rowsGap;
}

NodeId compare_team(int page) {
    return createPage(page);
}

void click_compare_team_close() {
    closePages();
}

int cmp_team_scroll_stop() {
    return CQZGetScrollCurPage(compareNodes->scrollId);
}

} // namespace arena_func

int DuelFormationFunc::stopMove() {
    return arena_func::cmp_team_scroll_stop();
}

NodeId drawComparePages(ComparePages pages) {
    // Must come before clear, which forgets the id of the old scene and would leave it on screen.
    // The old comparison's onClose is not called here.
    QZRenderDeleteSpriteOnId(compareNodes->scene);
    compareNodes.clear();
    compareNodes->pages = std::move(pages);
    const NodeId root = _uiCreateNode(CQZLayerNode(compareNodes->pages.layer), {.z = 10});
    compareNodes->scene = root;
    CQZCreateSceneMask(root, -1, 255);
    const NodeId view = CQZCreateScrollPageView(root, pageCount, pageWidth, pageViewSize, {0, 0});
    CQZSetPageIndex(view, false);
    CQZSetScrollStopMoveCallBack(view, [] { DuelFormationFunc::stopMove(); });
    // Stored before the loop, because each page adds itself to the view through this id.
    compareNodes->scrollId = view;
    // Starts at 1, as the number serves as page position and as team order.
    for (int order = 1; order <= pageCount; ++order)
        arena_func::compare_team(order);
    return root;
}
