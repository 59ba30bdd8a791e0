/*
 * Shows one chosen piece or pet with its next level, and strengthens it once or in an automatic
 * run. A button goes through strengthen to a request; the reply comes back as a signal on the
 * head, and QZEquipRiseAnimation redraws the screen and plays the effect. In a run it also starts
 * a pause on the new head, after which the next request is sent. Only the id of the piece is kept,
 * and its record is looked up in the cache for each draw and request.
 */
#include "equipment/strengthen_screen.h"

#include <utility>

#include "base/format.h"
#include "base/numbers.h"
#include "core/localisation.h"
#include "core/player.h"
#include "data/conf_getters.h"
#include "data/equip_formulas.h"
#include "data/furnace_formulas.h"
#include "data/goods.h"
#include "data/text_styles.h"
#include "equipment/equip_frame.h"
#include "equipment/equip_lists.h"
#include "equipment/equip_messages.h"
#include "equipment/equip_widgets.h"
#include "equipment/strengthen_animation.h"
#include "equipment/strengthening.h"
#include "host/bridge/buttons.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/equipment/equip_records.h"
#include "model/tutorial/guide_targets.h"
#include "ui/animation.h"
#include "ui/buttons.h"
#include "ui/goods_icons.h"
#include "ui/labels.h"
#include "ui/lists.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/plates.h"
#include "ui/shared_pictures.h"

