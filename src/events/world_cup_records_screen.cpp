/*
 * Builds the history of guesses, the ranking and the popup that lists the rank rewards. The two
 * screens open in opposite order: the history sends its request first and creates the scene when
 * the reply reaches response, while the ranking creates its scene first and fills the list when
 * rows reach Respone. Node ids are kept in one GameState per screen and one for the ranking's
 * buttons and popup, and the destructors of the root nodes clear them. Both ranking views share a
 * single list, which is rebuilt for each reply.
 */
#include <algorithm>

#include "base/format.h"
#include "core/localisation.h"
#include "core/login_state.h"
#include "core/scenes.h"
#include "data/card_formulas.h"
#include "data/conf_getters.h"
#include "data/goods.h"
#include "data/tables/world_cup.h"
#include "data/text_styles.h"
#include "events/world_cup_parts.h"
#include "events/world_cup_screens.h"
#include "host/bridge/boxes.h"
#include "host/bridge/buttons.h"
#include "host/bridge/labels.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/buttons.h"
#include "ui/drops.h"
#include "ui/goods_icons.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/lists.h"
#include "ui/pictures.h"
#include "ui/plates.h"
#include "ui/scroll_views.h"
#include "ui/shared_pictures.h"

// Tabs 2 and 3 of the quiz: the player's past guesses by day, and the ranking with its rewards.

