/*
 * Shows a chosen piece beside the template it would become, with the materials for it, and sends
 * the rank-up. The screen is rebuilt as a whole for a new choice or a reply; the shared record
 * carries the chosen id and a snapshot of the piece from one step to the next. Tapping the left
 * head opens a list whose choice leads back to the rebuild. The button checks the piece again
 * before it sends the request, and the reply rebuilds the screen and plays the result from the
 * older snapshot.
 */
#include "equipment/rank_up_screen.h"

#include <utility>

#include "base/format.h"
#include "cards/cards.h"
#include "core/localisation.h"
#include "core/network.h"
#include "data/conf_getters.h"
#include "data/equip_formulas.h"
#include "equipment/equip_detail.h"
#include "equipment/equip_frame.h"
#include "equipment/equip_lists.h"
#include "equipment/equip_suits.h"
#include "equipment/equip_widgets.h"
#include "equipment/rank_up.h"
#include "equipment/stone_bag.h"
#include "equipment/strengthening.h"
#include "growth/growth.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/equipment/equip_cache.h"
#include "ui/buttons.h"
#include "ui/goods_icons.h"
#include "ui/labels.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/requests.h"
#include "ui/shared_pictures.h"
#include "ui/slots.h"

namespace {

constexpr double leftX = 156;
constexpr double rightX = 468;
constexpr double headingsY = 608;
constexpr double panelsY = 412;
constexpr Point arrowAt{312, panelsY};
constexpr Point materialsAt{21, 170};
constexpr Size materialsSize{450, 122};
constexpr Point firstMaterialAt{63, 61};
constexpr double materialPitch = 108;
constexpr size_t materialsShown = 4;
// Anchored on its right edge: the bag begins at 603 - 124 = 479, just past the materials, which
// end at 21 + 450 = 471.
constexpr Point stoneBagAt{603, 170};
constexpr Size stoneBagSize{124, 122};
constexpr Point buttonAt{312, 60};

// Inside a template's panel.
constexpr Size panelSize{270, 346};
constexpr Point headAt{66, 282};
constexpr Point nameAt{126, 302};
constexpr Point potentialAt{126, 264};
constexpr double nameWidth = 128;
constexpr Point attributesTitleAt{14, 210};
constexpr Point suitTitleAt{14, 150};
constexpr Point wearStarTitleAt{14, 32};
constexpr Point wearStarAt{140, 32};
constexpr Point firstLineOffset{16, -30};
constexpr double linePitch = 27;

constexpr int nameStyle = 2;
constexpr int lineStyle = 12;
constexpr int starStyle = 8;
constexpr int warningStyle = 47;

struct RankUpScreen {
    // Empty when no piece is chosen. An id here does not prove that the piece is still cached.
    std::optional<int> equipShengjieDynamicId;
    /// The chosen piece as it is shown. A push may change the cache before the reply comes.
    std::optional<UpgradeRecord> shown;
};

GameState<RankUpScreen> screen;

// Null both without a choice and for a piece that has left the cache. It is looked up at each
// call, so no pointer into the cache is kept between taps.
const ProtEquip* chosen() {
    return screen->equipShengjieDynamicId ? QZEquipCacheGetEquip(*screen->equipShengjieDynamicId) : nullptr;
}

void redraw() {
    // The id goes by value, so it outlives the replacement of the record that held it.
    QZEquipShengjieUICreate(screen->equipShengjieDynamicId);
}

// A piece at the top rank is turned away here. QZEquipShengjieUICreate itself accepts one, so the
// rank is tested again when the button is pressed.
void QZSelectEquipShengjie(const ProtEquip& record) {
    if (QZGetEquipNextTMId(record.TMId))
        QZEquipShengjieUICreate(record.dynamicId);
    else
        QZMsgBoxCreateWithString(topRankText);
}

void QZClickEquipShengjieHead(const ProtEquip& record) {
    QZEuqipMoreInfoCreate(record.dynamicId);
}

void QZClickSelectShengjie() {
    // Returning redraws the piece chosen before, whose id stays in the record while the list is
    // shown.
    showGrowthList({.screen = QZSceneType::equipShengjieSelect,
                    .caption = "newRes/nb/label/equip_choose_rank_up.png",
                    .onReturn = redraw,
                    .onChoose = QZSelectEquipShengjie,
                    .onHeadTap = QZClickEquipShengjieHead,
                    .noteOf =
                        [](const ProtEquip& record) {
                            // This is the star of the present template; rankUpRefusal goes by that
                            // of the next one.
                            return NSLocalizedString("装备需要星级:") + std::to_string(QZGetEquipStar(record.TMId));
                        },
                    .rowPicture = "res/nui/equip_rank_up_cell.png"});
}

// Declared ahead, because the request below names it as its reply handler.
void QZEquipShengjieSuccess(const EquipRankUpReply& reply);

// A piece that has gone from the cache since the drawing leads to a redraw, which shows the empty
// screen. Missing materials do not stop the request: only the rank and the wearer's stars are
// tested here.
void QZClickEquipShengjie() {
    const ProtEquip* record = chosen();
    if (!record)
        redraw();
    else if (const std::optional<std::string_view> refusal = rankUpRefusal(*record))
        QZMsgBoxCreateWithString(*refusal);
    else
        request<EquipRankUpReply>(EquipRankUpRequest{.upEquipDynamicId = record->dynamicId}, QZEquipShengjieSuccess);
}

void drawTitledLines(NodeId panel, std::string_view title, Point at, const std::vector<std::string>& lines) {
    _uiCreatePicture(panel, title, {.at = at, .anchor = Anchor::left});
    // `at` is a copy and serves as the pen. A title at {14, 150} puts the first line at {30, 120}
    // and the second at {30, 93}.
    at = at + firstLineOffset;
    for (const std::string& line : lines) {
        _uiCreateQZLabelTTF(panel, line, lineStyle, {.at = at, .anchor = Anchor::left});
        at.y -= linePitch;
    }
}

/// A line per main attribute.
std::vector<std::string> attributeLines(int TMId, int level) {
    std::vector<std::string> lines;
    for (const EquipAttribute& attribute : QZGetCardDataEquipMainAttrNameAndValueOnTMId(TMId, true, level))
        lines.push_back(formatText("%s:+%d", attribute.name, attribute.value));
    return lines;
}

/// A template at a level; an empty head without one. Returns the head.
NodeId QZCreateEquipInfoFrame(NodeId frame, double x, std::optional<int> TMId, int level, NodeHandler onTap = {}) {
    const NodeId panel = _uiCreateScale9SpriteP(frame, equip_pic::panel, panelSize, {.at = {x, panelsY}});
    // Reached when no piece is chosen, and on the right also for a piece at the top rank, which
    // has no next template. The head then stands alone in the middle of the panel.
    if (!TMId)
        return QZCreateCardHead(panel, {}, {.at = centreOf(panel), .onTap = std::move(onTap)});
    _uiCreateQZLabelTTF(panel, nameWithLevel(*TMId, level),
                        LabelStyle(nameStyle).inColour(QZGetNameColorOnQuality(*TMId)),
                        {.at = nameAt, .anchor = Anchor::left, .maxWidth = nameWidth});
    _uiCreateQZLabelTTF(panel, NSLocalizedString("潜力:") + std::to_string(QZGetCardDataEquipPotential(*TMId)),
                        lineStyle, {.at = potentialAt, .anchor = Anchor::left});
    drawTitledLines(panel, equip_pic::basicAttributes, attributesTitleAt, attributeLines(*TMId, level));
    drawTitledLines(panel, equip_pic::suitEffects, suitTitleAt, suitEffects(*TMId));
    _uiCreatePicture(panel, "newRes/uiWord/chuandaixingji.png", {.at = wearStarTitleAt, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(panel, std::to_string(QZGetEquipStar(*TMId)), starStyle,
                        {.at = wearStarAt, .anchor = Anchor::left});
    return createEquipHead(panel, *TMId, level, {.at = headAt}, std::move(onTap));
}

/// A material's head shows its template's details.
void QZLookShengjieMaterial(int TMId) {
    QZCreateAttrUI(TMId, bareTemplate);
}

void QZCreateMaterialIcon(NodeId panel, const MaterialUnit& unit, Point at) {
    // The handler copies the id: `unit` belongs to a list that is gone by the time of a tap.
    const NodeId head =
        QZCreateCardHead(panel, unit.TMId, {.at = at, .onTap = [id = unit.TMId] { QZLookShengjieMaterial(id); }});
    // An available unit keeps its plain head. The other two states are shaded and differ in the
    // mark on the shade: a picture for a missing unit, a label for one that the player owns but
    // that is being worn.
    if (unit.enought == MaterialState::available)
        return;
    const NodeId mask = _uiShadeHead(head);
    if (unit.enought == MaterialState::missing)
        _uiCreatePicture(mask, "newRes/uiWord/cailiaobuzu.png", {.at = centreOf(mask)});
    else
        _uiCreateCentredLabel(mask, "穿戴\n中", warningStyle);
}

void QZCreateMaterialBox(NodeId frame, const std::vector<MaterialUnit>& units) {
    const NodeId panel = _uiCreateScale9SpriteP(frame, public_pic::trans_black2, materialsSize,
                                                {.at = materialsAt, .anchor = Anchor::left});
    // Four heads are drawn whatever the list holds, centred at 63, 171, 279 and 387. A list of two
    // leaves two empty heads; entries past the fourth are not shown.
    for (size_t i = 0; i < materialsShown; ++i) {
        const Point at = firstMaterialAt + Point{materialPitch * static_cast<double>(i), 0};
        if (i < units.size())
            QZCreateMaterialIcon(panel, units[i], at);
        else
            QZCreateCardHead(panel, {}, {.at = at});
    }
    const NodeId bag = _uiCreateScale9SpriteP(frame, public_pic::trans_black2, stoneBagSize,
                                              {.at = stoneBagAt, .anchor = Anchor::right});
    _creatUi_Button(bag, "res/nui/equip_stone_bag.png", QZClickLookSuilianshiBag, {.at = centreOf(bag)});
}

void drawEmpty(NodeId frame) {
    // Only the left head can be tapped, so the prompt to choose goes on that one.
    drawChoosePrompt(QZCreateEquipInfoFrame(frame, leftX, {}, 0, QZClickSelectShengjie));
    QZCreateEquipInfoFrame(frame, rightX, {}, 0);
    QZCreateMaterialBox(frame, {});
}

void drawPiece(NodeId frame, const ProtEquip& record) {
    // Keeps the template and the attribute values as they are now. Once the reply has changed the
    // cache, they could no longer be read from it.
    screen->shown = {.upgrade_type = card_upgrade_type::equipShenjie,
                     .srcTMId = record.TMId,
                     .dynamicId = record.dynamicId,
                     .old_property = QZGetEquipAttrPropertyAndValue(record.dynamicId)};
    QZCreateEquipInfoFrame(frame, leftX, record.TMId, record.lv, QZClickSelectShengjie);
    const std::optional<int> next = QZGetEquipNextTMId(record.TMId);
    // Both panels take the piece's present level, so their difference comes from the template
    // alone.
    QZCreateEquipInfoFrame(frame, rightX, next, record.lv);
    // The materials are those of the present template, and the piece's own id keeps it from being
    // counted among them.
    QZCreateMaterialBox(frame, QZMatchEquipShengjieMaterial(record.dynamicId, QZGetEquipShengjieMaterial(record.TMId)));
}

void playResult(const UpgradeRecord& before) {
    // The materials are looked up by the template from before the rank-up; the piece's new
    // template would give the list of the following rank.
    QZPlayCardUpgradeAnim(before, upgradeMaterialsOf(QZGetEquipShengjieMaterial(before.srcTMId)),
                          QZHandlerEquipShenjieCallBack, QZClickEquipShenjieAnimation);
}

/// Once the piece has its new template: shows it and plays the result, from what the screen showed before.
void QZEquipShengjieSuccess(const EquipRankUpReply&) {
    // Copied before the redraw, which replaces the record and stores a snapshot of the new
    // template. It is empty if the screen has been rebuilt without a piece since the request; then
    // nothing is redrawn or played.
    const std::optional<UpgradeRecord> before = screen->shown;
    if (!before)
        return;
    redraw();
    playResult(*before);
}

} // namespace

void QZEquipShengjieUICreate(std::optional<int> equipDynamicId) {
    const NodeId frame = QZEquipPuiblicUICreate(QZSceneType::cardEquipShengjie, EquipTab::rankUp).box;
    *screen = {.equipShengjieDynamicId = equipDynamicId};
    _uiCreatePicture(frame, "newRes/uiWord/equip_present.png", {.at = {leftX, headingsY}});
    _uiCreatePicture(frame, "newRes/uiWord/equip_result.png", {.at = {rightX, headingsY}});
    // Reads the id stored just above, so the record has to be replaced first. That also drops the
    // old snapshot, and drawPiece then stores a new one.
    const ProtEquip* record = chosen();
    if (record)
        drawPiece(frame, *record);
    else
        drawEmpty(frame);
    _uiCreatePicture(frame, equip_pic::arrow, {.at = arrowAt});
    // With a piece the button acts whatever its materials or rank: a press at the top rank says why nothing is sent.
    _creatUi_Button(frame, equip_pic::wideButton, "newRes/nb/word/equip_rank_up.png", QZClickEquipShengjie,
                    {.at = buttonAt, .enabled = record != nullptr});
}
