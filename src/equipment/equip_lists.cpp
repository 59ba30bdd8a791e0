/*
 * Fills the lists of the equipment scene: cards to equip, pieces for a slot, unworn pieces, and
 * the pieces and pets to strengthen or rank up. Each opener takes a new frame, which empties the
 * shared rows, then stores sorted copies of the records there; the drawing and tap callbacks read
 * them by index. Since the rows are copies, a tap that changes what is worn looks the record up in
 * the cache again.
 */
#include "equipment/equip_lists.h"

#include <algorithm>

#include "base/format.h"
#include "cards/cards.h"
#include "core/localisation.h"
#include "data/goods.h"
#include "equipment/equip_detail.h"
#include "equipment/equip_frame.h"
#include "equipment/equip_messages.h"
#include "equipment/equip_widgets.h"
#include "equipment/pet_popup.h"
#include "equipment/wear_screen.h"
#include "host/bridge/labels.h"
#include "host/bridge/types.h"
#include "model/cards/card_rows.h"
#include "model/equipment/equip_cache.h"
#include "model/tutorial/guide_targets.h"
#include "ui/frame.h"
#include "ui/labels.h"
#include "ui/lists.h"
#include "ui/picker.h"
#include "ui/pictures.h"
#include "ui/scroll_views.h"

namespace {

constexpr Point wornCountAt{500, 82};
constexpr int wornCountStyle = 38; // dark green, on the parchment row
/// The rows of the strengthening and rank-up choices stand further apart than most.
constexpr double growthRowGap = 10;

/// The rows of the list that is shown.
struct ListRows {
    // Used by the card list alone; the other lists fill `equips`.
    std::vector<RoleCard> cards;
    std::vector<ProtEquip> equips;
};

GameState<ListRows> rows;

// Sorts a copy taken by value, so the caller's list keeps its order, and returns the row count for
// the picker. The size is read from rows, as `records` has been moved from by then. `order` must
// be a strict weak ordering, which the sort requires.
size_t listEquips(std::vector<ProtEquip> records, bool (*order)(const ProtEquip&, const ProtEquip&)) {
    std::ranges::sort(records, order);
    rows->equips = std::move(records);
    return rows->equips.size();
}

/// A card's head shows its details, whose equipment button chooses the card.
void LQZEquipCharHeadOnClick(const RoleCard& card) {
    QZCreateAttrUI(card.id, card.dynamicId);
}

void drawHeroRow(NodeId row, size_t index) {
    const RoleCard& card = rows->cards[index];
    // Capturing the reference by copy copies the card itself, so the callback does not depend on
    // rows still holding it.
    drawCardRow(row, cardEntry(card), [card] { LQZEquipCharHeadOnClick(card); });
    _uiCreateQZLabelTTF(row,
                        formatText(NSLocalizedString("装备:%d/%d"), QZGetCardCharWearingEquipNum(card.dynamicId),
                                   QZGetCardDataMaxEquipNum()),
                        wornCountStyle, {.at = wornCountAt, .anchor = Anchor::right});
    // The first row of each page is registered, not just row 0: with 5 rows to a page, that would
    // be rows 0, 5 and 10.
    if (index % rowsPerPage == 0)
        QZGuideRegTargetWithObjId(row, GuideTargetId::equipFirstCard);
}

void LQZEquipCharBarOnClick(size_t index) {
    // The id is read before the wear screen opens, since a new frame empties the rows.
    chooseEquipCard(rows->cards[index].dynamicId);
    QZEquipMainUICreate();
}

/// A head of the slot list shows its piece or pet, without the button that would change it.
void LQZEquipSelectHeadOnClick(const ProtEquip& record) {
    showEquipOrPet(record);
}

void drawSlotRow(NodeId row, size_t index) {
    const ProtEquip& record = rows->equips[index];
    drawEquipRow(row, record, {.onHeadTap = [record] { LQZEquipSelectHeadOnClick(record); }});
    QZGuideRegTargetWithObjId(row, {GuidePrefix::equipment, record.TMId});
}

// The tick tells whether the piece is worn, the lock whether its level limit is above the chosen
// card's level. A limit of 20 locks the row for a card at level 15 but not at level 20. With no
// card chosen, no row is locked.
RowMark slotRowMark(size_t index) {
    const ProtEquip& record = rows->equips[index];
    const RoleCard* card = chosenEquipCard();
    const bool isOutOfReach = card && QZGetCardDataEquipLimitLv(record.TMId) > card->level;
    if (QZEquipIsWear(record))
        return isOutOfReach ? RowMark::LockedTicked : RowMark::Ticked;
    return isOutOfReach ? RowMark::Locked : RowMark::Unticked;
}

void LQZEquipSelectViewBarOnClick(size_t index) {
    // The row may be older than the cache, so only its id is used. The cached record tells whether
    // the piece still exists and whether it is worn now, which decides between taking it off and
    // putting it on.
    const ProtEquip* record = QZEquipCacheGetEquip(rows->equips[index].dynamicId);
    const RoleCard* card = chosenEquipCard();
    if (!record || !card)
        return;
    if (QZEquipIsWear(*record))
        QZEquipCacheRemoveWear(*record);
    else
        QZEquipCacheWear(*record, card->dynamicId);
}

void QZEquipBagHeadOnClick(int dynamicId) {
    QZEuqipMoreInfoCreate(dynamicId);
}

void drawBagRow(NodeId row, size_t index) {
    const ProtEquip& record = rows->equips[index];
    drawEquipRow(row, record,
                 {.onHeadTap = [id = record.dynamicId] { QZEquipBagHeadOnClick(id); },
                  .name = nameWithLevel(record),
                  .showLevelStrip = false});
}

void drawGrowthRow(NodeId row, const ProtEquip& record, const GrowthListOptions& options) {
    // The callback copies the handler and the record, because both parameters are references that
    // the row may outlive. `noteOf` may be left empty, which gives no note; `onHeadTap` is called
    // unchecked, so a caller of the growth list has to set it.
    drawEquipRow(row, record,
                 {.onHeadTap = [onHeadTap = options.onHeadTap, record] { onHeadTap(record); },
                  .note = options.noteOf ? options.noteOf(record) : "",
                  .showWearer = true,
                  .nameOnPlate = false});
    QZGuideRegTargetWithObjId(row, {GuidePrefix::equipment, record.TMId});
}

} // namespace