namespace {

constexpr double middleX = public_size::box.width / 2;
constexpr Size historyListSize{595, 560};
constexpr Point historyListAt{14, 12};
// drawDay derives a day's height from this and lineHeight, so a change to either moves its rows
// and its box together.
constexpr double dateHeight = 40;
constexpr double lineHeight = 52;
constexpr double dayBoxWidth = 580;
constexpr double leftTeamX = 30;
constexpr double rightTeamX = 340;
constexpr double resultX = 560;

constexpr Point topBarAt{middleX, 590};
constexpr Size topBarSize{596, 86};
constexpr Point bottomBarAt{middleX, 45};
constexpr Size bottomBarSize{596, 66};
constexpr Point rulesAt{middleX, 590};
constexpr Size rulesBox{440, 0};
constexpr Point lookRewardAt{540, 590};
constexpr Size rankListSize{595, 440};
constexpr Point rankListAt{14, 90};
constexpr Size rankCellSize{560, 100};
constexpr double rankPitch = 110;
constexpr std::array<double, 2> viewButtonX{middleX - 120, middleX + 120};
constexpr double viewButtonY = 45;

constexpr int maskOpacity = 175;
constexpr double popupWidth = 560;
constexpr Point popupAt{320, 480};
constexpr double rewardListWidth = 500;
constexpr double rewardListBottom = 85;
constexpr double rewardListTopGap = 100;
constexpr double rewardLinePitch = 34;
constexpr double rewardRowGap = 5;

constexpr int topOfRanking = 1;
constexpr int myRanking = 2;

struct RecordScreen {
    NodeId scene;
    NodeId box;
    NodeId scorll;
};

GameState<RecordScreen> CupQueryOBJ;
GameState<RecordScreen> CupRankOBJ;

// The popup and its mask hang on the popup layer and not under the ranking's root, so destroying
// the root does not take them along; their ids are kept here to delete them.
struct RankButtons {
    std::array<NodeId, 2> view;
    NodeId popup;
    NodeId mask;
};
GameState<RankButtons> cupRankButtons;

// The text is the untranslated literal; it goes through cupText at the moment it is drawn.
struct Mark {
    const char* text;
    int style;
};

/// The marks after the left and the right team's names, by the side that won.
std::pair<std::optional<Mark>, std::optional<Mark>> marksOf(int winSide) {
    const Mark won{"(胜)", 11};
    const Mark lost{"(负)", 23};
    const Mark drawn{"(平)", 3};
    // 1 means the left team won, 2 the right, 3 a draw. Any other value returns two empty
    // optionals, and the names are drawn without a mark.
    switch (winSide) {
    case 1:
        return {won, lost};
    case 2:
        return {lost, won};
    case 3:
        return {drawn, drawn};
    default:
        return {};
    }
}

// An unknown state yields an empty text instead of failing, so the match still shows with its
// result left blank.
Mark guessResult(int state) {
    switch (state) {
    case 0:
        return {"等待结果", 3};
    case 1:
        return {"未猜中", 23};
    case 2:
        return {"猜中", 11};
    case 3:
        return {"未参加", 7};
    default:
        return {"", 3};
    }
}

// Name and mark are pieces of one label, so the mark follows the name whatever its length.
void drawTeam(NodeId parent, int team, const std::optional<Mark>& mark, double x, double y) {
    std::vector<TextPiece> pieces{{CupDataFunc::getTeamName(team), 14}};
    if (mark)
        pieces.push_back({cupText(mark->text), mark->style});
    QZDrawLabelColors(parent, pieces, {.at = {x, y}, .anchor = Anchor::left});
}

// Draws one day as a date line above a box with a row per guess. The node has no parent yet;
// response collects the days and stacks them.
NodeId drawDay(const CupDay<CupGuess>& day) {
    // With three guesses this is 40 + 3 * 52 + 10 = 206, of which the box takes the lower 166 and
    // the date the upper 40.
    const double height = dateHeight + lineHeight * static_cast<double>(day.gameData.size()) + 10;
    const NodeId node = _uiCreateNode({}, {.anchor = Anchor::bottomLeft});
    CQZSpriteSetContentSize(node, {dayBoxWidth, height});
    _uiCreateQZLabelTTF(node, day.date, 7, {.at = {16, height - dateHeight / 2}, .anchor = Anchor::left});
    const double boxHeight = lineHeight * static_cast<double>(day.gameData.size()) + 10;
    const NodeId box =
        _uiCreateScale9SpriteP(node, world_cup_pic::matchBox, {dayBoxWidth, boxHeight}, {.anchor = Anchor::bottomLeft});
    // Rows are placed by their centres from the top down, with 5 spare above and below. In a box
    // 166 high they sit at 135, 83 and 31, and the last one ends 5 above the bottom.
    double y = boxHeight - 5 - lineHeight / 2;
    for (const CupGuess& guess : day.gameData) {
        const auto [leftMark, rightMark] = marksOf(guess.winSide);
        drawTeam(box, guess.tA, leftMark, leftTeamX, y);
        _uiCreatePicture(box, world_cup_pic::vs, {.at = {270, y}});
        drawTeam(box, guess.tB, rightMark, rightTeamX, y);
        const Mark result = guessResult(guess.state);
        _uiCreateQZLabelTTF(box, cupText(result.text), result.style, {.at = {resultX, y}, .anchor = Anchor::right});
        y -= lineHeight;
    }
    return node;
}

// The rank rewards.

const char* qualityWord(int quality) {
    constexpr const char* words[] = {"白卡", "绿卡", "蓝卡", "紫卡", "橙卡"};
    // Qualities start at 1, hence the shift by one. Everything outside 1 to 5, zero included,
    // takes the red word, and qualityColour uses the same limits so that word and colour agree.
    return quality >= 1 && quality <= 5 ? words[quality - 1] : "红卡";
}

Rgb qualityColour(int quality) {
    constexpr Rgb colours[] = {0xFFFFFF, 0xCCFF4A, 0x00EAFF, 0xE347FF, 0xFFBA00};
    return quality >= 1 && quality <= 5 ? colours[quality - 1] : 0xFF1C25;
}

} // namespace

LabelStyle QZGetQualityFontMaxSize(int quality) {
    return LabelStyle(4).inColour(qualityColour(quality));
}

std::string QZGetQualityDes(int quality) {
    return cupText(qualityWord(quality));
}

