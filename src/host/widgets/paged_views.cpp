/*
 * Provides views that slide by whole pages or whole heights. TurnPageView holds one page that a
 * builder refills on every turn, while PageStrip holds its pages side by side and glides between
 * them. In both, a finished drag goes through turnOf(), which picks a direction, and then
 * turnBy(), which checks the range, updates the page number and starts the motion of the inherited
 * `across` axis. BossScene is a clipped window that tweens its children up or down by its own
 * height. Page numbers start at 1.
 */
#include "base/format.h"
#include "host/bridge/scene.h"
#include "host/scene/stage.h"
#include "host/widgets/scroll_view.h"

#include <algorithm>
#include <utility>

using namespace host;

namespace {

/// A swipe turns the page when it has come this far, counting where its speed would carry it.
constexpr double turnDistance = 70;
constexpr double carrySeconds = 0.12;

constexpr double indexFontSize = 22;
constexpr double dotSpacing = 24;
constexpr double dotsBelowView = 10;

/// -1 for the page before, 1 for the next, 0 to stay.
int turnOf(double dragged, double velocity) {
    const double reach = dragged + velocity * carrySeconds;
    return reach > turnDistance ? -1 : reach < -turnDistance ? 1 : 0;
}

/// Shows one page, which its builder fills anew on every turn. Its own content is the page's scroll view.
class TurnPageView : public ScrollView {
public:
    int page = 1;
    int pages = 0;
    PageBuilder builder;
    // The inner view that scrolls up and down and holds the cells. The outer content moves only
    // sideways.
    NodeId sheet;
    NodeId indexLabel;

    // With no pages the index reads 1/1.
    void showIndex() const { CQZQZLabelTFFSetString(indexLabel, formatText("%d/%d", page, std::max(pages, 1))); }

    // A step out of range is dropped before anything changes, so the page on show is not rebuilt
    // at either end.
    void turnBy(int step) {
        if (step == 0 || page + step < 1 || page + step > pages)
            return;
        page += step;
        showIndex();
        // The cells, scroll range and position of the old page must be gone before the builder
        // runs, as it adds to the same sheet and may set a range of its own.
        CQZRemoveAllChild(CQZUISliderGetSliderSprite(sheet));
        CQZsetUISlideRect(sheet, 0, 0, 0, 0);
        CQZsetUISlidePositionY(sheet, 0);
        // The new page comes in from the side it lies on: in a view 600 wide, the next page starts
        // at 300 and glides to 0. The offset is set directly because jumpTo() would hold it within
        // the ends, which are both 0 here.
        across.offset = step * size.width / 2;
        across.glideTo(0);
        place();
        setInMotion();
        // The builder is copied first, so that the running function does not depend on the member
        // if the view changes or goes away during the call.
        if (const PageBuilder build = builder; build && alive)
            build(page, id);
    }

    void dragBy(Point offset) override {
        // Counts the full way of the finger. The offset cannot serve for this, since past an end
        // it follows only in part: a drag of 80 moves it by 28.
        swiped_ += offset.x;
        ScrollView::dragBy(offset);
    }

    void release(Point velocity) override {
        // Passes on no speed, so the page springs back and does not coast. If a turn follows, it
        // replaces that motion.
        ScrollView::release({});
        turnBy(turnOf(std::exchange(swiped_, 0), velocity.x));
    }

    bool turnWheel(double) override { return false; }

private:
    double swiped_ = 0;
};

// Page n rests at an offset of -(n - 1) * pageWidth, and the ends of the axis are the first and
// last page.
class PageStrip : public ScrollView {
public:
    int page = 1;
    int pages = 0;
    double pageWidth = 0;
    NodeId dots;
    NodeHandler onPage;

    void drawDots() const {
        CQZRemoveAllChild(dots);
        if (pages < 2)
            return;
        for (int number = 1; number <= pages; ++number) {
            const NodeId dot = CQZSpritePictureCreate(number == page ? "host/dot_on.png" : "host/dot_off.png");
            // Centres the row on its parent: three dots stand at -24, 0 and 24, four at -36, -12,
            // 12 and 36. Dividing by 2.0 keeps the half for even counts.
            CQZSetSpritePosition(dot, {(number - (pages + 1) / 2.0) * dotSpacing, 0});
            CQZAddSpriteToSprite(dots, dot);
        }
    }

