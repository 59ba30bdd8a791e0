#include <cmath>

#include "base/format.h"
#include "base/numbers.h"
#include "core/localisation.h"
#include "core/scenes.h"
#include "data/conf_getters.h"
#include "dungeon/beast_model.h"
#include "dungeon/beast_screens.h"
#include "host/bridge/boxes.h"
#include "host/bridge/clock.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/buttons.h"
#include "ui/labels.h"
#include "ui/lists.h"
#include "ui/message_boxes.h"
#include "ui/movie.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/popups.h"
#include "ui/scroll_views.h"
#include "ui/shared_pictures.h"

// The growth rate: the boosts held, the first-clearing bonus and their total, a shop of boosts, and what the beast
// gives at every level.

namespace {

enum Boost { silver = 1, gold = 2 };

constexpr Point bonusAt{312, 634};
constexpr Point bonusTitleAt{150, 172};
constexpr Point bonusNoteAt{150, 140};
constexpr int noteStyle = 1;
constexpr double firstLineY = 96;
constexpr double linePitch = 34;
constexpr double bulletX = 30;
constexpr double lineTextX = 52;
constexpr int lineStyle = 2;
/// Yellow, as large as the line that it ends, so that a day's countdown fits beside it.
constexpr int timeStyle = 7;
constexpr double timeGap = 6;
constexpr double tickRise = 6;
// Above the lines, so that a held boost's countdown runs clear of the ring.
constexpr Point ringAt{548, 152};
/// Small enough that a total with two decimals, such as x1.25, stays inside the ring.
constexpr int ringStyle = 8;
constexpr int64_t countdownLimit = 86400;
constexpr double countdownSlack = 12;

// The attributes stand either side of the beast's picture, which lies behind the rows at its full strength.
// The beast's title stands across the bonus frame's foot and the table's head, so that the table keeps its
// 370-high view.
constexpr Point titleAt{312, 416};
constexpr Point tableAt{312, 398};
constexpr Size tableSize{596, 390};
constexpr Size scrollSize{580, 370};
constexpr double pictureScale = 1.1;
constexpr double rowHeight = 34;
constexpr double rowGap = 40; ///< between a row (with its skill line) and the next
constexpr double skillX = 30;
constexpr double levelX = 60;
constexpr double firstAttributeX = 150;
constexpr double secondAttributeX = 470;
constexpr int rowStyle = 2;
/// Green, as large as the other rows.
constexpr int highlightStyle = 12;
constexpr Size skillLineSize{500, 0};
constexpr int skillStyle = 13;
constexpr Rgb skillRim = 0x24140A;

constexpr Size shopSize{520, 400};
constexpr Point shopTitleAt{260, 362};
constexpr double offerX[] = {135, 385};
constexpr double offerY = 200;
constexpr Size offerSize{220, 250};
// The name above the picture and the rate below it, each clear of the other.
constexpr double offerNameY = 228;
constexpr double offerPictureY = 175;
constexpr Point shopCloseAt{260, 40};
constexpr int offerStyle = 2;
constexpr int priceStyle = 7;

struct GrowScreen {
    int dynamicId = 0;
    NodeId box;
    NodeId bonus;
    NodeId shop;
};

GameState<GrowScreen> growScreen;

std::string percentText(double fraction) {
    return std::to_string(floorToInt(100 * fraction)) + "%";
}

/// "(剩余时间:...)" after a held boost's line, while its time runs.
void drawTimeLeft(NodeId frame, double x, double y, int finishTime) {
    const int64_t rest = finishTime - CQZUtilGetServerTime();
    if (rest <= 0)
        return;
    const NodeId open = _uiCreateQZLabelTTF(frame, NSLocalizedString("(剩余时间:", "圣兽"), timeStyle,
                                            {.at = {x, y}, .anchor = Anchor::left});
    x += _uiGetQZLabelTTFWidth(open);
    NodeId middle;
    if (rest <= countdownLimit)
        middle = _uiCreateTimerLabelTTF(frame, rest, timeStyle,
                                        {.at = {x, y}, .anchor = Anchor::left, .format = TimerFormat::MinutesSeconds});
    else
        middle = _uiCreateQZLabelTTF(
            frame, std::to_string(ceilToInt(ratio(static_cast<double>(rest), 86400))) + NSLocalizedString("天", "圣兽"),
            timeStyle, {.at = {x, y}, .anchor = Anchor::left});
    // A countdown made at 1440分0秒 grows a digit at its first tick: its bracket leaves it that room.
    x += CQZSpriteWidth(middle) + (rest <= countdownLimit ? countdownSlack : 0);
    _uiCreateQZLabelTTF(frame, ")", timeStyle, {.at = {x, y}, .anchor = Anchor::left});
}

/// A bonus behind its bullet, ticked when held; returns the text.
NodeId drawBonusLine(NodeId frame, int line, const std::string& text, bool held) {
    const double y = firstLineY - line * linePitch;
    _uiCreatePicture(frame, "newRes/ui/beast/bullet.png", {.at = {bulletX, y}});
    if (held)
        _uiCreatePicture(frame, "newRes/ui/beast/bonus_tick.png", {.at = {bulletX, y + tickRise}});
    return _uiCreateQZLabelTTF(frame, text, lineStyle, {.at = {lineTextX, y}, .anchor = Anchor::left});
}

void drawRing(NodeId frame, const BeastBoostsReply& info) {
    const int64_t p = beastBonusPercent(info);
    _uiPlayMovie(frame, beastRingMovie(p), {.at = ringAt, .ownScale = true});
    _uiCreatePicture(frame, "newRes/ui/beast/ring.png", {.at = ringAt});
    _uiCreateQZLabelTTF(frame, "x" + realToText(1 + static_cast<double>(p) / 100), ringStyle, {.at = ringAt});
}

void QZClickPetFrame();

} // namespace