void QZEquipSelectInit() {
    rows.clear();
}

void QZEquipCharSelectUICreate() {
    // The frame comes first: cards stored before it would be emptied again before the picker reads
    // them.
    const Frame frame = QZEquipPuiblicUICreate(QZSceneType::cardEquipCharSelect,
                                               "newRes/nb/label/equip_choose_hero.png", QZEquipMainUICreate);
    rows->cards = QZGetRoleCardDataTaTble();
    QZEquipCacheSortChars(rows->cards);
    _uiCreatePicker(frame.box, {.rowCount = rows->cards.size(),
                                .drawRow = drawHeroRow,
                                .onTap = LQZEquipCharBarOnClick,
                                .list = bothwayList(frame.box)});
}

void QZEquipSelectUICreate(int position) {
    const Frame frame = QZEquipPuiblicUICreate(QZSceneType::cardEquipSelect, "newRes/nb/label/equip_choose_piece.png",
                                               QZEquipMainUICreate);
    const RoleCard* card = chosenEquipCard();
    const size_t count =
        listEquips(QZEquipCacheQueryByType(position, false, card ? card->dynamicId : 0), QZEquipCacheSelectEquipSort);
    PagedListOptions list = bothwayList(frame.box);
    // Puts all rows on one page: 23 pieces give a page size of 23. An empty list gives 1, so the
    // page size is never zero.
    list.pageSize = std::max(static_cast<int>(count), 1);
    list.showIndex = false;
    _uiCreatePicker(frame.box, {.rowCount = count,
                                .drawRow = drawSlotRow,
                                .onTap = LQZEquipSelectViewBarOnClick,
                                .markOf = slotRowMark,
                                .list = list});
}

void QZEquipBagUICreate() {
    // Drawn with the strengthen tab as the current one. The picker gets no onTap, so this list
    // gives an action to the heads alone.
    const Frame frame = QZEquipPuiblicUICreate(QZSceneType::cardEquipBag, EquipTab::strengthen);
    const size_t count = listEquips(QZEquipCacheQueryUnWear(), QZEquipCacheBagEquipSort);
    const Picker picker =
        _uiCreatePicker(frame.box, {.rowCount = count, .drawRow = drawBagRow, .list = bothwayList(frame.box)});
    // The count of unworn pieces alone: the sale screen is the one that names it.
    _uiDrawListCorner(picker.list, std::to_string(count));
}

void showGrowthList(const GrowthListOptions& options) {
    const Frame frame = QZEquipPuiblicUICreate(options.screen, options.caption, options.onReturn);
    // listEquips runs while the picker's options are built, so the rows are filled before the
    // picker can draw one. The lambdas copy what they need from `options`, which is only a
    // reference. `onChoose` receives a reference into rows and must take what it needs before it
    // opens another frame.
    _uiCreatePicker(
        frame.box,
        {.rowCount = listEquips(QZGetEquipDataTable(), QZEquipRiseSort),
         .drawRow = [options](NodeId row, size_t index) { drawGrowthRow(row, rows->equips[index], options); },
         .onTap = [onChoose = options.onChoose](size_t index) { onChoose(rows->equips[index]); },
         .rowPicture = options.rowPicture,
         .list = {.rows = {.gap = growthRowGap}}});
}

void showEquipOrPet(const ProtEquip& record) {
    // The template id tells a pet from a piece, but both pop-ups are opened by the dynamic id.
    if (isPetId(record.TMId))
        QZCreateBeastAttrUI(record.dynamicId);
    else
        QZEuqipMoreInfoCreate(record.dynamicId);
}
