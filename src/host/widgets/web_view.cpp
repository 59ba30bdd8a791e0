/*
 * Shows a page from the stage in a view that scrolls up and down. Opening an address makes the
 * page; each frame then polls it, fits the scroll range to its height and lets the base class move
 * the offset. Drawing and tapping share one rounded offset, so a tap finds the link that is seen.
 */
#include "host/bridge/system.h"
#include "host/bridge/views.h"
#include "host/scene/stage.h"
#include "host/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

using namespace host;

namespace {

class WebView : public ScrollView {
public:
    Paint background{.opacity = 0};

    void open(const std::string& address) {
        page_ = stage().openPage(address, size.width);
        up.jumpTo(0);
        setInMotion();
        stage().redraw();
    }

    bool advance(int64_t now) override {
        if (page_ && page_->poll())
            stage().redraw();
        // Taken anew each frame, since the height is the page's to change: 1000 in a view 600 high
        // scrolls to 400, a shorter page not at all.
        up.highest = page_ ? std::max(0.0, page_->height() - size.height) : 0;
        scrolling_ = ScrollView::advance(now);
        // Stays true while there is a page, even at rest, whereas isMoving() tells of scrolling
        // alone.
        return page_ || scrolling_;
    }
    bool isMoving() const override { return scrolling_; }

    void draw(const Brush& brush) override {
        if (background.opacity > 0)
            brush.canvas.fill(box(), brush.transform, background);
        if (page_)
            brush.canvas.drawPage(*page_, scrolled(), box(), brush.transform);
    }

    bool takesTouches() const override { return true; }
    void tapped(Point local) override {
        // The view counts y from its bottom, the page from its top: a tap at 500 in a view 600
        // high, scrolled by 40, is at 140.
        const std::string link = page_ ? page_->linkAt({local.x, size.height - local.y + scrolled()}) : "";
        if (!link.empty())
            CQZGameOpenLinks(link);
    }
    std::string shownText() const override { return page_ ? page_->plainText() : ""; }

private:
    double scrolled() const { return std::round(std::clamp(up.offset, 0.0, up.highest)); }

    std::unique_ptr<Page> page_;
    bool scrolling_ = false;
};

} // namespace

NodeId CQZCreateWebView(Size size) {
    auto& view = stage().make<WebView>();
    view.build(size);
    view.scrollsUp = true;
    return view.id;
}

void CQZWebViewSetUrl(NodeId view, const std::string& address) {
    if (auto* found = stage().find<WebView>(view))
        found->open(address);
}

void CQZWebViewSetColor(NodeId view, Rgb background, int opacity) {
    // Clamped before it is narrowed, so that 300 gives 255 and does not wrap to 44.
    if (auto* found = stage().edit<WebView>(view))
        found->background = {.tint = background, .opacity = static_cast<uint8_t>(std::clamp(opacity, 0, 255))};
}
