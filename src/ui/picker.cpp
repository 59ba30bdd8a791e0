/*
 * Builds a paged list whose rows carry check boxes, with an optional bottom bar that sums up the
 * choice and confirms it. One PickerState, held by shared pointer in the handlers, ties the parts
 * together. A page turn clears the shown rows and builds new ones; a tap runs the caller's
 * handler, after which `refresh` asks `markOf` about each shown row again and redraws the summary.
 * The picker stores no choice itself: the caller's `markOf` and `summary` supply it, and Selection
 * is a ready store for ticked indexes.
 */
#include "ui/picker.h"

#include <algorithm>
#include <memory>

#include "core/hooks.h"
#include "core/metrics.h"
#include "host/bridge/buttons.h"
#include "host/bridge/nodes.h"
#include "ui/buttons.h"
#include "ui/pictures.h"
#include "ui/shared_pictures.h"

namespace {

constexpr int checkBoxZ = 1;

constexpr Point barAt{320, 0};
constexpr Point confirmAt{548, 56};
constexpr Point summaryAt{24, 56};
constexpr double summaryIconSide = 36;
constexpr double iconGap = 4;
constexpr double pieceGap = 22;
constexpr int summaryStyle = 3;

// The nodes of one row with a check box, valid until the page turns.
struct ShownRow {
    size_t index = 0;
    NodeId row;
    NodeId tick;
    NodeId lock;
};

} // namespace

/// Shared by the handlers of one picker's nodes, and so gone with them.
struct PickerState {
    PickerOptions options;
    // The rows of the page on show; it stays empty when the options have no `markOf`.
    std::vector<ShownRow> page;
    NodeId list;
    NodeId bar;
    NodeId summaryLine;
};

namespace {

void showMark(const PickerOptions& options, const ShownRow& shown) {
    using enum RowMark;
    // Called without a test for an empty function, since rows get here only when `markOf` is set.
    const RowMark mark = options.markOf(shown.index);
    CQZSpriteVisible(shown.tick, mark == Ticked || mark == Current || mark == LockedTicked);
    CQZSpriteVisible(shown.lock, mark == Locked || mark == Fixed || mark == LockedTicked);
    // Fixed shows the lock too but is left out here, so `lockedRowsGrey` does not grey it.
    const bool locked = mark == Locked || mark == LockedTicked;
    CQZSetSpriteGray(shown.row, mark == Barred || (locked && options.lockedRowsGrey));
    if (options.onTap)
        CQZButtonEnable(shown.row, mark != Unticked && mark != Ticked && !options.lockedRowsTakeTaps);
}

/// The pieces at the layout's places; a piece beyond them is left out.
NodeId createPlacedSummary(NodeId bar, const std::vector<SummaryPiece>& pieces, const PickerBarLayout& layout) {
    const NodeId line = _uiCreateNode(bar);
    for (size_t index = 0; index < std::min(pieces.size(), layout.pieces.size()); ++index) {
        const SummaryPiece& piece = pieces[index];
        const PickerBarLayout::PieceAt& at = layout.pieces[index];
        if (!piece.icon.empty())
            _uiCreatePicture(line, piece.icon, {.at = at.icon, .anchor = Anchor::bottomLeft});
        _uiCreateQZLabelTTF(line, piece.text, layout.style, {.at = at.text, .anchor = layout.textAnchor});
    }
    return line;
}

void showBar(PickerState& state) {
    if (!state.bar)
        return;
    const std::vector<SummaryPiece> pieces = state.options.bar.summary();
    // The line is rebuilt rather than edited, because the number and widths of its pieces change
    // with the choice.
    QZRenderDeleteSpriteOnId(state.summaryLine);
    const std::optional<PickerBarLayout>& layout = state.options.bar.layout;
    state.summaryLine = layout ? createPlacedSummary(state.bar, pieces, *layout)
                               : _uiCreateSummaryLine(state.bar, pieces, {.at = summaryAt, .anchor = Anchor::left});
    // No pieces means nothing is chosen: the bar hides and the menu's bottom bar returns.
    _uiShowPickerBar(state.bar, !pieces.empty());
}

void refresh(PickerState& state) {
    // A caller can keep `refresh` for longer than the list lives, and the rows' nodes are gone
    // with the list.
    if (!CQZSpriteExists(state.list))
        return;
    for (const ShownRow& shown : state.page)
        showMark(state.options, shown);
    showBar(state);
}

void addCheckBox(PickerState& state, NodeId row, size_t index) {
    const PickerOptions& options = state.options;
    const NodeId box = _uiCreatePicture(row, public_pic::num_box_bg, {.at = options.checkBoxAt, .z = checkBoxZ});
    state.page.push_back(
        {.index = index,
         .row = row,
         .tick = _uiCreatePicture(box, "newRes/np/tick.png", {.at = options.tickAt.value_or(centreOf(box))}),
         .lock = _uiCreatePicture(box, "newRes/np/lockIcon.png", {.at = options.lockAt.value_or(centreOf(box))})});
    // A page turn builds rows without a `refresh`, so the first mark is set here.
    showMark(state.options, state.page.back());
}

void tapRow(const std::shared_ptr<PickerState>& state, size_t index) {
    state->options.onTap(index);
    // Comes after the handler, which changes the choice that the marks are read from. The whole
    // page is marked again because one tap can fill the selection and lock the other rows.
    refresh(*state);
}

NodeId createRow(const std::shared_ptr<PickerState>& state, size_t index) {
    const PickerOptions& options = state->options;
    const NodeId row = _uiCreateRow(
        options.onTap ? NodeHandler([state, index] { tapRow(state, index); }) : NodeHandler{}, options.rowPicture);
    // Called without a test, so the options must hold `drawRow`.
    options.drawRow(row, index);
    if (options.markOf)
        addCheckBox(*state, row, index);
    return row;
}

/// Returns the confirm button.
NodeId createBar(PickerState& state) {
    const PickerBar& options = state.options.bar;
    state.bar = _uiCreatePicture(options.root, "newRes/np/bottom_bar.png", {.at = barAt, .anchor = Anchor::bottom});
    QZSpriteAlignmentBottom(state.bar);
    // The bar hangs on its own root, not on the list, so it has to be removed when the list goes.
    // The null node in the second call leaves only the menu's bottom bar to be shown again.
    CQZOnNodeDestroyed(state.list, [bar = state.bar] {
        QZRenderDeleteSpriteOnId(bar);
        _uiShowPickerBar({}, false);
    });
    showBar(state);
    const ButtonOptions confirm =
        options.layout ? ButtonOptions{.at = options.layout->confirmAt, .anchor = options.layout->confirmAnchor, .z = 1}
                       : ButtonOptions{.at = confirmAt, .z = 1};
    return _creatUi_Button(state.bar, button_pic::bg, button_pic::ok, options.onConfirm, confirm);
}

} // namespace