    void release(Point velocity) override {
        ScrollView::release({});
        // The drag is measured from where the current page rests: on page 2 with a width of 600,
        // an offset of -680 is a drag of -80, which turns to page 3.
        turnBy(turnOf(across.offset + (page - 1) * pageWidth, velocity.x));
    }

    bool turnWheel(double notches) override {
        // One call turns one page, however many notches it reports.
        turnBy(notches > 0 ? -1 : 1);
        return true;
    }

    // A step of 0 must still glide, since a released drag leaves the strip between pages. The
    // range is at least one page, which keeps the clamp valid when there are none.
    void turnBy(int step) {
        const int before = std::exchange(page, std::clamp(page + step, 1, std::max(pages, 1)));
        across.glideTo(-(page - 1) * pageWidth);
        setInMotion();
        if (page != before) {
            drawDots();
            // Called as the glide begins, not when it ends, and only if the page has changed.
            invoke(onPage, id);
        }
    }
};

constexpr double slideSeconds = 0.35;

class BossScene : public Node {
public:
    NodeHandler onSlid;
    // Stage time in milliseconds before which further moves are ignored.
    int64_t slideEnds = 0;
};

// Each button covers half of the backdrop, so a touch anywhere on that half turns the page. The
// selector keeps the view's id and not a pointer.
void addTurnButton(NodeId view, NodeId backdrop, bool toLeft) {
    const Size size = CQZGetSpriteConSize(backdrop);
    const NodeId half = CQZStandbyCreate();
    CQZSpriteSetContentSize(half, {size.width / 2, size.height});
    CQZSetSpritePosition(half, {toLeft ? 0 : size.width / 2, 0});
    CQZStandbySetSelector(half, [view, toLeft] { CQZTurnPageLeftOrRightButton(view, toLeft); });
    CQZAddSpriteToSprite(backdrop, half);
    const Point arrowAt{toLeft ? 12 : size.width / 2 - 12, size.height / 2 + 2};
    CQZAddSpriteToSprite(half, CQZQZLabelTFFCreate(toLeft ? "‹" : "›", 30, 0xE8C56B, arrowAt));
}

} // namespace

NodeId CQZCreateBossScene(Size size, NodeHandler onSlid) {
    auto& view = stage().make<BossScene>();
    view.anchor = Anchor::bottomLeft;
    view.size = size;
    view.clips = true;
    view.onSlid = std::move(onSlid);
    return view.id;
}

void CQZSetBossSceneVisitSize(NodeId view, Size size) {
    CQZSpriteSetContentSize(view, size);
}

void CQZBossSceneMove(NodeId view, SlideDirection direction) {
    auto* found = stage().find<BossScene>(view);
    // A move during a slide would take half-way positions as its starts and leave the children out
    // of place, so it is dropped.
    if (!found || stage().now() < found->slideEnds)
        return;
    found->slideEnds = stage().now() + static_cast<int64_t>(slideSeconds * 1000);
    const Point by{0, direction == SlideDirection::Down ? found->size.height : -found->size.height};
    // Each step is worked out from these starting positions, so rounding errors do not add up. Ids
    // are kept because a child may be gone before the slide ends.
    std::vector<std::pair<NodeId, Point>> starts;
    for (const Node* child : found->children)
        starts.emplace_back(child->id, child->position);
    CQZSpriteTween(view, {.duration = slideSeconds, .ease = Ease::InOut}, [starts, by](double part) {
        for (const auto& [child, start] : starts)
            CQZSetSpritePosition(child, start + by * part);
    });
    CQZSpriteCallAfter(view, slideSeconds, [](NodeId slid) {
        // Looked up again, as the scene may have been removed while it was sliding.
        if (const auto* scene = stage().find<BossScene>(slid))
            invoke(scene->onSlid, slid);
    });
}

