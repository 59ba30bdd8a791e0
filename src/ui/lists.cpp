/*
 * Makes rows through a caller's builder and stacks them in scroll views, either all at once or one
 * page at a time. The list makers work out the view's place and size and leave the rows' positions
 * and the scroll range to `_uiStackRows`. A paged list keeps the builder and calls it for each
 * page drawn, while a bothway window leaves drawing to its PageBuilder, which can fill the page
 * through `QZUICreateBothwayCurPage`. Rows are built unattached and get their parent when they are
 * stacked.
 */
#include "ui/lists.h"

#include <algorithm>

#include "base/log.h"
#include "host/bridge/nodes.h"
#include "ui/buttons.h"
#include "ui/labels.h"
#include "ui/pictures.h"
#include "ui/shared_pictures.h"

namespace {

// Taken off a header's height, so a header of 50 shortens the view by 47.
constexpr double headerOverlap = 3;
constexpr Point listViewIndexAt{-13, -12};
constexpr Point bothwayIndexAt{-17, -10};

constexpr Size cornerBoxSize{180, 50};
constexpr Point cornerBoxAt{592, -10};
constexpr int cornerTextStyle = 2;

// Builds the entries from `first` up to but not including `end`; none when `first` is not below
// `end`.
std::vector<NodeId> buildRows(const RowBuilder& buildRow, size_t first, size_t end) {
    std::vector<NodeId> rows;
    for (size_t index = first; index < end; ++index)
        rows.push_back(buildRow(index));
    return rows;
}

} // namespace

NodeId _uiCreateRow(NodeHandler onTap, std::string_view picture) {
    return _uiCreatePictureOrButton({}, picture, std::move(onTap), {.anchor = Anchor::topLeft});
}

void _uiStackRows(NodeId scrollView, const std::vector<NodeId>& rows, const RowLayout& layout) {
    const Size view = CQZGetSpriteConSize(scrollView);
    // `top` is the next row's top edge, measured up from the view's bottom; it turns negative once
    // the rows run past the view.
    double top = view.height - layout.topGap;
    for (const NodeId row : rows) {
        const double left = layout.left.value_or((view.width - CQZSpriteWidth(row)) / 2);
        _uiSlideAddChild(scrollView, _uiPlace({}, row, {.at = {left, top}, .anchor = Anchor::topLeft}));
        top -= layout.pitch.value_or(CQZSpriteHeight(row) + layout.gap);
    }
    // Six rows of pitch 120 under a gap of 8 in a view 628 high leave `top` at 620 - 720 = -100,
    // so the range is 100. Five rows leave it at 20 and give -20: they fit.
    _uiSlideSetRect(scrollView, {.bottom = layout.bottomGap - top});
    QZSetUiSliderBlock(scrollView);
}

void _uiStackRows(NodeId scrollView, size_t rowCount, const RowBuilder& buildRow, const RowLayout& layout) {
    _uiStackRows(scrollView, buildRows(buildRow, 0, rowCount), layout);
}

void _uiStackPageRows(NodeId pagedView, int page, size_t rowCount, const RowBuilder& buildRow, const RowLayout& layout,
                      int pageSize) {
    const auto size = static_cast<size_t>(pageSize);
    // Pages count from 1, and a lower number is taken as 1. With 23 rows, 10 to a page, page 3
    // builds the rows 20 to 22; a page past the end gets none.
    const size_t first = static_cast<size_t>(std::max(page, 1) - 1) * size;
    _uiStackRows(QZGetTurnPageSlideSprite(pagedView), buildRows(buildRow, first, std::min(first + size, rowCount)),
                 layout);
}

NodeId _uiCreatePagedList(NodeId box, size_t rowCount, RowBuilder buildRow, const PagedListOptions& options) {
    const int pageCount = pageCountFor(rowCount, options.pageSize);
    // Holds copies of everything, since it runs again on page turns, after this function has
    // returned.
    const auto drawPage = [rowCount, buildRow = std::move(buildRow), options](int page, NodeId view) {
        if (options.onPage)
            options.onPage(page);
        _uiStackPageRows(view, page, rowCount, buildRow, options.rows, options.pageSize);
    };
    return QZDrawScollPageN(
        box, {std::max(std::min(options.page, pageCount), 1), pageCount}, drawPage,
        {.at = options.at, .size = options.size, .showIndex = options.showIndex, .indexAt = options.indexAt});
}

PagedListOptions bothwayList(NodeId box, BoxBars bars) {
    const Rect area = twoDirectionAreaIn(box, bars);
    return {.at = {area.x, area.y}, .size = {area.width, area.height}, .rows = bothwayRows, .indexAt = bothwayIndexAt};
}

NodeId QZCreateMeskarTurnSlider(NodeId box, size_t rowCount, RowBuilder buildRow, const ListViewOptions& options) {
    const double header = options.header > 0 ? options.header - headerOverlap : 0;
    // The header lowers the top edge and the footer raises the bottom one. With 60 and 80 the
    // height is 628 - 57 - 80 = 491 and the bottom lies at 8 + 80 = 88.
    const Size size{public_size::slider.width, public_size::slider.height - header - options.footer};
    const Point at{public_size::box.left, public_size::box.bottom + options.footer};
    const RowLayout& layout = options.wideRows ? wideListViewRows : listViewRows;
    // All rows are built at once here, and `pageSize` plays no part.
    if (options.single) {
        const NodeId view = _uiCreateUiSlide(box, size, {.at = at});
        _uiStackRows(view, rowCount, buildRow, layout);
        return view;
    }
    return _uiCreatePagedList(
        box, rowCount, std::move(buildRow),
        {.at = at, .size = size, .rows = layout, .pageSize = options.pageSize, .indexAt = listViewIndexAt});
}

void _uiDrawListCorner(NodeId view, std::string_view text) {
    const NodeId corner = _uiCreateScale9SpriteP(view, public_pic::trans_black2, cornerBoxSize,
                                                 {.at = cornerBoxAt, .anchor = Anchor::bottomRight, .z = 1});
    _uiCreateCentredLabel(corner, text, cornerTextStyle);
}

NodeId QZUICreateBothwaySlideWin(NodeId box, Pages pages, const PageBuilder& builder, const BothwayOptions& options) {
    const NodeId window = QZCreateTwoDirectionSlideByBox(box, pages, builder, options.bars);
    // `pages.page` is handed on as given, so the caller must name an existing page;
    // `_uiCreatePagedList` clamps its own.
    builder(pages.page, window);
    if (options.showIndex)
        QZDrawScollPageIndex(window, bothwayIndexAt);
    if (options.cornerText)
        _uiDrawListCorner(window, *options.cornerText);
    return window;
}

std::vector<NodeId> QZUICreateBothwayCurPage(NodeId window, size_t rowCount, std::function<void(size_t row)> onTap) {
    if (!CQZSpriteExists(window)) {
        logError("No paged window {} to draw a page of {} rows on", window.number(), rowCount);
        // The result is empty here whatever `rowCount` was, so check its size before using a row
        // by index.
        return {};
    }
    // Borrows `onTap` only while the rows are built; each button gets its own copy, which outlives
    // this call.
    const auto emptyRow = [&onTap](size_t row) {
        return onTap ? _uiCreateRow([onTap, row] { onTap(row); }) : _uiCreateRow();
    };
    std::vector<NodeId> rows = buildRows(emptyRow, 0, rowCount);
    _uiStackRows(QZGetTurnPageSlideSprite(window), rows, bothwayRows);
    return rows;
}