LabelStyle QZGetDropTypeFontMaxSize(int type) {
    // goodsLine uses this for goods that have no id and therefore no quality to take a colour
    // from.
    const int family = type == 2                  ? StyleFamily::purple
                       : type == 13 || type == 15 ? StyleFamily::yellow
                                                  : StyleFamily::blue;
    return LabelStyle(4).inColour(QZGetColorConfDataColor(family));
}

namespace {

TextPiece goodsLine(const Goods& goods) {
    // Goods without an id are named and coloured by their type. Returning here is also what makes
    // the later reads of *goods.id valid.
    if (!goods.id)
        return {QZGetDropGoodsName(goods.type), QZGetDropTypeFontMaxSize(goods.type)};
    const int quality = QZGetCardDataQuality(*goods.id);
    std::string name = QZGetResConfArticleName(*goods.id);
    // A role card gets its stars and quality in front of its name: 3 stars at quality 5 reads
    // "3星橙卡" and then the name in the Chinese text.
    if (isRoleCardId(*goods.id))
        name = formatText("%d%s%s%s", QZGetCardDataStar(*goods.id), cupText("星"), QZGetQualityDes(quality), name);
    return {name, QZGetQualityFontMaxSize(quality)};
}

std::string ranksText(const CupRankRow& row) {
    // A row covering one rank shows a single number; ranks 4 to 10 become "4~10" and then
    // "第4~10名".
    const std::string ranks =
        row.minrank == row.maxrank ? std::to_string(row.minrank) : formatText("%d~%d", row.minrank, row.maxrank);
    return formatText(cupText("第%s名"), ranks);
}

// Runs from the OK button and also from the destructor of the ranking's root, so it has to work
// when no popup is open.
void QZClickCupRankRewardSure() {
    QZRenderDeleteSpriteOnId(cupRankButtons->popup);
    QZRenderDeleteSpriteOnId(cupRankButtons->mask);
}

// Builds the reward rows before the popup, because the popup's height depends on the sum over the
// rows. Two totals are kept: what the view shows and what the content needs.
void QZClickCupRankReward() {
    std::vector<NodeId> rows;
    double viewHeight = 0;
    double contentHeight = 0;
    for (const CupRankRow& row : meskar_activityWorldCup.rank) {
        const std::vector<Goods> goods = QZGetDropItemsInfo(row.reward);
        // One line for the ranks plus one for each of the goods: three goods make 4 * 34 = 136.
        const double height = rewardLinePitch * static_cast<double>(1 + goods.size());
        const NodeId node = _uiCreateNode({}, {.anchor = Anchor::bottomLeft});
        CQZSpriteSetContentSize(node, {rewardListWidth, height});
        _uiCreateQZLabelTTF(node, ranksText(row), 12,
                            {.at = {10, height - rewardLinePitch / 2}, .anchor = Anchor::left});
        // Centre of the second line, one and a half lines below the top. In a row 136 high the
        // goods sit at 85, 51 and 17.
        double y = height - rewardLinePitch * 1.5;
        for (const Goods& item : goods) {
            QZDrawLabelColors(node, {goodsLine(item)}, {.at = {40, y}, .anchor = Anchor::left});
            y -= rewardLinePitch;
        }
        const double gap = rows.empty() ? 0 : rewardRowGap;
        // A row adds at most two lines to the view but its full height to the content. Rows with
        // one and three goods give a view of 68 + 5 + 68 = 141 and a content of 68 + 5 + 136 =
        // 209, so that list scrolls.
        viewHeight += gap + rewardLinePitch * (goods.empty() ? 1 : 2);
        contentHeight += gap + height;
        rows.push_back(node);
    }
    // The view shows each row's rank line and first goods; it scrolls over the rest.
    const Size popupSize{popupWidth, viewHeight + rewardListBottom + rewardListTopGap};
    // Mask and popup are stored in cupRankButtons at once, since QZClickCupRankRewardSure finds
    // them there.
    cupRankButtons->mask = CQZCreateSceneMask(CQZLayerNode(Layer::Popup), 0, maskOpacity);
    const NodeId box =
        _uiCreateScale9SpriteP(CQZLayerNode(Layer::Popup), world_cup_pic::popup, popupSize, {.at = popupAt});
    cupRankButtons->popup = box;
    _uiCreatePicture(box, world_cup_pic::titleRewards, {.at = {popupSize.width / 2, popupSize.height - 45}});
    _creatUi_Button(box, world_cup_pic::button, world_cup_pic::okWord, [] { QZClickCupRankRewardSure(); },
                    {.at = {popupSize.width / 2, 45}});
    const NodeId list = _uiCreateUiSlide(box, {rewardListWidth, viewHeight},
                                         {.at = {(popupWidth - rewardListWidth) / 2, rewardListBottom}});
    // The gap follows each row but the last: the range ends at the last row, and a list that fits has none.
    _uiStackRows(list, rows, {.left = 0, .topGap = 0, .gap = rewardRowGap, .bottomGap = -rewardRowGap});
    // The two totals are equal when no row has more than one of the goods, or when there are no
    // rows; sliding is then switched off.
    if (contentHeight <= viewHeight)
        CQZUISliderEnableSlide(list, false, false);
}

void showView(int rankType) {
    // Position 0 stands for rank type 1 and position 1 for type 2. The flag is true for the view
    // that is not being shown, so the two buttons always differ.
    for (size_t index = 0; index < cupRankButtons->view.size(); ++index)
        CQZSetSpriteLight(cupRankButtons->view[index], static_cast<int>(index) + 1 != rankType);
    CupNetFunc::sRank(rankType, [](const CupRankingReply& reply) { CupRankFunc::Respone(reply.rankList); });
}

void QZClickRankHead() {
    showView(topOfRanking);
}

void QZClickMyRank() {
    showView(myRanking);
}

NodeId drawRankCell(const ProtCupRank& row) {
    const bool isMine = row.charId == loginGlobals->globalCharId;
    const NodeId cell = _uiCreateScale9SpriteP({}, isMine ? world_cup_pic::rankCellMine : world_cup_pic::rankCell,
                                               rankCellSize, {.anchor = Anchor::bottomLeft});
    // An id of zero or below is passed on as no card at all.
    QZCreateCardHead(cell, row.cardTmdId > 0 ? std::optional(row.cardTmdId) : std::nullopt, {.at = {60, 50}});
    QZDrawScollCellName(cell, row.charName, {.at = {115, 72}});
    _uiCreateQZLabelTTF(cell, formatText("%s%d", cupText("猜中元宝："), row.consumeDiamond), 3,
                        {.at = {115, 30}, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(cell, formatText("%s%d", cupText("猜中次数："), row.winCount), 3,
                        {.at = {330, 30}, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(cell, formatText("%s%d", cupText("排名："), row.rank), 7,
                        {.at = {540, 72}, .anchor = Anchor::right});
    return cell;
}

} // namespace

namespace CupQueryFunc {

void create() {
    // No scene is made yet: the present screen stays until the reply has been grouped into days.
    CupNetFunc::sGuessInfo([](const CupHistoryReply& reply) { response(CupDataFunc::getLogList(reply.infoList)); });
}

void response(const std::vector<CupDay<CupGuess>>& days) {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::WorldCupQuery);
    if (!root)
        return;
    *CupQueryOBJ = {.scene = root};
    CQZsetNodeDestructor(root, [] { CupQueryOBJ.clear(); });
    // Changed here and not in create, so the earlier tab remains the current one while the request
    // is under way.
    QZCupPublicNO->nowLabel = cupHistoryTab;
    CupQueryOBJ->box = drawCupFrame(root, cupHistoryTab, [] { QZWorldCupPublicFuncTouchBack(); });
    drawCupTitle(CupQueryOBJ->box, world_cup_pic::titleMatches);
    CupQueryOBJ->scorll = _uiCreateUiSlide(CupQueryOBJ->box, historyListSize, {.at = historyListAt});
    std::vector<NodeId> rows;
    for (const CupDay<CupGuess>& day : days)
        rows.push_back(drawDay(day));
    // Days differ in height, so they are stacked by a gap and not by a fixed pitch as the
    // ranking's cells are.
    _uiStackRows(CupQueryOBJ->scorll, rows, {.left = 7, .gap = 8});
}

} // namespace CupQueryFunc

namespace CupRankFunc {

void create() {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::WorldCupRank);
    if (!root)
        return;
    *CupRankOBJ = {.scene = root};
    // Drops ids left from an earlier ranking before the new buttons are stored.
    cupRankButtons.clear();
    CQZsetNodeDestructor(root, [] {
        // Must precede the clearing below, which would lose the ids of an open popup and leave it
        // on its layer after the screen has gone.
        QZClickCupRankRewardSure();
        CupRankOBJ.clear();
        cupRankButtons.clear();
    });
    QZCupPublicNO->nowLabel = cupRankingTab;
    const NodeId box = drawCupFrame(root, cupRankingTab, [] { QZWorldCupPublicFuncTouchBack(); });
    CupRankOBJ->box = box;
    _uiCreateScale9SpriteP(box, public_pic::trans_black2, topBarSize, {.at = topBarAt});
    _uiCreateScale9SpriteP(box, public_pic::trans_black2, bottomBarSize, {.at = bottomBarAt});
    _uiCreateQZLabelTTFWithRect(
        box, cupText("世界杯结束时，排行榜前10名均可获得极品卡牌奖励！\n排名并列按下注先后排序，主公手速！"), 3,
        rulesBox, {.at = {rulesAt.x - 60, rulesAt.y}, .anchor = Anchor::centre});
    _creatUi_Button(box, world_cup_pic::button, world_cup_pic::rewardWord, [] { QZClickCupRankReward(); },
                    {.at = lookRewardAt});
    cupRankButtons->view[0] = _creatUi_Button(box, world_cup_pic::button, world_cup_pic::topWord,
                                              [] { QZClickRankHead(); }, {.at = {viewButtonX[0], viewButtonY}});
    cupRankButtons->view[1] = _creatUi_Button(box, world_cup_pic::button, world_cup_pic::mineWord,
                                              [] { QZClickMyRank(); }, {.at = {viewButtonX[1], viewButtonY}});
    // Opens on the top of the ranking by the same path as a tap. Both view buttons must exist by
    // now, because showView changes their light; the list itself appears with the reply.
    QZClickRankHead();
}

// The rows come by value, so sorting them leaves the caller's list as it was.
void Respone(std::vector<ProtCupRank> rows) {
    RecordScreen& screen = *CupRankOBJ;
    // A reply can arrive after the player has left; the destructor has cleared the record by then,
    // and nothing is drawn.
    if (!CQZSpriteExists(screen.box))
        return;
    // Switching between the two views replaces the list, so the former one is removed before its
    // id is overwritten.
    QZRenderDeleteSpriteOnId(screen.scorll);
    // A stable sort keeps rows of equal rank in the order received: ranks 2, 1, 2 become 1 and
    // then both 2s as they came.
    std::ranges::stable_sort(rows, {}, &ProtCupRank::rank);
    screen.scorll = _uiCreateUiSlide(screen.box, rankListSize, {.at = rankListAt});
    std::vector<NodeId> cells;
    for (const ProtCupRank& row : rows)
        cells.push_back(drawRankCell(row));
    // A pitch of 110 with cells 100 high leaves 10 between neighbours.
    _uiStackRows(screen.scorll, cells, {.left = 17, .pitch = rankPitch});
}

} // namespace CupRankFunc