/// The bonuses, held or not, and their total; the beast does not change them.
NodeId QZCreatePetGrowInfoFrame(int /*dynamicId*/, NodeId parent) {
    const BeastBoostsReply& info = beastState->petGrowInfoTable;
    const NodeId frame = _creatUi_Button(parent, "newRes/ui/beast/bonus_frame.png", QZClickPetFrame,
                                         {.at = bonusAt, .anchor = Anchor::top});
    _uiCreatePicture(frame, "newRes/ui/beast/grow_title.png", {.at = bonusTitleAt});
    _uiCreateQZLabelTTF(frame, NSLocalizedString("速率越高，噬魂获得的经验越高", "圣兽"), noteStyle,
                        {.at = bonusNoteAt});
    const std::string lines[] = {
        NSLocalizedString("银克拉，成长速率提升", "圣兽") + percentText(QZGetKelaAddPercent(silver)),
        NSLocalizedString("精克拉，成长速率提升", "圣兽") + percentText(QZGetKelaAddPercent(gold)),
        formatText(NSLocalizedString("首次通过第%d层，成长速率提升%d%%", "圣兽"), QZGetFirstPassStage(),
                   info.passDailyExp),
    };
    // The ring first, so that a day's countdown that reaches its glow is drawn over it.
    drawRing(frame, info);
    const bool held[] = {info.silverExp > 0, info.goldExp > 0, info.passFloor > 0};
    const int finish[] = {info.silverFinishTime, info.goldFinishTime};
    for (int line = 0; line < 3; ++line) {
        const NodeId text = drawBonusLine(frame, line, lines[line], held[line]);
        if (line < 2 && held[line])
            drawTimeLeft(frame, lineTextX + _uiGetQZLabelTTFWidth(text) + timeGap, firstLineY - line * linePitch,
                         finish[line]);
    }
    return frame;
}

