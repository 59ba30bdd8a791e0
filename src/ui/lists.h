#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/scroll_views.h"

/// Makes the row of an entry, by its index from 0, and returns it unattached; the list places it.
/// A paged list calls it again on each turn, so it must not capture locals by reference.
using RowBuilder = std::function<NodeId(size_t index)>;

/// A row's background: a button when there is a handler, else a plain picture. Unattached.
NodeId _uiCreateRow(NodeHandler onTap = {}, std::string_view picture = "newRes/np/cell_0.png");

/// Where the rows of a list lie in their view, and so how far it scrolls: the range is the first row's gap from the
/// top, plus each row's step, plus `bottomGap`, less the view's height, and never below 0.
struct RowLayout {
    std::optional<double> left = 35; ///< The rows' left edge; none centres each row across the view.
    double topGap = 8;
    double gap = 5;              ///< After each row, when there is no pitch.
    std::optional<double> pitch; ///< From one row's top to the next, in place of its height and the gap.
    double bottomGap = 0;        ///< Below the last row's step; negative where the range stops short of it.
};

/// The rows of the list view: 35 from the left, the first 8 below the top, one row height apart.
inline constexpr RowLayout listViewRows{.left = 35, .topGap = 8, .pitch = public_size::cell.height};
/// The same with rows of the wide size.
inline constexpr RowLayout wideListViewRows{.left = 8, .topGap = 8, .pitch = public_size::push_cell.height};
/// One column as `QZUISliderAddBoxItem` fills it: rows centred, `rowHeight` apart, 20 free above and below.
constexpr RowLayout gridRows(double rowHeight) {
    return {.left = std::nullopt, .topGap = 20, .pitch = rowHeight, .bottomGap = 20};
}
/// One column as `QZUISliderAddItem` fills it: rows centred, `rowHeight` apart, 5 free above and below.
constexpr RowLayout columnRows(double rowHeight) {
    return {.left = std::nullopt, .topGap = 5, .pitch = rowHeight, .bottomGap = 5};
}
/// The rows of a bothway page: 35 from the left, the first 15 below the top, 10 between and after them.
inline constexpr RowLayout bothwayRows{.left = 35, .topGap = 15, .gap = 10};

/// Stacks rows down a scroll view, sets its scroll range and gives it the scroll block.
void _uiStackRows(NodeId scrollView, const std::vector<NodeId>& rows, const RowLayout& layout = {});
/// The same with rows that the builder makes, by their index from 0.
void _uiStackRows(NodeId scrollView, size_t rowCount, const RowBuilder& buildRow, const RowLayout& layout = {});

/// The paged list of the standard panel, as `QZDrawScollPageN` makes it, with one column of standard rows.
struct PagedListOptions {
    Point at{12, c_ScorllPointY};
    Size size{c_ScorllW, c_ScorllH};
    RowLayout rows = gridRows(c_ScorllCellH_1);
    int page = 1; ///< Held to the pages that there are.
    int pageSize = rowsPerPage;
    bool showIndex = true;
    std::optional<Point> indexAt;         ///< From the view's bottom left; by default 4 - x, -y.
    std::function<void(int page)> onPage; ///< Runs before a page's rows are built, the first page's too.
};

/// A paged list placed as the bothway window places its view in a box, with the rows of a bothway page.
PagedListOptions bothwayList(NodeId box, BoxBars bars = {});

/// Builds the rows of one page of a paged view, `pageSize` to a page, and stacks them on the page.
void _uiStackPageRows(NodeId pagedView, int page, size_t rowCount, const RowBuilder& buildRow,
                      const RowLayout& layout = {}, int pageSize = rowsPerPage);

/// A list that turns its pages sideways and builds only the rows of the page shown. Returns the paged view.
NodeId _uiCreatePagedList(NodeId box, size_t rowCount, RowBuilder buildRow, const PagedListOptions& options = {});

struct ListViewOptions {
    double header = 0;
    double footer = 0;
    bool single = true; ///< False: pages of `pageSize` rows.
    int pageSize = rowsPerPage;
    bool wideRows = false; ///< Rows of 571 x 126 in place of 522 x 120.
};

/// The list view of the standard box, with rows of a standard size. Returns the view.
NodeId QZCreateMeskarTurnSlider(NodeId box, size_t rowCount, RowBuilder buildRow, const ListViewOptions& options = {});

/// Writes a text in a dark box below a paged view's right end, level with its page index. It goes with the view.
void _uiDrawListCorner(NodeId view, std::string_view text);

struct BothwayOptions {
    bool showIndex = true;
    std::optional<std::string> cornerText;
    BoxBars bars;
};

/// A paged window that fills a box. The builder also runs now, for the first page.
NodeId QZUICreateBothwaySlideWin(NodeId box, Pages pages, const PageBuilder& builder,
                                 const BothwayOptions& options = {});

/// Fills such a window's current page with empty rows to draw on, and returns them. With a handler the rows are
/// buttons that report their place on the page, from 0.
std::vector<NodeId> QZUICreateBothwayCurPage(NodeId window, size_t rowCount,
                                             std::function<void(size_t row)> onTap = {});
