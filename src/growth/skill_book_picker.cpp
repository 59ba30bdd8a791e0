#include <algorithm>
#include <functional>
#include <utility>

#include "core/localisation.h"
#include "core/scenes.h"
#include "growth/level_up_materials.h"
#include "growth/skill_pickers.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/cards/card_lookups.h"
#include "model/cards/card_rows.h"
#include "ui/frame.h"
#include "ui/labels.h"
#include "ui/lists.h"
#include "ui/picker.h"
#include "ui/pictures.h"

namespace {

constexpr Point expAt{290, 82};
constexpr int expStyle = 38;
/// The rows fall from the top of the page, 10 between two; the range is what lies below its foot.
constexpr RowLayout rowLayout{.left = std::nullopt, .topGap = 0, .gap = 10, .bottomGap = -10};

struct BookPicker {
    BookList tabCheckHeroInfo;
    Selection ticks{materialSlotCount};
};

GameState<BookPicker> picker;

/// In the list's order, not that of ticking.
BookList tickedBooks() {
    std::vector<size_t> rows = picker->ticks.indexes();
    std::ranges::sort(rows);
    BookList books;
    for (const size_t row : rows)
        books.push_back(picker->tabCheckHeroInfo[row]);
    return books;
}

void tickOneCopy(int id) {
    for (size_t row = 0; row < picker->tabCheckHeroInfo.size(); ++row) {
        if (picker->tabCheckHeroInfo[row] == id && picker->ticks.add(row))
            return;
    }
}

/// What the bar says: the number of ticked books and their experience. With none ticked it hides.
std::vector<SummaryPiece> QZOperationCheckBar() {
    if (QZGetSelectedCount() == 0)
        return {};
    return {{NSLocalizedString("已选数量:", "卡牌出售") + std::to_string(QZGetSelectedCount())},
            {NSLocalizedString("可获得经验:", "卡牌出售") + std::to_string(QZGetCanGetSkillExp())}};
}

void drawRow(NodeId row, size_t index) {
    const ItemRow& book = QZGetItemCardDB(picker->tabCheckHeroInfo[index]);
    CardEntry unit;
    unit.id = book.id;
    drawUnitRow(row, unit);
    _uiCreateQZLabelTTF(row, std::to_string(book.effect) + NSLocalizedString("经验", "卡牌升级"), expStyle,
                        {.at = expAt, .anchor = Anchor::left});
}

/// Once six are ticked, the others are grey and take no taps; a book's row has no lock.
RowMark markOf(size_t index) {
    const RowMark mark = picker->ticks.markOf(index);
    return mark == RowMark::Locked ? RowMark::Barred : mark;
}

} // namespace

size_t QZGetSelectedCount() {
    return picker->ticks.size();
}

int64_t QZGetCanGetSkillExp() {
    return QZGetRollExp(tickedBooks());
}

namespace {

void QZSelectRollCard(size_t index) {
    picker->ticks.toggle(index);
}

/// The books go with the list; the list gives the menu's bar back as it goes.
void QZTabCheckCardDestructor() {
    picker.clear();
}

/// The list removes itself before it hands the books over, whatever its callback opens.
void closeWith(NodeId root, const std::function<void(BookList)> click_event_tab, BookList books) {
    QZRenderDeleteSpriteOnId(root);
    click_event_tab(std::move(books));
}

} // namespace

std::optional<PickerScreen> QZCreateCheckTabUI(const std::function<void(BookList)>& click_event_tab,
                                               const BookList& chosen) {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::tabCheckCardUI);
    if (!root)
        return {};
    CQZsetNodeDestructor(root, QZTabCheckCardDestructor);
    *picker = {.tabCheckHeroInfo = QZGetRollInfo()};
    std::ranges::for_each(chosen, tickOneCopy);

    const auto QZClickBackSkill = [root, click_event_tab, chosen] { closeWith(root, click_event_tab, chosen); };
    const auto QZCheckConfirm = [root, click_event_tab] { closeWith(root, click_event_tab, tickedBooks()); };
    const Frame frame =
        QZGuildPublicFunc::drawBox(root, {.tabs = {"newRes/nb/label/xiuxing.png"}, .onBack = QZClickBackSkill});
    _uiCreatePicker(frame.box, {.rowCount = picker->tabCheckHeroInfo.size(),
                                .drawRow = drawRow,
                                .onTap = QZSelectRollCard,
                                .markOf = markOf,
                                .bar = {.root = root, .summary = QZOperationCheckBar, .onConfirm = QZCheckConfirm},
                                .list = {.rows = rowLayout}});
    return PickerScreen{root, frame.box};
}
