#pragma once

#include <string>
#include <vector>

#include "ui/scroll_views.h"

/// Makes the row of an entry, by its index from 0, and returns it unattached; the list places it.
/// A paged list calls it again on each turn, so it must not capture locals by reference.
using RowBuilder = std::function<NodeId(size_t index)>;

/// A row's background: a button when there is a handler, else a plain picture. Unattached.
NodeId _uiCreateRow(NodeHandler onTap = {}, std::string_view picture = "newRes/np/cell_0.png");

/// Where the rows of a list lie in their view.
struct RowLayout {
    double left = 35;
    double topGap = 8;
    double gap = 5;              ///< Between two rows, and below the last.
    std::optional<double> pitch; ///< From one row's top to the next, in place of its height and the gap.
};

/// Stacks rows down a scroll view, sets its scroll range and gives it the scroll block.
void _uiStackRows(NodeId scrollView, const std::vector<NodeId>& rows, const RowLayout& layout = {});

struct PagedListOptions {
    Point at{c_ScorllPointX, c_ScorllPointY};
    Size size = public_size::slider;
    RowLayout rows;
    int page = 1; ///< Held to the pages that there are.
    int pageSize = rowsPerPage;
    bool showIndex = true;                ///< The index takes its footer out of `size`.
    std::function<void(int page)> onPage; ///< Runs before a page's rows are built, the first page's too.
};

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

/// Writes a text in a dark box at the right of a paged view's footer. It goes with the view.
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
