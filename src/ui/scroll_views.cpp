/*
 * Builds scroll views and paged views on the bridge's calls and works out where their content
 * goes. Heights count upwards from a view's bottom, while rows are laid from its top down, so rows
 * that do not fit get positions below 0. How far they reach below 0 becomes the bottom margin of
 * the scroll range. A paged view gets its content from a builder instead, which receives the page
 * number and the view.
 */
#include "ui/scroll_views.h"

#include <algorithm>

#include "base/numbers.h"
#include "host/bridge/nodes.h"
#include "ui/pictures.h"
#include "ui/shared_pictures.h"

namespace {

constexpr PictureOptions scrollBlockPlace{.at = {558, 612}, .anchor = Anchor::topLeft};
constexpr double columnMargin = 5;
constexpr double gridMargin = 20;
constexpr double gridSideMargin = 10;
constexpr Size pageIndexSize{100, 50};
/// The index box lies this far right of the box that holds the view.
constexpr double pageIndexInset = 4;

/// Adds an item to row `row` (from 0) of rows that begin `margin` below the view's top. Returns how far the row and
/// the same margin reach below the view.
double addToRow(NodeId view, NodeId item, double x, int row, std::optional<double> rowHeight, double margin) {
    const double height = rowHeight.value_or(CQZSpriteHeight(item));
    // In a view 300 high with rows of 100 and a margin of 5, row 0 has its bottom at 195 and row 3
    // at -105. The results are then -190, which means that the row fits, and 110, the distance to
    // scroll.
    const double bottom = CQZSpriteHeight(view) - margin - height * (row + 1);
    // The anchor is applied to the row's height, so an item lower than its row stands at the row's
    // foot with anchor 0, in its middle with 0.5 and at its top with 1.
    CQZSetSpritePosition(item, {x, bottom + height * CQZGetSpriteAnchorPoint(item).y});
    _uiSlideAddChild(view, item);
    return margin - bottom;
}

} // namespace

NodeId _uiCreateUiSlide(NodeId parent, Size size, const SlideOptions& options) {
    return _uiPlace(parent, CQZCreateUISlide(size, options.scrollX, options.scrollY), placementOf(options));
}

void _uiSlideAddChild(NodeId view, NodeId node, int z) {
    CQZUISlideAddCell(view, node, z);
}

void _uiSlideAddChild_p(NodeId view, NodeId node) {
    CQZUISlideAddCell(view, node);
}

void _uiSlideAddBlock(NodeId view, NodeId block) {
    CQZsetUISlideBlock(view, block);
}

void _uiSlideSetRect(NodeId view, Margins margins) {
    // The clamp matters to the grid, which passes a negative bottom margin as long as its rows
    // fit.
    CQZsetUISlideRect(view, std::max(margins.left, 0.0), std::max(margins.right, 0.0), std::max(margins.top, 0.0),
                      std::max(margins.bottom, 0.0));
}

void _uiSlideSetTouchRect(NodeId view, Rect area) {
    CQZsetUISlideTouchRect(view, area);
}

void QZSetUiSliderBlock(NodeId view) {
    CQZsetUISlideBlock(view, _uiCreatePicture({}, public_pic::slider_block, scrollBlockPlace),
                       _uiCreatePicture({}, "newRes/np/trans_all.png", scrollBlockPlace));
}

NodeId QZCreateScorllByBox(NodeId box, BoxBars bars) {
    if (!box)
        return {};
    // The bars take their heights from the panel, and the lower one also lifts it: bars of 50 and
    // 30 make it 80 lower in height and raise its bottom edge by 30.
    const NodeId view =
        _uiCreateUiSlide(box, {c_ScorllW, c_ScorllH - bars.top - bars.bottom},
                         {.at = {centreOf(box).x, bars.bottom + c_ScorllPointY}, .anchor = Anchor::bottom});
    QZSetUiSliderBlock(view);
    return view;
}