// Does not call the builder: that happens on a turn, so the caller fills the first page itself.
NodeId CQZCreateTurnPageSlide(Size size, int page, int pages, PageBuilder builder) {
    auto& view = stage().make<TurnPageView>();
    view.build(size);
    view.scrollsAcross = true;
    view.page = std::max(page, 1);
    view.pages = pages;
    view.builder = std::move(builder);
    // The sheet scrolls only up and down, so it does not follow sideways drags, which are the ones
    // that turn the page.
    view.sheet = CQZCreateUISlide(size, false, true);
    CQZAddSpriteToSprite(view.content, view.sheet);
    return view.id;
}

NodeId CQZGetTurnPageSlideSprite(NodeId view) {
    const auto* found = stage().find<TurnPageView>(view);
    return found ? found->sheet : NodeId{};
}

void CQZTurnPageAddCell(NodeId view, NodeId cell, bool still) {
    auto* found = stage().find<TurnPageView>(view);
    if (!found)
        return;
    CQZUISlideAddCell(found->sheet, cell);
    // Ends the slide-in at once, so that the page stands in its place.
    if (still) {
        found->across.jumpTo(0);
        found->place();
    }
}

void CQZTurPageIndexSprite(NodeId view, NodeId backdrop) {
    auto* found = stage().find<TurnPageView>(view);
    if (!found)
        return;
    CQZAddSpriteToSprite(view, backdrop, 1);
    found->indexLabel = CQZQZLabelTFFCreate("", indexFontSize, 0xFFFFFF, CQZGetSpriteConSize(backdrop).centre());
    CQZAddSpriteToSprite(backdrop, found->indexLabel);
    found->showIndex();
    // With a single page there is nowhere to turn, so the backdrop gets no buttons.
    if (found->pages > 1) {
        addTurnButton(view, backdrop, true);
        addTurnButton(view, backdrop, false);
    }
}

void CQZTurnPageLeftOrRightButton(NodeId view, bool toLeft) {
    if (auto* found = stage().find<TurnPageView>(view))
        found->turnBy(toLeft ? -1 : 1);
    else if (auto* strip = stage().find<PageStrip>(view))
        strip->turnBy(toLeft ? -1 : 1);
}

NodeId CQZCreateScrollPageView(NodeId parent, int pages, double pageWidth, Size size, Point at) {
    auto& view = stage().make<PageStrip>();
    view.build(size);
    view.position = at;
    view.scrollsAcross = true;
    view.pages = pages;
    view.pageWidth = pageWidth;
    // The offset of the last page: three pages of 600 give -1200. Without pages it is 0.
    view.across.lowest = -std::max(pages - 1, 0) * pageWidth;
    view.dots = CQZSpriteNew();
    CQZSetSpritePosition(view.dots, {size.width / 2, -dotsBelowView});
    // The dots belong to the view and not to its content, so they stay put while the pages move.
    CQZAddSpriteToSprite(view.id, view.dots);
    view.drawDots();
    CQZAddSpriteToSprite(parent, view.id);
    return view.id;
}

void CQZAddChildToScrollPage(NodeId view, NodeId node, int page) {
    if (const auto* found = stage().find<PageStrip>(view)) {
        // The node's position is taken as relative to its page, so this must be called once per
        // node: page 3 with a width of 600 adds 1200.
        CQZSetSpritePosition(node, CQZGetSpritePosition(node) + Point{(page - 1) * found->pageWidth, 0});
        CQZAddSpriteToSprite(found->content, node);
    }
}

void CQZSetPageIndex(NodeId view, bool shown) {
    if (const auto* found = stage().find<PageStrip>(view))
        CQZSpriteVisible(found->dots, shown);
}

void CQZSetScrollStopMoveCallBack(NodeId view, NodeHandler onPage) {
    if (auto* found = stage().find<PageStrip>(view))
        found->onPage = std::move(onPage);
}

// Answers for both kinds of paged view, and gives 1 for any other id.
int CQZGetScrollCurPage(NodeId view) {
    if (const auto* strip = stage().find<PageStrip>(view))
        return strip->page;
    const auto* turning = stage().find<TurnPageView>(view);
    return turning ? turning->page : 1;
}
