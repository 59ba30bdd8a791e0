/*
 * Lets the player tick cards and pills to feed to a main card, then returns to the level-up screen
 * with the choice. enter draws the frame, init fills the one shared picker state, and the list's
 * callbacks work on that state by row index. Confirming passes on the ticked materials, with a
 * question first if valuable cards are among them, while going back passes on the list that the
 * picker was opened with. The row functions need init to have run first.
 */
#include <algorithm>

#include "base/format.h"
#include "core/localisation.h"
#include "core/scenes.h"
#include "data/card_formulas.h"
#include "growth/level_up_pickers.h"
#include "growth/upgrade_scene.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/cards/card_lookups.h"
#include "model/cards/card_rows.h"
#include "model/tutorial/guide_targets.h"
#include "ui/frame.h"
#include "ui/labels.h"
#include "ui/lists.h"
#include "ui/local_text.h"
#include "ui/message_boxes.h"
#include "ui/picker.h"
#include "ui/placement.h"
#include "ui/shared_pictures.h"

namespace {

constexpr Point expAt{290, 82};
/// 125 apart; the range is 125 a row less 610.
constexpr RowLayout rowLayout{.topGap = 8, .pitch = 125, .bottomGap = 10};
constexpr int expStyle = 38;

// The picker's rows of the team texts, with the contexts that tell translators where they show.
constexpr LocalText devourCost{"消耗：%d", "吞噬卡牌界面底部栏"};
constexpr LocalText devourExp{"总经验：%d", "吞噬卡牌界面底部栏"};
constexpr LocalText cardExp{"经验 %d", "吞噬卡牌界面卡牌经验"};
constexpr LocalText valuableMaterials{"吞噬角色卡中包含3星以上，是否吞噬？", "吞噬卡牌界面二次确认"};

/// Materials of this star or more are worth a question.
constexpr int valuableStar = 3;

using namespace meskar_card_upgrade_logicFunc;

GameState<MaterialPicker> meskar_card_upgrade_logic;

// An empty result stands for nothing ticked, and the bar is then not shown.
std::vector<SummaryPiece> summary() {
    if (meskar_card_upgrade_logic->select.empty())
        return {};
    // One figure serves both texts, as devouring costs one coin per point of experience: materials
    // worth 1200 show a cost of 1200 and a total of 1200.
    const int64_t exp = getExp();
    return {{formatText(devourCost.localised(), exp), public_pic::money}, {formatText(devourExp.localised(), exp)}};
}

void touchCell(size_t index) {
    // Set by a tap on a row and not by init's own ticks, so a choice that comes back untouched is
    // confirmed without the question. Unticking the row again doesn't reset it.
    meskar_card_upgrade_logic->dealState = true;
    if (meskar_card_upgrade_logic->select.has(index))
        delSelect(index);
    else
        addSelect(index);
}

void touchOkButton() {
    // Taken once and copied into the box's handler, so the answer confirms the materials that the
    // question was about.
    const MaterialList list = chosenMaterials();
    if (Affirm())
        _uiConfirm(valuableMaterials.localised(), [list] { QZCreateCardUp(list); });
    else
        QZCreateCardUp(list);
}

void touchBackButton() {
    // A local copy, so the list stays valid even if opening the next screen clears the picker's
    // state.
    const MaterialList save = meskar_card_upgrade_logic->save;
    QZCreateCardUp(save);
}

/// A card's row shows its life and attack below its name; a pill's holds its name and experience alone, on the row's
/// middle line.
void drawRow(NodeId row, size_t index) {
    // A reconnect forgets the rows while the list may still stand.
    if (index >= meskar_card_upgrade_logic->bag.size())
        return;
    const CardEntry& entry = meskar_card_upgrade_logic->bag[index];
    Point at = expAt;
    if (QZIsRoleCard(entry.id)) {
        drawCardRow(row, entry);
    } else {
        // A pill has no life and attack lines, so its name and its experience both move to the
        // row's middle height and keep their usual x.
        at.y = centreOf(row).y;
        drawRowHeading(row, entry.id, {.nameAt = Point{bagRowLayout.nameAt.x, at.y}});
    }
    _uiCreateQZLabelTTF(row, formatText(cardExp.localised(), materialExp(materialOf(entry))), expStyle,
                        {.at = at, .anchor = Anchor::left});
    // Registered counting from 1: the row of index 0 goes in as 1.
    registerLevelUpMaterialRow(row, static_cast<int>(index) + 1);
}

/// The paged list of the rows, with the confirm bar along the screen's foot while anything is ticked.
void createScorll(NodeId box, NodeId root, size_t rowCount) {
    const Picker picker =
        _uiCreatePicker(box, {.rowCount = rowCount,
                              .drawRow = drawRow,
                              .onTap = touchCell,
                              .markOf = [](size_t index) { return meskar_card_upgrade_logic->select.markOf(index); },
                              .lockedRowsTakeTaps = true,
                              .bar = {.root = root, .summary = summary, .onConfirm = touchOkButton},
                              .list = {.rows = rowLayout}});
    // Lets the tutorial point at the bar's confirm button.
    QZGuideRegTargetWithObjId(picker.confirm, GuideTargetId::levelUpMaterialConfirm);
}

} // namespace

