/*
 * Asks for the raid's damage ranking and draws it in one of two views. sGetRank notes the view and
 * whether to redraw, then sends the request; rGetRank reads those notes to either refill the open
 * screen or build a new one. Both ways end in reset, which marks the view's button and replaces
 * the list. The screen's nodes live in YWRankOBJ, which is cleared when its scene goes, while the
 * chosen view in rankType outlasts the screen.
 */
#include "base/format.h"
#include "core/localisation.h"
#include "core/scenes.h"
#include "guild/guild_popup.h"
#include "guild/raid.h"
#include "guild/raid_res.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/frame.h"
#include "ui/goods_icons.h"
#include "ui/hooks.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/pictures.h"
#include "ui/requests.h"
#include "ui/scroll_views.h"

// The raid's second tab: the best damage of one battle, the week's top list or the player's own place, as the server
// ranks it.

namespace {

constexpr Point listAt{17, 104};
constexpr Size listSize{596, 533};
// Row tops lie 125 apart from 516 down: 516, 391, 266, 141 and 16 for the first five.
constexpr double rowPitch = 125;
constexpr double firstRowTop = 516;
constexpr double rowX = 298;
constexpr double listGap = 19;
constexpr double emptyY = 370;
constexpr Point rankAt{350, 20};
constexpr double rankFontSize = 60;
constexpr int rankStyle = 4;
constexpr double headLeft = 2;
constexpr double plateLeft = 107;
constexpr Size namePlate{179, 38};
constexpr double plateRise = 20;
constexpr Point damageAt{107, 22};
constexpr Point noGuildAt{315, 22};
constexpr Point guildAt{312, 22};
constexpr int emptyStyle = 5;
constexpr int nameStyle = 3;
constexpr int damageStyle = 41;
constexpr int noGuildStyle = 1;
constexpr int guildStyle = 36;

// The scene also serves as the key by which the exit handler knows whether the nodes are still its
// own. The list and the empty text are replaced at each refill, and the rest stays.
struct RankNodes {
    NodeId scene;
    NodeId box;
    RankViewButtons views;
    NodeId scorll;
    NodeId ttf;
};

GameState<RankNodes> YWRankOBJ;

/// The ranking has gone: a ranking reply that comes later draws nothing.
void YWRankFuncFuncExit(NodeId node) {
    // Opening the ranking again stores a new scene, and the old one may be destroyed only after
    // that. Without this check its exit would wipe the new screen's handles.
    if (node == YWRankOBJ->scene)
        YWRankOBJ.clear();
}

/// The view last asked for, the week's top until a request says otherwise, and what the next reply does with it:
/// the last request's, which redraws the open ranking or opens it.
struct RankView {
    int type = 1;
    bool redraw = false;
};

GameState<RankView> rankType;

void touchButton(int view) {
    // A tap on the view already chosen sends nothing. sGetRank sets the type as it sends, so this
    // also holds while the reply is still on its way.
    if (view == rankType->type)
        return;
    YWRankFunc::sGetRank(view, true);
}

// The place in the list, counted from 0, sets only the height; the number shown is the server's
// rank. A player ranked 57th can therefore stand in the top row of a short list.
NodeId drawRow(NodeId view, const ProtRaidRank& row, size_t place) {
    const NodeId cell =
        _uiCreatePicture({}, "newRes/np/cell_0.png",
                         {.at = {rowX, firstRowTop - rowPitch * static_cast<double>(place)}, .anchor = Anchor::top});
    _uiSlideAddChild(view, cell);
    const double middle = CQZSpriteHeight(cell) / 2;
    const Point rankPoint{rankAt.x, middle + rankAt.y};
    // Only ranks 1 to 3 are drawn as pictures. Any other value, zero included, is written as text
    // in size 60 with the colour of rankStyle.
    if (row.rank >= 1 && row.rank <= 3)
        _uiCreatePicture(cell, "newRes/number/r_" + std::to_string(row.rank) + ".png", {.at = rankPoint});
    else
        _uiCreateQZLabelTTF(cell, std::to_string(row.rank), LabelStyle(rankFontSize, LabelStyle(rankStyle).colour),
                            {.at = rankPoint});
    // The tap handler copies the id, because row refers to the reply's list, which need not exist
    // any more when the tap comes.
    QZCreateCardHead(
        cell, row.cardTmpId,
        {.at = {headLeft, middle}, .anchor = Anchor::left, .tag = row.cardTmpId, .onTap = [id = row.cardTmpId] {
             toolkitHooks->showGoodsDetail(id, bareTemplate);
         }});
    const NodeId plate = _uiCreateScale9SpriteP(cell, "newRes/np/trans_0.png", namePlate,
                                                {.at = {plateLeft, middle + plateRise}, .anchor = Anchor::left});
    _uiCreateCentredLabel(plate, row.charName, nameStyle);
    _uiCreateQZLabelTTF(cell, formatText(NSLocalizedString("单次伤害：%d", "演武系统"), row.damage), damageStyle,
                        {.at = damageAt, .anchor = Anchor::bottomLeft});
    if (row.guildName.empty())
        _uiCreateQZLabelTTF(cell, NSLocalizedString("暂无盟会", "演武系统"), noGuildStyle,
                            {.at = noGuildAt, .anchor = Anchor::bottomLeft});
    else
        _uiCreateQZLabelTTF(cell, formatText(NSLocalizedString("盟会：%s", "演武系统"), row.guildName), guildStyle,
                            {.at = guildAt, .anchor = Anchor::bottomLeft});
    return cell;
}

} // namespace