namespace {

/// A level's row, and under it the skill that the level brings, if any.
NodeId createTableRow(const BeastRecord& beast, int level, const BeastSkillStep* stage) {
    const NodeId row = _uiCreateNode({});
    const bool current = level == beast.lv;
    const int style = current ? highlightStyle : rowStyle;
    double height = rowHeight;
    NodeId skillLine;
    if (stage) {
        skillLine = _uiCreateQZLabelTTFWithRect(row, "(" + QZGetSkillDesOneLine(stage->skillId, level) + ")",
                                                skillStyle, skillLineSize, {.anchor = Anchor::topLeft});
        CQZLabelSetOutline(skillLine, skillRim); // it crosses the beast's picture
        height += CQZSpriteHeight(skillLine);
        CQZSetSpritePosition(skillLine, {skillX, height - rowHeight});
    }
    CQZSpriteSetContentSize(row, {scrollSize.width, height});
    const double y = height - rowHeight / 2;
    if (current)
        _uiCreatePicture(row, "newRes/ui/beast/row_light.png", {.at = {levelX, y}});
    _uiCreateQZLabelTTF(row, std::to_string(level) + NSLocalizedString("级", "圣兽"), rowStyle, {.at = {levelX, y}});
    const std::vector<BeastAttribute> attributes = QZGetPetMainAttrNameAndValueOnTMId(beast.TMId, true, level);
    const double xs[] = {firstAttributeX, secondAttributeX};
    for (size_t index = 0; index < std::size(xs) && index < attributes.size(); ++index)
        _uiCreateQZLabelTTF(row, attributes[index].name + "+" + std::to_string(attributes[index].value), style,
                            {.at = {xs[index], y}});
    return row;
}

} // namespace

/// What the beast gives at every level; nothing while it is not cached.
void QZCreatePetGrowInfoList(int dynamicId, NodeId parent) {
    const std::optional<BeastRecord> found = QZGetPetInfo(dynamicId);
    if (!found)
        return;
    const BeastRecord& beast = *found;
    const NodeId panel =
        _uiCreateScale9SpriteP(parent, "newRes/ui/beast/inset.png", tableSize, {.at = tableAt, .anchor = Anchor::top});
    const NodeId picture = QZDrawPetEffect(beast.TMId, panel, {.at = centreOf(panel)});
    CQZSetSpriteGray(picture, true);
    CQZSpriteSetScale(picture, pictureScale);
    const NodeId view = _uiCreateUiSlide(panel, scrollSize, {.at = {centreOf(panel).x, 10}, .anchor = Anchor::bottom});
    const std::vector<BeastSkillStep> stages = QZGetPetSkillTable(beast.TMId);
    size_t cursor = 0;
    std::vector<NodeId> rows;
    const int top = static_cast<int>(meskar_holyBeast.holylv.size());
    for (int level = 1; level <= top; ++level) {
        const bool hasStage = cursor < stages.size() && stages[cursor].level == level;
        rows.push_back(createTableRow(beast, level, hasStage ? &stages[cursor] : nullptr));
        if (hasStage)
            ++cursor;
    }
    // The first row at the view's top: the range is the rows' whole height less the view's.
    _uiStackRows(view, rows, {.left = 0, .topGap = 0, .gap = rowGap});
}