void meskar_card_upgradeFunc::enter(int tagetId, const MaterialList& selectTab) {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::upLevelSwallow);
    if (!root)
        return;
    const Frame frame =
        QZGuildPublicFunc::drawBox(root, {.tabs = {"newRes/nb/label/kapaishengji.png"}, .onBack = touchBackButton});
    // init runs while the arguments are evaluated, so the bag and the earlier ticks are in place
    // before the picker asks for its first row or mark.
    createScorll(frame.box, root, init(tagetId, selectTab).bag.size());
}

// Replaces the whole state, so nothing of an earlier visit survives. The given materials are kept
// twice: as save, for going back, and as ticks on the rows that materialCandidates found for them.
const MaterialPicker& meskar_card_upgrade_logicFunc::init(int tagetId, const MaterialList& selectTab) {
    MaterialCandidates candidates = materialCandidates(tagetId, selectTab);
    MaterialPicker& state = *meskar_card_upgrade_logic;
    state = {.bag = std::move(candidates.bag), .save = selectTab};
    // Only the bag was moved out of candidates, so chosenRows can still be read here.
    for (const size_t index : candidates.chosenRows)
        state.select.add(index);
    return state;
}

// Hands on whether the selection took the row; touchCell ignores this, so a refused tap changes no
// tick.
bool meskar_card_upgrade_logicFunc::addSelect(size_t row) {
    return meskar_card_upgrade_logic->select.add(row);
}

// Takes out the first chosen entry of the touched row's material, not always the touched row
// itself. With rows 4, 7, 9 ticked in that order and 4 and 9 alike, a tap on 9 writes 4 into its
// place and erases the first entry, leaving 7, 4: row 9 loses its tick and row 4 moves to the end.
// A row that isn't ticked is ignored.
void meskar_card_upgrade_logicFunc::delSelect(size_t row) {
    MaterialPicker& picker = *meskar_card_upgrade_logic;
    std::vector<size_t> order = picker.select.indexes();
    const auto touched = std::ranges::find(order, row);
    if (touched == order.end())
        return;
    const LevelUpMaterial material = materialOf(picker.bag[row]);
    const auto first =
        std::ranges::find_if(order, [&](size_t each) { return materialOf(picker.bag[each]) == material; });
    // The first entry's row keeps its tick, in the touched row's place.
    *touched = *first;
    order.erase(first);
    // The selection is rebuilt from the new order, as its entries can't be rearranged in place
    // here.
    picker.select.clear();
    for (const size_t each : order)
        picker.select.add(each);
}

// Follows the order of ticking, not that of the rows.
MaterialList meskar_card_upgrade_logicFunc::chosenMaterials() {
    const MaterialPicker& picker = *meskar_card_upgrade_logic;
    MaterialList list;
    for (const size_t index : picker.select.indexes())
        list.push_back(materialOf(picker.bag[index]));
    return list;
}

int64_t meskar_card_upgrade_logicFunc::getExp() {
    return QZGetTotalExp(chosenMaterials());
}

// Both conditions must hold: the player has touched a row, and some chosen material has 3 stars or
// more. A 2-star card alone raises no question.
bool meskar_card_upgrade_logicFunc::Affirm() {
    const auto isValuable = [](const LevelUpMaterial& material) {
        return QZGetCardDataStar(material.id) >= valuableStar;
    };
    return meskar_card_upgrade_logic->dealState && std::ranges::any_of(chosenMaterials(), isValuable);
}

void meskar_card_upgrade_logicFunc::clear() {
    meskar_card_upgrade_logic.clear();
}