bool Selection::add(size_t index) {
    if (isFull() || has(index))
        return false;
    ticked_.push_back(index);
    return true;
}

// Unticks a ticked index, else tries to tick it; a full selection ignores the attempt. With a
// limit of 3 and 4, 7, 9 ticked, toggling 2 changes nothing, while toggling 7 and then 2 leaves 4,
// 9, 2.
void Selection::toggle(size_t index) {
    if (std::erase(ticked_, index) == 0)
        add(index);
}

bool Selection::has(size_t index) const {
    return std::ranges::find(ticked_, index) != ticked_.end();
}

RowMark Selection::markOf(size_t index) const {
    // Tested before the limit, so that ticked rows of a full selection stay Ticked and can be
    // unticked.
    if (has(index))
        return RowMark::Ticked;
    return isFull() ? RowMark::Locked : RowMark::Unticked;
}

NodeId _uiCreateSummaryLine(NodeId parent, const std::vector<SummaryPiece>& pieces, const Placement& placement) {
    // Made without a parent, as the width that the placement needs is known only after the last
    // piece.
    const NodeId line = _uiCreateNode({});
    Point at{0, summaryIconSide / 2};
    for (const SummaryPiece& piece : pieces) {
        if (!piece.icon.empty()) {
            const NodeId icon = _uiCreatePicture(line, piece.icon, {.at = at, .anchor = Anchor::left});
            // Shrinks wide icons and never enlarges: 72 across gives 0.5, 20 across stays at 1.
            // Each icon takes up 36 plus the gap either way.
            CQZSpriteSetScale(icon, summaryIconSide / std::max(CQZSpriteWidth(icon), summaryIconSide));
            at.x += summaryIconSide + iconGap;
        }
        const NodeId label = _uiCreateQZLabelTTF(line, piece.text, summaryStyle, {.at = at, .anchor = Anchor::left});
        at.x += CQZSpriteWidth(label) + pieceGap;
    }
    // Drops the gap after the last piece. An icon with a label 50 wide ends at 40 + 50 + 22 = 112,
    // so the line is 90 wide; without pieces -22 becomes 0.
    const double width = std::max(at.x - pieceGap, 0.0);
    QZSetParentAndSize(parent, line, {width, summaryIconSide}, placement);
    return line;
}

Picker _uiCreatePicker(NodeId box, PickerOptions options) {
    const auto state = std::make_shared<PickerState>(PickerState{.options = std::move(options)});
    // A copy, because the `onPage` set below holds the state. Stored in the state's own options it
    // would keep the state alive for ever and call itself.
    PagedListOptions list = state->options.list;
    list.onPage = [state](int page) {
        // Must precede the building of the new rows, which append themselves to `page`.
        state->page.clear();
        if (state->options.list.onPage)
            state->options.list.onPage(page);
    };
    state->list = _uiCreatePagedList(
        box, state->options.rowCount, [state](size_t index) { return createRow(state, index); }, list);
    Picker picker{.list = state->list, .refresh = [state] { refresh(*state); }, .state = state};
    // The bar comes after the list, whose destruction it is tied to.
    if (state->options.bar.root)
        _uiCreatePickerBar(picker, state->options.bar);
    return picker;
}

NodeId _uiCreatePickerBar(Picker& picker, PickerBar bar) {
    PickerState& state = *picker.state;
    QZRenderDeleteSpriteOnId(state.bar);
    // `bar` is a copy, so the state's own options can be passed in, as `_uiCreatePicker` does.
    state.options.bar = std::move(bar);
    picker.confirm = createBar(state);
    picker.bar = state.bar;
    return picker.confirm;
}

void _uiShowPickerBar(NodeId bar, bool shown) {
    CQZSpriteVisible(bar, shown);
    // The menu's bottom bar is shown exactly when the picker's is not.
    coreHooks->setMenuBottomBarVisAble(!shown);
}