namespace {

void QZBuyYinkelaConfirm() {
    QZRequestBuyKela(silver);
}

void QZBuyJinkelaConfirm() {
    QZRequestBuyKela(gold);
}

/// A buy button: a boost still held is renewed only once the player confirms.
void buyBoost(int boost) {
    const BeastBoostsReply& info = beastState->petGrowInfoTable;
    const int finish = boost == silver ? info.silverFinishTime : info.goldFinishTime;
    if (finish <= CQZUtilGetServerTime()) {
        QZRequestBuyKela(boost);
        return;
    }
    QZMsgBoxCreateWithStringExtra(
        NSLocalizedString("已拥有相同饲料提升，继续购买将会刷新持续时间。", "圣兽"),
        {.kind = BoxKind::OkCancel, .handler = onOk(boost == silver ? QZBuyYinkelaConfirm : QZBuyJinkelaConfirm)});
}

void QZClickBuyYinkela() {
    buyBoost(silver);
}

void QZClickBuyJinkela() {
    buyBoost(gold);
}

void QZCreateFeedInfo(NodeId popup, int boost, double x) {
    const NodeId box = _uiCreateScale9SpriteP(popup, "newRes/ui/beast/inset.png", offerSize, {.at = {x, offerY}});
    const double middle = offerSize.width / 2;
    _uiCreatePicture(box, boost == silver ? "newRes/ui/beast/name_silver.png" : "newRes/ui/beast/name_gold.png",
                     {.at = {middle, offerNameY}});
    _uiCreatePicture(box, boost == silver ? "newRes/ui/beast/kela_silver.png" : "newRes/ui/beast/kela_gold.png",
                     {.at = {middle, offerPictureY}});
    _uiCreateQZLabelTTF(box, NSLocalizedString("升级速率", "圣兽") + realToText(QZGetKelaAddPercent(boost) * 100) + "%",
                        offerStyle, {.at = {middle, 128}});
    _uiCreateQZLabelTTF(box, formatText(NSLocalizedString("持续%d天", "圣兽"), QZGetKelaKeepTimes(boost) / 24),
                        offerStyle, {.at = {middle, 100}});
    _uiCreatePicture(box, "newRes/ui/menu/diamond.png", {.at = {middle - 30, 70}});
    _uiCreateQZLabelTTF(box, std::to_string(QZGetKelaPrice(boost)), priceStyle,
                        {.at = {middle - 8, 70}, .anchor = Anchor::left});
    _creatUi_Button(box, button_pic::bg, button_pic::buy, boost == silver ? QZClickBuyYinkela : QZClickBuyJinkela,
                    {.at = {middle, 30}});
}

/// The boost shop's close button: it closes its own shop, whatever screen has been drawn since.
void QZClosePveFeed(NodeId shop) {
    QZRenderDeleteSpriteOnId(shop);
}

void QZClickPetFrame() {
    QZRenderDeleteSpriteOnId(growScreen->shop);
    const NodeId popup = _uiCreatePopup(shopSize, {.maskOpacity = 175});
    growScreen->shop = popup;
    _uiCreatePicture(popup, "newRes/ui/beast/shop_title.png", {.at = shopTitleAt});
    QZCreateFeedInfo(popup, silver, offerX[0]);
    QZCreateFeedInfo(popup, gold, offerX[1]);
    _creatUi_Button(popup, button_pic::red_bg, button_pic::close, [popup] { QZClosePveFeed(popup); },
                    {.at = shopCloseAt});
}

void QZClickPetGrowReturn() {
    if (QZGetPetInfo(growScreen->dynamicId))
        QZCreatePetUpgradeUI(QZGetPetInfoIndexBydynamicId(growScreen->dynamicId));
}

} // namespace

void QZCreatePetGrowInfoUI(int dynamicId) {
    const std::optional<BeastRecord> beast = QZGetPetInfo(dynamicId);
    if (!beast)
        return;
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::petGrowInfo);
    if (!root)
        return;
    growScreen.clear();
    growScreen->dynamicId = dynamicId;
    growScreen->box = drawBeastFrame(root, QZClickPetGrowReturn).box;
    growScreen->bonus = QZCreatePetGrowInfoFrame(growScreen->dynamicId, growScreen->box);
    _uiCreatePicture(growScreen->box, QZGetPetBigTextTitle(beast->TMId), {.at = titleAt, .z = 1});
    QZCreatePetGrowInfoList(dynamicId, growScreen->box);
    beastState->boostBought.subscribe(growScreen->box, [] {
        QZRenderDeleteSpriteOnId(growScreen->bonus);
        growScreen->bonus = QZCreatePetGrowInfoFrame(growScreen->dynamicId, growScreen->box);
    });
}