void QZUISliderAddItem(NodeId view, NodeId item, int n, std::optional<double> rowHeight) {
    if (!view || !item)
        return;
    // Centres the item whatever its anchor. With the view's middle at 200, an item 200 wide is
    // placed at 100 if its anchor is at its left edge, and at 200 if it is in its middle.
    const double x = centreOf(view).x + CQZSpriteWidth(item) * (CQZGetSpriteAnchorPoint(item).x - 0.5);
    // The range comes from this row alone, not from the furthest row so far, so add rows in rising
    // order. A row that fits leaves the range as it was.
    if (const double overflow = addToRow(view, item, x, n - 1, rowHeight, columnMargin); overflow > 0)
        _uiSlideSetRect(view, {.bottom = overflow});
}

void QZUISliderAddBoxItem(NodeId view, NodeId item, int n, GridOptions grid) {
    if (!view || !item || grid.columns < 1)
        return;
    // A view 420 wide with 4 columns has columns of 100. Item 6 falls in column 1 and row 1, both
    // from 0, and its x is 10 + 50 + 100 = 160.
    const double columnWidth = (CQZSpriteWidth(view) - 2 * gridSideMargin) / grid.columns;
    // The item's anchor at the middle of its column, whatever that anchor is.
    const double x = gridSideMargin + columnWidth / 2 + columnWidth * ((n - 1) % grid.columns);
    // Set on each call, even when the row fits, so the item added last decides the range.
    _uiSlideSetRect(view, {.bottom = addToRow(view, item, x, (n - 1) / grid.columns, grid.rowHeight, gridMargin)});
}

int pageCountFor(size_t rows, int pageSize) {
    // A part page counts as a whole one: 41 rows at 20 to a page give 2.05, so 3 pages.
    return ceilToInt(ratio(static_cast<double>(rows), pageSize));
}

NodeId QZCreateTurnPageSlide(NodeId parent, Size size, Pages pages, PageBuilder builder, Point at, int z) {
    const NodeId view = CQZCreateTurnPageSlide(size, pages.page, pages.count, std::move(builder));
    return _uiPlace(parent, view, {.at = at, .anchor = Anchor::bottomLeft, .z = z});
}

NodeId QZGetTurnPageSlideSprite(NodeId view) {
    return CQZGetTurnPageSlideSprite(view);
}

void QZTurnPageSlideAddCell(NodeId view, NodeId node, bool still) {
    CQZTurnPageAddCell(view, node, still);
}

void QZDrawScollPageIndex(NodeId view, Point at, Point anchor) {
    if (view)
        CQZTurPageIndexSprite(view, _uiCreateScale9SpriteP({}, public_pic::slider_index_box, pageIndexSize,
                                                           {.at = at, .anchor = anchor}));
}

// For a box of 600 by 500 with a bottom bar of 60 and the default borders, this gives x 17, y 68,
// width 573 and height 424.
Rect twoDirectionAreaIn(NodeId box, BoxBars bars, BoxBorders borders) {
    return {borders.left, bars.bottom + borders.bottom, CQZSpriteWidth(box) - borders.left - borders.right,
            CQZSpriteHeight(box) - borders.top - borders.bottom - bars.top - bars.bottom};
}

NodeId QZCreateTwoDirectionSlideByBox(NodeId box, Pages pages, PageBuilder builder, BoxBars bars, BoxBorders borders) {
    const Rect area = twoDirectionAreaIn(box, bars, borders);
    return QZCreateTurnPageSlide(box, {area.width, area.height}, pages, std::move(builder), {area.x, area.y});
}

NodeId QZDrawScollPageN(NodeId parent, Pages pages, const PageBuilder& builder, const PageViewOptions& options) {
    const NodeId view = QZCreateTurnPageSlide(parent, options.size, pages, builder, options.at);
    // Creating the view does not run the builder, so the starting page is filled by hand, once
    // there is a view to fill.
    builder(pages.page, view);
    if (options.showIndex)
        QZDrawScollPageIndex(view, options.indexAt.value_or(Point{pageIndexInset - options.at.x, -options.at.y}));
    return view;
}
