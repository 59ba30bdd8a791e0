#pragma once

#include "host/bridge/views.h"
#include "ui/layout.h"
#include "ui/placement.h"

// The bare views. A list of like rows is shorter with ui/lists.h.

struct SlideOptions {
    Point at;
    Point anchor = Anchor::bottomLeft;
    int z = 0;
    std::optional<int> tag;
    bool scrollX = false;
    bool scrollY = true;
};

/// A scroll view.
NodeId _uiCreateUiSlide(NodeId parent, Size size, const SlideOptions& options = {});

/// Adds a node that scrolls with the view.
void _uiSlideAddChild(NodeId view, NodeId node, int z = 0);

/// Adds a child that is no row, such as a heading or a long text. It scrolls just the same.
void _uiSlideAddChild_p(NodeId view, NodeId node);

/// Gives a view a scroll block of the caller's own.
void _uiSlideAddBlock(NodeId view, NodeId block);

/// How far a view's content reaches past each side of its frame.
struct Margins {
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;
};

/// Sets the scroll range: `_uiSlideSetRect(view, {.bottom = overflow})`. A negative margin counts as 0.
void _uiSlideSetRect(NodeId view, Margins margins);

/// Limits where the view takes drags.
void _uiSlideSetTouchRect(NodeId view, Rect area);

/// Gives a scroll view the standard scroll block.
void QZSetUiSliderBlock(NodeId view);

/// The heights kept free above and below a view in a framed box.
struct BoxBars {
    double top = 0;
    double bottom = 0;
};

/// The standard scroll panel of a framed box, with the scroll block; nothing without a box.
NodeId QZCreateScorllByBox(NodeId box, BoxBars bars = {});

/// Places an item as row n (from 1) of a one-column list and extends the scroll range to it.
void QZUISliderAddItem(NodeId view, NodeId item, int n, std::optional<double> rowHeight = {});

struct GridOptions {
    int columns = 1;
    std::optional<double> rowHeight; ///< The item's own height unless given.
};

/// Places item n (from 1) in a grid, its anchor at the middle of its column, and sets the scroll range to reach it.
void QZUISliderAddBoxItem(NodeId view, NodeId item, int n, GridOptions grid = {});

/// The page that a paged view starts on, and how many it has.
struct Pages {
    int page = 1;
    int count = 1;
};

/// The number of rows on a page of a paged list.
inline constexpr int rowsPerPage = 20;

/// The pages that so many rows need; 0 for none.
int pageCountFor(size_t rows, int pageSize = rowsPerPage);

/// A paged view with its bottom left at the point. The builder runs on each turn, not now.
NodeId QZCreateTurnPageSlide(NodeId parent, Size size, Pages pages, PageBuilder builder, Point at, int z = 0);

/// The scroll view that holds the current page.
NodeId QZGetTurnPageSlideSprite(NodeId view);

/// Adds a node to the current page; `still` shows the page at once, without a slide.
void QZTurnPageSlideAddCell(NodeId view, NodeId node, bool still = false);

/// Gives a paged view its page index box, with its anchor at the point from the view's bottom left.
void QZDrawScollPageIndex(NodeId view, Point at = {}, Point anchor = Anchor::bottomLeft);

struct BoxBorders {
    double top = 8;
    double bottom = 8;
    double left = 17;
    double right = 10;
};

/// Where such a view lies in a box: its bottom left and its size.
Rect twoDirectionAreaIn(NodeId box, BoxBars bars = {}, BoxBorders borders = {});

/// A paged view that fills a box less its borders and bars. The builder runs on each turn, not now.
NodeId QZCreateTwoDirectionSlideByBox(NodeId box, Pages pages, PageBuilder builder, BoxBars bars = {},
                                      BoxBorders borders = {});

struct PageViewOptions {
    Point at{12, c_ScorllPointY};
    Size size{c_ScorllW, c_ScorllH};
    bool showIndex = true;
    std::optional<Point> indexAt; ///< From the view's bottom left; by default 4 - x, -y, so at the box's foot.
};

/// A paged view of the standard panel with its index box. The builder also runs now, for the first page.
NodeId QZDrawScollPageN(NodeId parent, Pages pages, const PageBuilder& builder, const PageViewOptions& options = {});
