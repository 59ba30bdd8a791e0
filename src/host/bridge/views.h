#pragma once

#include "host/bridge/types.h"

#include <string>

// Views are anchored bottom left. What CQZAddSpriteToSprite adds to a view neither scrolls nor is clipped.

/// A scroll view with inertia. Its cells lie in the view's own points, reaching past its box by the margins.
NodeId CQZCreateUISlide(Size size, bool scrollX, bool scrollY);
/// Adds a node that scrolls and is clipped.
void CQZUISlideAddCell(NodeId view, NodeId cell, int z = 0);
/// How far the cells reach past each side of the box.
void CQZsetUISlideRect(NodeId view, double left, double right, double top, double bottom);
/// Gives the view the pictures of its scroll block and track; it lays them along its right edge.
void CQZsetUISlideBlock(NodeId view, NodeId block, NodeId track = {});
/// Limits where, in its own points, the view takes drags.
void CQZsetUISlideTouchRect(NodeId view, Rect area);
void CQZUISliderEnableSlide(NodeId view, bool scrollX, bool scrollY);
/// Whether the cells stop at the ends of their reach, in place of following the finger past them and springing back.
void CQZUISliderSetLimitStatus(NodeId view, bool limited);
/// How far the cells have moved up: 0 at the start, the bottom margin at the end.
double CQZgetUISlidePositionY(NodeId view);
void CQZsetUISlidePositionY(NodeId view, double y);
/// The moving node that holds the cells.
NodeId CQZUISliderGetSliderSprite(NodeId view);

using PageBuilder = std::function<void(int page, NodeId view)>;

/// A view that shows one of `pages` pages, counted from 1, and turns on a sideways swipe. Each turn empties the page
/// and calls the builder; creation does not.
NodeId CQZCreateTurnPageSlide(Size size, int page, int pages, PageBuilder builder);
/// The vertical scroll view that holds the current page's cells.
NodeId CQZGetTurnPageSlideSprite(NodeId view);
/// Adds a cell to the current page. A `still` page stops the slide of its turn and shows at once: for a page that is
/// built again in place.
void CQZTurnPageAddCell(NodeId view, NodeId cell, bool still = false);
/// Adds `backdrop` to the view and writes the page number on it. A tap on either half of it turns the page.
void CQZTurPageIndexSprite(NodeId view, NodeId backdrop);
/// Turns to the previous page (left) or the next one, when there is one.
void CQZTurnPageLeftOrRightButton(NodeId view, bool toLeft);

/// A strip of pages, all built at once, that slides sideways and comes to rest on a page.
NodeId CQZCreateScrollPageView(NodeId parent, int pages, double pageWidth, Size size, Point at);
void CQZAddChildToScrollPage(NodeId view, NodeId node, int page);
/// Whether a row of dots marks the page; on by default.
void CQZSetPageIndex(NodeId view, bool shown);
/// Called when a strip has been sent to another page.
void CQZSetScrollStopMoveCallBack(NodeId view, NodeHandler onPage);
/// The current page of either kind of paged view, from 1.
int CQZGetScrollCurPage(NodeId view);

/// The tag of a carousel card's caption, which shows only while its card is in front.
inline constexpr int carouselCaptionTag = -111;

/// A ring of cards, seen from the front, that turns without end: with a sideways drag, and by itself one card at a
/// time while it is left alone. It is anchored bottom left, and the card in front stands in its middle, largest and
/// on top; the cards keep their own handlers. Dragging by `dragPerCard` points turns it by one card.
NodeId CQZCreateUISliderLoop(NodeId parent, Size size, double dragPerCard);
/// Adds a card behind the last one, and places every card anew.
void CQZAddToUISliderLoop(NodeId carousel, NodeId card);

/// A view of the canvas's size whose layers scroll sideways, each over its own length.
NodeId CQZCityBackgroundCreate();
/// Adds a layer behind the earlier ones. The main layer is the one that follows the finger.
void CQZCityBgAddItem(NodeId view, NodeId layer, double length, bool isMain);
/// Scrolls the main layer to an offset, 0 or less, kept within its ends.
void CQZSetCityViewPosition(NodeId view, double offset);

/// A scrolling view of an HTML page. It runs no script, and its links open outside the game.
NodeId CQZCreateWebView(Size size);
/// An http(s) address, or a path in the pages folder.
void CQZWebViewSetUrl(NodeId view, const std::string& address);
void CQZWebViewSetColor(NodeId view, Rgb background, int opacity);
