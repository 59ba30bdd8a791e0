/*
 * Draws the attribute page of a card on a content node whose y runs from 0 at the top into
 * negative numbers. The title, stars, picture and figures have fixed places, and the text panels
 * then hang one under another, each starting where the last one ended. Only after the last panel
 * is the height known, so a second node of that height is made at the end and the content is
 * lifted into it. The ShownCard passed along decides whether figures and fetters come from an
 * owned card, another player's or the bare template.
 */
#include "cards/card_info_page.h"

#include "base/format.h"
#include "base/numbers.h"
#include "core/localisation.h"
#include "core/metrics.h"
#include "data/card_formulas.h"
#include "data/conf_getters.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/cards/card_lookups.h"
#include "model/cards/card_store.h"
#include "model/cards/fetters.h"
#include "model/cards/fragment_store.h"
#include "model/cards/skill_texts.h"
#include "ui/card_pictures.h"
#include "ui/labels.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/plates.h"
#include "ui/shared_pictures.h"
#include "ui/text_panel.h"

namespace {

// The page is drawn downwards from its top left.
constexpr double middleX = designSize.width / 2;
constexpr Point nameAt{middleX, -42};
constexpr double starsY = -94;
constexpr double starPitch = 31;
constexpr Point pictureAt{132, -243};
constexpr Point famousOffset{0, -35};
constexpr Point figuresAt{430, -243};
// The figures' box, 230 high around y -243, ends at -358, which leaves 22 above the first panel.
// Moving or enlarging what stands above means moving this too.
constexpr double firstPanelY = -380;
constexpr double panelGap = 30;

// The figures beside the picture.
constexpr Size figuresSize{350, 230};
constexpr Point kindAt{175, 202};
constexpr double figureLeft = 10;
constexpr double figureBoxHeight = 32;
constexpr double levelY = 159;
constexpr double levelBoxWidth = 110;
constexpr double costLeft = 190;
constexpr double costBoxWidth = 70;
constexpr double figureBoxWidth = 270;
constexpr double lifeY = 117;
constexpr double attackY = 75;
constexpr double ratingY = 32;
constexpr Point ratingAt{206, ratingY};

constexpr int textStyle = 3;
constexpr int kindStyle = 4;
constexpr int figureStyle = 2;
constexpr int levelStyle = 7;
constexpr int bonusStyle = 12;
constexpr int activeStyle = 13;
constexpr int sourceStyle = 28;
constexpr int idleFetterStyle = 58;

// Where the texts of the panels wrap.
constexpr double skillWrap = 540;
constexpr double fetterWrap = 550;
constexpr double descriptionWrap = 545;

constexpr const char* titlePlate = "newRes/np/titleBox1.png";

void drawStars(NodeId page, int TMId) {
    const int limit = QZGetCardDataStarLimit(TMId);
    const int stars = QZGetCardDataStar(TMId);
    // Centres the row by the star limit, not by the stars held. With a limit of 5 it begins 31 * 4
    // / 2 = 62 left of the middle, and the third star stands on the middle.
    const double left = middleX - starPitch * (limit - 1) / 2;
    // The filled stars lie over the empty ones, from the same left edge.
    for (int i = 0; i < limit; ++i)
        _uiCreatePicture(page, arena_pic::star_bg, {.at = {left + starPitch * i, starsY}});
    for (int i = 0; i < stars; ++i)
        _uiCreatePicture(page, arena_pic::star, {.at = {left + starPitch * i, starsY}});
}

// QZItemCardCreate is given the page as its parent, while the node from QZCharCardCreate has to be
// added to it here.
void drawPicture(NodeId page, const ShownCard& card) {
    if (card.asFragment)
        QZItemCardCreate(page, QZGetMaterialId(card.id), {.at = pictureAt});
    else
        CQZAddSpriteToSprite(page, QZCharCardCreate(card.id, {.at = pictureAt}));
    // The mark depends on the card's template, so a fragment's picture can carry it too. It is
    // drawn after the picture in order to lie over it.
    if (QZGetCardRecommend(card.id))
        _uiCreatePicture(page, "newRes/tips/mingjiang.png", {.at = pictureAt + famousOffset});
}

/// A word picture, and a dark box of that width right after it. Returns the box.
NodeId drawFigureBox(NodeId panel, std::string_view word, Point at, double width) {
    // The word is anchored at its left edge, so its width gives the box's start: a word 80 wide at
    // x 10 puts the box at 90.
    const double left = at.x + CQZSpriteWidth(_uiCreatePicture(panel, word, {.at = at, .anchor = Anchor::left}));
    return QZCreateNumBox(panel, {width, figureBoxHeight}, {.at = {left, at.y}, .anchor = Anchor::left});
}

/// A base figure, followed by what the total has above it, centred in a box of that width.
void drawFigure(NodeId panel, std::string_view word, Point at, int base, int total, double width = figureBoxWidth) {
    // A base of 100 and a total of 130 read "100(+30)". A total equal to the base or below it,
    // such as the 0 passed for a card without a dynamic id, leaves the base alone.
    const NodeId box = drawFigureBox(panel, word, at, width);
    std::vector<TextPiece> pieces{{std::to_string(base), figureStyle}};
    if (total > base)
        pieces.push_back({formatText("(+%d)", int64_t{total} - base), bonusStyle});
    QZDrawLabelColors(box, pieces, {.at = centreOf(box)});
}

void drawFigures(NodeId page, const ShownCard& card) {
    const NodeId panel = _uiCreateScale9SpriteP(page, "newRes/np/trans_9.png", figuresSize, {.at = figuresAt});
    _uiCreateQZLabelTTF(panel,
                        QZGetCardGender(card.id) + "•" + QZGetCardCampStr(card.id) + "•" + QZGetCardClassStr(card.id),
                        kindStyle, {.at = kindAt});
    const NodeId levelBox = drawFigureBox(panel, "newRes/ui/p_lv.png", {figureLeft, levelY}, levelBoxWidth);
    _uiCreateCentredLabel(levelBox, formatText("%d/%d", card.level, QZGetCardDataLevelLimit(card.id)), levelStyle);

    // The totals are looked up by dynamic id, so only an owned card has them. The 0 for other
    // cards makes drawFigure leave out the bonus.
    const auto total = [&card](int (*ofOwnedCard)(int)) { return card.dID ? ofOwnedCard(*card.dID) : 0; };
    drawFigure(panel, "newRes/uiWord/tongyuli.png", {costLeft, levelY}, QZGetCardDataCapacity(card.id),
               total(QZGetCardDataTotalCapacity), costBoxWidth);
    // A given hp takes the place of the template's figure for this level. The attack figure below
    // follows the same rule.
    drawFigure(panel, "newRes/uiWord/shengming.png", {figureLeft, lifeY},
               card.hp.value_or(floorToInt(QZGetCardDataHp(card.id, card.level))), total(QZGetCardDataTotalHp));
    drawFigure(panel, "newRes/uiWord/gongji.png", {figureLeft, attackY},
               card.at.value_or(floorToInt(QZGetCardDataAt(card.id, card.level))), total(QZGetCardDataTotalAt));

    _uiCreatePicture(panel, "newRes/uiWord/pingjia.png", {.at = {figureLeft, ratingY}, .anchor = Anchor::left});
    _uiCreatePicture(panel, QZGetCardEvaluateRes(card.id), {.at = ratingAt});
}

/// Returns where the next panel begins.
double hang(NodeId page, NodeId panel, double top) {
    _uiPlace(page, panel, {.at = {middleX, top}, .anchor = Anchor::top});
    // The gap is included in the result: a panel 100 high hung at -380 ends at -480, and the next
    // one begins at -510.
    return top - CQZSpriteHeight(panel) - panelGap;
}

TextPanel sourcePanel(const ShownCard& card) {
    TextPanel panel;
    // The source stands beside its word, on a panel of one heading's height.
    panel.heading("newRes/uiWord/kapailaiyuan.png", QZGetCardSource(card.id), sourceStyle);
    return panel;
}

// The basic attack, the active skill and the passive skill all take their texts at the card's one
// skill level.
TextPanel skillPanel(const ShownCard& card) {
    TextPanel panel;
    panel.heading("newRes/uiWord/putonggongji.png");
    panel.lines(QZGetGernalSkillDescTable(card.id, card.skillLevel), skillWrap);

    panel.heading("newRes/uiWord/zhudongjineng.png", QZGetSkillInfoById(QZGetCardSkillId(card.id), card.skillLevel));
    panel.aside(formatText("%s%d/%d", NSLocalizedString("等级", "卡牌属性"), card.skillLevel, QZGetSkillLimit()),
                textStyle);
    panel.line(QZGetCardSkillName(card.id), activeStyle);
    panel.lines(QZGetSkillDescTable(card.id, card.skillLevel), skillWrap);

    panel.heading("newRes/uiWord/beidongjineng.png");
    panel.lines(QZGetBeSkilledDescTable(card.id, card.skillLevel), skillWrap);
    return panel;
}

// Fetters of an owned card are looked up by its dynamic id, those of other cards by the template.
// Lines with isFetter set are green, the others keep the idle style.
TextPanel fetterPanel(const ShownCard& card) {
    TextPanel panel;
    panel.heading("newRes/uiWord/qingyi.png", NSLocalizedString("至少达到7星才能组成羁绊效果", "卡牌属性"));
    for (const FetterLine& fetter : card.dID ? QZGetCardFetterDesc(*card.dID) : QZGetCardFetterDescBy(card.id))
        panel.line("【" + fetter.name + "】" + fetter.desc,
                   fetter.isFetter ? LabelStyle(activeStyle).inColour(RGBColorGreen) : LabelStyle(idleFetterStyle),
                   fetterWrap);
    return panel;
}

TextPanel descriptionPanel(const ShownCard& card) {
    TextPanel panel;
    panel.heading("newRes/uiWord/kapaijieshao.png");
    panel.line(QZGetCardDataDesc(card.id), textStyle, descriptionWrap);
    return panel;
}

} // namespace

// Content first, page second: the page's size depends on where the last panel ended.
NodeId QZCreateRoleInfo(const ShownCard& card) {
    const NodeId content = CQZSpriteNew();
    _uiCreateCentredLabel(_uiCreatePicture(content, titlePlate, {.at = nameAt}), QZGetResConfArticleName(card.id),
                          textStyle);
    drawStars(content, card.id);
    drawPicture(content, card);
    drawFigures(content, card);
    double y = firstPanelY;
    // The builders must share one signature to stand in this list, and their order here is the
    // order on the page from top to bottom.
    for (const auto panelOf : {sourcePanel, skillPanel, fetterPanel, descriptionPanel})
        y = hang(content, panelOf(card).finish(), y);

    const NodeId page = CQZSpriteNew();
    // If y has come down to -1500, the page is 1500 high and the content's origin goes to its top
    // edge, so the title at -42 ends up at 1458. The height includes the gap after the last panel,
    // which serves as the bottom margin.
    CQZSpriteSetContentSize(page, {designSize.width, -y});
    _uiPlace(page, content, {.at = {0, -y}});
    return page;
}