namespace YWRankFunc {

void create(int ntype, const std::vector<ProtRaidRank>& list) {
    yw_func::setTab(2);
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::ywrank);
    if (!root)
        return;
    // The old handles are dropped only once the new root exists, and before the new ones are
    // stored, so nothing of an earlier screen mixes with this one.
    YWRankOBJ.clear();
    RankNodes& nodes = *YWRankOBJ;
    nodes.scene = root;
    CQZsetNodeDestructor(root, YWRankFuncFuncExit);
    nodes.box = QZGuildPublicFunc::drawBox(root, {.tabs = {ywTitleLable.begin(), ywTitleLable.end()},
                                                  .current = 2,
                                                  .onTab = yw_func::onTab,
                                                  .onBack = yw_func::back})
                    .box;
    // The buttons have to exist before reset, which marks the one of the current view.
    drawEle();
    reset(ntype, list);
}

void drawEle() {
    RankNodes& nodes = *YWRankOBJ;
    nodes.views =
        drawRankViewButtons(nodes.box, "newRes/nb/word/rankTop.png", "newRes/nb/word/myrank.png", touchButton);
}

void reset(int ntype, const std::vector<ProtRaidRank>& list) {
    YWsetRankTypeFunc(ntype);
    markRankView(YWRankOBJ->views, ntype);
    createScorll(list);
}

void createScorll(const std::vector<ProtRaidRank>& list) {
    RankNodes& nodes = *YWRankOBJ;
    if (!CQZSpriteExists(nodes.box))
        return;
    // The last fill may have left a list, and an empty text with it, so both go before anything
    // new is drawn.
    _uiRemoveFromParent(nodes.scorll);
    _uiRemoveFromParent(nodes.ttf);
    if (list.empty()) {
        // These two texts are shown as they stand, without the localisation lookup.
        const std::string_view text = rankType->type == 1 ? "本周暂时无人上榜\n望主公莫失良机，速速参与，勇摘桂冠！"
                                                          : "主公暂不曾建功立业\n还望您能积极参事，与盟友演武平乱！";
        nodes.ttf = _uiCreateQZLabelTTFWithRect(
            nodes.box, text, emptyStyle, {c_ScorllW - 40, 0},
            {.at = {CQZSpriteWidth(nodes.box) / 2, emptyY}, .hAlign = TextAlign::Centre, .vAlign = TextAlign::Centre});
    }
    nodes.scorll = _uiCreateUiSlide(nodes.box, listSize, {.at = listAt});
    for (size_t place = 0; place < list.size(); ++place)
        drawRow(nodes.scorll, list[place], place);
    // The scroll range is the rows' height beyond the view plus a gap: five rows give 5 * 125 -
    // 533 + 19 = 111.
    _uiSlideSetRect(nodes.scorll, {.bottom = static_cast<double>(list.size()) * rowPitch - listSize.height + listGap});
    QZSetUiSliderBlock(nodes.scorll);
}

// Both notes have to be written before the request goes out, since rGetRank takes the view and the
// redraw choice from them and not from the reply.
void sGetRank(int nType, bool redraw) {
    YWsetRankTypeFunc(nType);
    rankType->redraw = redraw;
    request(RaidRankingRequest{.rankType = nType});
}

void rGetRank(const RaidRankingReply& reply) {
    if (rankType->redraw)
        reset(rankType->type, reply.damageRank);
    else
        create(rankType->type, reply.damageRank);
}

} // namespace YWRankFunc

// rankType is private to this file, so code elsewhere sets the view through this function. It
// sends nothing and redraws nothing.
void YWsetRankTypeFunc(int type) {
    rankType->type = type;
}