namespace {

constexpr double leftX = 162;
constexpr double rightX = 462;
constexpr double boxesY = 542;
constexpr double nameBarsY = 450;
constexpr double nameBarWidth = 240;
constexpr double panelsY = 312;
constexpr Size panelSize{250, 160};
constexpr Point arrowAt{312, panelsY};
constexpr double buttonsY = 172;
constexpr Point promptAt{312, 95};
constexpr Point ownedAt{312, 57};

constexpr int presentStyle = 2;
constexpr int gainStyle = 12;
constexpr int warningStyle = 47;

constexpr std::string_view levelCapText = "装备等级不能超过人物等级";

// QZEquipRiseUICreate replaces this as a whole, while a redraw after a reply keeps the chosen id
// and updates the rest.
struct StrengthenScreen {
    std::optional<int> main_equip_dynamicId;
    // Made anew by each draw that has a record. The reply handlers and the pause are tied to it.
    NodeId head;
    /// The chosen piece's attributes as they are shown, from which the success animation counts.
    std::vector<AttributePair> shownAttributes;
    /// Whether the request in flight belongs to an automatic run. Every request sets it and every reply clears it.
    bool isAutomatic = false;
    // Whether the screen was last drawn as part of a run. It differs from isAutomatic: during the
    // pause between two requests this is true and isAutomatic false, while before the first reply
    // of a run it is the other way round.
    bool showsRun = false;
};

GameState<StrengthenScreen> screen;

const ProtEquip* chosen() {
    // Null both when nothing is chosen and when the chosen piece has left the cache; callers treat
    // the two alike.
    return screen->main_equip_dynamicId ? QZEquipCacheGetEquip(*screen->main_equip_dynamicId) : nullptr;
}

void showAtRest() {
    // The id is passed by value, so it survives the reset of the state that it was read from. That
    // reset also clears both run flags.
    QZEquipRiseUICreate(screen->main_equip_dynamicId);
}

/// Ends an automatic run during its pause: the screen is drawn anew at rest, and the pause goes with the old head.
void QZCancelAutoStrong() {
    showAtRest();
}

void strengthen(bool automatic) {
    // Set before the request goes out, so that the reply finds it. Neither this nor
    // requestStrengthening checks level or cost: that rests on the last draw, which enables the
    // buttons and continues a run only while the next level is possible.
    screen->isAutomatic = automatic;
    if (const ProtEquip* record = chosen())
        requestStrengthening(*record);
    else
        showAtRest();
}

void QZClickEquipRise() {
    strengthen(false);
}

void QZClickEquipAutoSelect() {
    strengthen(true);
}

void QZSelectEquipButton(const ProtEquip& record) {
    // Only the level cap bars a choice. A piece at level 30 is refused while the player is at
    // level 30, but one whose cost is not covered can be chosen and is then shown with its buttons
    // off.
    if (nextLevelOf(record).isAtCap)
        QZMsgBoxCreateWithString(isPetId(record.TMId) ? "圣兽等级已经达到最高级" : levelCapText);
    else
        QZEquipRiseUICreate(record.dynamicId);
}

void QZClickEquipRiseHead(const ProtEquip& record) {
    showEquipOrPet(record);
}

void QZSelectMainEquip() {
    // Returning without a choice shows the former piece again, since opening the list leaves the
    // chosen id alone.
    showGrowthList({.screen = QZSceneType::equipRiseSelect,
                    .caption = "newRes/nb/label/equip_choose_strengthen.png",
                    .onReturn = showAtRest,
                    .onChoose = QZSelectEquipButton,
                    .onHeadTap = QZClickEquipRiseHead});
}

void drawMaterial(NodeId box, const ProtEquip& record) {
    const std::optional<int> region = regionOfPet(record.TMId);
    // Equipment is paid for with stones, a pet with the souls of its region, so only a pet needs a
    // picture by region.
    if (!region) {
        QZCreateDropTypeIcon(box, FurnaceCoin::stone, {.at = centreOf(box)});
        return;
    }
    _uiCreatePicture(box, QZGetDropGoodsImagePet(*region), {.at = centreOf(box)});
}

void QZEquipRiseAnimation(bool critical);
void endRefusedRun();

void drawBoxes(NodeId frame, const ProtEquip* record) {
    const NodeId equipBox = QZCreateCardHead(frame, {}, {.at = {leftX, boxesY}, .z = 1, .onTap = QZSelectMainEquip});
    const NodeId materialBox = QZCreateCardHead(frame, {}, {.at = {rightX, boxesY}, .onTap = QZSelectMainEquip});
    QZGuideRegTargetWithObjId(equipBox, GuideTargetId::strengthenMainBox);
    // With nothing to strengthen there is no head, and so nothing that listens for replies.
    if (!record) {
        drawChoosePrompt(equipBox);
        return;
    }
    CQZButtonEnable(equipBox, screen->showsRun);
    screen->head = createEquipHead(equipBox, record->TMId, record->lv, {.at = centreOf(equipBox), .z = 2});
    // Subscribed anew for each head, so that the handlers belong to the one now on screen.
    equipSignals->strengthened.subscribe(screen->head, QZEquipRiseAnimation);
    equipSignals->strengthenRefused.subscribe(screen->head, endRefusedRun);
    drawMaterial(materialBox, *record);
}

std::string stonesText(std::string_view lead, int count) {
    return NSLocalizedString(lead) + std::to_string(count) + NSLocalizedString("个玄铁石");
}

void drawNameBars(NodeId frame, const ProtEquip* record, const NextLevel& next) {
    NamePlateOptions bar{.at = {rightX, nameBarsY}, .anchor = Anchor::centre, .width = nameBarWidth};
    // The cost is drawn first because both bars share one set of options: the quality colour set
    // below for the name would otherwise carry over to it.
    QZDrawScollCellName(frame, record ? stonesText("消耗", next.cost) : "", bar);
    bar.at.x = leftX;
    if (record)
        bar.colour = QZGetNameColorOnQuality(record->TMId);
    QZDrawScollCellName(frame, record ? QZGetResConfArticleName(record->TMId) : "", bar);
}

/// The level and the main attributes at that level, a line each.
void drawFigures(NodeId panel, int TMId, int lv, int style) {
    std::vector<EquipAttribute> lines = QZGetCardDataEquipMainAttrNameAndValueOnTMId(TMId, true, lv);
    lines.insert(lines.begin(), {.name = NSLocalizedString("等级"), .value = lv});
    _uiPlace(panel, QZGetFontSpriteByTable(lines, style), {.at = centreOf(panel)});
}

void drawPanels(NodeId frame, const ProtEquip* record) {
    const NodeId now = _uiCreateScale9SpriteP(frame, equip_pic::panel, panelSize, {.at = {leftX, panelsY}});
    const NodeId next = _uiCreateScale9SpriteP(frame, equip_pic::panel, panelSize, {.at = {rightX, panelsY}});
    _uiCreatePicture(frame, equip_pic::arrow, {.at = arrowAt});
    if (!record)
        return;
    drawFigures(now, record->TMId, record->lv, presentStyle);
    // A piece at level 12 shows 12 on the left and 13 on the right. The next level is shown even
    // at the cap, where the buttons are off. The sum is made in 64 bits, so the highest int stays
    // as it is instead of overflowing.
    drawFigures(next, record->TMId, clampToInt(int64_t{record->lv} + 1), gainStyle);
}

void drawButtons(NodeId frame, bool isPossible) {
    // A single step is barred during a run, since the pause will send the next request by itself.
    const NodeId once =
        _creatUi_Button(frame, equip_pic::wideButton, "newRes/nb/word/equip_strengthen.png", QZClickEquipRise,
                        {.at = {rightX, buttonsY}, .enabled = isPossible && !screen->showsRun});
    QZGuideRegTargetWithObjId(once, GuideTargetId::strengthenButton);
    // Cancel takes the place of the automatic button, so a run can be stopped but not started
    // twice.
    if (screen->showsRun)
        _creatUi_Button(frame, "newRes/nb/equip_cancel_button.png", "newRes/nb/word/equip_cancel_run.png",
                        QZCancelAutoStrong, {.at = {leftX, buttonsY}});
    else
        _creatUi_Button(frame, equip_pic::wideButton, "newRes/nb/word/equip_auto_strengthen.png",
                        QZClickEquipAutoSelect, {.at = {leftX, buttonsY}, .enabled = isPossible});
}

void drawFooter(NodeId frame, const ProtEquip* record, const NextLevel& next) {
    const bool isAtPlayerLevel = record && QZGetGlobalCharLv() <= record->lv;
    _uiCreateQZLabelTTF(frame, levelCapText, isAtPlayerLevel ? warningStyle : gainStyle, {.at = promptAt});
    // Owning exactly the cost is enough: 40 stones against 40 keep the normal colour, 39 turn to
    // the warning. Without a record the cost is 0, so no warning shows. Only the colour changes;
    // the rest of the style stays.
    const Rgb colour = QZGetColorConfDataColor(next.owned < next.cost ? warningStyle : gainStyle);
    _uiCreateQZLabelTTF(frame, stonesText("当前拥有：", next.owned), LabelStyle(gainStyle).inColour(colour),
                        {.at = ownedAt});
}

/// A run goes on only while the next level is possible.
void draw(bool inRun) {
    const NodeId frame = QZEquipPuiblicUICreate(QZSceneType::cardEquipRise, EquipTab::strengthen).box;
    const ProtEquip* record = chosen();
    // With no piece chosen the footer still needs a count, so it falls back to the player's
    // stones.
    const NextLevel next = record ? nextLevelOf(*record) : NextLevel{.owned = QZGetStrongStoneCount()};
    const bool isPossible = record && next.isPossible();
    // Must be set before the boxes and buttons are drawn, as both read it. With 100 owned and a
    // next cost of 60 a run goes on; with 40 left against 60 it ends here.
    screen->showsRun = inRun && isPossible;
    screen->shownAttributes = record ? QZGetEquipAttrPropertyAndValue(record->dynamicId) : std::vector<AttributePair>{};
    drawBoxes(frame, record);
    drawNameBars(frame, record, next);
    drawPanels(frame, record);
    drawButtons(frame, isPossible);
    drawFooter(frame, record, next);
}

void QZEquipRiseAnimation(bool critical) {
    // Cleared before the head is checked, so that no path leaves the flag set for a later reply.
    const bool inRun = std::exchange(screen->isAutomatic, false);
    if (!CQZSpriteExists(screen->head))
        return;
    // Copied first, because draw overwrites shownAttributes with the values of the new level, and
    // the animation needs both to show the gain.
    const std::vector<AttributePair> before = screen->shownAttributes;
    draw(inRun);
    // The head is read after the redraw, so the effect plays on the new one.
    QZPlayEquipStrongAnimation(
        {.parent = screen->head, .critical = critical, .old_property = before, .property = screen->shownAttributes});
    // The pause lies on the head, so that whatever removes the head ends the run.
    if (screen->showsRun)
        QZSpriteAnimation(screen->head, "strong_auto");
}

/// A refusal ends a run where it stands: nothing more is sent, and the screen stays as it is.
void endRefusedRun() {
    screen->isAutomatic = false;
}

} // namespace

void initStrengthenScreen() {
    // The automatic run repeats through this name: the step at the end of the pause acts like a
    // tap on the automatic button.
    bindAnimationCallback("QZAutoStrongAnim", QZClickEquipAutoSelect);
}

void QZEquipRiseUICreate(std::optional<int> dynamicId) {
    *screen = {.main_equip_dynamicId = dynamicId};
    // The state has just been reset, so a reply still on its way no longer counts as part of a
    // run.
    draw(false);
}
